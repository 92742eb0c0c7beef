/*
 * Decides whether a list cell's accepted value may stand and to which side the cell is justified.
 */
#include "clients/form/ClientCellEditor.h"

#include "platform/classlib/support/Level.h"
#include "platform/data/dict/Field.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

runtime::Byte ClientCellEditor::TakeAccepted() {
  // An editor not tied to a field has nothing to test and passes; Notify is the answer that keeps
  // the cell open.
  if (refuseZero_ && field_ != nullptr && field_->toValue().toLong() == 0) {
    runtime::sound();
    return classlib::Level::Notify;
  }
  return classlib::Level::Benign;
}

void ClientCellEditor::describe(runtime::ControlDescription& description) const {
  EditEntryClass::describe(description);
  description.justification = right_ ? runtime::Justification::Right : runtime::Justification::Left;
}

}  // namespace kantova::clients
