/*
 * Decides which module buttons a navigation window offers, from the name of the running program.
 * runningProgram gives the command-line name, findEdition reduces it through editionName and looks
 * it up in one of two fixed tables, and showEditionModules hands the edition it is given to
 * MirelMenu. The bar and the ribbon have a table each, but draw on common module sets where their
 * editions agree. Each table is built on first use and stays unchanged until the process ends, so
 * pointers to its editions remain valid.
 */
#include "shell/NavigationEditions.h"

#include <fstream>
#include <iterator>

#include "platform/data/lib/Globals.h"
#include "platform/runtime/values/Text.h"
#include "shell/MenuTreeClass.h"

namespace kantova::shell {

namespace {

// The icon of the service-billing and affiliates modules, which the suite
// leaves to us.
constexpr const char* kServicesIcon = "~Menu-Servicios.ico";

// The sets from here to kEduc are copied into both tables, so a change reaches the bar and the
// ribbon alike. Each goes with a list constant below that holds the same captions: adding,
// renaming or removing a module means editing both, as the compiler does not compare them.
const std::vector<EditionModule> kPos = {{"Facturación - Cobranzas", "~Menu-Ventas.ico"},
                                         {"Caja", "~Menu-Teso.ico"},
                                         {"Stock", "~Menu-Stock.ico"},
                                         {"Tablas", "~Menu-Tablas.ico"}};
const std::vector<EditionModule> kMrp = {{"Producción", "~Menu-Produc.ico"},
                                         {"Stock", "~Menu-Stock.ico"},
                                         {"Control de Calidad", "~Menu-Calidad-Ctrl.ico"},
                                         {"Costos", "~Menu-Costos.ico"},
                                         {"Planeamiento", "~Menu-Mrp-Planeab.ico"},
                                         {"Tablas", "~Menu-Tablas.ico"}};
const std::vector<EditionModule> kCrm = {{"Contactos", "~Menu-Contactos.ico"},
                                         {"Contratación de Servicios", "~Menu-Serv-Contratacion.ico"},
                                         {"Agenda", "~Menu-Agenda.ico"},
                                         {"Tablas", "~Menu-Tablas.ico"}};
const std::vector<EditionModule> kHmo = {{"Afiliados", kServicesIcon},
                                         {"Facturación y Cobranzas", "~Menu-Ventas.ico"},
                                         {"Caja", "~Menu-Teso.ico"},
                                         {"Tablas", "~Menu-Tablas.ico"}};
const std::vector<EditionModule> kEduc = {{"Alumnos", "~Menu-Alumnos.ico"},
                                          {"Facturación y Cobranzas", "~Menu-Ventas.ico"},
                                          {"Compras - Egresos", "~Menu-Compras.ico"},
                                          {"Tesorería", "~Menu-Teso.ico"},
                                          {"Impuestos", "~Menu-Contab.ico"},
                                          {"Tablas", "~Menu-Tablas.ico"}};
// The commas separate the captions, so a caption must not contain one; the blanks and the hyphen
// in "Facturación - Cobranzas" belong to its text and must be written as in kPos.
constexpr const char* kPosList = "Facturación - Cobranzas,Caja,Stock,Tablas";
constexpr const char* kMrpList = "Producción,Stock,Control de Calidad,Costos,Planeamiento,Tablas";
constexpr const char* kCrmList = "Contactos,Contratación de Servicios,Agenda,Tablas";
constexpr const char* kHmoList = "Afiliados,Facturación y Cobranzas,Caja,Tablas";
constexpr const char* kEducList = "Alumnos,Facturación y Cobranzas,Compras - Egresos,Tesorería,Impuestos,Tablas";

// The entries leave out the two trace members, which concern the ribbon, so those keep their
// defaults of false and nullptr.
std::vector<Edition> makeBarEditions() {
  // Used by two entries below, the one for QUELTOERPLITE and QUELTOINSTIT and the one for
  // QUELTOACCOUNTANT. Each edition takes its own copy, so this local may end with the function.
  const std::vector<EditionModule> lite = {{"Ventas", "~Menu-Ventas.ico"},
                                           {"Facturación de Servicios", kServicesIcon},
                                           {"Compras", "~Menu-Compras.ico"},
                                           {"Tesorería", "~Menu-Teso.ico"},
                                           {"Stock", "~Menu-Stock.ico"},
                                           {"Contabilidad", "~Menu-Contab.ico"},
                                           {"Tablas", "~Menu-Tablas.ico"}};
  // The editions keep this pointer and not a copy of the text. It outlives the function because a
  // string literal lasts as long as the program; a list put together in a local string would not.
  const char* liteList = "Ventas,Facturación de Servicios,Compras,Tesorería,Stock,Contabilidad,Tablas";
  // The values follow the order of Edition's members. A program name must appear once per table,
  // since findEdition stops at the first match. The list may differ in order from the modules:
  // QUELTOERP registers Stock before Contabilidad but lists them the other way round.
  return {
      {{"QUELTOPOS"}, kPos, kPosList},
      {{"QUELTOMRP"}, kMrp, kMrpList},
      {{"QUELTOERP"},
       {{"Clientes", "~Menu-Clientes.ico"},
        {"Ventas", "~Menu-Ventas.ico"},
        {"Compras", "~Menu-Compras.ico"},
        {"Tesorería", "~Menu-Teso.ico"},
        {"Stock", "~Menu-Stock.ico"},
        {"Contabilidad", "~Menu-Contab.ico"},
        {"Logística", "~Menu-Logistica.ico"},
        {"Configuración", "~Menu-config.ico"}},
       "Clientes,Ventas,Compras,Tesorería,Contabilidad,Stock,Logística,Configuración"},
      {{"QUELTOCRM"}, kCrm, kCrmList},
      {{"QUELTOBANKING"},
       {{"Operaciones", "~Menu-Banking.ico"},
        {"Caja", "~Menu-Caja.ico"},
        {"Tesorería", "~Menu-Teso.ico"},
        {"Tablas", "~Menu-Tablas.ico"}},
       "Operaciones,Caja,Tesorería,Tablas"},
      {{"QUELTOERPLITE", "QUELTOINSTIT"}, lite, liteList},
      {{"QUELTOCLUB"},
       {{"Socios", "~Menu-Clientes.ico"},
        {"Crm", "~Crm.ico"},
        {"Comodidades", "~Menu-Comodidades.ico"},
        {"Eventos y Entradas", "~Menu-Eventos.ico"},
        {"Facturación y Cobranzas", "~Menu-Ventas.ico"},
        {"Caja", "~Menu-Teso.ico"},
        {"Stock", "~Menu-Stock.ico"},
        {"Tablas", "~Menu-Tablas.ico"}},
       "Socios,Crm,Comodidades,Eventos y Entradas,Facturación y Cobranzas,Caja,Stock,Tablas"},
      {{"QUELTOTICKET"},
       {{"Clientes", "~Menu-Clientes.ico"},
        {"Crm", "~Crm.ico"},
        {"Eventos y Entradas", "~Menu-Eventos.ico"},
        {"Facturación y Cobranzas", "~Menu-Ventas.ico"},
        {"Caja", "~Menu-Teso.ico"},
        {"Stock", "~Menu-Stock.ico"},
        {"Tablas", "~Menu-Tablas.ico"}},
       "Clientes,Crm,Eventos y Entradas,Facturación y Cobranzas,Caja,Stock,Tablas"},
      {{"QUELTOHMO"}, kHmo, kHmoList},
      {{"QUELTOEDUC"}, kEduc, kEducList},
      {{"QUELTOACCOUNTANT"}, lite, liteList},
      {{"QUELTOAC"},
       {{"Control Acceso", "~Menu-AC.ico"},
        {"Personas", "~Menu-Clientes.ICO"},
        {"Configuración", "~Menu-Config.ico"},
        {"Tablas", "~Menu-Tablas.ico"}},
       "Control Acceso,Personas,Configuración,Tablas"},
  };
}

// The same program can have other modules here than in the bar's table: QUELTOCLUB has no Crm or
// Comodidades, and QUELTOERP has Procesos y Servicios but no Clientes. A change to an edition
// written out in both functions has to be made in each.
std::vector<Edition> makeRibbonEditions() {
  // Same icons as the bar's set of this name, but two captions differ: "Ventas - Ingresos" and
  // "Compras - Egresos" against "Ventas" and "Compras". That is why the two sets are not shared.
  const std::vector<EditionModule> lite = {{"Ventas - Ingresos", "~Menu-Ventas.ico"},
                                           {"Facturación de Servicios", kServicesIcon},
                                           {"Compras - Egresos", "~Menu-Compras.ico"},
                                           {"Tesorería", "~Menu-Teso.ico"},
                                           {"Stock", "~Menu-Stock.ico"},
                                           {"Contabilidad", "~Menu-Contab.ico"},
                                           {"Tablas", "~Menu-Tablas.ico"}};
  const char* liteList =
      "Ventas - Ingresos,Facturación de Servicios,Compras - Egresos,Tesorería,Stock,Contabilidad,Tablas";
  // A fourth value sets tracesSystem and a fifth firstTrace. Being positional, firstTrace cannot
  // be given alone, hence the explicit false before "Entro". Entries that stop at the list write
  // neither trace.
  return {
      {{"QUELTOPOS"}, kPos, kPosList, false, "Entro"},
      {{"QUELTOMRP"}, kMrp, kMrpList, true},
      {{"QUELTOERP"},
       {{"Ventas - Ingresos", "~Menu-Ventas.ico"},
        {"Procesos y Servicios", "~Menu-Procesos.ico"},
        {"Compras - Egresos", "~Menu-Compras.ico"},
        {"Tesorería", "~Menu-Teso.ico"},
        {"Stock", "~Menu-Stock.ico"},
        {"Contabilidad", "~Menu-Contab.ico"},
        {"Tablas", "~Menu-Tablas.ico"}},
       "Ventas - Ingresos,Procesos y Servicios,Compras - Egresos,Tesorería,Stock,Contabilidad,Tablas",
       true},
      {{"QUELTOCRM"}, kCrm, kCrmList, true},
      {{"QUELTOERPLITE", "QUELTOINSTIT"}, lite, liteList},
      {{"QUELTOCLUB"},
       {{"Socios", "~Menu-Socios.ico"},
        {"Eventos y Entradas", "~Menu-Eventos.ico"},
        {"Facturación y Cobranzas", "~Menu-Ventas.ico"},
        {"Caja", "~Menu-Teso.ico"},
        {"Stock", "~Menu-Stock.ico"},
        {"Tablas", "~Menu-Tablas.ico"}},
       "Socios,Eventos y Entradas,Facturación y Cobranzas,Caja,Stock,Tablas",
       true},
      {{"QUELTOHMO"}, kHmo, kHmoList, true},
      {{"QUELTOEDUC"}, kEduc, kEducList},
      {{"QUELTOACCOUNTANT"}, lite, liteList},
  };
}

}  // namespace

const std::vector<Edition>& barEditions() {
  // Built once, on the first call, even when several threads arrive together. The build copies
  // kPos and the other sets, so this must not be called while another file's globals are being
  // initialised: those sets might not exist yet.
  static const std::vector<Edition> editions = makeBarEditions();
  return editions;
}

const std::vector<Edition>& ribbonEditions() {
  static const std::vector<Edition> editions = makeRibbonEditions();
  return editions;
}

// For example "C:\Apps\QueltoPos.exe" loses its folder, then its extension, and comes out as
// "QUELTOPOS", the form the tables use.
std::string editionName(std::string_view program) {
  const std::size_t slash = program.find_last_of("/\\");
  std::string_view file = slash == std::string_view::npos ? program : program.substr(slash + 1);
  // The folder has to be gone by now, or the dot in "app.d/QueltoPos" would cut the name to "app".
  // Just the last dot counts: "pos.v2.exe" leaves "pos.v2".
  if (const std::size_t dot = file.rfind('.'); dot != std::string_view::npos) file = file.substr(0, dot);
  return runtime::upper(runtime::clip(file));
}

// The result points into the table passed in, so that table must outlive it; a temporary vector
// would leave it dangling.
const Edition* findEdition(const std::vector<Edition>& editions, std::string_view program) {
  const std::string name = editionName(program);
  // Whole names are compared, so QUELTOERPLITE does not match the earlier QUELTOERP entry.
  for (const Edition& edition : editions)
    for (const char* code : edition.programs)
      if (name == code) return &edition;
  return nullptr;
}

std::string runningProgram() {
  // The global wins whenever it holds more than blanks; the process is asked just as a fallback.
  std::string program(runtime::clip(data::GLO.PROGRAMA.get()));
  if (!program.empty()) return program;
  // The first word of the process's command line, as it was started.
  std::ifstream cmdline("/proc/self/cmdline", std::ios::binary);
  // The system separates the arguments in this file with NUL characters, so reading up to the
  // first one keeps blanks inside the program's path. If the file cannot be opened, the name stays
  // empty and no edition matches it.
  std::getline(cmdline, program, '\0');
  return program;
}

void showEditionModules(const Edition* edition) {
  // Icons are registered before the buttons are filled. A null edition registers none but still
  // reaches the call below, which is what leaves its buttons hidden.
  if (edition)
    for (const EditionModule& module : edition->modules) MirelMenu.AddIcon(module.caption, module.icon);
  MirelMenu.ShowQuickButtons(edition ? edition->moduleList : "");
}

}  // namespace kantova::shell
