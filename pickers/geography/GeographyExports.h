#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::pickers {

/// Adds the country, nationality, province and zone pickers and the zone
/// table to the library's export table and their windows to the window
/// catalogue.
void registerGeographyExports(runtime::ExportTable& table);

}  // namespace kantova::pickers
