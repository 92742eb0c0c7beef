/*
 * Builds the client form as nested data: small helpers make entries and groups, one function for
 * each larger tab joins them, and formWindow sets the tabs between the shared controls above and
 * the buttons below. The result is built once, on first use, and handed out by reference; control
 * numbers and the list of field controls are derived from it. Numbers follow the order of the
 * children, so inserting or moving a control changes the numbers after it, and code should ask by
 * use-name. The photo and saving windows are small descriptions kept in the same way.
 */
#include "clients/form/ClientFormWindow.h"

#include <string>
#include <utility>
#include <vector>

#include "clients/form/ClientChildListControls.h"
#include "clients/form/ClientFormBlocks.h"
#include "clients/form/ClientHistoryList.h"
#include "clients/form/ClientReferencedClients.h"
#include "clients/form/ClientWindowControls.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

namespace {

using runtime::ControlDescription;
using runtime::ControlKind;
using namespace controls;

// The relations picker holds P75 of the twelfth set; the form is P75 of this one.
constexpr const char* kResource = "KANTOVA$KANTOVA013";

// An entry of a client field shown on several tabs: each keeps its own
// use-name ("?CLI:APELLIDO:2"), given here rather than by its place in the
// window, so that moving a tab renames nothing.
ControlDescription entryOf(std::string use, std::string field) {
  // The field is given apart from the use-name because the suffix is no part of it:
  // "?CLI:PLANO_MATRIZ:2" still shows CLI:PLANO_MATRIZ.
  return {.kind = ControlKind::Entry, .use = std::move(use), .field = std::move(field)};
}

// The use-name of a repeated client field's `n`-th entry: "?CLI:NOMBRE",
// "?CLI:NOMBRE:2"...
ControlDescription numbered(const char* field, int n) {
  // With n = 1 the name stays bare, with n = 3 it becomes "?CLI:NOMBRE:3", and both show
  // CLI:NOMBRE. Two calls with the same field and n would give two controls one use-name.
  std::string use = std::string("?CLI:") + field;
  if (n > 1) use += ":" + std::to_string(n);
  return entryOf(std::move(use), std::string("CLI:") + field);
}

// One of the three entries of the registration date: the property's (1),
// the boat's (2) and the remarks tab's (3).
ControlDescription registrationDate(int n) {
  // Set by hand after the call, the field is the same for all three entries, whatever suffix the
  // use-name carries: n = 3 gives "?CLI:FECHA_APORTE_D:3" on the field CLI:FECHA_APORTE_D.
  ControlDescription date = dateEntry(n > 1 ? "?CLI:FECHA_APORTE_D:" + std::to_string(n) : "?CLI:FECHA_APORTE_D");
  date.field = "CLI:FECHA_APORTE_D";
  return date;
}

// No field is given here, so the use-name alone identifies the entry. A picture left out stays an
// empty string.
ControlDescription readOnly(std::string use, std::string picture = {}) {
  return {.kind = ControlKind::Entry, .use = std::move(use), .picture = std::move(picture), .readOnly = true};
}

// The sheet of the person types names the entries each tab repeats by the
// tab: the person's first, then the company's, the boat's and the
// property's.
constexpr int kPersonTab = 1;
// The value doubles as the use-name suffix in numbered(): the company's document type is
// "?CLI:ID_TIPO_DOC:2" and the property's "?CLI:ID_TIPO_DOC:4". Changing one of these numbers
// renames controls for whoever looks them up by name.
constexpr int kCompanyTab = 2;
constexpr int kBoatTab = 3;
constexpr int kPropertyTab = 4;

// The document of the main contact: its type, the lookup button, and the
// number as digits or as text (only one of the two is shown).
std::vector<ControlDescription> documentControls(std::string lookup, int tab) {
  // Only the three client entries take the tab's suffix: tab 1 gives "?CLI:DOC_NRO" and tab 3
  // "?CLI:DOC_NRO:3". The text "?DOCTIP:DESCRIPCION" is asked for under the same name on each of
  // the four tabs. Both number entries are described here without a hidden flag, so choosing the
  // one to show is left to the code that runs the window.
  return {prompt("Tipo Doc.:"),           numbered("ID_TIPO_DOC", tab), button(std::move(lookup), ""),
          shown("?DOCTIP:DESCRIPCION"),   prompt("Nro de Documento"),   numbered("DOC_NRO", tab),
          numbered("PASAP_NRO", tab)};
}

// The four sub-tabs of the person types; only the one of the client's type
// is visible. The property's registration date comes before the boat's, so
// that the boat's entry is the second of the field's three.
ControlDescription personTypeSheet() {
  // The person's surname and name are the second of their use-names: the
  // company's contact comes first.
  std::vector<ControlDescription> person = personControls(numbered("APELLIDO", 2), numbered("NOMBRE", 2), sexOption(true),
                                                          documentControls("?CALLLOOKUP:DOC", kPersonTab));

  // The contact's surname and name take number 1 although this is tab 2, because the person's
  // entries already hold the second names. The document entries added below do follow the tab
  // number, so this tab has "?CLI:APELLIDO" next to "?CLI:DOC_NRO:2".
  std::vector<ControlDescription> company{prompt("Razón Social:"),  entry("?CLI:RAZON_SOCIAL"),
                                          prompt("Nom. Fantasía:"), entry("?CLI:NOMBRE_FANTASIA"),
                                          prompt("Contacto Principal"), prompt("Apellido:"),
                                          numbered("APELLIDO", 1),  prompt("Nombre:"),
                                          numbered("NOMBRE", 1),    sexOption(true)};
  append(company, documentControls("?ELEGIRDOCEMP", kCompanyTab));
  company.push_back({.kind = ControlKind::Check, .use = "?DOCTIP:FLAG_ALFA", .text = "Alfanumérico", .readOnly = true});
  company.push_back(marketOption());

  // The property's registration date is the field's first entry, the
  // boat's its second (the remarks tab shows the third).
  const auto registered = [](const char* codeCaption, const char* calendar, const char* lookup, int tab) {
    // Property and boat reuse the company's fields under other captions: the name goes in
    // RAZON_SOCIAL and the registration in NOMBRE_FANTASIA, so a change to either field's rules
    // reaches three tabs. These entries take no suffix, and their use-names repeat from tab to
    // tab. The contact and document entries do take the tab number, so the boat's surname is
    // "?CLI:APELLIDO:3".
    std::vector<ControlDescription> controls{prompt("Nombre:"),         entry("?CLI:RAZON_SOCIAL"),
                                             prompt(codeCaption),       entry("?CLI:ID_CLIENTE_EXTERNO"),
                                             prompt("Matrícula:"),      entry("?CLI:NOMBRE_FANTASIA"),
                                             prompt("Fecha Mat.:"),     registrationDate(tab == kPropertyTab ? 1 : 2),
                                             button(calendar, ""),      prompt("Contacto Principal"),
                                             prompt("Apellido:"),       numbered("APELLIDO", tab),
                                             prompt("Nombre:"),         numbered("NOMBRE", tab)};
    append(controls, documentControls(lookup, tab));
    return controls;
  };
  // Place and suffix need not agree: the property stands third with suffix 4, the boat fourth with
  // suffix 3. The place sets the control numbers, the suffix sets the names, so neither can be
  // worked out from the other.
  return {.kind = ControlKind::Sheet,
          .use = "?SHEETPERSONA",
          .children = {tab("?TAB:PERSONA", "Datos de &Persona", std::move(person)),
                       tab("?TAB:EMPRESA", "Datos de &Empresa", std::move(company)),
                       tab("?TAB:INMUEBLE", "Datos del Inmueble",
                           registered("Lote/Pertida:", "?CALENDARIO:5", "?ELEGIRDOCINM", kPropertyTab)),
                       tab("?TAB:EMBARCACION", "Datos de la Embarcacion ",
                           registered("Rey:", "?CALENDARIO:INM", "?ELEGIRDOCEMB", kBoatTab))}};
}

// The child lists of the form are described by clientChildListControl; in this code a list is no
// more than its use-name.
ControlDescription list(std::string use) { return clientChildListControl(std::move(use)); }

// One address of the client, main or collection: `suffix` is "" or "_COB".
std::vector<ControlDescription> addressControls(const std::string& suffix, const std::string& streetGroup,
                                                std::vector<ControlDescription> geography) {
  // The suffix goes at the end of the field name, so "DIRECCION" with "_COB" becomes
  // "?CLI:DIRECCION_COB". The street's description is the exception and is spelled out below, with
  // the suffix in the middle: "?CLI:CALLE_COB_DESCRIP".
  const auto cli = [&](const char* field) { return "?CLI:" + std::string(field) + suffix; };
  std::vector<ControlDescription> controls{
      prompt("Dirección:"), entry(cli("DIRECCION")),
      group(streetGroup, "", {prompt("Calle:"), entry("?CLI:CALLE" + suffix + "_DESCRIP")}),
      prompt("N°.:"), entry(cli("NRO")), prompt("Depto.:"), entry(cli("DEPTO")), prompt("Cp:"), entry(cli("CP"))};
  // Only the main address has this button. It stands before the geography block, so from there on
  // the two addresses no longer match control for control.
  if (suffix.empty()) controls.push_back(button("?BCP", "..."));
  append(controls, std::move(geography));
  append(controls, {prompt("Entre Calle:"), entry(cli("ENTRE_CALLE_1")), entry(cli("ENTRE_CALLE_2")),
                    prompt("Plano Nro.:"), entry(cli("PLANO_NRO")), button("?ELEGIRPLANO" + suffix, ""),
                    prompt("Matriz:"),
                    // The main sheet's matrix is the field's second use-name.
                    suffix.empty() ? entryOf("?CLI:PLANO_MATRIZ:2", "CLI:PLANO_MATRIZ") : entry(cli("PLANO_MATRIZ"))});
  return controls;
}

ControlDescription generalTab() {
  // The sheet is the tab's first child, so numbering runs down through its four sub-tabs before it
  // reaches the reference client.
  std::vector<ControlDescription> controls{personTypeSheet()};
  // The reference client is shown through CLI2 names and the group client, at the end of this tab,
  // through CLI3 names. The separate prefixes let both be shown beside the form's own CLI record.
  append(controls, {prompt("Cliente de Referencia:"), entry("?CLI:ID_CLIENTE_REF"), button("?CALLLOOKUP:CLIREF", ""),
                    shown("?CLI2:RAZON_SOCIAL"), shown("?CLI2:ID_CLIENTE_EXTERNO")});
  // The two dates sit in groups of their own so that each can be enabled apart from the other. In
  // the modes table all four rows enable ?GALTA, but only the change row enables ?GBAJA.
  controls.push_back(group(
      "?GESTADO", "Estado",
      {group("?GALTA", "",
             {prompt("Fecha Alta:"), dateEntry("?CLI:FECHA_ALTA_D"), timeEntry("?CLI:FECHA_ALTA_T"),
              button("?CALENDARIO:2", "")}),
       group("?GBAJA", "",
             {prompt("F. Baja:"), dateEntry("?CLI:FECHA_BAJA_D"), timeEntry("?CLI:FECHA_BAJA_T"),
              button("?CALENDARIO:3", ""), prompt("Motivo Baja:"), entry("?CLI:ID_MOTIVO_EST"),
              button("?CALLLOOKUP:MOT_EST", ""), shown("?TME:DESCRIPCION")})}));
  // These controls are described alike for every request, and the modes row makes the difference:
  // insert disables both ?TOMARFOTO and ?BCONTRATOS, change enables both, and delete and view
  // enable only the second. Renaming one of them here means following the name wherever it is
  // enabled.
  append(controls, {{.kind = ControlKind::Image, .use = "?IMAGECTRL", .at = {0, 0, 120, 120}},
                    entry("?CLI:FOTO"),
                    button("?AMPLIARFOTO", "Ampliar Foto"),
                    button("?TOMARFOTO", "Tomar / Editar Foto"),
                    button("?BOTON:BIOMETRICOS", ""),
                    prompt("Tomada el:"),
                    readOnly("?CLIFOT:FECHA_D", "@d6"),
                    {.kind = ControlKind::String, .use = "?CREDREGISTRADA", .text = "Credencial Registrada"},
                    {.kind = ControlKind::String, .use = "?HUELLADACT", .text = "Huella Dactilar"},
                    button("?COPIARDATOS", ""),
                    button("?BCONTRATOS", "C&ontratos"),
                    button("?VENTASHIST", "Historial de Ventas"),
                    button("?CUOTASHIST", "Historial de Cuotas / Abonos"),
                    button("?DOCSCAN", "&Escanear Documento"),
                    button("?ELIMINARCLIREF", "Eliminar Cliente Referencia"),
                    prompt("Cliente Grupo:"),
                    entry("?CLI:ID_CLIENTE_GRUPO"),
                    button("?CALLLOOKUP:CLIGRUPO", ""),
                    shown("?CLI3:RAZON_SOCIAL"),
                    shown("?CLI3:ID_CLIENTE_EXTERNO")});
  return tab("?TABGENERAL", "&1 - General", std::move(controls));
}

ControlDescription addressTab() {
  std::vector<ControlDescription> main;
  append(main, lookup("País:", "?CLI:ID_PAIS", "?CALLLOOKUP:2", "?PAI:DESCRIPCION"));
  append(main, lookup("Provincia:", "?CLI:ID_PROVINCIA", "?CALLLOOKUP:3", "?PROV:DESCRIPCION"));
  append(main, lookup("Localidad:", "?CLI:ID_LOCALIDAD", "?CALLLOOKUP:4", "?LOC:DESCRIPCION"));
  // The collection block is written out instead of being derived from the main one because only
  // its entries follow the "_COB" rule. Its buttons and texts have names of their own:
  // "?CALLLOOKUP:2" corresponds to "?ELEPAICOB", and "?PROV:DESCRIPCION" to "?TPROV2:DESCRIPCION".
  std::vector<ControlDescription> collection;
  append(collection, lookup("País:", "?CLI:ID_PAIS_COB", "?ELEPAICOB", "?PAI2:DESCRIPCION"));
  append(collection, lookup("Provincia:", "?CLI:ID_PROVINCIA_COB", "?ELEPROCOB", "?TPROV2:DESCRIPCION"));
  append(collection, lookup("Localidad:", "?CLI:ID_LOCALIDAD_COB", "?ELELOCCOB", "?LOC2:DESCRIPCION"));
  std::vector<ControlDescription> controls{
      group("?GDOMICILIO", "Domicilio Principal", addressControls("", "?GCALLE", std::move(main))),
      group("?GDOMICILIOCOB", "Domicilio de Cobranza", addressControls("_COB", "?GCALLECOB", std::move(collection))),
      button("?COPIARDOM", "Copiar Datos del Domicilio por Defecto del Cliente de Referencia"),
      button("?COPIARDOMSUC", "Copiar Datos de las Sucursales del Cliente de Referencia"),
      check("?CLI:FLAG_FAC_DIR_CLI", "Emitir la factura siempre a la dirección principal")};
  append(controls, lookup("Tipo Dom Nro COT ARBA:", "?CLI:ID_AR_ARBA_COT_TIPO_DOM_NRO", "?CALLLOOKUP:COTARBA",
                          "?AACRDN:DESCRIPCION"));
  return tab("?TABDIR", "&2) Domicilios", std::move(controls));
}

ControlDescription configurationTab() {
  // The shared builders take their captions as arguments, so the wording can be changed here
  // without touching the controls they make. A caption not named in a braced list keeps the
  // default of its struct.
  return tab("?TABOMISION", "&3 - Configuración",
             {group("?GTRIB", "", taxControls("CUIT / CUIL:", "Código de Evento Anmat")),
              group("?GVENTAS", "",
                    salesControls({.priceList = "Lista de Precios:",
                                   .clientType = "Tipo / Categoría:",
                                   .promoter = "Promotor:"})),
              group("?GCONT", "",
                    accountingControls({.cashConcept = "Concepto:",
                                        .paymentCondition = "Condición de Pago:",
                                        .costCentre = "Centro de Costo:"})),
              creditLimitGroup(), button("?BUTTON1", "Actualizar el Nro. de Cuit en Cbtes.")});
}

ControlDescription phonesTab() {
  // Phones, mails and networks are gathered in three vectors and joined only at the end, since
  // each one is moved whole into its own sub-tab.
  std::vector<ControlDescription> phones{
      prompt("Teléfono Móvil:"),
      {.kind = ControlKind::Entry,
       .use = "?CLI:TEL_MOVIL",
       .picture = "@P+xxxxxxxxxxxxxxxPB",
       .tip = "Formato: +Pais 9 área (n° movil sin el 15) ej.  +54 9 11 2222 22222 (donde 11 es el cod. de área y  "
              "2222 22222 es el nro de celular sin el 15)"},
      check("?CLI:FLAG_TEL_MOVIL_VERIF", "Tel. Móvil Verificado"),
      check("?CLI:FLAG_COMUNIC_SMS", "Desea Recibir Comunicaciones vía SMS/WAPP"),
      button("?VERIFICARMOVILSMS", " Verificar N° de Móvil x SMS"),
      button("?VERIFICARMOVILWAPP", " Verificar N° de Móvil x WhatsApp"),
      button("?SMSENVIAR", "Enviar SMS"),
      button("?WAPPENVIAR", "Enviar WhatsApp")};
  append(phones, otherPhoneControls());
  append(phones, {prompt("App Instalada el:"), readOnly("?CLI:FECHA_APP_D", "@d6"),
                  readOnly("?CLI:FECHA_APP_T", "@t1"), button("?NOTIFENVIAR", "Enviar Notificación")});
  std::vector<ControlDescription> mails = mailEntries();
  // The (*) in the two captions refers to the prompt that follows them, so these three belong
  // together and in this order.
  append(mails, {check("?CLI:FLAG_FACT_NO_MAIL", "No desea Recibir la Factura por Mail (*)"),
                 check("?CLI:FLAG_FACT_NO_IMPRIMIR", "No desea Recibir la Factura Impresa (*)"),
                 prompt("(*)  En Proceso Faturación por Lotes")});
  append(mails, mailListControls("400L(2)|M@s100@"));
  append(mails, {prompt("Página Web:"), entry("?CLI:WEB")});
  std::vector<ControlDescription> social;
  // The braced list must deduce a single element type, so each pair has to hold two string
  // literals like the others. A new network needs only another pair, and its place in the list
  // sets its place among the controls.
  for (const auto& [network, use] :
       {std::pair{"Facebook:", "?CLI:ID_FACEBOOK"}, std::pair{"Instagram:", "?CLI:ID_INSTAGRAM"},
        std::pair{"Twitter:", "?CLI:ID_TWITTER"}, std::pair{"Linkedin:", "?CLI:ID_LINKEDIN"},
        std::pair{"Google:", "?CLI:ID_GOOGLE"}, std::pair{"Microsoft:", "?CLI:ID_MICROSOFT"}})
    append(social, {prompt(network), entry(use)});
  // The tab's only child is a second sheet, which puts the phone entries several levels down:
  // ?CURRENTTAB, ?TABTEL, ?SHEETTEL, ?TABTELEFONOS. Code that brings such an entry into view has
  // to think of both sheets.
  return tab("?TABTEL", "&4 - Tel. / E-mails",
             {{.kind = ControlKind::Sheet,
               .use = "?SHEETTEL",
               .children = {tab("?TABTELEFONOS", "&Telefonos", std::move(phones)),
                            tab("?TABEMAILS", "&Emails", std::move(mails)),
                            tab("?TABREDES", "&Redes Sociales", std::move(social))}}});
}

ControlDescription collectionTab() {
  std::vector<ControlDescription> controls = collectorControls();
  controls.push_back(group("?GDEBITO", "Débito Automático", debitControls()));
  // The suffix is part of a name and not a count: ":2" comes first here, and the bare
  // "?CHILDWINDOWBUTTON" follows on the contacts tab.
  append(controls, {list("?CHILDLIST:5"), button("?AGRHOR", "&Agregar"), button("?CHILDWINDOWBUTTON:2", "&Cambiar")});
  return tab("?TABCOB", "&5 - Cobranza", std::move(controls));
}

runtime::WindowDescription formWindow() {
  // The order here is the order of the tabs and of their control numbers. The list suffixes do not
  // follow it: the lists come as 5, 3, 7, 2, 4 and 6, so a list must be found by name and not by
  // its place. The remarks tab's registrationDate(3) does come after entries 1 and 2, which
  // generalTab builds.
  std::vector<ControlDescription> tabs{
      generalTab(),
      addressTab(),
      configurationTab(),
      phonesTab(),
      collectionTab(),
      tab("?TABRET", "&6 - Percepciones/Retenciones",
          {list("?CHILDLIST:3"), list("?CHILDLIST:7"), button("?AGRPERCEP", "Validar Percepciones")}),
      tab("?TABSUC", "&7 - Sucursales / Dir. de Entrega", {list("?CHILDLIST:2")}),
      tab("?TABADHE", "&8 - Contactos",
          {list("?CHILDLIST:4"), button("?AGRE_ADHE", "Agregar"), button("?CHILDWINDOWBUTTON", "&Cambiar")}),
      remarksTab("&9 - Observaciones", registrationDate(3), "?CALENDARIO:6"),
      referencedClientsTab("&R - Clientes Referenciados", ClientReferencedClients::format()),
      othersTab(""),
      tab("?TAB18", "&V) Vendedores", {list("?CHILDLIST:6")}),
      historyTab(),
  };
  return {
      .resourceKey = kResource,
      .name = "P75$QUICKWINDOW",
      .caption = "Ficha del Cliente",
      .procedure = "Clientes:Ficha",
      .mdi = true,
      .statusZones = {-1},
      .controls = {
          {.kind = ControlKind::Prompt, .use = "?CLI:ID_CLIENTE:PROMPT", .text = "Código:"},
          {.kind = ControlKind::Entry, .use = "?CLI:ID_CLIENTE", .tip = "Nro de Cliente de la Empresa"},
          prompt("Código Anterior:"),
          entry("?CLI:ID_CLIENTE_EXTERNO"),
          {.kind = ControlKind::Option,
           .use = "?CLI:TIPO_PERSONA",
           .children = {{.kind = ControlKind::Radio, .text = "&Jurídica", .value = "J"},
                        {.kind = ControlKind::Radio, .text = "&Humana", .value = "F"},
                        {.kind = ControlKind::Radio, .text = "&Embarcación", .value = "E"},
                        {.kind = ControlKind::Radio, .text = "&Inmueble", .value = "I"}}},
          {.kind = ControlKind::Check, .use = "?CLI:ACTIVO", .text = "Ac&tivo"},
          {.kind = ControlKind::Sheet, .use = "?CURRENTTAB", .children = std::move(tabs)},
          button("?DATOSADIC", "Datos Adicionales"),
          button("?CLIENTE:PORTAL", "Portal de Autogestión"),
          button("?XMLIMPORT", "Importar XML"),
          {.kind = ControlKind::String, .use = "?ULTCUOTA", .text = "Últ. Cuota Paga:", .hidden = true},
          {.kind = ControlKind::Entry, .use = "?CLI:ULT_CUOTA_PAGA_D", .picture = "@d6", .hidden = true,
           .readOnly = true},
          {.kind = ControlKind::Button, .use = "?OK", .text = "Aceptar", .defaultButton = true},
          button("?CANCEL", "Cancelar"),
      }};
}

// Caption and text are the same for each saving window, so the name is all that tells them apart.
runtime::WindowDescription savingWindow(std::string name) {
  return {.resourceKey = kResource,
          .name = std::move(name),
          .caption = "Saving...",
          .controls = {{.kind = ControlKind::String, .text = "Saving..."}}};
}

}  // namespace

const runtime::WindowDescription& clientFormWindow() {
  // Built on the first call and kept to the end of the run, even if two threads ask at the same
  // moment. References and control numbers taken from it therefore stay valid, and nothing may
  // depend on a change to it.
  static const runtime::WindowDescription window = formWindow();
  return window;
}

// The number holds for the whole run because the description is constant, but it moves when
// controls are added to the code. Ask for it by name instead of writing it down, and check for 0,
// since a misspelt name raises no error here.
int clientFormControl(std::string_view use) { return clientWindowControl(clientFormWindow(), use); }

std::vector<ClientFormFieldControl> clientFormFieldControls() {
  // The window never changes: its fields are found once (each opening asks).
  static const std::vector<ClientFormFieldControl> controls = clientWindowFieldControls(clientFormWindow());
  // Returned by value: the caller gets a copy of its own and can change it without touching the
  // kept list.
  return controls;
}

const runtime::WindowDescription& clientPhotoWindow() {
  // Like the saving windows, it describes a single text and no button, so it gives the user
  // nothing to press.
  static const runtime::WindowDescription window{
      .resourceKey = kResource,
      .name = "P75$WFOTO",
      .caption = "Foto",
      .controls = {{.kind = ControlKind::String, .text = "Recuperando la Foto ..."}}};
  return window;
}

const std::array<const runtime::WindowDescription*, 7>& clientSavingWindows() {
  // This array owns the windows, and their order is the order of saving: the third list saved,
  // index 2, uses P75$INV23::SAVINGWINDOW. Reordering the lines would show the wrong window for a
  // list.
  static const std::array<runtime::WindowDescription, 7> windows{
      savingWindow("P75$INV9::SAVINGWINDOW"),  savingWindow("P75$INV22::SAVINGWINDOW"),
      savingWindow("P75$INV23::SAVINGWINDOW"), savingWindow("P75$INV38::SAVINGWINDOW"),
      savingWindow("P75$INV46::SAVINGWINDOW"), savingWindow("P75$INV55::SAVINGWINDOW"),
      savingWindow("P75$INV70::SAVINGWINDOW")};
  // The addresses stay valid because the array above is static too and never changes size. The 7
  // appears in both arrays and in the return type; if it grows and an address is left out here,
  // the code still compiles and the last pointer is null.
  static const std::array<const runtime::WindowDescription*, 7> pointers{
      &windows[0], &windows[1], &windows[2], &windows[3], &windows[4], &windows[5], &windows[6]};
  return pointers;
}

}  // namespace kantova::clients
