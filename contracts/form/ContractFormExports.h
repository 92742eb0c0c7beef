#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::contracts {

/// The exports of the contract form's own windows: the service programme
/// CONTRATOS_HORARIOS_ASIGNAR@Fl and its schedule row
/// CONTRATOS_PROGRAMAS_HORARIOS:FICHA@F.
void registerContractFormExports(runtime::ExportTable& table);

}  // namespace kantova::contracts
