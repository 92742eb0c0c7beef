#include "platform/classlib/core/EditClass.h"

#include "platform/data/dict/Field.h"
#include "platform/runtime/values/Picture.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/ControlKind.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::classlib {

int EditClass::CreateControl(runtime::Window& window, data::Field& field, int column) {
  runtime::ControlDescription description{.kind = runtime::ControlKind::Entry,
                                          .use = "?EIP_" + std::to_string(column)};
  describe(description);
  // An editor with no picture of its own reads the cell as the column shows
  // it, or as its field is declared: a date cell takes a date, a number cell
  // refuses letters. A text is typed to its field's width, however narrow
  // the column that shows it.
  if (description.picture.empty() && runtime::typedThroughPicture(description.kind)) {
    auto shown = runtime::Picture::parse(columnPicture_);
    description.picture = shown && shown->kind() != runtime::Picture::Kind::String ? columnPicture_
                                                                                   : field.picture();
  }
  description.binding = runtime::bindFunctions([&field] { return field.toValue(); },
                                               [&field](const runtime::Value& value) { field.setValue(value); },
                                               [&field](const runtime::Value& value) { return field.holds(value); });
  runtime::Control& control = window.create(description, list_);
  field_ = &field;
  window_ = &window;
  Feq = control.number();
  window.display(Feq);
  return Feq;
}

void EditClass::DestroyControl(runtime::Window& window) {
  if (Feq != 0 && window.find(Feq))
    window.destroy(Feq);
  Feq = 0;
}

void EditClass::describe(runtime::ControlDescription& description) const {}

}  // namespace kantova::classlib
