#include "shell/ShellExports.h"

#include <cstddef>
#include <string>
#include <utility>

#include "platform/data/lib/InstallationValues.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/base/ExportTable.h"
#include "shell/CALL_DLL.h"
#include "shell/Menu_Area.h"

namespace kantova::shell {

namespace {

template <std::size_t Index>
std::string areaMenuExport(const runtime::ExportArgs&) {
  Menu_Area(kAreaMenus[Index].menuNumber);
  return {};
}

// The suite drops the dynamic call's code; the trace keeps it.
std::string callDllExport(const runtime::ExportArgs& args) {
  CALL_DLL(args.size() > 0 ? args[0] : std::string(), args.size() > 1 ? args[1] : std::string());
  return {};
}

template <std::size_t... Index>
void addAreaMenus(runtime::ExportTable& table, std::index_sequence<Index...>) {
  (table.add(kAreaMenus[Index].exportName, areaMenuExport<Index>), ...);
}

}  // namespace

void registerShellExports(runtime::ExportTable& table) {
  addAreaMenus(table, std::make_index_sequence<std::size(kAreaMenus)>());
  table.add("CALL:DLL@Fsbsb", callDllExport);
  runtime::DynamicCall::setLibraryMap(
      [](const std::string& name) { return data::GETXSYS("Librerias", name); });
}

}  // namespace kantova::shell
