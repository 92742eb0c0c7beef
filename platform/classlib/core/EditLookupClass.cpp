#include "platform/classlib/core/EditLookupClass.h"

#include <string>

#include "platform/classlib/core/WindowManager.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/Field.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/Record.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::classlib {

void EditLookupClass::InitLookup(int procedureNumber, data::Key& key, data::Field& code) {
  ProcedureNumber = procedureNumber;
  key_ = &key;
  code_ = &code;
}

int EditLookupClass::CreateControl(runtime::Window& window, data::Field& field, int column) {
  int number = EditEntryClass::CreateControl(window, field, column);
  runtime::ControlDescription button{.kind = runtime::ControlKind::Button,
                                     .use = "?EIP_" + std::to_string(column) + "_Button",
                                     .text = "..."};
  ButtonFeq = window.create(button, list_).number();
  return number;
}

void EditLookupClass::DestroyControl(runtime::Window& window) {
  if (ButtonFeq != 0 && window.find(ButtonFeq))
    window.destroy(ButtonFeq);
  ButtonFeq = 0;
  EditEntryClass::DestroyControl(window);
}

// The row's own code goes into the cell: a code typed in another case is
// kept as its table spells it, without the blanks a fixed-width column pads
// it with.
void EditLookupClass::takeRowsCode() {
  const runtime::Value code = code_->toValue();
  field_->setValue(code.isText() ? runtime::Value(std::string(runtime::clip(code.toText()))) : code);
  if (window_)
    window_->display(Feq);
}

bool EditLookupClass::choose() {
  if (!manager_ || manager_->Run(ProcedureNumber, data::SelectRecord) != data::RequestCompleted)
    return false;
  takeRowsCode();
  return true;
}

runtime::Byte EditLookupClass::TakeAccepted() {
  if (!key_ || !code_)
    return Level::Benign;
  // No code (blank text, or 0 in a numeric cell) means "none": accepted as it
  // stands unless the cell must hold a code.
  if (!field_->toValue().isTrue() && !Required)
    return Level::Benign;
  code_->setValue(field_->toValue());
  if (data::FileManager::of(key_->record().file()).tryFetch(*key_) == data::ErrorCode::NoError) {
    takeRowsCode();
    return Level::Benign;
  }
  return choose() ? Level::Benign : Level::Notify;
}

runtime::Byte EditLookupClass::TakeButtonAccepted() {
  if (!key_ || !code_)
    return Level::Benign;
  code_->setValue(field_->toValue());
  choose();
  return Level::Benign;
}

}  // namespace kantova::classlib
