#pragma once

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::contracts {

/// The contract form ("Ficha del Contrato") over the CONTRATOS buffer, for
/// the request in GlobalRequest; on insert the client is GLO:ID_CLIENTE and
/// the new contract's number is left in GLO:ID_CONTRATO.
void Contratos_Ficha();

/// The form's window, for the window catalog.
const runtime::WindowDescription& contractWindow();

}  // namespace kantova::contracts
