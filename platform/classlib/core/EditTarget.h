#pragma once

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
class Window;
}

namespace kantova::data {
class Field;
}

namespace kantova::classlib {

class WindowManager;

/// What an edit-in-place manager edits: the rows of a browse, written to its
/// file row by row, or the rows of a child list, kept in memory until the
/// form saves them. The manager binds its editors to the fields of the row
/// in the buffers and asks the target to begin, store and end each edit.
class EditTarget {
public:
  virtual ~EditTarget() = default;

  virtual runtime::Window* editWindow() const = 0;
  virtual WindowManager& editManager() const = 0;
  virtual int editList() const = 0;
  /// The record field a list column shows (from 1); nullptr when none.
  virtual data::Field* fieldOfColumn(int column) const = 0;
  /// Puts the row to edit in the buffers: the selected row for a change, a
  /// new primed row for an insert. Non-zero refuses the edit.
  virtual runtime::Byte beginEdit(runtime::Byte request) = 0;
  /// Stores the edited row; non-zero keeps the row open (the target has
  /// said why).
  virtual runtime::Byte storeRow(runtime::Byte request) = 0;
  /// The edit ended, stored or abandoned: the list shows its rows again.
  virtual void endEdit(runtime::Byte request, bool stored) = 0;
  /// Removes the selected row; non-zero when it could not.
  virtual runtime::Byte deleteRow() = 0;
  /// Moves the selection by `delta` rows; true when it moved.
  virtual bool moveSelection(int delta) = 0;
  /// The selected row (from 1); 0 when the list is empty.
  virtual int selectedRow() const = 0;
  /// Selects the row a person clicked while another was edited, once that
  /// edit ended; false when the rows may have moved meanwhile (a list read
  /// again in its order), and the selection stays where the edit left it.
  virtual bool selectClicked(int row) { return false; }
};

}  // namespace kantova::classlib
