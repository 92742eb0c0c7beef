#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::contracts {

/// The contract billing window's export, CONTRATO:FACTURAR@FlUcUcsb, and the
/// price split, CONTRATO:FRACCIONAR_PRECIO@Fldbd.
void registerContractBillingExports(runtime::ExportTable& table);

}  // namespace kantova::contracts
