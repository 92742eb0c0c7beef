#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::pickers {

/// Adds the town and street pickers, the province-by-country picker and the
/// province and town record forms to the library's export table and their
/// windows to the window catalogue.
void registerTownsExports(runtime::ExportTable& table);

}  // namespace kantova::pickers
