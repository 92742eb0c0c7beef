#include "platform/classlib/core/EditClass.h"

#include "platform/data/dict/Field.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::classlib {

int EditClass::CreateControl(runtime::Window& window, data::Field& field, int column) {
  runtime::ControlDescription description{.kind = runtime::ControlKind::Entry,
                                          .use = "?EIP_" + std::to_string(column)};
  describe(description);
  description.binding = runtime::bindFunctions([&field] { return field.toValue(); },
                                               [&field](const runtime::Value& value) { field.setValue(value); },
                                               [&field](const runtime::Value& value) { return field.holds(value); });
  runtime::Control& control = window.create(description);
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
