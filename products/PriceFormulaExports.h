#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::products {

/// Adds the price formula editor to the library's export table and its window
/// to the window catalogue.
void registerPriceFormulaExports(runtime::ExportTable& table);

}  // namespace kantova::products
