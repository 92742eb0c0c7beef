#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::vouchers {

/// Adds the export of the seller and collector change and catalogues its window.
void registerSellerChangeExports(runtime::ExportTable& table);

}  // namespace kantova::vouchers
