#pragma once

#include "platform/classlib/core/EditEntryClass.h"

namespace kantova::clients {

/// The in-place entry of a client-form list column: text to the left,
/// numbers to the right, and, for a column whose value must not be 0 (a
/// branch number), a cell that stays open with a beep while it holds 0.
class ClientCellEditor : public classlib::EditEntryClass {
 public:
  explicit ClientCellEditor(bool right = false, bool refuseZero = false) : right_(right), refuseZero_(refuseZero) {}

  runtime::Byte TakeAccepted() override;

 protected:
  void describe(runtime::ControlDescription& description) const override;

 private:
  bool right_;
  bool refuseZero_;
};

}  // namespace kantova::clients
