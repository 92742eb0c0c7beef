#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::products {

/// Adds the price-list, event price-list, family, presentation and room
/// pickers to the library's export table and their windows to the window
/// catalogue.
void registerProductsExports(runtime::ExportTable& table);

}  // namespace kantova::products
