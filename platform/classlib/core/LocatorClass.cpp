#include "platform/classlib/core/LocatorClass.h"

#include <algorithm>

#include "platform/data/dict/Field.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Window.h"

namespace kantova::classlib {

namespace {

bool isNumber(const data::Field& field) {
  switch (field.kind()) {
    case data::FieldKind::Byte:
    case data::FieldKind::Short:
    case data::FieldKind::Long:
    case data::FieldKind::Real:
    case data::FieldKind::Decimal:
      return true;
    case data::FieldKind::Date:
    case data::FieldKind::Time:
    case data::FieldKind::String:
    case data::FieldKind::CString:
    case data::FieldKind::Memo:
    case data::FieldKind::Blob:
      return false;
  }
  return false;
}

// A number entry shows its value right-aligned, and 0 when nothing was
// typed: the search is the number without the blanks, and none for 0, so a
// code search does not look for codes beginning with blanks.
std::string searchText(const data::Field& field, std::string_view shown) {
  if (!isNumber(field))
    return std::string(runtime::clip(shown));
  std::string text(runtime::trim(shown));
  return text == "0" ? std::string() : text;
}

}  // namespace

void LocatorClass::Init(int control, data::Field& field, bool noCase, BrowseClass& browse) {
  control_ = control;
  controls_.clear();
  if (control != 0)
    controls_.push_back(control);
  field_ = &field;
  NoCase = noCase;
  browse_ = &browse;
}

void LocatorClass::addControl(int control) {
  if (control != 0 && !owns(control))
    controls_.push_back(control);
}

bool LocatorClass::owns(int control) const {
  return control != 0 && std::find(controls_.begin(), controls_.end(), control) != controls_.end();
}

void LocatorClass::activate(runtime::Window& window) {
  window_ = &window;
  if (controls_.empty())
    return;
  if (runtime::Control* entry = window.find(controls_.front()))
    Shadow = searchText(*field_, entry->contents());
  for (int number : controls_) {
    runtime::Control* entry = window.find(number);
    if (!entry)
      continue;
    // The search follows the typing: the text reaches Shadow, and the browse
    // hears of it, before the entry is accepted.
    entry->setImmediate(true);
    entry->setBinding(runtime::bindFunctions(
        [this] { return runtime::Value(Shadow); },
        [this](const runtime::Value& value) { Shadow = searchText(*field_, value.toText()); },
        // A search for a number the field cannot hold is refused as typing
        // it into the field would be; a text is searched as typed.
        [this](const runtime::Value& value) { return !isNumber(*field_) || field_->holds(value); }));
  }
  showShadow();
}

void LocatorClass::showShadow() {
  if (!window_)
    return;
  for (int number : controls_)
    window_->display(number);
}

}  // namespace kantova::classlib
