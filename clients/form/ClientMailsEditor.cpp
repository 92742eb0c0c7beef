/*
 * Shows the rows of a ClientMailsList in a form's list and turns button presses and double clicks
 * into edit-in-place requests. TakeEvent hands an event to the edit manager first and starts an
 * insert, change or delete only if the manager left it alone; the manager works back through the
 * EditTarget methods, which fill the shared CLIEMAIL buffer, write it to the list and redraw.
 * Positions are 1-based on screen and 0-based in ClientMailsList, with 0 meaning no row. Nothing
 * here reaches the database: changes stay in the list until it is saved. bind must come before
 * events can have any effect.
 */
#include "clients/form/ClientMailsEditor.h"

#include <algorithm>
#include <string>

#include "clients/form/ClientMailsList.h"
#include "dictionary/clients/ClientesMailsRecord.h"
#include "platform/classlib/core/WindowManager.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/Window.h"

namespace kantova::clients {

namespace {

namespace MailsLevel = classlib::Level;

constexpr const char* kMailsInsertButton = "?INSERTCHILDBUTTON";
constexpr const char* kMailsChangeButton = "?CHANGECHILDBUTTON";
constexpr const char* kMailsDeleteButton = "?DELETECHILDBUTTON";

}  // namespace

ClientMailsEditor::ClientMailsEditor(ClientMailsList& mails)
    : mails_(mails), queue_({{"Email", runtime::QueueFieldKind::Text, 101}}, "CLIEMAIL") {
  // The stored column is wider than what an address takes here.
  address_.Picture = "@s100";
  // These calls stand in the body because address_ is declared after eip_ and exists only once all
  // members are built. Column 1 is the one fieldOfColumn maps to the address.
  eip_.Init(static_cast<classlib::EditTarget&>(*this));
  eip_.AddEditControl(&address_, 1);
  // A row goes without a question, as it always has.
  eip_.DeleteAction = classlib::BrowseEIPManager::Always;
}

// Answers 0 when the window is closed or lacks the control, so a form may leave out a button;
// TakeEvent turns away control 0, which keeps a missing button from matching.
int ClientMailsEditor::control(const char* use) const {
  const runtime::Control* found = window_ == nullptr ? nullptr : window_->find(use);
  return found == nullptr ? 0 : found->number();
}

void ClientMailsEditor::bind(classlib::WindowManager& form) {
  // A form bound a second time gets its rows and list again but is not joined twice, which would
  // have it pass each event here twice. Kill leaves form_ set, so this also holds when the same
  // form opens its window again.
  const bool joined = form_ == &form;
  form_ = &form;
  window_ = &form.window();
  list_ = control("?CHILDLIST");
  runtime::bindRows(*window_, "?CHILDLIST", queue_);
  refresh();
  if (!joined) form.AddItem(*this);
}

void ClientMailsEditor::refresh() { show(selectedRow()); }

// Rebuilds the queue from the list and selects the row nearest to the one asked for: after the
// third of three rows is removed, 3 becomes 2. An empty list selects 0.
void ClientMailsEditor::show(int row) {
  queue_.free();
  for (const ClientMailsList::Row* shown : mails_.shown()) {
    queue_.assign("Email", runtime::Value(shown->email));
    queue_.add();
  }
  if (window_ == nullptr || list_ == 0) return;
  const int count = static_cast<int>(mails_.shown().size());
  window_->control(list_).setChoice(count == 0 ? 0 : std::clamp(row, 1, count));
  window_->display();
}

void ClientMailsEditor::enable(bool on) {
  if (window_ == nullptr) return;
  for (const char* use : {"?CHILDLIST", kMailsInsertButton, kMailsChangeButton, kMailsDeleteButton})
    if (runtime::Control* found = window_->find(use)) found->setDisabled(!on);
}

runtime::Byte ClientMailsEditor::TakeEvent(const runtime::Event& event) {
  // In a form opened to view, events stop here, before the edit manager could open a row.
  if (window_ == nullptr || form_ == nullptr || form_->Request == data::ViewRecord) return MailsLevel::Benign;
  if (const runtime::Byte level = eip_.TakeEvent(event); level != MailsLevel::Benign) return level;
  if (event.code != runtime::EventCode::Accepted || event.control == 0) return MailsLevel::Benign;
  if (event.control == control(kMailsInsertButton)) {
    eip_.Ask(data::InsertRecord);
  } else if (event.control == control(kMailsChangeButton) ||
             (event.control == list_ && event.key == runtime::keys::MouseLeft2)) {
    eip_.Ask(data::ChangeRecord);
  } else if (event.control == control(kMailsDeleteButton)) {
    eip_.Ask(data::DeleteRecord);
  } else {
    return MailsLevel::Benign;
  }
  return MailsLevel::Notify;
}

void ClientMailsEditor::Kill() {
  window_ = nullptr;
  list_ = 0;
}

data::Field* ClientMailsEditor::fieldOfColumn(int column) const { return column == 1 ? &CLIEMAIL.Email : nullptr; }

int ClientMailsEditor::selectedRow() const {
  if (window_ == nullptr || list_ == 0) return 0;
  const int count = static_cast<int>(mails_.shown().size());
  return count == 0 ? 0 : std::clamp(window_->control(list_).choice(), 1, count);
}

runtime::Byte ClientMailsEditor::beginEdit(runtime::Byte request) {
  // An insert starts from this blank buffer, without the address of the row edited before.
  CLIEMAIL.clear();
  if (request == data::InsertRecord) return MailsLevel::Benign;
  const int row = selectedRow();
  if (row == 0) return MailsLevel::Notify;
  CLIEMAIL.Email = mails_.shown()[static_cast<std::size_t>(row - 1)]->email;
  return MailsLevel::Benign;
}

// Trailing blanks of the field are cut before the address is kept. A change passes only the
// address, so the row's description stays as it was loaded.
runtime::Byte ClientMailsEditor::storeRow(runtime::Byte request) {
  const std::string address(runtime::clip(CLIEMAIL.Email.get()));
  if (request == data::InsertRecord)
    mails_.add(address);
  else
    mails_.change(static_cast<std::size_t>(selectedRow() - 1), address);
  return MailsLevel::Benign;
}

void ClientMailsEditor::endEdit(runtime::Byte request, bool stored) {
  // An added row goes after all the others, so its place is the new count; otherwise the selection
  // stays where it was.
  show(stored && request == data::InsertRecord ? static_cast<int>(mails_.shown().size()) : selectedRow());
}

runtime::Byte ClientMailsEditor::deleteRow() {
  const int row = selectedRow();
  if (row == 0) return MailsLevel::Notify;
  mails_.remove(static_cast<std::size_t>(row - 1));
  // The next row has moved up into this place and becomes the selected one.
  show(row);
  return MailsLevel::Benign;
}

bool ClientMailsEditor::moveSelection(int delta) {
  const int row = selectedRow();
  const int next = std::clamp(row + delta, 1, static_cast<int>(mails_.shown().size()));
  if (row == 0 || next == row) return false;
  window_->control(list_).setChoice(next);
  window_->display(list_);
  return true;
}

bool ClientMailsEditor::selectClicked(int row) {
  // A row outside 1 to the count is refused and the selection stays, rather than being moved to
  // the nearest row.
  const int count = static_cast<int>(mails_.shown().size());
  if (window_ == nullptr || list_ == 0 || row < 1 || row > count) return false;
  window_->control(list_).setChoice(row);
  window_->display(list_);
  return true;
}

}  // namespace kantova::clients
