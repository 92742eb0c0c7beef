#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::shell {

/// Adds the area menus (MENU:CONFIG@F ... MENU:LOGISTICA@F) and the dynamic
/// call CALL:DLL@Fsbsb to the library's export table, and lets the dynamic
/// call find a library's file in the installation settings file (section
/// "Librerias", the library's name as key).
void registerShellExports(runtime::ExportTable& table);

}  // namespace kantova::shell
