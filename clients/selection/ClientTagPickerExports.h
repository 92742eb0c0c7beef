#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::clients {

/// Adds the multi-select client pickers' exports (and their windows to the
/// window catalogue).
void registerClientTagPickerExports(runtime::ExportTable& table);

}  // namespace kantova::clients
