#pragma once

#include <termios.h>

#include <string>
#include <string_view>

namespace kantova::devices {

/// The longest mode text that is read; the rest is ignored.
inline constexpr std::size_t kModeTextLimit = 255;

/// Translates a mode text ("9600,O,7,1,P": baud rate, parity N/O/E/M/S, data
/// bits 5 to 8, stop bits 1, 1.5 or 2, then an optional X for XON/XOFF or P
/// for hardware handshaking) into `settings`, which is put in raw mode first
/// so that a read never waits for a line end. A terminal has no one and a
/// half stop bits; "1.5" sets two. False, with `settings` unchanged, when the
/// text is not a mode text or names a speed the terminal cannot take.
bool modeTextToTermios(std::string_view text, termios& settings);

/// The mode text that describes `settings`; XON/XOFF reads back as ",X" only
/// with hardware handshaking off, and ",P" only with XON/XOFF off.
std::string modeTextFromTermios(const termios& settings);

}  // namespace kantova::devices
