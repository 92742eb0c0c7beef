/*
 * Publishes the shell's procedures under their external names in a runtime export table. Each
 * wrapper here takes a list of text arguments, converts them and calls the procedure; the result
 * is an empty string, except for the toolbar height, which comes back as decimal text.
 * registerShellExports is the way in: it adds the names and also sets how dynamic calls find a
 * library.
 */
#include "shell/ShellExports.h"

#include <cstddef>
#include <string>
#include <utility>

#include "platform/data/lib/InstallationValues.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/Value.h"
#include "shell/BarraHerr.h"
#include "shell/BarraHerrFavoritos.h"
#include "shell/CALL_DLL.h"
#include "shell/Menu_Area.h"
#include "shell/MenuWork.h"
#include "shell/NavBarra_Erp.h"

namespace kantova::shell {

namespace {

// One function is instantiated per menu, so the menu number is fixed at compile time and call
// arguments are ignored.
template <std::size_t Index>
std::string areaMenuExport(const runtime::ExportArgs&) {
  Menu_Area(kAreaMenus[Index].menuNumber);
  return {};
}

// The suite drops the dynamic call's code; the trace keeps it.
std::string callDllExport(const runtime::ExportArgs& args) {
  // Missing arguments are passed on as empty text, so a short list is never read past its end.
  CALL_DLL(args.size() > 0 ? args[0] : std::string(), args.size() > 1 ? args[1] : std::string());
  return {};
}

std::string arg(const runtime::ExportArgs& args, std::size_t i) { return i < args.size() ? args[i] : std::string(); }
// Reads the argument through Value's text conversion; a missing one is converted from empty text.
runtime::Long number(const runtime::ExportArgs& args, std::size_t i) { return runtime::Value(arg(args, i)).toLong(); }

// The quick-access toolbar and the favourites.
std::string barraHerrExport(const runtime::ExportArgs&) {
  BarraHerr();
  return {};
}
std::string leerExport(const runtime::ExportArgs& args) {
  BARRAHERR_LEER(number(args, 0), number(args, 1));
  return {};
}
std::string execExport(const runtime::ExportArgs& args) {
  BARRAHERR_EXEC(arg(args, 0));
  return {};
}
std::string agregarExport(const runtime::ExportArgs& args) {
  BarraHerr_Agregar(runtime::toShort(number(args, 0)), arg(args, 1));
  return {};
}
std::string borrarExport(const runtime::ExportArgs& args) {
  BARRAHERR_BORRAR(runtime::toShort(number(args, 0)));
  return {};
}
std::string altoExport(const runtime::ExportArgs&) { return std::to_string(BARRAHERR_ALTO()); }

// The navigation bar.
std::string navBarraExport(const runtime::ExportArgs&) {
  NavBarra_Erp();
  return {};
}

// The comma fold runs left to right, so the menus are added in the order of kAreaMenus.
template <std::size_t... Index>
void addAreaMenus(runtime::ExportTable& table, std::index_sequence<Index...>) {
  (table.add(kAreaMenus[Index].exportName, areaMenuExport<Index>), ...);
}

}  // namespace

void registerShellExports(runtime::ExportTable& table) {
  addAreaMenus(table, std::make_index_sequence<std::size(kAreaMenus)>());
  table.add("CALL:DLL@Fsbsb", callDllExport);
  registerMenuWorkExports(table);
  table.add("BARRAHERR@F", barraHerrExport);
  table.add("BARRAHERR:LEER@Fll", leerExport);
  table.add("BARRAHERR:EXEC@Fsb", execExport);
  table.add("BARRAHERR:AGREGAR@Fssb", agregarExport);
  table.add("BARRAHERR:BORRAR@Fs", borrarExport);
  table.add("BARRAHERR:ALTO@F", altoExport);
  table.add("NAVBARRA:ERP@F", navBarraExport);
  // This map belongs to DynamicCall, not to the table passed in, and reads the setting when a
  // library is looked up.
  runtime::DynamicCall::setLibraryMap(
      [](const std::string& name) { return data::GETXSYS("Librerias", name); });
}

}  // namespace kantova::shell
