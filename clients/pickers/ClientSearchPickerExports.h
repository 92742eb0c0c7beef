#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::clients {

/// Registers the client pickers the whole system calls: the search picker
/// and the picker with a caller's filter.
void registerClientSearchPickerExports(runtime::ExportTable& table);

}  // namespace kantova::clients
