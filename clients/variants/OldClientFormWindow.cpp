#include "clients/variants/OldClientFormWindow.h"

#include <cctype>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "clients/form/ClientChildListControls.h"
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

ControlDescription dateEntry(std::string use) {
  return {.kind = ControlKind::Entry, .use = std::move(use), .picture = "@d6"};
}
ControlDescription list(std::string use) { return clientChildListControl(std::move(use)); }

// A child list with this form's own columns: the rows are the newer form's,
// the columns shown and their pictures are this form's.
ControlDescription listShowing(std::string use, std::string format) {
  ControlDescription shown = list(std::move(use));
  shown.format = std::move(format);
  return shown;
}

// The withholdings show the code, its description and the percentage only;
// the coefficient stays out of sight.
ControlDescription withholdingsList() {
  return listShowing("?CHILDLIST:3", "44L(2)|M~Código~@s10@120L(2)|M~Descripción~@s50@40R(2)|M~%~@n-9.4b@");
}

// An inactive contact, and a date or reason it lacks, show blank.
ControlDescription contactsList() {
  return listShowing(
      "?CHILDLIST:4",
      "32R(2)|M~Nro.~@n14@120L(2)|M~Apellido, Nombre / Razón Social~@s100@80L(2)|M~E-mail~@s100@"
      "80L(2)|M~Observación~@s255@40L(2)|M~Fecha Nac.~@d6@[20L(2)|M@s3@48R(2)|M@n14@]|M~Documento~"
      "16C(2)|M~Sexo~@s1@48C(2)|M~Código Externo~@s25@20C(2)|M~Activo~@n1b@40C(2)|M~Alta~@d6b@"
      "40C(2)|M~Baja~@d6b@24C(2)|M~Id Motivo~@n-7@80C(2)|M~Motivo Baja~@s50@");
}

// Monday shows its zero; the other days are blank when not ticked.
ControlDescription schedulesList() {
  return listShowing("?CHILDLIST:5",
                     "[12C(2)|M~L~@n3@12C(2)|M~M~@n3b@12C(2)|M~M~@n3b@12C(2)|M~J~@n3b@12C(2)|M~V~@n3b@"
                     "12C(2)|M~S~@n3b@12C(2)|M~D~@n3b@]|M~Dia~[28L(2)|M@t1@28L(2)|M@t1@]|M~Horarios~"
                     "[16R(2)|M@n3@80L(2)|M@s50@]|M~Tramos del Mes~");
}

// The branches show the country before the postcode, province and
// locality, and no delivery details, domicile type or zone; "#n#" picks each
// column's field of the row.
ControlDescription branchesList() {
  return listShowing("?CHILDLIST:2",
                     "24R(1)|M~Nro~@n5@80L(2)|M~Descripción~@s100@80L(2)|M~Teléfonos~@s255@60L(2)|M~Fax.~@s255@"
                     "80L(2)|M~Dirección~@s100@20L(2)|M~Pais~@s3@#13#32L(2)|M~Cp~@s10@#10#"
                     "80L(2)|M~Pcia/Estado~@s200@#12#80L(2)|M~Localidad~@s200@#11#80L(2)|M~Contacto~@s100@#14#"
                     "48L(2)|M~N° Anmat~@s25@[20L(2)|M~Cod.~@s3@#19#80L(2)|M~Descripción~@s50@]|M~Puertos~"
                     "[40R(1)|M~Transporte~@n8@80L(2)|M~Razon Social~@s100@]|M~Transportista~"
                     "80L(2)|M~Observación~@s255@");
}

// A tab; a child list in it is followed by its own add, change and delete
// buttons.
ControlDescription tab(std::string use, std::string caption, std::vector<ControlDescription> children) {
  std::vector<ControlDescription> withButtons;
  for (ControlDescription& child : children) {
    const bool isList = child.kind == ControlKind::List && child.use.rfind("?CHILDLIST:", 0) == 0;
    const std::string listUse = child.use;
    withButtons.push_back(std::move(child));
    if (isList)
      for (ControlDescription& more : clientChildListButtons(listUse)) withButtons.push_back(std::move(more));
  }
  return {.kind = ControlKind::Tab, .use = std::move(use), .text = std::move(caption),
          .children = std::move(withButtons)};
}

ControlDescription sexOption() {
  return {.kind = ControlKind::Option,
          .use = "?CLI:SEXO",
          .children = {{.kind = ControlKind::Radio, .text = "Masculino", .value = "M"},
                       {.kind = ControlKind::Radio, .text = "Femenino", .value = "F"},
                       {.kind = ControlKind::Radio, .text = "No Especificado", .value = "N"}}};
}

std::vector<ControlDescription> document(std::string picker) {
  return {prompt("Tipo Doc.:"), entry("?CLI:ID_TIPO_DOC"), button(std::move(picker), ""),
          shown("?DOCTIP:DESCRIPCION"), prompt("Nro de Documento"), entry("?CLI:DOC_NRO")};
}

// The person's sheet comes first, so that its document type is the first of
// the field's two entries.
ControlDescription personSheet() {
  std::vector<ControlDescription> person{prompt("Apellido:"),         entry("?CLI:APELLIDO"),
                                         prompt("Nombre:"),           entry("?CLI:NOMBRE"),
                                         prompt("Nombre.Mostrar:"),   entry("?CLI:RAZON_SOCIAL"),
                                         prompt("Apodo:"),            entry("?CLI:NOMBRE_FANTASIA"),
                                         prompt("Fecha Nac.:"),       dateEntry("?CLI:FECHA_NAC_D"),
                                         button("?CALE:FNACI", ""),   prompt("Edad:"),
                                         shown("?LOC:EDAD"),          sexOption()};
  append(person, document("?CALLLOOKUP:DOC"));
  append(person, lookup("Nacionalidad:", "?CLI:ID_NACIONALIDAD", "?CALLLOOKUP:26", "?NAC:DESCRIPCION"));
  append(person, lookup("Relación:", "?CLI:ID_CLI_RELAC", "?CALLLOOKUP:27", "?CREL:DESCRIPCION"));
  person.push_back({.kind = ControlKind::Option,
                    .use = "?CLI:ESTADO_CIVIL",
                    .children = {{.kind = ControlKind::Radio, .text = "Soltero", .value = "S"},
                                 {.kind = ControlKind::Radio, .text = "Casado", .value = "C"},
                                 {.kind = ControlKind::Radio, .text = "Divorciado", .value = "D"},
                                 {.kind = ControlKind::Radio, .text = "Viudo", .value = "V"},
                                 {.kind = ControlKind::Radio, .text = "Union de Hecho", .value = "U"},
                                 {.kind = ControlKind::Radio, .text = "No Especificado", .value = " "}}});
  std::vector<ControlDescription> company{prompt("Razón Social:"), entry("?CLI:RAZON_SOCIAL"),
                                          prompt("Nom. Fantasía:"), entry("?CLI:NOMBRE_FANTASIA"),
                                          prompt("Apellido:"),      entry("?CLI:APELLIDO"),
                                          prompt("Nombre:"),        entry("?CLI:NOMBRE"),
                                          sexOption()};
  append(company, document("?ELEGIRDOCEMP"));
  company.push_back({.kind = ControlKind::Option,
                     .use = "?CLI:MERCADO",
                     .children = {{.kind = ControlKind::Radio, .text = "Interno", .value = "I"},
                                  {.kind = ControlKind::Radio, .text = "Externo", .value = "E"},
                                  {.kind = ControlKind::Radio, .text = "Ambos", .value = "A"}}});
  return {.kind = ControlKind::Sheet,
          .use = "?SHEETPERSONA",
          .children = {tab("?TAB:PERSONA", "Datos de &Persona", std::move(person)),
                       tab("?TAB:EMPRESA", "Datos de &Empresa", std::move(company))}};
}

// One address, main or collection: `suffix` is "" or "_COB".
std::vector<ControlDescription> address(const std::string& suffix, const std::string& streetGroup,
                                        std::vector<ControlDescription> geography) {
  const auto cli = [&](const char* field) { return "?CLI:" + std::string(field) + suffix; };
  std::vector<ControlDescription> controls{
      prompt("Dirección:"), entry(cli("DIRECCION")),
      group(streetGroup, "", {prompt("Calle:"), entry("?CLI:CALLE" + suffix + "_DESCRIP"), prompt("N°.:"),
                              entry(cli("NRO")), prompt("Depto.:"), entry(cli("DEPTO"))}),
      prompt("Cp:"), entry(cli("CP"))};
  if (suffix.empty()) controls.push_back(button("?BCP", "..."));
  append(controls, std::move(geography));
  append(controls, {prompt("Entre Calle:"), entry(cli("ENTRE_CALLE_1")), entry(cli("ENTRE_CALLE_2")),
                    prompt("Plano Nro.:"), entry(cli("PLANO_NRO")), prompt("Matriz:"), entry(cli("PLANO_MATRIZ"))});
  if (suffix.empty()) controls.push_back(button("?ELEGIRPLANO", ""));
  return controls;
}

ControlDescription generalTab() {
  std::vector<ControlDescription> main;
  append(main, lookup("Localidad:", "?CLI:ID_LOCALIDAD", "?CALLLOOKUP:4", "?LOC:DESCRIPCION"));
  append(main, lookup("Provincia:", "?CLI:ID_PROVINCIA", "?CALLLOOKUP:3", "?PROV:DESCRIPCION"));
  append(main, lookup("País:", "?CLI:ID_PAIS", "?CALLLOOKUP:2", "?PAI:DESCRIPCION"));
  std::vector<ControlDescription> controls{personSheet(),
                                           group("?GDOMICILIO", "Domicilio", address("", "?GCALLE", std::move(main)))};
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

ControlDescription configurationTab() {
  std::vector<ControlDescription> tax;
  append(tax, lookup("Categoria de Iva:", "?CLI:ID_IVA", "?CALLLOOKUP:8", "?IVA:DESCRIPCION"));
  append(tax, {prompt("CUIT:"), {.kind = ControlKind::Entry, .use = "?CLI:CUIT", .picture = "@p##-########-#p"},
               prompt("Fecha Vto. Tributario:"), dateEntry("?CLI:FECHA_VEN_TRIB_D"), button("?CALENDARIO:4", ""),
               prompt("Cód. de Autorización Tributaria:"), entry("?CLI:COD_AUTORIZ_TRIB"),
               prompt("Ingresos Brutos:"), entry("?CLI:INGRESOS_BRUTOS"), prompt("Cód.Tributario Externo:"),
               entry("?CLI:CTE"), check("?CLI:FLAG_ANMAT", "Cliente inscripto en ANMAT"), entry("?CLI:NRO_ANMAT"),
               entry("?CLI:ID_ANMAT")});
  append(tax, lookup("Unidad de Negocio:", "?CLI:ID_UNID_NEGOCIO", "?CALLLOOKUP:28", "?UN:DESCRIPCION"));
  std::vector<ControlDescription> sales;
  append(sales, lookup("Vendedor:", "?CLI:ID_VENDEDOR", "?CALLLOOKUP:5", "?VEN:DESCRIPCION"));
  append(sales, lookup("Lista de Precio:", "?CLI:ID_LISTA_PRECIO", "?CALLLOOKUP:11", "?PROLP:DESCRIPCION"));
  append(sales, lookup("Lista Pcio Especiales:", "?CLI:ID_PRECIO_ESPECIAL", "?CALLLOOKUP:PRECIO_ESPECIAL", ""));
  append(sales, lookup("Zona:", "?CLI:ID_ZONA", "?CALLLOOKUP:9", "?TZON:DESCRIPCION"));
  append(sales, lookup("Tipo de Cliente:", "?CLI:ID_TIPO_CLI", "?CALLLOOKUP:15", "?CLIT:DESCRIPCION"));
  append(sales, lookup("Estado:", "?CLI:ID_ESTADO_CLIENTE", "?CALLLOOKUP:6", "?CLIEST:DESCRIPCION"));
  append(sales, lookup("Transporte:", "?CLI:ID_TRANSPORTE", "?CALLLOOKUP:12", "?PROVE:RAZON_SOCIAL"));
  append(sales, lookup("Promotor / Promo.:", "?CLI:ID_PROMOTOR", "?CALLLOOKUP:23", "?CLIPR:DESCRIPCION"));
  append(sales, lookup("Condición de Venta:", "?CLI:ID_COND_VTA", "?CALLLOOKUP:24", "?CBTCV:DESCRIPCION"));
  append(sales, lookup("Puerto:", "?CLI:ID_PUERTO", "?CALLLOOKUP:25", "?TTP:DESCRIPCION"));
  std::vector<ControlDescription> accounting;
  append(accounting, lookup("Cuenta Bancaria:", "?CLI:ID_CTA_BANCO", "?CALLLOOKUP:10", "?BCTA:DESCRIPCION"));
  append(accounting, {prompt("Cta.Contable (Activo):"), entry("?CLI:ID_ALIAS_CTA_CONT_VENTA"),
                      button("?ELEGIRCTA", ""), shown("?CTACONT:NRO_CTA_CONTABLE"), shown("?CTACONT:DESCRIPCION"),
                      prompt("Cta.Cont.Mon.Extranj.:"), entry("?CLI:ID_ALIAS_CTA_CONT_VENTA_DOL"),
                      button("?BUTTON58", ""), shown("?CTACONT2:NRO_CTA_CONTABLE")});
  append(accounting, lookup("Concepto Caja:", "?CLI:ID_CONCEPTO", "?CALLLOOKUP:7", "?CON:DESCRIPCION"));
  append(accounting, lookup("Condición Pago:", "?CLI:ID_COND_PAGO", "?CALLLOOKUP:14", "?CBTCP:DESCRIPCION"));
  append(accounting, lookup("Centro Costo / Benef.:", "?CLI:ID_CENTRO_COSTO", "?CALLLOOKUP:22", "?CEN:DESCRIPCION"));
  append(accounting, {prompt("Bonificación:"), money("?CLI:BONIF")});
  append(accounting, lookup("Depósito Físico:", "?CLI:ID_DEP_FISICO", "?CALLLOOKUP:17", "?DEPFIS:DESCRIPCION"));
  append(accounting, lookup("Depósito Lógico:", "?CLI:ID_DEP_LOGICO", "?CALLLOOKUP:18", "?DEPLOG:DESCRIPCION"));
  return tab("?TABCONF", "&2 - Configuración",
             {group("?GTRIB", "", std::move(tax)), group("?GVENTAS", "", std::move(sales)),
              group("?GCONT", "", std::move(accounting)),
              group("?GLIM", "Límite de Crédito:",
                    {prompt("En Cuenta Corriente.:"), money("?CLI:CRED_CTACTE"), prompt("En Cheques Propios:"),
                     money("?CLI:CRED_CHEPRO"), prompt("En Cheques de Terceros:"), money("?CLI:CRED_CHETER")})});
}

ControlDescription phonesTab() {
  return tab("?TABTEL", "&3 - Tel. / E-mails",
             {prompt("Teléfono Móvil:"),
              // The runtime's patterns hold digits only, and a mobile number is
              // typed with its "+": the entry takes the text as typed.
              {.kind = ControlKind::Entry, .use = "?CLI:TEL_MOVIL", .picture = "@P+xxxxxxxxxxxxxxxPB"},
              check("?CLI:FLAG_TEL_MOVIL_VERIF", "Tel. Móvil Verificado"),
              check("?CLI:FLAG_COMUNIC_SMS", "Desea Recibir Comunicaciones vía SMS"),
              button("?VERIFICARMOVIL", "Verificar N° de Móvil"),
              button("?SMSENVIAR", "Enviar SMS"),
              prompt("Email Principal:"),
              entry("?CLI:EMAIL"),
              prompt("Email para Reclamo Pagos:"),
              entry("?CLI:EMAIL_COB"),
              prompt("Email para Acceso Web:"),
              entry("?CLI:EMAIL_WEB"),
              check("?CLI:FLAG_COMUNIC_EMAIL", "Desea Recibir Comunicaciones vía Email"),
              prompt("Otros Emails"),
              list("?CHILDLIST"),
              button("?INSERTCHILDBUTTON", "Agregar"),
              button("?CHANGECHILDBUTTON", "Cambiar"),
              button("?DELETECHILDBUTTON", "Borrar"),
              prompt("Otros Teléfonos:"),
              text("?CLI:TELEFONO"),
              prompt("Números de Fax:"),
              text("?CLI:FAX"),
              prompt("Página Web:"),
              entry("?CLI:WEB")});
}

ControlDescription collectionTab() {
  std::vector<ControlDescription> controls;
  append(controls, lookup("Cobrador:", "?CLI:ID_COBRADOR", "?CALLLOOKUP:19", "?VEN2:DESCRIPCION"));
  append(controls, {prompt("Orden de Recorrido:"), entry("?CLI:RECORRIDO_COB"), prompt("E-mail Cobranzas:"),
                    entry("?CLI:EMAIL_COB")});
  std::vector<ControlDescription> geography;
  append(geography, lookup("Localidad:", "?CLI:ID_LOCALIDAD_COB", "?ELELOCCOB", "?LOC2:DESCRIPCION"));
  append(geography, lookup("Provincia:", "?CLI:ID_PROVINCIA_COB", "?ELEPROCOB", "?TPROV2:DESCRIPCION"));
  append(geography, lookup("Pais:", "?CLI:ID_PAIS_COB", "?ELEPAICOB", "?PAI2:DESCRIPCION"));
  std::vector<ControlDescription> debit;
  append(debit, lookup("Tarjeta / Bco Debito:", "?CLI:ID_TARJETA", "?CALLLOOKUP:20", "?TAR:DESCRIPCION"));
  append(debit, lookup("Banco Emisor Tar.:", "?CLI:ID_BANCO", "?CALLLOOKUP:30", "?BAN:DESCRIPCION"));
  append(debit, {prompt("Nombre del Titular:"), entry("?CLI:TAR_TITULAR"), prompt("Nro. Tarjeta / CBU:"),
                 entry("?CLI:TAR_NRO"), prompt("Vencimiento:"), dateEntry("?CLI:TAR_FECHA_VENCE_D"),
                 prompt("CUIT Titular CBU:"),
                 {.kind = ControlKind::Entry, .use = "?CLI:TAR_CUIT", .picture = "@p##-########-#p"},
                 prompt("Alta del Débito"), dateEntry("?CLI:TAR_FECHA_ALTA_D"), prompt("Baja:"),
                 dateEntry("?CLI:TAR_FECHA_BAJA_D")});
  controls.push_back({.kind = ControlKind::Sheet,
                      .use = "?SHEETCOB",
                      .children = {tab("?TABDIRCOB", "Dirección de Cobranza",
                                       address("_COB", "?GCALLECOB", std::move(geography))),
                                   tab("?TABDEBITO", "Débito Automático", std::move(debit))}});
  append(controls, {schedulesList(), button("?AGRHOR", "&Agregar"), button("?CHILDWINDOWBUTTON:2", "&Cambiar")});
  return tab("?TABCOB", "&4 - Cobranza", std::move(controls));
}

ControlDescription remarksTab() {
  return tab("?TABOBS", "&8 - Observaciones",
             {prompt("Observación:"), text("?CLI:OBSERVACION"), prompt("Observación a copiar en la Factura:"),
              text("?CLI:OBSERVA_FACT"),
              group("?GAPORTE", "Último Aporte",
                    {prompt("Fecha:"), dateEntry("?CLI:FECHA_APORTE_D"), button("?CALENDARIO:5", ""),
                     prompt("Importe:"), money("?CLI:IMP_APORTE")})});
}

// The referencing clients' tenth column shows the collector the statement
// reads, so it is headed as such.
std::string referencedFormat() {
  std::string format = ClientReferencedClients::format();
  if (const std::size_t at = format.find("~Zona~"); at != std::string::npos) format.replace(at, 6, "~Cobrador~");
  return format;
}

ControlDescription othersTab() {
  return tab("?TABOTROS", "&O) Otros",
             {prompt("Credencial Nro:"), entry("?CLI:CREDENCIAL_NRO"), prompt("Credencial Banda 1:"),
              entry("?CLI:CREDENCIAL_BANDA1"), prompt("Credencial Banda 2:"), entry("?CLI:CREDENCIAL_BANDA2"),
              prompt("Credencial Impresiones:"), entry("?CLI:CREDENCIAL_IMP"), prompt("Entregada el:"),
              dateEntry("?CLI:CREDENCIAL_ENTREGA_D"), timeEntry("?CLI:CREDENCIAL_ENTREGA_T"),
              prompt("Carpeta donde se guardan los documentos:"), entry("?CLI:CARPETA"), button("?LOOKUPFILE", "...")});
}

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
      remarksTab(),
      tab("?TABVARIOS", "&9 - Clientes Referenciados",
          {button("?CLIREF", "Cargar Clientes Referenciados"),
           {.kind = ControlKind::String, .use = "?CLIENTEREFERENCIADO"},
           {.kind = ControlKind::List, .use = "?Q:CLIENTES", .format = referencedFormat()},
           button("?CLIREFCAMBIAR", "Cambiar")}),
      othersTab(),
      tab("?TABVEND", "&V) Vendedores", {list("?CHILDLIST:6")}),
      tab("?TABHIST", "&H) Historial Cambios", {{.kind = ControlKind::List, .use = "?LIST", .format = kClientHistoryFormat}}),
  };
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

const runtime::WindowDescription& oldClientFormWindow() {
  static const runtime::WindowDescription window = formWindow();
  return window;
}

int oldClientFormControl(std::string_view use) {
  int number = 0;
  int found = 0;
  std::map<std::string, int> seen;
  const auto walk = [&](const auto& self, const std::vector<ControlDescription>& controls) -> void {
    for (const ControlDescription& control : controls) {
      ++number;
      std::string name = control.use;
      if (!name.empty()) {
        std::string key = name;
        for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (const int times = ++seen[key]; times > 1) name += ":" + std::to_string(times);
      }
      if (found == 0 && !name.empty() && name == use) found = number;
      self(self, control.children);
    }
  };
  walk(walk, oldClientFormWindow().controls);
  return found;
}

}  // namespace kantova::clients
