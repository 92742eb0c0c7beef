#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::shell {

/// Adds the navigation bar, its module window, the ribbon and the ribbon's
/// items window to the library's export table.
void registerNavigationExports(runtime::ExportTable& table);

}  // namespace kantova::shell
