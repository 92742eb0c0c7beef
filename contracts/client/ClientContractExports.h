#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::contracts {

/// The exports of the client's contracts window and the dialogs it and the
/// contract form open: CONTRATOS:CLI@Fl, CAMBIARPERIODOCONTRATO@Fl and
/// MEDIOSPAGOS:ELEGIR@Fl.
void registerClientContractExports(runtime::ExportTable& table);

}  // namespace kantova::contracts
