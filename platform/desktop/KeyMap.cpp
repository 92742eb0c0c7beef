/*
 * Translates a Qt key press into the runtime's single integer code, a key number with Shift, Ctrl
 * and Alt as added bits, and sorts such codes. Keys matched by range or table get those bits; the
 * rest fall back on the text they type, and 0 means no code.
 */
#include "platform/desktop/KeyMap.h"

#include <QKeyEvent>
#include <QString>

#include "platform/runtime/window/KeyCode.h"

namespace kantova::desktop {

namespace keys = runtime::keys;

namespace {

// A key with no code of its own that types a character (an accented letter,
// ñ, a comma, a hyphen, whatever the keyboard's layout puts there) is that
// character, as the runtime codes one; 0 for anything else.
int typedCharacter(const QKeyEvent& event) {
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
  const QString text = event.text();
  if (text.isEmpty()) return 0;
  // Counting code points rather than UTF-16 units lets a character stored as a surrogate pair pass
  // as one.
  const QList<uint> points = text.toUcs4();
  if (points.size() != 1 || !QChar::isPrint(static_cast<char32_t>(points.front()))) return 0;
  return keys::character(static_cast<char32_t>(points.front()));
}

}  // namespace

int runtimeKeyCode(const QKeyEvent& event) {
  int key = event.key();
  int code = 0;
  // Qt numbers these keys consecutively, so an offset is enough: F5 gives `keys::F1 + 4`.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
    code = keys::F1 + (key - Qt::Key_F1);
  else if (key >= Qt::Key_A && key <= Qt::Key_Z)
    code = 'A' + (key - Qt::Key_A);
  else if (key >= Qt::Key_0 && key <= Qt::Key_9)
    code = '0' + (key - Qt::Key_0);
  else {
    switch (key) {
      case Qt::Key_Return:
      case Qt::Key_Enter: code = keys::Enter; break;
      case Qt::Key_Escape: code = keys::Escape; break;
      case Qt::Key_Tab: code = keys::Tab; break;
      // Qt reports Shift+Tab as a key of its own; folding it into Tab plus Shift gives one code,
      // and OR-ing Shift again below changes nothing.
      case Qt::Key_Backtab: code = keys::Tab | keys::Shift; break;
      case Qt::Key_Backspace: code = keys::Backspace; break;
      case Qt::Key_Space: code = keys::Space; break;
      case Qt::Key_PageUp: code = keys::PageUp; break;
      case Qt::Key_PageDown: code = keys::PageDown; break;
      case Qt::Key_End: code = keys::End; break;
      case Qt::Key_Home: code = keys::Home; break;
      case Qt::Key_Left: code = keys::Left; break;
      case Qt::Key_Up: code = keys::Up; break;
      case Qt::Key_Right: code = keys::Right; break;
      case Qt::Key_Down: code = keys::Down; break;
      case Qt::Key_Insert: code = keys::Insert; break;
      case Qt::Key_Delete: code = keys::Delete; break;
      case Qt::Key_Apostrophe: code = 222; break;  // the quote key's virtual-key number
      default:
        // Returns before the modifier bits are added, since the typed character already reflects
        // Shift.
        return typedCharacter(event);
    }
  }
  auto modifiers = event.modifiers();
  if (modifiers & Qt::ShiftModifier)
    code |= keys::Shift;
  if (modifiers & Qt::ControlModifier)
    code |= keys::Ctrl;
  if (modifiers & Qt::AltModifier)
    code |= keys::Alt;
  return code;
}

bool isWindowKey(int code) {
  if (keys::isCharacter(code)) return false;
  // Dropping the modifier bits lets Shift+F5 count just as F5 does.
  int key = code & 0xff;
  if (key >= keys::F1 && key < keys::F1 + 24)
    return true;
  if (key == keys::Escape)
    return true;
  // Ctrl+A passes here, while A, Shift+A and plain Enter do not.
  return (code & (keys::Ctrl | keys::Alt)) != 0;
}

}  // namespace kantova::desktop
