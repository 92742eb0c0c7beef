#pragma once

#include "clients/form/ClientCellEditor.h"
#include "platform/classlib/core/BrowseEIPManager.h"
#include "platform/classlib/core/EditTarget.h"
#include "platform/classlib/core/WindowComponent.h"
#include "platform/runtime/lists/Queue.h"

namespace kantova::runtime {
class Window;
}  // namespace kantova::runtime

namespace kantova::clients {

class ClientMailsList;

/// Shows the client's further e-mails (a ClientMailsList) in a form's list
/// "?CHILDLIST" and edits them there, in the list's one column: "Agregar"
/// opens a new row, "Cambiar" (or a double click) the selected one, and
/// "Borrar" removes it; Enter or leaving the row keeps what was typed, Esc
/// abandons it. An address takes up to 100 characters. The rows live in the
/// list; this class only shows them and passes the person's changes on.
/// Every client form that shows the e-mails uses it; in a form opened to
/// view, the list is only shown.
class ClientMailsEditor : public classlib::WindowComponent, private classlib::EditTarget {
 public:
  explicit ClientMailsEditor(ClientMailsList& mails);

  /// Binds the list control of the form's open window, shows the rows and
  /// joins the form's components, so that it sees the form's events.
  void bind(classlib::WindowManager& form);
  /// Enables the list and its buttons, or disables them.
  void enable(bool on);
  /// Reads the rows again into the list control.
  void refresh();
  /// True while an address is being typed in the list: the form passes it
  /// every event first, before its own keys.
  bool editing() const { return eip_.editing(); }

  runtime::Byte TakeEvent(const runtime::Event& event) override;
  void Kill() override;

 private:
  // The rows as an edit-in-place target: the row being typed stands in the
  // e-mails' record buffer.
  runtime::Window* editWindow() const override { return window_; }
  classlib::WindowManager& editManager() const override { return *form_; }
  int editList() const override { return list_; }
  data::Field* fieldOfColumn(int column) const override;
  runtime::Byte beginEdit(runtime::Byte request) override;
  runtime::Byte storeRow(runtime::Byte request) override;
  void endEdit(runtime::Byte request, bool stored) override;
  runtime::Byte deleteRow() override;
  bool moveSelection(int delta) override;
  int selectedRow() const override;
  /// The rows keep their places (a new one goes after them all), so the
  /// row clicked while another was typed is still that row.
  bool selectClicked(int row) override;

  void show(int row);
  int control(const char* use) const;

  ClientMailsList& mails_;
  classlib::WindowManager* form_ = nullptr;
  runtime::Window* window_ = nullptr;
  int list_ = 0;
  runtime::Queue queue_;
  classlib::BrowseEIPManager eip_;
  ClientCellEditor address_;
};

}  // namespace kantova::clients
