/*
 * Describes the criteria of a client selector window as data: the rows of its three tabs, the
 * controls beside the tick boxes, and the tables that tie lookup, range and calendar buttons to
 * their fields. Small builders make the control descriptions, makeRows arranges them into rows,
 * and the accessors hand out constant tables built on first use. The tables are joined by control
 * name alone, so a renamed control must be changed in its row, in the enables lists and in the
 * button tables alike.
 */
#include "clients/selection/SelectorRows.h"

namespace kantova::clients {

namespace {

using runtime::ControlDescription;
using runtime::ControlKind;

// The explicit std::string is needed here and in the builders below, because a string_view does
// not convert by itself; the copy also lets the description outlive its argument. The initializers
// must stay in the order the fields are declared.
ControlDescription prompt(std::string_view use, std::string_view text) {
  return {.kind = ControlKind::Prompt, .use = std::string(use), .text = std::string(text)};
}
// The picture must suit the value: codes use forms such as @s10, numbers @n5, dates @d6 or @d17.
// An entry has no text of its own, so its label is a separate control or the caption of the row's
// box.
ControlDescription entry(std::string_view use, std::string_view picture) {
  return {.kind = ControlKind::Entry, .use = std::string(use), .picture = std::string(picture)};
}
// The tip may be left out, as for ?CALLLOOKUP:4. The button does not say which entry it serves:
// selectorLookups ties the two by the button's name.
ControlDescription lookupButton(std::string_view use, std::string_view tip = {}) {
  return {.kind = ControlKind::Button, .use = std::string(use), .tip = std::string(tip), .icon = "LookUp.ico"};
}
// Stands beside a pair of dates. A new one also needs an entry in selectorRanges, which holds the
// link to its two dates.
ControlDescription rangeButton(std::string_view use) {
  return {.kind = ControlKind::Button, .use = std::string(use), .icon = "agenda.ico"};
}
// Stands beside a single date, and is tied to it in selectorCalendars.
ControlDescription calendarButton(std::string_view use) {
  return {.kind = ControlKind::Button, .use = std::string(use), .icon = "Calendar.ico"};
}
// Carries a picture instead of a caption, because its content varies with the code beside it; the
// picture gives it 40 characters.
ControlDescription description(std::string_view use) {
  return {.kind = ControlKind::String, .use = std::string(use), .picture = "@s40"};
}
ControlDescription text(std::string_view use, std::string_view caption) {
  return {.kind = ControlKind::String, .use = std::string(use), .text = std::string(caption)};
}
// Builds a group with its radios as children. Each pair is a caption and the value it stands for:
// {"Activos", "A"}, second under ?LOC:ACTIVOS, becomes ?LOC:ACTIVOS:RADIO2 with the value A. The
// blank under ?LOC:SEXO is a choice of its own, not a missing value.
ControlDescription option(std::string_view use, std::vector<std::pair<std::string_view, std::string_view>> radios) {
  ControlDescription group{.kind = ControlKind::Option, .use = std::string(use)};
  int n = 0;
  // The counter is raised before the name is made, so numbering starts at 1 and follows the list.
  // A choice put in the middle renames the radios after it.
  for (const auto& [caption, value] : radios)
    group.children.push_back({.kind = ControlKind::Radio,
                              .use = std::string(use) + ":RADIO" + std::to_string(++n),
                              .text = std::string(caption),
                              .value = std::string(value)});
  return group;
}
// Rows are grouped by tab, and those of the first group give no tab and keep the struct's default.
// The enables list is written by hand and not derived from values, so a control added to a row
// must be considered for both. It can also reach into another row: ?LOC:PORGRUPO lists the box
// ?LOC:PORSUBGRUPO, which makes the sub-group criterion depend on the group criterion.
std::vector<SelectorRow> makeRows() {
  // Where the caption is empty, the first of the values carries the label: ?LOC:MARCAR_CP begins
  // with the prompt "Cp:". Rows without values, such as ?LOC:EMAIL, are a tick box and nothing
  // more. ?LOC:CONTRATOSAVENCER lists its start date under alwaysDisables, so only the end date
  // and the range button go with the tick. memoryOnly marks the price-list row, a criterion the
  // tag-file selector does not have.
  return {
      // Tab 1: the client's fields.
      {.box = "?LOC:MARCAR_COB_DESDE", .caption = "",
       .values = {prompt("?PROMPT:COB_DESDE", "&Desde Cobrador:"), entry("?LOC:COB_DESDE", "@s10"),
                  lookupButton("?CALLLOOKUP:2", "Acceder a Tabla de Cobradores"), description("?VEN:DESCRIPCION")},
       .enables = {"?PROMPT:COB_DESDE", "?LOC:COB_DESDE", "?CALLLOOKUP:2", "?VEN:DESCRIPCION"}},
      {.box = "?LOC:MARCAR_COB_HASTA", .caption = "",
       .values = {prompt("?PROMPT:COB_HASTA", "&Hasta Cobrador:"), entry("?LOC:COB_HASTA", "@s10"),
                  lookupButton("?CALLLOOKUP:3", "Acceder a Tabla de Cobradores"), description("?VEN2:DESCRIPCION")},
       .enables = {"?PROMPT:COB_HASTA", "?LOC:COB_HASTA", "?CALLLOOKUP:3", "?VEN2:DESCRIPCION"}},
      {.box = "?LOC:MARCAR_CC", .caption = "",
       .values = {prompt("?PROMPT:CENTRO_COSTO", "&Centro Costo:"), entry("?LOC:ID_CENTRO_COSTO", "@s10"),
                  lookupButton("?CALLLOOKUP", "Acceder a Tabla de Centros de Costo"), description("?CEN:DESCRIPCION")},
       .enables = {"?PROMPT:CENTRO_COSTO", "?LOC:ID_CENTRO_COSTO", "?CALLLOOKUP", "?CEN:DESCRIPCION"}},
      {.box = "?LOC:FILTRARCENTROCOSTO", .caption = "",
       .values = {text("?STRING:CENTRO_COSTO", "Centro de Costo:"), entry("?CLI:ID_CENTRO_COSTO", "@s10"),
                  lookupButton("?CALLLOOKUP:11"), description("?CEN:DESCRIPCION:2")},
       .enables = {"?STRING:CENTRO_COSTO", "?CLI:ID_CENTRO_COSTO", "?CALLLOOKUP:11", "?CEN:DESCRIPCION:2"}},
      {.box = "?LOC:MARCAR_EDAD", .caption = "",
       .values = {prompt("?PROMPT:EDAD_DESDE", "Desde Edad:"), entry("?LOC:EDAD_DESDE", "@n3"),
                  prompt("?PROMPT:EDAD_HASTA", "Hasta Edad:"), entry("?LOC:EDAD_HASTA", "@n3")},
       .enables = {"?PROMPT:EDAD_DESDE", "?LOC:EDAD_DESDE", "?PROMPT:EDAD_HASTA", "?LOC:EDAD_HASTA"}},
      {.box = "?LOC:MARCAR_CP", .caption = "",
       .values = {prompt("?PROMPT:CP", "Cp:"), entry("?LOC:CP", "@s10")},
       .enables = {"?PROMPT:CP", "?LOC:CP"}},
      {.box = "?LOC:MARCAR_ACT", .caption = "",
       .values = {prompt("?PROMPT:ACTIVOS", "&Activos:"),
                  option("?LOC:ACTIVOS", {{"Todos", "T"}, {"Activos", "A"}, {"No Activos", "N"}})},
       .enables = {"?PROMPT:ACTIVOS", "?LOC:ACTIVOS"}},
      {.box = "?LOC:MARCAR_CUMPLE", .caption = "",
       .values = {prompt("?PROMPT:MES_CUMPLE", "Mes de Cumpleaños:"), entry("?LOC:MES_CUMPLE", "@n3")},
       .enables = {"?PROMPT:MES_CUMPLE", "?LOC:MES_CUMPLE"}},
      {.box = "?LOC:FILTRA_PROMO", .caption = "",
       .values = {prompt("?PROMPT:PROMOTOR", "Promotor:"), entry("?LOC:ID_PROMOTOR", "@s10"),
                  lookupButton("?CALLLOOKUP:PROMO"), description("?CLIPR:DESCRIPCION")},
       .enables = {"?PROMPT:PROMOTOR", "?LOC:ID_PROMOTOR", "?CALLLOOKUP:PROMO", "?CLIPR:DESCRIPCION"}},
      {.box = "?LOC:FILTROULTCUOTA", .caption = "",
       .values = {text("?STRING:ULTCUOTA", "Filtrar por Ult. Cuota Paga:"), prompt("?PROMPT:FECCUOTADESDE", "Desde:"),
                  entry("?LOC:FECCUOTADESDE", "@d6"), prompt("?PROMPT:FECCUOTAHASTA", "Hasta:"),
                  entry("?LOC:FECCUOTAHASTA", "@d6"), rangeButton("?RANGODEFECHAS:CUOTA"),
                  selectorCheck("?LOC:FILULTCUOTAVACIA", "Incluir registros sin información de última cuota paga.")},
       .enables = {"?STRING:ULTCUOTA", "?PROMPT:FECCUOTADESDE", "?LOC:FECCUOTADESDE", "?PROMPT:FECCUOTAHASTA",
                   "?LOC:FECCUOTAHASTA", "?RANGODEFECHAS:CUOTA", "?LOC:FILULTCUOTAVACIA"}},
      {.box = "?LOC:FILTRAR_FECHA", .caption = "",
       .values = {text("?STRING:FILTRAR_FECHA", "Filtrar por Fecha:"),
                  option("?LOC:FILTRAR_FECHA_TIPO", {{"Alta", "A"}, {"Baja", "B"}, {"Modificación", "M"}}),
                  prompt("?PROMPT:FECHADESDE", "Desde:"), entry("?LOC:FECHADESDE", "@d6"),
                  prompt("?PROMPT:FECHAHASTA", "Hasta:"), entry("?LOC:FECHAHASTA", "@d6"),
                  rangeButton("?RANGODEFECHAS")},
       .enables = {"?STRING:FILTRAR_FECHA", "?LOC:FILTRAR_FECHA_TIPO", "?PROMPT:FECHADESDE", "?LOC:FECHADESDE",
                   "?PROMPT:FECHAHASTA", "?LOC:FECHAHASTA", "?RANGODEFECHAS"}},
      {.box = "?LOC:FILTRAR_TARJETA", .caption = "",
       .values = {prompt("?PROMPT:TARJETA", "Tarjeta:"), entry("?LOC:ID_TARJETA", "@s10"),
                  lookupButton("?CALLLOOKUP:5", "Acceder a Tabla de Tarjetas"), description("?TAR:DESCRIPCION")},
       .enables = {"?PROMPT:TARJETA", "?LOC:ID_TARJETA", "?CALLLOOKUP:5", "?TAR:DESCRIPCION"}},
      {.box = "?LOC:FILTRAR_TIPO", .caption = "",
       .values = {prompt("?PROMPT:TIPO_CLI", "Tipo / Categoría:"), entry("?LOC:ID_TIPO_CLI", "@n5"),
                  lookupButton("?CALLLOOKUP:TIPO"), description("?CLIT:DESCRIPCION")},
       .enables = {"?PROMPT:TIPO_CLI", "?LOC:ID_TIPO_CLI", "?CALLLOOKUP:TIPO"}},
      {.box = "?LOC:FILTRARSEXO", .caption = "",
       .values = {prompt("?PROMPT:SEXO", "Sexo:"),
                  option("?LOC:SEXO", {{"Masculino", "M"}, {"Femenino", "F"}, {"No Especificado", " "}})},
       .enables = {"?PROMPT:SEXO", "?LOC:SEXO"}},
      {.box = "?LOC:FILTRARZONA", .caption = "",
       .values = {prompt("?PROMPT:ZONA", "Zona:"), entry("?LOC:ID_ZONA", "@s5"), lookupButton("?CALLLOOKUP:ZONA"),
                  description("?TZON:DESCRIPCION")},
       .enables = {"?PROMPT:ZONA", "?LOC:ID_ZONA", "?CALLLOOKUP:ZONA", "?TZON:DESCRIPCION"}},
      {.box = "?LOC:FILTRARMOTIVO", .caption = "",
       .values = {prompt("?PROMPT:MOTIVO", "Motivo Estado:"), entry("?LOC:ID_MOTIVO_EST", "@n5"),
                  description("?TME:DESCRIPCION")},
       .enables = {"?PROMPT:MOTIVO", "?LOC:ID_MOTIVO_EST", "?CALLLOOKUP:MOTIVO", "?TME:DESCRIPCION"}},
      {.box = "?LOC:EMAIL", .caption = "Con \"E-mail\" cargado"},
      {.box = "?LOC:MAIL", .caption = "Con \"Desea recibir comunicaciones via mail\" cargado"},
      {.box = "?LOC:TELEFONO", .caption = "Con \"telefono móvil\" cargado"},
      {.box = "?LOC:TEL_MOV_VERIFICADO", .caption = "Con \" Verificar Nº móvil\" cargado"},
      {.box = "?LOC:SMS", .caption = "Con \"Desea Recibir comuncaciones vía Sms\" cargado"},
      {.box = "?LOC:CLIENTESCONGRUPOS", .caption = "Clientes Titulares de Grupos (con int. activos)"},
      {.box = "?LOC:CLIENTESSINGRUPO", .caption = "Clientes Individuales (sin integrantes activos)"},
      {.box = "?LOC:CLIENTESINTEGRANTES", .caption = "Clientes Integrantes de Grupos"},
      // Tab 2: contracts, due dates and forms.
      {.tab = 2, .box = "?LOC:CONCONTRATO", .caption = "Que no posean contratos (activos o no)"},
      {.tab = 2, .box = "?LOC:MARCAR_TIPO_CONTRATO", .caption = "Tipo de Contrato:",
       .values = {entry("?LOC:ID_TIPO_CONTRATO", "@n5"), lookupButton("?CALLLOOKUP:4"),
                  description("?CONTIP:DESCRIPCION")},
       .enables = {"?LOC:ID_TIPO_CONTRATO", "?CALLLOOKUP:4", "?CONTIP:DESCRIPCION"}, .tagFilePrompt = "?PROMPT:TIPO_CONTRATO"},
      {.tab = 2, .box = "?LOC:PORGRUPO", .caption = "Grupo:",
       .values = {entry("?LOC:GRUPO", "@s20"), lookupButton("?CALLLOOKUP:8"), description("?CONTG:DESCRIPCION")},
       .enables = {"?LOC:GRUPO", "?CALLLOOKUP:8", "?CONTG:DESCRIPCION", "?LOC:PORSUBGRUPO"}, .tagFilePrompt = "?PROMPT:GRUPO"},
      {.tab = 2, .box = "?LOC:PORSUBGRUPO", .caption = "Sub Grupo:",
       .values = {entry("?LOC:SUBGRUPO", "@s20"), lookupButton("?CALLLOOKUP:7"), description("?CONTSG:DESCRIPCION")},
       .enables = {"?LOC:SUBGRUPO", "?CALLLOOKUP:7", "?CONTSG:DESCRIPCION"}, .tagFilePrompt = "?PROMPT:SUBGRUPO"},
      {.tab = 2, .box = "?LOC:FILTRARPORTARCONTRATO", .caption = "Tarjeta Contrato:",
       .values = {entry("?LOC:ID_TARCONTRATO", "@s10"), lookupButton("?CALLLOOKUP:10"),
                  description("?TAR:DESCRIPCION:2")},
       .enables = {"?LOC:ID_TARCONTRATO", "?CALLLOOKUP:10", "?TAR:DESCRIPCION:2"}, .tagFilePrompt = "?PROMPT:TARCONTRATO"},
      {.tab = 2, .box = "?LOC:CONTRATOSAVENCER", .caption = "Que posean contratos a vencer",
       .values = {prompt("?PROMPT:CONT_DESDE", "Desde:"), entry("?CONT:FECHA_DESDE_D", "@d6"),
                  prompt("?PROMPT:CONT_HASTA", "Hasta:"), entry("?CONT:FECHA_HASTA_D", "@d6"),
                  rangeButton("?RANGODEFECHAS:3")},
       .enables = {"?PROMPT:CONT_HASTA", "?CONT:FECHA_HASTA_D", "?RANGODEFECHAS:3"},
       .alwaysDisables = {"?PROMPT:CONT_DESDE", "?CONT:FECHA_DESDE_D"}},
      {.tab = 2, .box = "?LOC:CONTRATOSVENCIDOS", .caption = "Que posean contratos vencidos al",
       .values = {entry("?CONT:FECHA_HASTA_D:2", "@d6"), calendarButton("?CALENDAR")},
       .enables = {"?CONT:FECHA_HASTA_D:2", "?CALENDAR"}},
      {.tab = 2, .box = "?LOC:MANTENERPRECIOHASTA",
       .caption = "Campo \"Mantener Precio Hasta\" esté vacío o con fecha anterior a:",
       .values = {entry("?CONT:FECHA_PRECIO_FIJO_HASTA_D", "@d6"), calendarButton("?CALENDAR:2")},
       .enables = {"?CONT:FECHA_PRECIO_FIJO_HASTA_D", "?CALENDAR:2"},
       .tagFileCaption = "Campo \"Mantener Precio Hasta\" esté vacío o con fecha anterior a :"},
      {.tab = 2, .box = "?LOC:CONTRATOSACTIVOS", .caption = "Que posean contratos activos al: ",
       .values = {entry("?LOC:FECHACONTRATOSACTIVOS", "@d17"), calendarButton("?CALENDAR:3")},
       .enables = {"?LOC:FECHACONTRATOSACTIVOS", "?CALENDAR:3"}, .tagFilePrompt = "?PROMPT:CONTRATOSACTIVOS",
       .tagFileCaption = "Que posean contratos activos al : "},
      {.tab = 2, .box = "?LOC:FECHAALTACONTRATO", .caption = "Filtrar por fecha de alta del contrato:",
       .values = {text("?STRING:ALTA_DESDE", "Desde:"), entry("?LOC:FECHAALTADESDE", "@d17"),
                  text("?STRING:ALTA_HASTA", "Hasta:"), entry("?LOC:FECHAALTAHASTA", "@d17"),
                  rangeButton("?RANGODEFECHAS:4")},
       .enables = {"?STRING:ALTA_DESDE", "?LOC:FECHAALTADESDE", "?STRING:ALTA_HASTA", "?LOC:FECHAALTAHASTA",
                   "?RANGODEFECHAS:4"},
       .tagFilePrompt = "?PROMPT:FECHAALTACONTRATO"},
      {.tab = 2, .box = "?LOC:FILTRARLISTACONTRATO", .caption = "Lista de Precio",
       .values = {entry("?LOC:ID_LISTA_PRECIO", "@n5"), lookupButton("?LOOKUP:LISTA:2"),
                  description("?PROLP:DESCRIPCION")},
       .enables = {"?LOC:ID_LISTA_PRECIO", "?LOOKUP:LISTA:2"}, .memoryOnly = true},
      {.tab = 2, .box = "?LOC:FILTRARVENC", .caption = "Vencimiento:",
       .values = {entry("?LOC:ID_TIPO_VENC", "@s10"), lookupButton("?CALLLOOKUP:6"), description("?CVT:DESCRIPCION"),
                  prompt("?PROMPT:VENDESDE", "Desde:"), entry("?LOC:FECHAVENDESDE", "@d17"),
                  prompt("?PROMPT:VENCHASTA", "Hasta:"), entry("?LOC:FECHAVENCHASTA", "@d17"),
                  rangeButton("?RANGODEFECHAS:2")},
       .enables = {"?LOC:ID_TIPO_VENC", "?CALLLOOKUP:6", "?CVT:DESCRIPCION", "?PROMPT:VENDESDE", "?LOC:FECHAVENDESDE",
                   "?PROMPT:VENCHASTA", "?LOC:FECHAVENCHASTA", "?RANGODEFECHAS:2"},
       .tagFilePrompt = "?PROMPT:VENC"},
      {.tab = 2, .box = "?LOC:PORFORMULARIO", .caption = "Formularios:",
       .values = {entry("?LOC:FORMULARIO", "@s20"), lookupButton("?CALLLOOKUP:9"), description("?FORT:DESCRIPCION")},
       .enables = {"?LOC:FORMULARIO", "?CALLLOOKUP:9", "?FORT:DESCRIPCION"}, .tagFilePrompt = "?PROMPT:FORMULARIO"},
      // Tab 3: billing.
      {.tab = 3, .box = "?LOC:FILTRARMESESDEUDA", .caption = "",
       .values = {prompt("?PROMPT:MESESDEUDADESDE", "Meses Deuda Desde:"), entry("?LOC:MESESDEUDADESDE", "@n5"),
                  prompt("?PROMPT:MESESDEUDAHASTA", "Hasta:"), entry("?LOC:MESESDEUDAHASTA", "@n5"),
                  text("?STRING:MESESDEUDA", "(tomado de la última cuota paga)")},
       .enables = {"?PROMPT:MESESDEUDADESDE", "?LOC:MESESDEUDADESDE", "?PROMPT:MESESDEUDAHASTA",
                   "?LOC:MESESDEUDAHASTA", "?STRING:MESESDEUDA"}},
      {.tab = 3, .box = "?LOC:FILTRARPROD", .caption = "",
       .values = {{.kind = ControlKind::Button, .use = "?BUTTON14", .text = "Productos"},
                  prompt("?PROMPT:MES", "no facturado en mes"), entry("?LOC:MES", "@d14")},
       .enables = {"?BUTTON14", "?PROMPT:MES", "?LOC:MES"}},
  };
}

}  // namespace

// Stands outside the unnamed namespace, unlike the other builders, so other sources can use it
// too. makeRows calls it ahead of this definition, for a check that is a value of its row
// (?LOC:FILULTCUOTAVACIA) and not a criterion box.
ControlDescription selectorCheck(std::string_view use, std::string_view caption) {
  return {.kind = ControlKind::Check, .use = std::string(use), .text = std::string(caption)};
}

// The first call builds the table, once even with several threads, and it then lasts until the
// program ends, so references into it stay valid.
const std::vector<SelectorRow>& selectorRows() {
  static const std::vector<SelectorRow> rows = makeRows();
  return rows;
}

// The names come from the contract type, group, sub-group, card and expiring-contract rows of tab
// 2. The last four are tagFilePrompt names and do not appear among the rows' values.
// ?LOC:CONTRATOSVENCIDOS and the tab 2 rows after it are left out, so the list must not be taken
// for the whole tab, and a new contract row joins it only by hand.
const std::vector<std::string_view>& noContractsDisables() {
  static const std::vector<std::string_view> controls = {
      "?LOC:ID_TIPO_CONTRATO", "?CALLLOOKUP:4",         "?LOC:PORGRUPO",          "?LOC:GRUPO",
      "?CONTG:DESCRIPCION",    "?CALLLOOKUP:7",         "?CONTSG:DESCRIPCION",    "?LOC:FILTRARPORTARCONTRATO",
      "?LOC:ID_TARCONTRATO",   "?CALLLOOKUP:10",        "?TAR:DESCRIPCION:2",     "?LOC:CONTRATOSAVENCER",
      "?PROMPT:CONT_DESDE",    "?CONT:FECHA_DESDE_D",   "?PROMPT:CONT_HASTA",     "?CONT:FECHA_HASTA_D",
      "?RANGODEFECHAS:3",      "?PROMPT:TIPO_CONTRATO", "?PROMPT:GRUPO",          "?PROMPT:SUBGRUPO",
      "?PROMPT:TARCONTRATO"};
  return controls;
}

// None of these four names is in noContractsDisables, so the two lists are not mirror images and a
// change to one does not carry over to the other. ?LOC:PORSUBGRUPO is also in the enables list of
// the group's own row.
const std::vector<std::string_view>& noContractsAlsoEnables() {
  static const std::vector<std::string_view> controls = {"?LOC:MARCAR_TIPO_CONTRATO", "?CONTIP:DESCRIPCION",
                                                         "?CALLLOOKUP:8", "?LOC:PORSUBGRUPO"};
  return controls;
}

// The two collector entries use VEN and VEN2, like the two descriptions on their rows, while the
// two card entries share TAR:PORID. ?LOC:SUBGRUPO is the one entry that names a further value,
// LOC:GRUPO, and so ties its choice to the group; its false is written out only because that value
// comes after it. The true of ?LOC:ID_LISTA_PRECIO goes with the memoryOnly of its row.
const std::vector<SelectorLookup>& selectorLookups() {
  // Button numbers follow no order here: the group has ?CALLLOOKUP:8 and the sub-group
  // ?CALLLOOKUP:7. Take the name from the row instead of counting on.
  static const std::vector<SelectorLookup> lookups = {
      {"?LOC:COB_DESDE", "VEN:PORVENDEDOR", "VENDEDORES:ELEGIR@F", "?CALLLOOKUP:2"},
      {"?LOC:COB_HASTA", "VEN2:PORVENDEDOR", "VENDEDORES2:ELEGIR@F", "?CALLLOOKUP:3"},
      {"?LOC:ID_CENTRO_COSTO", "CEN:PORID", "CENTRO_COSTOS:ELEGIR@F", "?CALLLOOKUP"},
      {"?CLI:ID_CENTRO_COSTO", "CEN:PORID", "CENTRO_COSTOS:ELEGIR@F", "?CALLLOOKUP:11"},
      {"?LOC:ID_TARJETA", "TAR:PORID", "VALORES_TARJETAS_CRED:ELEGIR@F", "?CALLLOOKUP:5"},
      {"?LOC:ID_TIPO_CLI", "CLIT:PORID", "CLIENTES_TIPOS:ELEGIR@F", "?CALLLOOKUP:TIPO"},
      {"?LOC:ID_ZONA", "TZON:PORZONA", "TAB_ZONAS:ELEGIR@F", "?CALLLOOKUP:ZONA"},
      {"?LOC:ID_PROMOTOR", "CLIPR:PORID", "CLIENTES_PROMOTORES:ELEGIR@F", "?CALLLOOKUP:PROMO"},
      {"?LOC:ID_MOTIVO_EST", "TME:PORID", "TAB_MOTIVOS_EST:ELEGIR@F", "?CALLLOOKUP:MOTIVO"},
      {"?LOC:ID_TIPO_CONTRATO", "CONTIP:PORID", "CONTRATOS_TIPOS:ELEGIR@F", "?CALLLOOKUP:4"},
      {"?LOC:GRUPO", "CONTG:PORID", "CONTRATOS_TIPOS_GRUPOS:ELEGIR@F", "?CALLLOOKUP:8"},
      {"?LOC:SUBGRUPO", "CONTSG:PORID", "CONT_TIPOS_SUBGRUPOS:ELEGIRFILTRADO@Fsb", "?CALLLOOKUP:7", false, "LOC:GRUPO"},
      {"?LOC:ID_TARCONTRATO", "TAR:PORID", "VALORES_TARJETAS_CRED:ELEGIR@F", "?CALLLOOKUP:10"},
      {"?LOC:ID_LISTA_PRECIO", "PROLP:PORID", "PROD_LISTAS_PRECIOS:ELEGIR@F", "?LOOKUP:LISTA:2", true},
      {"?LOC:ID_TIPO_VENC", "CVT:PORID", "CLIENTES_VENC_TIPOS:ELEGIR@F", "?CALLLOOKUP:6"},
      {"?LOC:FORMULARIO", "FORT:PORID", "TAB_FORMULARIOS_TIPOS:ELEGIR@F", "?CALLLOOKUP:9"},
  };
  return lookups;
}

// Start comes before end in each entry. These are names of values, without the "?" that marks a
// control: LOC:FECHADESDE here is ?LOC:FECHADESDE in the rows. The spelling must match exactly,
// and the due-date pair is uneven, FECHAVENDESDE but FECHAVENCHASTA.
const std::vector<SelectorRange>& selectorRanges() {
  static const std::vector<SelectorRange> ranges = {
      {"?RANGODEFECHAS:CUOTA", "LOC:FECCUOTADESDE", "LOC:FECCUOTAHASTA"},
      {"?RANGODEFECHAS", "LOC:FECHADESDE", "LOC:FECHAHASTA"},
      {"?RANGODEFECHAS:3", "CONT:FECHA_DESDE_D", "CONT:FECHA_HASTA_D"},
      {"?RANGODEFECHAS:4", "LOC:FECHAALTADESDE", "LOC:FECHAALTAHASTA"},
      {"?RANGODEFECHAS:2", "LOC:FECHAVENDESDE", "LOC:FECHAVENCHASTA"},
  };
  return ranges;
}

// ?CALENDAR names CONT:FECHA_HASTA_D, although the control on its row is ?CONT:FECHA_HASTA_D:2,
// since the suffix only tells two controls of one value apart. ?RANGODEFECHAS:3 has the same value
// as its end, so the criteria for expiring and for expired contracts share that date.
const std::vector<SelectorCalendar>& selectorCalendars() {
  static const std::vector<SelectorCalendar> calendars = {
      {"?CALENDAR", "CONT:FECHA_HASTA_D"},
      {"?CALENDAR:2", "CONT:FECHA_PRECIO_FIJO_HASTA_D"},
      {"?CALENDAR:3", "LOC:FECHACONTRATOSACTIVOS"},
  };
  return calendars;
}

}  // namespace kantova::clients
