#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::vouchers {

/// Adds the voucher-type pickers' exports to the library's table.
void registerVoucherTypeExports(runtime::ExportTable& table);

}  // namespace kantova::vouchers
