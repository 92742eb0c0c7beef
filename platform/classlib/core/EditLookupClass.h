#pragma once

#include "platform/classlib/core/EditEntryClass.h"

namespace kantova::data {
class Key;
}

namespace kantova::classlib {

/// An entry over a code with a button beside it. A code accepted that has a
/// row takes the row's own code (its table's spelling, whatever case was
/// typed); one that has no row in the lookup file, or a press of the button,
/// runs the picker through the window manager's Run(ProcedureNumber, select);
/// a choice copies the picker's code into the cell, a cancel keeps the cell
/// open, so a code no row holds never reaches the list. No code (a blank
/// text, or 0 in a numeric cell) is accepted without a lookup unless the cell
/// is required.
class EditLookupClass : public EditEntryClass {
public:
  /// `key` is the lookup file's key by code and `code` its field that the
  /// cell's value must match (both in the lookup file's buffer).
  void InitLookup(int procedureNumber, data::Key& key, data::Field& code);

  int ProcedureNumber = 0;
  bool Required = false;

  int CreateControl(runtime::Window& window, data::Field& field, int column) override;
  void DestroyControl(runtime::Window& window) override;
  runtime::Byte TakeAccepted() override;
  runtime::Byte TakeButtonAccepted() override;

private:
  bool choose();
  void takeRowsCode();

  data::Key* key_ = nullptr;
  data::Field* code_ = nullptr;
};

}  // namespace kantova::classlib
