#pragma once

#include "platform/classlib/core/EditLookupClass.h"

namespace kantova::clients {

/// The in-place entry of a client-form list column that holds a code of
/// another table, with the button that opens its picker through the form's
/// numbered lookups. Codes typed in lower case are taken in upper case where
/// the table keeps them so (countries, sellers); numbers stand to the right.
class ClientLookupEditor : public classlib::EditLookupClass {
 public:
  explicit ClientLookupEditor(bool right = false, bool upperCase = false) : right_(right), upperCase_(upperCase) {}

  runtime::Byte TakeAccepted() override;

 protected:
  void describe(runtime::ControlDescription& description) const override;

 private:
  bool right_;
  bool upperCase_;
};

}  // namespace kantova::clients
