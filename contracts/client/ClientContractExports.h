#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::contracts {

/// The client's contracts window's export, CONTRATOS:CLI@Fl.
void registerClientContractExports(runtime::ExportTable& table);

}  // namespace kantova::contracts
