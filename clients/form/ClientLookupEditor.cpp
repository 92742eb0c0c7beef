/*
 * Adapts a lookup entry for code columns: the typed code is raised to upper case before the base
 * class takes it, and the side it stands on is chosen when the control is described.
 */
#include "clients/form/ClientLookupEditor.h"

#include <string>

#include "platform/data/dict/Field.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

runtime::Byte ClientLookupEditor::TakeAccepted() {
  if (upperCase_ && field_ != nullptr) field_->setValue(runtime::Value(runtime::upper(field_->text())));
  return EditLookupClass::TakeAccepted();
}

void ClientLookupEditor::describe(runtime::ControlDescription& description) const {
  EditLookupClass::describe(description);
  // Set after the base has filled the description, so that this choice is the one that stays.
  description.justification = right_ ? runtime::Justification::Right : runtime::Justification::Left;
}

}  // namespace kantova::clients
