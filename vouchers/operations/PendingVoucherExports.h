#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::vouchers {

/// Adds the export of the user's pending vouchers and catalogues its window.
void registerPendingVoucherExports(runtime::ExportTable& table);

}  // namespace kantova::vouchers
