#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::clients {

/// Adds the client pickers' exports to the library's export table.
void registerClientPickerExports(runtime::ExportTable& table);

}  // namespace kantova::clients
