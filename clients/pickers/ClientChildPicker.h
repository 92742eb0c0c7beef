#pragma once

#include "pickers/PickerWindow.h"
#include "platform/runtime/expr/BindingFrame.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::clients {

/// The window of a picker over the rows of one client (its branches, its
/// adherents): the client number it is given is bound as "Loc:Id" for the
/// filter every tab keeps.
class ClientChildPicker : public pickers::PickerWindow {
 public:
  ClientChildPicker(const pickers::PickerDescription& description, runtime::Long client);

 protected:
  void bindFilterNames() override;

 private:
  runtime::BindingFrame bindings_;
  runtime::Long Loc_Id;
};

}  // namespace kantova::clients
