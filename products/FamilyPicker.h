#pragma once

#include "pickers/PickerWindow.h"

namespace kantova::products {

/// The window of the family and presentation pickers: the family's picker
/// that, at opening, opens the relation set of the company file EMPRESAS
/// rather than its own file (the list opens its own file when it first
/// reads), and closes that same set at the end.
class FamilyPicker : public pickers::PickerWindow {
public:
  explicit FamilyPicker(const pickers::PickerDescription& description) : PickerWindow(description) {}

protected:
  Byte openFiles() override;
  void closeFiles() override;
};

/// Runs a family or presentation picker on the calling thread.
void runFamilyPicker(const pickers::PickerDescription& description);

}  // namespace kantova::products
