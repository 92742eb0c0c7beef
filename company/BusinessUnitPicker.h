#pragma once

#include "pickers/PickerWindow.h"

namespace kantova::company {

/// The window of the business-unit pickers, the single choice and the
/// multi-select: the family's picker over EMPRESAS_UNID_NEGOCIOS, limited to
/// the units the current user may use, that knows whether a row was chosen.
///
/// A user with units assigned in Seg_Usuarios_UN sees only those; a user
/// with none, or when they cannot be counted, sees every unit. The limit is
/// part of the list's own statement, so a walk over the whole view ("Marcar
/// Todos") reaches only the units the user sees.
class BusinessUnitPicker : public pickers::PickerWindow {
public:
  explicit BusinessUnitPicker(const pickers::PickerDescription& description) : PickerWindow(description) {}

  Byte TakeEvent() override;

  /// True once a row was chosen (the choose button, a double click or Enter
  /// on the list), as opposed to the window being closed.
  bool chosen() const { return chosen_; }

protected:
  void setupList() override;
  /// Hook: a row has just been chosen and is in the UN buffer; the window
  /// closes after it. Runs once.
  virtual void takeChoice() {}

private:
  void limitToUserUnits();

  bool chosen_ = false;
};

}  // namespace kantova::company
