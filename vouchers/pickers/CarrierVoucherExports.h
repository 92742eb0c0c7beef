#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::vouchers {

/// Adds the export of the vouchers of a carrier and catalogues its window.
void registerCarrierVoucherExports(runtime::ExportTable& table);

}  // namespace kantova::vouchers
