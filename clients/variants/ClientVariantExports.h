#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::clients {

/// Adds the reduced client forms and the address loaders to the library's
/// export table, and their windows to the window catalogue.
void registerClientVariantExports(runtime::ExportTable& table);

}  // namespace kantova::clients
