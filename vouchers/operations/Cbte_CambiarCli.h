#pragma once

#include <string_view>

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::vouchers {

/// "Cbte:CambiarCli": moves the voucher on screen to another client. In one
/// transaction the voucher row is written back with the new client and the
/// description typed (the new client's name once chosen), and the voucher's
/// client account rows and items are pointed to the new client. A client
/// that does not exist (0, or a number the picker was cancelled on) is
/// refused, and nothing is written for a voucher that was not read.
void Cbte_CambiarCli();

const runtime::WindowDescription& clientChangeWindow();

/// The warning the window shows, in Courier New: 397 characters, lines
/// broken by CR LF, the later lines indented by ten blanks.
std::string_view clientChangeWarning();

}  // namespace kantova::vouchers
