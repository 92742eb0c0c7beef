#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::treasury {

/// Adds the treasury's exports (card validation, card, concept and batch
/// windows) to the library's export table.
void registerTreasuryExports(runtime::ExportTable& table);

}  // namespace kantova::treasury
