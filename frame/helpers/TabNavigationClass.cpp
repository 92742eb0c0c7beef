#include "frame/helpers/TabNavigationClass.h"

#include <algorithm>

#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Window.h"

namespace kantova::frame {

namespace keys = runtime::keys;
using runtime::ControlKind;

namespace {

// Key codes the class presses besides those of KeyCode.h.
constexpr int ShiftTab = keys::Tab | keys::Shift;      // 265
constexpr int ShiftEnter = keys::Enter | keys::Shift;  // 269

// The keys alerted on a control of each type.
std::vector<int> typeKeys(const runtime::Control& control, runtime::Byte listArrows) {
  switch (control.kind()) {
    case ControlKind::Text:
      if (TabNavigationClass::isSingleLineText(control))
        return {keys::Down, keys::Enter, keys::Up};
      return {keys::Enter};
    case ControlKind::RichText:
    case ControlKind::Spin:
      return {keys::Enter};
    case ControlKind::Entry:
      return {keys::Down, keys::Enter, keys::Up};
    case ControlKind::Combo:
    case ControlKind::DropCombo:
      return {keys::Enter};
    case ControlKind::List:
    case ControlKind::DropList:
      if (listArrows == 0)
        return {keys::Enter, keys::Right, keys::Left};
      return {keys::Enter};
    case ControlKind::Button:
      return {keys::Up, keys::Down, keys::Right, keys::Left};
    case ControlKind::Radio:
      return {keys::Enter};
    case ControlKind::Check:
      return {keys::Enter, keys::Up, keys::Down, keys::Right, keys::Left};
    default:
      return {};
  }
}

}  // namespace

TabNavigationClass::TabNavigationClass() = default;
TabNavigationClass::~TabNavigationClass() = default;

bool TabNavigationClass::isSingleLineText(const runtime::Control& control) {
  return control.kind() == ControlKind::Text && control.at().height > 0 &&
         control.at().height <= 12;
}

bool TabNavigationClass::excluded(int control) const {
  return std::find(EXCLUDEDCONTROL.begin(), EXCLUDEDCONTROL.end(), control) !=
         EXCLUDEDCONTROL.end();
}

void TabNavigationClass::Init(runtime::Window& window, runtime::Byte listArrows) {
  window_ = &window;
  navigated_.clear();
  for (runtime::Control* control : window.controls()) {
    navigated_.insert(control->number());
    if (!excluded(control->number()))
      for (int key : typeKeys(*control, listArrows))
        control->alert(key);
    // Explicit stops are alerted whether the control is excluded or not.
    for (const NextTabStop& stop : NEXTTABSTOPCONTROLQ) {
      if (stop.CT != control->number())
        continue;
      control->alert(keys::Tab);
      if (runtime::Control* next = window.find(stop.NEXTCT))
        next->alert(ShiftTab);
      break;
    }
  }
  INITED = 1;
}

void TabNavigationClass::selectTab(int focus, bool forward) {
  int target = 0;
  for (const NextTabStop& stop : NEXTTABSTOPCONTROLQ) {
    if ((forward ? stop.CT : stop.NEXTCT) == focus) {
      target = forward ? stop.NEXTCT : stop.CT;
      break;
    }
  }
  if (target == 0)
    target = window_->nextTabStop(focus, forward ? 1 : -1);
  if (target != 0)
    window_->select(target);
}

runtime::Byte TabNavigationClass::TakeEvent() {
  if (INITED != 1 || window_ == nullptr)
    return 0;
  const runtime::Event& event = window_->event();
  int focus = window_->focus();
  if (focus == 0 || event.code != runtime::EventCode::AlertKey)
    return 0;
  if (excluded(focus) || !navigated_.count(focus))
    return 0;
  runtime::Control* control = window_->find(focus);
  switch (event.key) {
    case keys::Tab:
      selectTab(focus, true);
      return 1;
    case ShiftTab:
      selectTab(focus, false);
      return 1;
    case keys::Enter:
      if (control != nullptr && control->kind() == ControlKind::Text) {
        if (isSingleLineText(*control))
          PressKey(keys::Tab);
        PressKey(ShiftEnter);
        PressKey(keys::ShiftKey);
        return 1;
      }
      if (control != nullptr && control->kind() == ControlKind::RichText) {
        PressKey(ShiftEnter);
        PressKey(keys::ShiftKey);
        return 1;
      }
      PressKey(keys::Tab);
      return 1;
    case keys::Left:
    case keys::Up:
      PressKey(ShiftTab);
      return 1;
    case keys::Right:
    case keys::Down:
      PressKey(keys::Tab);
      return 1;
    default:
      return 0;
  }
}

void TabNavigationClass::PressKey(int key) {
  if (window_ == nullptr)
    return;
  if (injector_) {
    injector_(*window_, key);
    return;
  }
  pressOnWindow(*window_, key);
}

void TabNavigationClass::setKeyInjector(KeyInjector injector) { injector_ = std::move(injector); }

void TabNavigationClass::pressOnWindow(runtime::Window& window, int key) {
  int focus = window.focus();
  runtime::Control* focused = window.find(focus);
  if (focused != nullptr && focused->alerted(key)) {
    window.post(runtime::Event{runtime::EventCode::AlertKey, focus, key});
    return;
  }
  if (window.alerted(key)) {
    window.post(runtime::Event{runtime::EventCode::AlertKey, 0, key});
    return;
  }
  if (key != keys::Tab && key != ShiftTab)
    return;
  if (int target = window.nextTabStop(focus, key == keys::Tab ? 1 : -1))
    window.select(target);
}

}  // namespace kantova::frame
