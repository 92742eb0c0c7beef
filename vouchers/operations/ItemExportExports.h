#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::vouchers {

/// Adds the exports of the voucher item export and of the attached
/// documents, and catalogues their windows.
void registerItemExportExports(runtime::ExportTable& table);

}  // namespace kantova::vouchers
