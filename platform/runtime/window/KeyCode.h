#pragma once

#include <string>
#include <string_view>
#include <vector>

// Key codes of the runtime: the key's virtual-key number plus a modifier bit
// for each of Shift, Ctrl and Alt, so that Shift+Tab is 265 and Ctrl+W is 599.
// Mouse buttons have codes of their own below 8.
namespace kantova::runtime::keys {

inline constexpr int Shift = 0x100;
inline constexpr int Ctrl = 0x200;
inline constexpr int Alt = 0x400;

inline constexpr int MouseLeft = 1;
inline constexpr int MouseRight = 2;
inline constexpr int MouseCenter = 4;
inline constexpr int MouseLeft2 = 0x1001;  ///< A double click with the left button.

inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int ShiftKey = 16 + Shift;  ///< The Shift key pressed alone (272).
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int F1 = 112;

/// A character typed that no key above names (an accented letter, ñ, a
/// comma, a hyphen) is Character plus its Unicode code point, without
/// modifiers. Alerting Character itself on a control alerts every such
/// character typed on it.
inline constexpr int Character = 0x200000;
inline constexpr int character(char32_t c) { return Character + static_cast<int>(c); }
/// True for the code of a typed character (not Character itself).
inline constexpr bool isCharacter(int code) {
  return code > Character && code < Character + 0x110000;
}
/// The character a typed-character code carries, in UTF-8; empty for any
/// other code.
std::string characterText(int code);
/// Whether a key is among the keys alerted on a control: named there, or a
/// typed character where Character is.
bool alertedAmong(const std::vector<int>& alerts, int key);

/// The code of a key written as a person reads it: "Enter", "F5", "Ctrl+W",
/// "Shift+Tab", "Ctrl+Shift+Right", "MouseLeft2". Modifier and key names are
/// matched without regard to case. Any other single character ("ñ", ",",
/// "-") is that character typed, without modifiers. Returns 0 for a name it
/// does not know.
int parse(std::string_view name);

/// The readable name of a key code, the inverse of parse(): "Ctrl+W".
std::string name(int code);

}  // namespace kantova::runtime::keys
