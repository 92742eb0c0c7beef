#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::vouchers {

/// Adds the voucher operations' exports and catalogues their windows.
void registerVoucherOperationExports(runtime::ExportTable& table);

}  // namespace kantova::vouchers
