#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::vouchers {

/// Adds the voucher state change's export and catalogues its window.
void registerStateChangeExports(runtime::ExportTable& table);

}  // namespace kantova::vouchers
