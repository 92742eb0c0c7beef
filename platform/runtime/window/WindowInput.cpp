// What a person does to an open window, as a driver or the scripted user
// tells it: typing, pressing, choosing rows and tabs, moving the focus, keys
// and pasting, and what entries show written back to their bound variables.

#include "platform/runtime/window/detail/WindowImpl.h"

#include <algorithm>
#include <optional>

#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Driver.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/RowSource.h"
#include "platform/runtime/window/Runtime.h"

namespace kantova::runtime::detail {

namespace {

bool isEditable(ControlKind kind) {
  return kind == ControlKind::Entry || kind == ControlKind::Text ||
         kind == ControlKind::RichText || kind == ControlKind::Spin ||
         kind == ControlKind::Combo || kind == ControlKind::DropCombo;
}

// What a person's text stands for under a control's picture; nullopt when the
// picture refuses it. A text picture holds no more characters than it shows:
// a longer text is refused, never cut; the blanks that fill what it shows
// are no part of the value. Likewise a number is typed in no more characters
// than its picture shows, as the desktop's entry lets a person type.
std::optional<Value> readTyped(const Picture& picture, std::string_view text) {
  if (picture.kind() == Picture::Kind::String) {
    if (textLength(clip(text)) > static_cast<std::size_t>(picture.width()))
      return std::nullopt;
    return Value(std::string(clip(text)));
  }
  if (picture.kind() == Picture::Kind::Number && textLength(trim(text)) > static_cast<std::size_t>(picture.width()))
    return std::nullopt;
  return picture.deformat(text);
}

}  // namespace

void WindowImpl::update(int number) {
  forControls(number, [this](Control& control) { updateControl(control); });
}

void WindowImpl::updateControl(Control& control) {
  Binding* binding = control.binding();
  // A fixed choice's field takes the choice's value when the row is chosen,
  // never the text the list shows.
  if (!binding || !isEditable(control.kind()) || control.readOnly() || control.fixedChoices())
    return;
  // What the control shows reaches its field only when the field can hold
  // it: a text refused while typing stays refused.
  const Picture* picture = control.picture();
  if (!picture) {
    if (const Value shown(control.contents()); binding->holds(shown))
      binding->set(shown);
    return;
  }
  if (auto value = readTyped(*picture, control.contents()); value && binding->holds(*value))
    binding->set(*value);
}

void WindowImpl::leaveTouched(int next, int key) {
  Control* left = find(focus);
  if (!left || !left->touched() || next == focus)
    return;
  left->setTouched(false);
  // What was typed and not accepted reaches the variable as it is left.
  updateControl(*left);
  queue(EventCode::Accepted, left->number(), key);
}

void WindowImpl::moveFocus(int step) {
  if (controls.empty())
    return;
  // A text just refused keeps the focus where it is to be corrected.
  if (const Control* at = find(focus); at && !at->refused().empty())
    return;
  const int next = nextTabStop(focus, step);
  if (next == 0)
    return;
  openingFocus_ = false;
  const int key = step > 0 ? keys::Tab : keys::Tab | keys::Shift;
  leaveTouched(next, key);
  focus = next;
  queue(EventCode::Selected, focus, key);
}

int WindowImpl::nextTabStop(int from, int step) const {
  const int count = static_cast<int>(controls.size());
  int start = 0;
  for (int i = 0; i < count; ++i)
    if (controls[i]->number() == from)
      start = i;
  for (int n = 1; n <= count; ++n) {
    const int i = ((start + step * n) % count + count) % count;
    if (tabStop(*controls[i]))
      return controls[i]->number();
  }
  return 0;
}

Control* WindowImpl::defaultButton() {
  for (auto& control : controls)
    if (control->kind() == ControlKind::Button && control->defaultButton() &&
        visible(control->number()) && enabled(control->number()))
      return control.get();
  return nullptr;
}

Control* WindowImpl::optionOf(const Control& radio) {
  Control* parent = find(radio.parent());
  return parent && parent->kind() == ControlKind::Option ? parent : nullptr;
}

std::string WindowImpl::typable(int number, Control*& control) {
  control = find(number);
  if (!control)
    return "el control ya no existe";
  if (!isEditable(control->kind()))
    return "no se puede escribir en un control " + std::string(controlKindName(control->kind()));
  if (control->readOnly())
    return "el control es de solo lectura";
  return {};
}

std::string WindowImpl::userType(int number, const std::string& text, int acceptedWith) {
  Control* control = nullptr;
  if (std::string refused = typable(number, control); !refused.empty())
    return refused;
  if (focus != number) {
    leaveTouched(number, keys::MouseLeft);
    select(number);
  }
  // A text the picture refuses, or a value the bound field or variable
  // cannot hold, is not accepted: the user hears a beep, the control keeps
  // the focus and the bound value stays as it was. The control shows that
  // kept value again, through its picture, so what a person sees is what
  // the window will save.
  Binding* binding = control->binding();
  const std::string shownBefore = control->contents();
  control->setRefused({});
  auto refuse = [&] {
    if (auto driver = Runtime::driver())
      driver->sound("error");
    // The person corrects what was typed: it stays at hand, and Tab does
    // not leave the control until then (see moveFocus).
    if (isStorableText(text))
      control->setRefused(text);
    control->setTouched(false);
    if (binding)
      displayControl(*control);
    else
      control->setContents(shownBefore);
    dirty_ = true;
    return std::string();
  };
  // Bytes that are not UTF-8, or a NUL, could be neither shown nor stored
  // (the database cuts a text at its NUL), so they never reach the control.
  if (!isStorableText(text))
    return refuse();
  control->setContents(text);
  if (const Picture* picture = control->picture()) {
    auto value = readTyped(*picture, text);
    if (!value || (binding && !binding->holds(*value)))
      return refuse();
    if (binding)
      binding->set(*value);
    control->setContents(picture->format(*value));
  } else if (binding) {
    if (!binding->holds(Value(text)))
      return refuse();
    binding->set(Value(text));
  }
  control->setSelStart(static_cast<int>(textLength(control->contents())) + 1);
  control->setTouched(false);
  queue(EventCode::Accepted, number, acceptedWith);
  dirty_ = true;
  return {};
}

std::string WindowImpl::userEdit(int number, const std::string& text) {
  Control* control = nullptr;
  if (std::string refused = typable(number, control); !refused.empty())
    return refused;
  if (!isStorableText(text))
    return "el texto no se puede guardar";
  if (focus != number) {
    leaveTouched(number, keys::MouseLeft);
    select(number);
  }
  // The text stays as typed, half a date or a number without its decimals:
  // it is judged when the entry is accepted.
  control->setRefused({});
  control->setContents(text);
  control->setTouched(true);
  if (control->immediate()) {
    updateControl(*control);
    queue(EventCode::NewSelection, number, 0);
  }
  dirty_ = true;
  // No event may come to wake the window: drivers see the text now.
  publish();
  return {};
}

std::string WindowImpl::pressButton(Control& control, int key) {
  switch (control.kind()) {
    case ControlKind::Button:
    case ControlKind::MenuItem:
      queue(EventCode::Accepted, control.number(), key);
      return {};
    case ControlKind::Check:
      return userCheck(control.number(), control.contents() != "1");
    case ControlKind::Radio: {
      Control* option = optionOf(control);
      if (!option)
        return "el botón de radio no está en un grupo de opciones";
      if (option->readOnly() || control.readOnly())
        return "el control es de solo lectura";
      if (option->binding())
        option->binding()->set(Value(control.radioValue()));
      int index = 0;
      for (auto& child : controls) {
        if (child->parent() != option->number() || child->kind() != ControlKind::Radio)
          continue;
        ++index;
        if (child.get() == &control)
          option->setChoice(index);
      }
      option->setContents(control.radioValue());
      focus = control.number();
      queue(EventCode::Accepted, option->number(), key);
      queue(EventCode::NewSelection, option->number(), key);
      return {};
    }
    case ControlKind::Tab:
      return userTab(control.parent(), tabIndex(control));
    case ControlKind::SString:
    case ControlKind::String:
    case ControlKind::Image:
    case ControlKind::Region:
    case ControlKind::Line:
    case ControlKind::Box:
    case ControlKind::Ellipse:
    case ControlKind::Entry:
    case ControlKind::Prompt:
    case ControlKind::Option:
    case ControlKind::Group:
    case ControlKind::List:
    case ControlKind::Combo:
    case ControlKind::Spin:
    case ControlKind::Text:
    case ControlKind::Custom:
    case ControlKind::DropList:
    case ControlKind::DropCombo:
    case ControlKind::Progress:
    case ControlKind::Sheet:
    case ControlKind::Panel:
    case ControlKind::RichText:
      break;
  }
  return "no se puede pulsar un control " + std::string(controlKindName(control.kind()));
}

std::string WindowImpl::userPress(int number) {
  Control* control = find(number);
  if (!control)
    return "el control ya no existe";
  leaveTouched(number, keys::MouseLeft);
  dirty_ = true;
  return pressButton(*control, keys::MouseLeft);
}

std::string WindowImpl::userCheck(int number, bool on) {
  Control* control = find(number);
  if (!control)
    return "el control ya no existe";
  if (control->kind() != ControlKind::Check)
    return "el control no es una casilla";
  if (control->readOnly())
    return "el control es de solo lectura";
  if (control->binding())
    control->binding()->set(Value(on ? control->trueValue() : control->falseValue()));
  control->setContents(on ? "1" : "0");
  focus = number;
  queue(EventCode::Accepted, number, keys::MouseLeft);
  dirty_ = true;
  return {};
}

std::string WindowImpl::userTab(int sheetNumber, int tab) {
  Control* sheet = find(sheetNumber);
  if (!sheet || sheet->kind() != ControlKind::Sheet)
    return "no hay una hoja con pestañas";
  int tabs = 0;
  for (auto& control : controls)
    if (control->parent() == sheetNumber && control->kind() == ControlKind::Tab)
      ++tabs;
  if (tab < 1 || tab > tabs)
    return "la hoja tiene " + std::to_string(tabs) + " pestañas";
  sheet->setChoice(tab);
  queue(EventCode::NewSelection, sheetNumber, keys::MouseLeft);
  dirty_ = true;
  return {};
}

std::string WindowImpl::userRow(int number, int row) {
  Control* list = find(number);
  if (!list || !showsRows(list->kind()))
    return "el control no es una lista";
  if (row < 1 || row > list->rowCount())
    return "la lista tiene " + std::to_string(list->rowCount()) + " filas";
  // A read-only drop list shows its value and offers no other; a list of
  // rows is only looked through, so choosing a row there changes nothing.
  if (list->kind() != ControlKind::List && list->readOnly())
    return "el control es de solo lectura";
  if (focus != number)
    select(number);
  list->setChoice(row);
  if (list->kind() != ControlKind::List && list->binding() && list->rows()) {
    list->binding()->set(list->rows()->field(row, list->valueField()));
    displayControl(*list);
    queue(EventCode::Accepted, number, keys::MouseLeft);
  }
  queue(EventCode::NewSelection, number, keys::MouseLeft);
  dirty_ = true;
  return {};
}

std::string WindowImpl::userChoose(int number) {
  Control* list = find(number);
  if (!list || !showsRows(list->kind()))
    return "el control no es una lista";
  if (list->choice() < 1)
    return "la lista no tiene una fila elegida";
  if (focus != number)
    select(number);
  queue(list->alerted(keys::MouseLeft2) ? EventCode::AlertKey : EventCode::Accepted, number,
        keys::MouseLeft2);
  dirty_ = true;
  return {};
}

std::string WindowImpl::userFocus(int number) {
  Control* control = find(number);
  if (!control)
    return "el control ya no existe";
  if (!focusable(*control))
    return "el control no toma el foco";
  if (focus == number)
    return {};
  leaveTouched(number, keys::MouseLeft);
  current.key = keys::MouseLeft;
  select(number);
  dirty_ = true;
  return {};
}

std::string WindowImpl::userScroll(int number, EventCode code) {
  Control* list = find(number);
  if (!list || !showsRows(list->kind()))
    return "el control no es una lista";
  int key = 0;
  switch (code) {
    case EventCode::ScrollUp: key = keys::Up; break;
    case EventCode::ScrollDown: key = keys::Down; break;
    case EventCode::PageUp: key = keys::PageUp; break;
    case EventCode::PageDown: key = keys::PageDown; break;
    case EventCode::ScrollTop: key = keys::Home; break;
    case EventCode::ScrollBottom: key = keys::End; break;
    default: return "no es un pedido de desplazamiento";
  }
  queue(code, number, key);
  dirty_ = true;
  return {};
}

std::string WindowImpl::userListRows(int number, int rows) {
  Control* list = find(number);
  if (!list || !showsRows(list->kind()))
    return "el control no es una lista";
  if (rows < 1)
    return "una lista muestra al menos una fila";
  if (list->shownRows() == rows)
    return {};
  list->setShownRows(rows);
  const bool told = std::any_of(queue_.begin(), queue_.end(),
                                [](const Event& event) { return event.code == EventCode::Sized; });
  if (!told)
    queue(EventCode::Sized, 0, 0);
  dirty_ = true;
  return {};
}

std::string WindowImpl::userHeader(int number, int column) {
  Control* list = find(number);
  if (!list || list->kind() != ControlKind::List)
    return "el control no es una lista";
  if (column < 1 || column > list->columnCount())
    return "la lista tiene " + std::to_string(list->columnCount()) + " columnas";
  Event event{EventCode::HeaderPressed, number, keys::MouseLeft2};
  event.parameter = column;
  queue_.push_back(event);
  dirty_ = true;
  return {};
}

std::string WindowImpl::userColumnWidth(int number, int column, int width) {
  Control* list = find(number);
  if (!list || !showsRows(list->kind())) return "el control no es una lista";
  if (column < 1 || column > list->columnCount())
    return "la lista tiene " + std::to_string(list->columnCount()) + " columnas";
  if (width < 1) return "un ancho de columna es de al menos una unidad";
  list->setColumnWidth(column, width);
  dirty_ = true;
  return {};
}

std::string WindowImpl::userDrop(int number, const std::string& dragId, const std::string& text) {
  Control* control = find(number);
  if (!control)
    return "el control ya no existe";
  // A control takes only the items whose drag id it names; anything else is
  // refused by the desktop before the window hears of it.
  if (!control->acceptsDrop(dragId))
    return "el control no acepta lo que se arrastra con el id \"" + dragId + "\"";
  Event event{EventCode::Drop, number, keys::MouseLeft};
  event.dragId = dragId;
  event.dropText = text;
  queue_.push_back(event);
  dirty_ = true;
  return {};
}

std::string WindowImpl::moveInList(Control& list, int key) {
  int rows = list.rowCount();
  if (list.immediate()) {
    EventCode code = EventCode::ScrollDown;
    switch (key) {
      case keys::Up: code = EventCode::ScrollUp; break;
      case keys::PageUp: code = EventCode::PageUp; break;
      case keys::PageDown: code = EventCode::PageDown; break;
      case keys::Home: code = EventCode::ScrollTop; break;
      case keys::End: code = EventCode::ScrollBottom; break;
      default: break;
    }
    queue(code, list.number(), key);
    return {};
  }
  if (rows == 0)
    return {};
  int row = list.choice();
  // A page is what the list shows, when a driver told it; else ten rows.
  int page = list.shownRows() > 0 ? list.shownRows() : 10;
  switch (key) {
    case keys::Up: row = std::max(1, row - 1); break;
    case keys::Down: row = std::min(rows, row + 1); break;
    case keys::PageUp: row = std::max(1, row - page); break;
    case keys::PageDown: row = std::min(rows, row + page); break;
    case keys::Home: row = 1; break;
    case keys::End: row = rows; break;
    default: return {};
  }
  list.setChoice(row);
  queue(EventCode::NewSelection, list.number(), key);
  return {};
}

std::string WindowImpl::userKey(int key) {
  current.key = key;
  dirty_ = true;
  Control* focused = find(focus);
  // Enter judges what was typed and not accepted yet, once, as Tab would,
  // whoever answers the key then (a default button, the window or the
  // control that alerts it, a cell edited in place): refused, the text stays
  // to be corrected and the key goes no further.
  const bool typed = key == keys::Enter && focused && focused->touched() && isEditable(focused->kind());
  if (typed) {
    userType(focus, focused->contents(), keys::Enter);
    if (!focused->refused().empty())
      return {};
  }
  if (focused && focused->alerted(key)) {
    queue(EventCode::AlertKey, focus, key);
    return {};
  }
  if (std::find(alerts.begin(), alerts.end(), key) != alerts.end()) {
    queue(EventCode::AlertKey, 0, key);
    return {};
  }
  bool onList = focused && focused->kind() == ControlKind::List;
  switch (key) {
    case keys::Enter:
      // Enter on a button presses that button, whichever is the default.
      if (focused && focused->kind() == ControlKind::Button && visible(focus) && enabled(focus))
        return pressButton(*focused, key);
      // What was typed, judged above and taken, presses the default button.
      if (typed) {
        if (Control* button = defaultButton())
          return pressButton(*button, key);
        return {};
      }
      if (Control* button = defaultButton())
        return pressButton(*button, key);
      if (focused && (onList || isEditable(focused->kind()))) {
        updateControl(*focused);
        queue(EventCode::Accepted, focus, key);
      }
      return {};
    case keys::Escape:
      queue(EventCode::CloseWindow, 0, key);
      return {};
    case keys::Tab:
      moveFocus(1);
      return {};
    case keys::Tab | keys::Shift:
      moveFocus(-1);
      return {};
    case keys::Up:
    case keys::Down:
    case keys::PageUp:
    case keys::PageDown:
    case keys::Home:
    case keys::End:
      if (onList)
        return moveInList(*focused, key);
      return {};
    case keys::Space:
      if (focused && (focused->kind() == ControlKind::Button ||
                      focused->kind() == ControlKind::Check))
        return pressButton(*focused, key);
      return {};
    case keys::MouseRight:
      if (onList)
        queue(EventCode::NewSelection, focus, key);
      return {};
    case keys::Ctrl | 'V':
      return focused ? pasteAtCaret(*focused) : std::string();
    default:
      return {};
  }
}

std::string WindowImpl::userCaret(int number, int position) {
  Control* control = find(number);
  if (!control)
    return "el control ya no existe";
  if (!isEditable(control->kind()))
    return "no hay cursor de texto en un control " + std::string(controlKindName(control->kind()));
  if (!focusable(*control))
    return "el control no toma el foco";
  const int end = static_cast<int>(textLength(control->contents())) + 1;
  control->setSelStart(std::min(position, end));
  leaveTouched(number, keys::MouseLeft);
  current.key = keys::MouseLeft;
  select(number);
  dirty_ = true;
  return {};
}

std::string WindowImpl::userSelection(int number, int start, int end) {
  Control* control = find(number);
  if (!control)
    return "el control ya no existe";
  if (!isEditable(control->kind()))
    return "no hay texto que seleccionar en un control " + std::string(controlKindName(control->kind()));
  const int length = static_cast<int>(textLength(control->contents()));
  const int from = control->selStart();
  const int to = control->selEnd();
  control->setSelection(std::clamp(start, 1, length + 1), std::min(end, length));
  // A rich-text control tells its procedure where the caret went: the
  // editor follows it (the look at the caret, its line and place).
  if (control->kind() == ControlKind::RichText && (control->selStart() != from || control->selEnd() != to))
    queue(EventCode::CaretMoved, number, 0);
  return {};
}

std::string WindowImpl::pasteAtCaret(Control& control) {
  if (!isEditable(control.kind()) || control.readOnly())
    return {};
  auto driver = Runtime::driver();
  const std::string pasted = driver ? driver->clipboard() : std::string();
  if (pasted.empty())
    return {};
  const std::string& shown = control.contents();
  const std::size_t length = textLength(shown);
  const std::size_t caret = std::min<std::size_t>(static_cast<std::size_t>(control.selStart()), length + 1);
  std::string text(substring(shown, 1, caret - 1));
  text += pasted;
  text += substring(shown, caret, length);
  // What the control or its variable cannot hold is refused as typing is:
  // a beep, and the control keeps what it showed.
  Binding* binding = control.binding();
  std::optional<Value> value = Value(text);
  if (const Picture* picture = control.picture())
    value = readTyped(*picture, text);
  if (!isStorableText(text) || !value || (binding && !binding->holds(*value))) {
    if (driver)
      driver->sound("error");
    return {};
  }
  if (binding)
    binding->set(*value);
  control.setContents(control.picture() ? control.picture()->format(*value) : text);
  control.setSelStart(static_cast<int>(caret + textLength(pasted)));
  dirty_ = true;
  return {};
}

}  // namespace kantova::runtime::detail
