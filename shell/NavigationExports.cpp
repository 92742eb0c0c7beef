/*
 * Makes the four navigation windows callable by name through the library's export table. Each
 * wrapper runs its window procedure and returns an empty string, as those procedures give no
 * result.
 */
#include "shell/NavigationExports.h"

#include <string>

#include "platform/runtime/base/ExportTable.h"
#include "shell/Menu_Ribbon.h"
#include "shell/Menu_Ribbon_Items.h"
#include "shell/Navegacion_Barra.h"
#include "shell/Navegacion_Ventana.h"

namespace kantova::shell {

namespace {

// A call without arguments passes an empty text on instead of reading past the list; arguments
// after the first are ignored.
std::string firstArg(const runtime::ExportArgs& args) { return args.empty() ? std::string() : args[0]; }

std::string barraExport(const runtime::ExportArgs&) {
  Navegacion_Barra();
  return {};
}
std::string ventanaExport(const runtime::ExportArgs& args) {
  Navegacion_Ventana(firstArg(args));
  return {};
}
std::string ribbonExport(const runtime::ExportArgs&) {
  Menu_Ribbon();
  return {};
}
std::string itemsExport(const runtime::ExportArgs& args) {
  Menu_Ribbon_Items(firstArg(args));
  return {};
}

}  // namespace

void registerNavigationExports(runtime::ExportTable& table) {
  table.add("NAVEGACION:BARRA@F", barraExport);
  table.add("NAVEGACION:VENTANA@Fsb", ventanaExport);
  table.add("MENU:RIBBON@F", ribbonExport);
  table.add("MENU:RIBBON:ITEMS@Fsb", itemsExport);
}

}  // namespace kantova::shell
