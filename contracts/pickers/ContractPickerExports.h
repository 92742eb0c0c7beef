#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::contracts {

/// Adds the contract-type pickers' exports to the library's export table.
void registerContractPickerExports(runtime::ExportTable& table);

}  // namespace kantova::contracts
