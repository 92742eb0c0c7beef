#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::vouchers {

/// Adds the exports of the voucher applications' windows and catalogues
/// their windows.
void registerApplicationExports(runtime::ExportTable& table);

}  // namespace kantova::vouchers
