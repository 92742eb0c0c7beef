#pragma once

#include <string_view>

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::vouchers {

/// "Cbtes_Aplica": the hand repair of voucher applications. Two vouchers
/// side by side, the origin (`CBT`) and the destination (`CBT2`), each with
/// its header fields editable and saved on its own ("[F10] - Grabar",
/// "[F11] - Grabar"), and below them the application rows, the client and
/// the supplier current-account rows, edited in place row by row. Loading a
/// voucher (its id typed or a "Drag_Trans" item dropped on its entry)
/// filters the three lists to it; nothing is recalculated.
///
/// `origin` is the origin's transaction id as text: the entry shows it at
/// opening, and nothing is read until the user acts; a number beyond a
/// transaction id is refused with the beep and "Error al leer el cbte.", and
/// the origin stays 0, as a typed or dropped one is refused. A voucher whose
/// read failed is never written back: its panel shows a cleared voucher.
void Cbtes_Aplica(std::string_view origin);

const runtime::WindowDescription& applicationEditorWindow();

}  // namespace kantova::vouchers
