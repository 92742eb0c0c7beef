#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::clients {

/// Adds the client form's exports to the library's export table and its
/// windows to the window catalogue.
void registerClientFormExports(runtime::ExportTable& table);

}  // namespace kantova::clients
