#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::vouchers {

/// Adds the exports of the payment- and sale-condition, voucher-state, lot
/// and lot-type pickers to the library's export table.
void registerConditionLotExports(runtime::ExportTable& table);

}  // namespace kantova::vouchers
