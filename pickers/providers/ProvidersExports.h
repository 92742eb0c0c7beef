#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::pickers {

/// Adds the provider, provider-type and carrier pickers to the library's
/// export table and their windows to the window catalogue.
void registerProvidersExports(runtime::ExportTable& table);

}  // namespace kantova::pickers
