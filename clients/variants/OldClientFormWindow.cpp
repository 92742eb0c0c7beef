/*
 * Describes a whole client window in code: a few controls above a sheet of twelve tabs, and the
 * messages and buttons below it. Small helpers return single controls or vectors of them, the tab
 * builders append or move these into their own lists, and formWindow joins the tabs into one
 * description. That description is built on the first request and then kept. The lookup by
 * use-name and the list of field controls both read this same copy, so their numbers agree with
 * the window. The order in which controls are appended matters, because numbers and repeated
 * use-names are assigned depth-first.
 */
#include "clients/variants/OldClientFormWindow.h"

#include <cctype>
#include <map>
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

constexpr const char* kResource = "KANTOVA$KANTOVA013";

// Used as it is for "?CHILDLIST:6"; the lists with their own columns start from it through
// listShowing.
ControlDescription list(std::string use) { return clientChildListControl(std::move(use)); }

// A child list with this form's own columns: the rows are the newer form's,
// the columns shown and their pictures are this form's.
ControlDescription listShowing(std::string use, std::string format) {
  // Only the format is replaced. Everything else about the list stays as clientChildListControl
  // made it, so a change made there reaches this form too, except for the columns.
  ControlDescription shown = list(std::move(use));
  shown.format = std::move(format);
  return shown;
}

// The withholdings show the code, its description and the percentage only;
// the coefficient stays out of sight.
ControlDescription withholdingsList() {
  // A column reads as width, alignment, heading between tildes and picture between at signs:
  // "120L(2)|M~Descripción~@s50@" is 120 wide, left-aligned, headed Descripción and shows up to 50
  // characters.
  return listShowing("?CHILDLIST:3", "44L(2)|M~Código~@s10@120L(2)|M~Descripción~@s50@40R(2)|M~%~@n-9.4b@");
}

// An inactive contact, and a date or reason it lacks, show blank.
ControlDescription contactsList() {
  // Square brackets join columns under the heading that follows them: the three-character text and
  // the number in "[...]|M~Documento~" share the one heading Documento.
  return listShowing(
      "?CHILDLIST:4",
      "32R(2)|M~Nro.~@n14@120L(2)|M~Apellido, Nombre / Razón Social~@s100@80L(2)|M~E-mail~@s100@"
      "80L(2)|M~Observación~@s255@40L(2)|M~Fecha Nac.~@d6@[20L(2)|M@s3@48R(2)|M@n14@]|M~Documento~"
      "16C(2)|M~Sexo~@s1@48C(2)|M~Código Externo~@s25@20C(2)|M~Activo~@n1b@40C(2)|M~Alta~@d6b@"
      "40C(2)|M~Baja~@d6b@24C(2)|M~Id Motivo~@n-7@80C(2)|M~Motivo Baja~@s50@");
}

// Monday shows its zero; the other days are blank when not ticked.
ControlDescription schedulesList() {
  // The trailing "b" in a picture is what blanks a zero: the first day column uses "@n3", the
  // other six "@n3b".
  return listShowing("?CHILDLIST:5",
                     "[12C(2)|M~L~@n3@12C(2)|M~M~@n3b@12C(2)|M~M~@n3b@12C(2)|M~J~@n3b@12C(2)|M~V~@n3b@"
                     "12C(2)|M~S~@n3b@12C(2)|M~D~@n3b@]|M~Dia~[28L(2)|M@t1@28L(2)|M@t1@]|M~Horarios~"
                     "[16R(2)|M@n3@80L(2)|M@s50@]|M~Tramos del Mes~");
}

// The branches show the country before the postcode, province and
// locality, and no delivery details, domicile type or zone; "#n#" picks each
// column's field of the row.
ControlDescription branchesList() {
  // Country reads field 13 of the row, postcode 10, province 12, locality 11 and contact 14. These
  // numbers depend on the field order of the shared list's rows, so a change of that order must be
  // followed here.
  return listShowing("?CHILDLIST:2",
                     "24R(1)|M~Nro~@n5@80L(2)|M~Descripción~@s100@80L(2)|M~Teléfonos~@s255@60L(2)|M~Fax.~@s255@"
                     "80L(2)|M~Dirección~@s100@20L(2)|M~Pais~@s3@#13#32L(2)|M~Cp~@s10@#10#"
                     "80L(2)|M~Pcia/Estado~@s200@#12#80L(2)|M~Localidad~@s200@#11#80L(2)|M~Contacto~@s100@#14#"
                     "48L(2)|M~N° Anmat~@s25@[20L(2)|M~Cod.~@s3@#19#80L(2)|M~Descripción~@s50@]|M~Puertos~"
                     "[40R(1)|M~Transporte~@n8@80L(2)|M~Razon Social~@s100@]|M~Transportista~"
                     "80L(2)|M~Observación~@s255@");
}

// The person and company tabs both use this block with the same entries; only the picker button
// has its own use-name, so that each button can be told apart.
std::vector<ControlDescription> document(std::string picker) {
  return {prompt("Tipo Doc.:"), entry("?CLI:ID_TIPO_DOC"), button(std::move(picker), ""),
          shown("?DOCTIP:DESCRIPCION"), prompt("Nro de Documento"), entry("?CLI:DOC_NRO")};
}

// The person's sheet comes first, so that its document type is the first of
// the field's two entries.
ControlDescription personSheet() {
  std::vector<ControlDescription> person =
      personControls(entry("?CLI:APELLIDO"), entry("?CLI:NOMBRE"), sexOption(false), document("?CALLLOOKUP:DOC"));
  // These entries repeat use-names of the person tab, and both copies edit the same client fields.
  // Since the person tab is numbered first, its document type stays "?CLI:ID_TIPO_DOC" and the one
  // here becomes "?CLI:ID_TIPO_DOC:2"; the older form's slot table relies on this, giving them
  // slots 8 and 9.
  std::vector<ControlDescription> company{prompt("Razón Social:"), entry("?CLI:RAZON_SOCIAL"),
                                          prompt("Nom. Fantasía:"), entry("?CLI:NOMBRE_FANTASIA"),
                                          prompt("Apellido:"),      entry("?CLI:APELLIDO"),
                                          prompt("Nombre:"),        entry("?CLI:NOMBRE"),
                                          sexOption(false)};
  append(company, document("?ELEGIRDOCEMP"));
  company.push_back(marketOption());
  return {.kind = ControlKind::Sheet,
          .use = "?SHEETPERSONA",
          .children = {tab("?TAB:PERSONA", "Datos de &Persona", std::move(person)),
                       tab("?TAB:EMPRESA", "Datos de &Empresa", std::move(company))}};
}

// One address, main or collection: `suffix` is "" or "_COB".
std::vector<ControlDescription> address(const std::string& suffix, const std::string& streetGroup,
                                        std::vector<ControlDescription> geography) {
  // Puts the suffix at the end of the field name: cli("NRO") gives "?CLI:NRO" for the main address
  // and "?CLI:NRO_COB" for the collection address.
  const auto cli = [&](const char* field) { return "?CLI:" + std::string(field) + suffix; };
  // The street description cannot go through cli, because its suffix stands in the middle of the
  // name: "?CLI:CALLE_DESCRIP" against "?CLI:CALLE_COB_DESCRIP".
  std::vector<ControlDescription> controls{
      prompt("Dirección:"), entry(cli("DIRECCION")),
      group(streetGroup, "", {prompt("Calle:"), entry("?CLI:CALLE" + suffix + "_DESCRIP"), prompt("N°.:"),
                              entry(cli("NRO")), prompt("Depto.:"), entry(cli("DEPTO"))}),
      prompt("Cp:"), entry(cli("CP"))};
  // An empty suffix means the main address, the only one with this button. It is pushed here,
  // before the geography, so that it directly follows the postcode entry.
  if (suffix.empty()) controls.push_back(button("?BCP", "..."));
  // The caller supplies the geography because the lookup buttons and description fields do not
  // follow the suffix: "?CALLLOOKUP:4" with "?LOC:DESCRIPCION" for the main locality, "?ELELOCCOB"
  // with "?LOC2:DESCRIPCION" for the collection one.
  append(controls, std::move(geography));
  append(controls, {prompt("Entre Calle:"), entry(cli("ENTRE_CALLE_1")), entry(cli("ENTRE_CALLE_2")),
                    prompt("Plano Nro.:"), entry(cli("PLANO_NRO")), prompt("Matriz:"), entry(cli("PLANO_MATRIZ"))});
  if (suffix.empty()) controls.push_back(button("?ELEGIRPLANO", ""));
  return controls;
}

// The geography is collected first and then moved into the address block, which places it between
// the postcode and the cross streets.
ControlDescription generalTab() {
  std::vector<ControlDescription> main;
  append(main, lookup("Localidad:", "?CLI:ID_LOCALIDAD", "?CALLLOOKUP:4", "?LOC:DESCRIPCION"));
  append(main, lookup("Provincia:", "?CLI:ID_PROVINCIA", "?CALLLOOKUP:3", "?PROV:DESCRIPCION"));
  append(main, lookup("País:", "?CLI:ID_PAIS", "?CALLLOOKUP:2", "?PAI:DESCRIPCION"));
  std::vector<ControlDescription> controls{personSheet(),
                                           group("?GDOMICILIO", "Domicilio", address("", "?GCALLE", std::move(main)))};
  // The reference client's name and old code are shown from CLI2, apart from the CLI fields being
  // edited.
  append(controls, lookup("Cliente de Referencia:", "?CLI:ID_CLIENTE_REF", "?CALLLOOKUP:CLIREF", "?CLI2:RAZON_SOCIAL"));
  controls.push_back(shown("?CLI2:ID_CLIENTE_EXTERNO"));
  controls.push_back(button("?COPIARDATOS", "Copiar Datos del Cliente de Referencia"));
  controls.push_back(group(
      "?GESTADO", "Estado",
      {group("?GALTA", "Alta:",
             {dateEntry("?CLI:FECHA_ALTA_D"), timeEntry("?CLI:FECHA_ALTA_T"), button("?CALENDARIO:2", "")}),
       group("?GBAJA", "Baja:",
             {dateEntry("?CLI:FECHA_BAJA_D"), timeEntry("?CLI:FECHA_BAJA_T"), button("?CALENDARIO:3", ""),
              prompt("Motivo de Baja:"), entry("?CLI:ID_MOTIVO_EST"), button("?CALLLOOKUP:MOT_EST", ""),
              shown("?TME:DESCRIPCION")})}));
  append(controls, {{.kind = ControlKind::Image, .use = "?IMAGECTRL", .at = {0, 0, 320, 240}},
                    entry("?CLI:FOTO"),
                    button("?AMPLIARFOTO", "Ampliar Foto"),
                    button("?TOMARFOTO", "Tomar / Editar Foto"),
                    button("?BOTON:BIOMETRICOS", "Datos Biométricos")});
  return tab("?TABGENERAL", "&1 - General", std::move(controls));
}

// The shared group builders supply the controls, and this form passes only its own labels, by
// member name where there are several.
ControlDescription configurationTab() {
  return tab("?TABCONF", "&2 - Configuración",
             {group("?GTRIB", "", taxControls("CUIT:", "")),
              group("?GVENTAS", "",
                    salesControls({.priceList = "Lista de Precio:",
                                   .clientType = "Tipo de Cliente:",
                                   .promoter = "Promotor / Promo.:"})),
              group("?GCONT", "",
                    accountingControls({.cashConcept = "Concepto Caja:",
                                        .paymentCondition = "Condición Pago:",
                                        .costCentre = "Centro Costo / Benef.:"})),
              creditLimitGroup()});
}

// The appending order is the window's order, and so also the order in which
// oldClientFormFieldControls lists the fields of this tab.
ControlDescription phonesTab() {
  std::vector<ControlDescription> controls{
              prompt("Teléfono Móvil:"),
              // The runtime's patterns hold digits only, and a mobile number is
              // typed with its "+": the entry takes the text as typed.
              {.kind = ControlKind::Entry, .use = "?CLI:TEL_MOVIL", .picture = "@P+xxxxxxxxxxxxxxxPB"},
              check("?CLI:FLAG_TEL_MOVIL_VERIF", "Tel. Móvil Verificado"),
              check("?CLI:FLAG_COMUNIC_SMS", "Desea Recibir Comunicaciones vía SMS"),
              button("?VERIFICARMOVIL", "Verificar N° de Móvil"),
              button("?SMSENVIAR", "Enviar SMS")};
  append(controls, mailEntries());
  append(controls, mailListControls(""));
  append(controls, otherPhoneControls());
  append(controls, {prompt("Página Web:"), entry("?CLI:WEB")});
  return tab("?TABTEL", "&3 - Tel. / E-mails", std::move(controls));
}

// An inner sheet holds the collection address and the direct debit as two tabs. The schedules list
// and its buttons are appended after that sheet, not inside it, so they belong to the outer tab
// whichever inner tab is chosen.
ControlDescription collectionTab() {
  std::vector<ControlDescription> controls = collectorControls();
  std::vector<ControlDescription> geography;
  append(geography, lookup("Localidad:", "?CLI:ID_LOCALIDAD_COB", "?ELELOCCOB", "?LOC2:DESCRIPCION"));
  append(geography, lookup("Provincia:", "?CLI:ID_PROVINCIA_COB", "?ELEPROCOB", "?TPROV2:DESCRIPCION"));
  append(geography, lookup("Pais:", "?CLI:ID_PAIS_COB", "?ELEPAICOB", "?PAI2:DESCRIPCION"));
  std::vector<ControlDescription> debit = debitControls();
  controls.push_back({.kind = ControlKind::Sheet,
                      .use = "?SHEETCOB",
                      .children = {tab("?TABDIRCOB", "Dirección de Cobranza",
                                       address("_COB", "?GCALLECOB", std::move(geography))),
                                   tab("?TABDEBITO", "Débito Automático", std::move(debit))}});
  // The change buttons for schedules and contacts have different use-names, "?CHILDWINDOWBUTTON:2"
  // here and "?CHILDWINDOWBUTTON" on the contacts tab, so each can be looked up by itself.
  append(controls, {schedulesList(), button("?AGRHOR", "&Agregar"), button("?CHILDWINDOWBUTTON:2", "&Cambiar")});
  return tab("?TABCOB", "&4 - Cobranza", std::move(controls));
}

// The referencing clients' tenth column shows the collector the statement
// reads, so it is headed as such.
std::string referencedFormat() {
  // The tildes are part of the search, so only a heading that is exactly "Zona" matches; the 6 is
  // the length of "~Zona~". When the shared format has no such heading, it is returned unchanged.
  std::string format = ClientReferencedClients::format();
  if (const std::size_t at = format.find("~Zona~"); at != std::string::npos) format.replace(at, 6, "~Cobrador~");
  return format;
}

// Moving a tab renumbers the controls after it and can change which of two equal use-names keeps
// the plain name, so code that finds controls by a ":2" name depends on this order.
runtime::WindowDescription formWindow() {
  std::vector<ControlDescription> tabs{
      generalTab(),
      configurationTab(),
      phonesTab(),
      collectionTab(),
      tab("?TABRET", "&5 - Retenciones", {withholdingsList()}),
      tab("?TABSUC", "&6 - Sucursales / Dir. de Entrega", {branchesList()}),
      tab("?TABADHE", "&7 - Contactos",
          {contactsList(), button("?AGRE_ADHE", "Agregar"), button("?CHILDWINDOWBUTTON", "&Cambiar")}),
      remarksTab("&8 - Observaciones", dateEntry("?CLI:FECHA_APORTE_D"), "?CALENDARIO:5"),
      referencedClientsTab("&9 - Clientes Referenciados", referencedFormat()),
      othersTab("..."),
      tab("?TABVEND", "&V) Vendedores", {list("?CHILDLIST:6")}),
      historyTab(),
  };
  // The person type radios store "J" or "F", and the save check on the sex compares with that same
  // "F". The two credential texts start hidden.
  return {.resourceKey = kResource,
          .name = "P74$QUICKWINDOW",
          .caption = "Ficha del Cliente",
          .procedure = "Clientes:Ficha:Ant",
          .mdi = true,
          .statusZones = {-1},
          .controls = {
              prompt("Código:"),
              {.kind = ControlKind::Entry, .use = "?CLI:ID_CLIENTE", .tip = "Nro de Cliente de la Empresa"},
              prompt("Código Anterior:"),
              entry("?CLI:ID_CLIENTE_EXTERNO"),
              prompt("Tipo de Persona:"),
              {.kind = ControlKind::Option,
               .use = "?CLI:TIPO_PERSONA",
               .children = {{.kind = ControlKind::Radio, .text = "Juridica", .value = "J"},
                            {.kind = ControlKind::Radio, .text = "Fisica", .value = "F"}}},
              check("?CLI:ACTIVO", "Ac&tivo"),
              {.kind = ControlKind::Sheet, .use = "?CURRENTTAB", .children = std::move(tabs)},
              {.kind = ControlKind::String, .use = "?LOC:MENSAJE"},
              {.kind = ControlKind::String, .use = "?CREDREGISTRADA", .text = "Credencial Registrada", .hidden = true},
              {.kind = ControlKind::String, .use = "?HUELLADACT", .text = "Huella Dactilar", .hidden = true},
              button("?DATOSADIC", "Datos Adicionales"),
              button("?XMLIMPORT", "Importar XML"),
              {.kind = ControlKind::Button, .use = "?OK", .text = "Aceptar", .defaultButton = true},
              button("?CANCEL", "Cancelar"),
          }};
}

}  // namespace

// The local static is built once, even if two threads ask at the same time, and lives until the
// program ends, so callers may keep the reference.
const runtime::WindowDescription& oldClientFormWindow() {
  static const runtime::WindowDescription window = formWindow();
  return window;
}

// Searches the cached description, so the number fits any window opened from it.
int oldClientFormControl(std::string_view use) { return clientWindowControl(oldClientFormWindow(), use); }

std::vector<ClientFormFieldControl> oldClientFormFieldControls() {
  // The window never changes: its fields are found once (each opening asks).
  static const std::vector<ClientFormFieldControl> controls = clientWindowFieldControls(oldClientFormWindow());
  // Callers receive a copy and can change it without touching the cached list.
  return controls;
}

}  // namespace kantova::clients
