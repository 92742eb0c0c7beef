#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "clients/form/ClientChildList.h"
#include "platform/classlib/core/InvoiceClass.h"
#include "platform/runtime/lists/Queue.h"

namespace kantova::data {
struct FileDecl;
}

namespace kantova::clients {

/// A child list of the client form edited in place on the class library's
/// child-list class: its rows are the child table's rows of the client,
/// kept in memory while the form runs and written by the client's save,
/// each with the saved client's number. A member list gives its queue, its
/// fields and editors (`setUp`) and the descriptions its rows show
/// (`FetchSecondary`). A list whose rows are changed through a sub-form
/// names that form's control and procedure (`changeThrough`): the control,
/// or a double click on a row, opens the form on the selected row, and the
/// row takes what the form completed.
///
/// The list opens its child file and its lookup files when it is bound to
/// the form and closes them when it is killed.
class ClientEditedList : public classlib::InvoiceClass, public ClientChildList {
 public:
  ClientEditedList(std::string_view savingWindow, std::string_view listUse, const data::FileDecl& child,
                   std::vector<const data::FileDecl*> lookups, std::vector<runtime::QueueField> queueFields);
  ~ClientEditedList() override;

  /// Binds the list to the form's list control and buttons (found by their
  /// use-names) and sets up its columns.
  void Init(classlib::WindowManager& form);
  /// Reads the rows of a stored client. A new client (number 0) starts with
  /// no rows: rows whose client is 0 belong to nobody and are never taken
  /// over by the client being entered.
  runtime::Byte load(runtime::Long client);

  std::string_view savingWindow() const override { return savingWindow_; }
  /// Nothing to prepare: the rows learn the client's number when written.
  runtime::Byte SaveInit() override { return 0; }
  runtime::Byte Save(runtime::Long client) override;
  using classlib::InvoiceClass::Save;

  runtime::Byte TakeEvent(const runtime::Event& event) override;
  void Kill() override;

 protected:
  /// The row selected in the list is changed through the form's procedure
  /// `procedure` (WindowManager::Run), opened by the control `use`.
  void changeThrough(std::string_view use, int procedure);
  /// The list's fields, editors and add, change and delete controls.
  virtual void setUp() = 0;
  /// The control of a use-name ("?CHILDLIST:2") in the window of the form
  /// the list is bound to; 0 when it has none.
  int control(std::string_view use) const;
  /// The list's own controls: "?INSERTCHILDBUTTON" + the list's suffix...
  void bindButtons(bool insert, bool change, bool remove);
  /// Reads a lookup row by its key; a code without a row clears the lookup
  /// buffer, so its description shows empty.
  static void fetchOrClear(const data::FileDecl& file, data::Key& key);
  /// The form the list is bound to (Init); nullptr before.
  classlib::WindowManager* form() const { return form_; }

  runtime::Queue queue_;

 private:
  std::string savingWindow_;
  std::string listUse_;
  const data::FileDecl& child_;
  std::vector<const data::FileDecl*> lookups_;
  std::vector<const data::FileDecl*> opened_;  ///< The files this list opened, to close.
  bool filesOpen_ = false;
  classlib::WindowManager* form_ = nullptr;  ///< The form the list is bound to.
  int changeControl_ = 0;    ///< The control that opens the sub-form; 0 for none.
  int changeProcedure_ = 0;  ///< The form's procedure number of the sub-form.

  void changeSelected();
};

}  // namespace kantova::clients
