#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::shell {

/// The front desk's work as menu items reach it: procedures without
/// arguments that ask first for what the window needs (a client, one of its
/// contracts) and then open it through the dynamic call, as a menu row can
/// only name a procedure without arguments.
///
/// - `MENU:CLIENTES_FICHA@F` ("Clientes"): the client picker; the client
///   chosen opens in its record form to change, and the picker comes back
///   until it is left.
/// - `MENU:CLIENTES_NUEVO@F` ("Nuevo cliente"): the client form to add one.
/// - `MENU:CLIENTES_CONTRATOS@F` ("Contratos de un cliente"): the picker,
///   then the chosen client's contracts.
/// - `MENU:CONTRATO_FACTURAR@F` ("Facturar un contrato"): the picker, then
///   one of the client's active contracts (asked when there are several),
///   then its billing window; a client without one is told so.
void registerMenuWorkExports(runtime::ExportTable& table);

}  // namespace kantova::shell
