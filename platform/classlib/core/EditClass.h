#pragma once

#include <string>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
class Window;
struct ControlDescription;
}  // namespace kantova::runtime

namespace kantova::data {
class Field;
}

namespace kantova::classlib {

class WindowManager;

/// An in-place editor of one list column: while a row is edited, a control
/// over the cell bound to the column's record field. The edit-in-place
/// manager creates the control when the row opens and destroys it when the
/// row is saved or abandoned. Editors belong to the procedure.
///
/// Their controls are named "?EIP_<column>" (a lookup's button
/// "?EIP_<column>_Button"), so a person (or a test) can type into them. They
/// sit inside the list they edit, and the entry's choice is the list row it
/// stands over (from 1), 0 while the row is a new one, not in the list yet:
/// a front draws them over the row's cells.
class EditClass {
public:
  virtual ~EditClass() = default;

  /// Creates the control for `field` in the window; returns its number.
  virtual int CreateControl(runtime::Window& window, data::Field& field, int column);
  /// Destroys the control (and its button).
  virtual void DestroyControl(runtime::Window& window);
  /// The value was accepted in the cell: 0 accepts it, anything else keeps
  /// the cell open.
  virtual runtime::Byte TakeAccepted() { return 0; }
  /// The editor's button was pressed; 0 when the cell may go on.
  virtual runtime::Byte TakeButtonAccepted() { return 0; }

  /// The cell's control while the row is edited; 0 otherwise.
  int Feq = 0;
  /// The editor's button, for editors that have one; 0 otherwise.
  int ButtonFeq = 0;

protected:
  /// What the control looks like; the manager numbers and binds it.
  virtual void describe(runtime::ControlDescription& description) const;

  data::Field* field_ = nullptr;
  /// The picture of the list column being edited (empty when it has none);
  /// the manager sets it before it creates the control.
  std::string columnPicture_;
  /// The list edited; the manager sets it before it creates the control.
  int list_ = 0;
  runtime::Window* window_ = nullptr;
  WindowManager* manager_ = nullptr;

  friend class BrowseEIPManager;
};

}  // namespace kantova::classlib
