#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::vouchers {

/// Adds the quantity dialog's export and catalogues its window.
void registerQuantityExports(runtime::ExportTable& table);

}  // namespace kantova::vouchers
