#pragma once

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::vouchers {

/// "Seleccion_Items_Cantidad:Cambiar": the caller's quantity in GLO:CANTIDAD
/// shown kept to 2 places (rounded half away from zero) and edited.
/// "Confirmar" writes the typed value back and answers completed (cancelled
/// to a caller that asked to select); "Cancelar" or closing the window
/// otherwise leaves the global as it was and answers cancelled.
void Seleccion_Items_Cantidad_Cambiar();

const runtime::WindowDescription& quantityWindow();

}  // namespace kantova::vouchers
