#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::vouchers {

/// Adds the exports of the voucher corrections' windows and catalogues
/// their windows.
void registerCorrectionExports(runtime::ExportTable& table);

}  // namespace kantova::vouchers
