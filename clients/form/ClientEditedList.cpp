#include "clients/form/ClientEditedList.h"

#include <utility>
#include <vector>

#include "clients/form/ClientFormWindow.h"
#include "dictionary/clients/ClientesRecord.h"
#include "platform/classlib/core/BrowseEIPManager.h"
#include "platform/classlib/core/WindowManager.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/ErrorCode.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Window.h"

namespace kantova::clients {

ClientEditedList::ClientEditedList(std::string_view savingWindow, std::string_view listUse,
                                   const data::FileDecl& child, std::vector<const data::FileDecl*> lookups,
                                   std::vector<runtime::QueueField> queueFields)
    : queue_(std::move(queueFields)),
      savingWindow_(savingWindow),
      listUse_(listUse),
      child_(child),
      lookups_(std::move(lookups)) {}

ClientEditedList::~ClientEditedList() { ClientEditedList::Kill(); }

// The control in the window of the form the list is bound to; before the
// window opens, the client form's numbering.
int ClientEditedList::control(std::string_view use) const {
  if (form_ == nullptr || !form_->isOpen()) return clientFormControl(use);
  const runtime::Control* found = form_->window().find(use);
  return found == nullptr ? 0 : found->number();
}

void ClientEditedList::Init(classlib::WindowManager& form) {
  form_ = &form;
  if (!filesOpen_) {
    // A lookup file that cannot be opened leaves its descriptions empty;
    // the child file's failure shows when the rows are read or written.
    opened_.push_back(&child_);
    for (const data::FileDecl* file : lookups_) opened_.push_back(file);
    std::erase_if(opened_, [](const data::FileDecl* file) {
      return data::RelationManager::of(*file).open() != data::ErrorCode::NoError;
    });
    filesOpen_ = true;
  }
  InvoiceClass::Init(control(listUse_), queue_, "Pos", child_, form);
  data::Record& row = child_.buffer();
  data::Field* client = row.field("Id_Cliente");
  AddChildParentField(*client, CLI.Id_Cliente);
  AddRange(*client, CLI.Id_Cliente, CLI.Id_Cliente);
  // A row is removed without a question; a list that asks first says so in
  // its set-up.
  eip().DeleteAction = classlib::BrowseEIPManager::Always;
  setUp();
}

void ClientEditedList::changeThrough(std::string_view use, int procedure) {
  changeControl_ = control(use);
  changeProcedure_ = procedure;
}

runtime::Byte ClientEditedList::TakeEvent(const runtime::Event& event) {
  if (changeProcedure_ != 0 && form_ != nullptr && event.code == runtime::EventCode::Accepted && event.control != 0 &&
      !eip().editing()) {
    const int list = control(listUse_);
    if (event.control == changeControl_ || (event.control == list && event.key == runtime::keys::MouseLeft2)) {
      changeSelected();
      return classlib::Level::Notify;
    }
  }
  return InvoiceClass::TakeEvent(event);
}

// The selected row goes into the child's buffer, the sub-form changes it
// there, and the row takes it back when the form was completed; a cancelled
// form leaves the row as it was.
void ClientEditedList::changeSelected() {
  const runtime::Control* list = form_->window().find(control(listUse_));
  const int row = list == nullptr ? 0 : list->choice();
  if (GetRecord(row) != classlib::Level::Benign) return;
  if (form_->Run(changeProcedure_, data::ChangeRecord) == data::RequestCompleted) ReplaceRecord(row);
  else UpdateWindow();
}

void ClientEditedList::bindButtons(bool insert, bool change, bool remove) {
  const std::string suffix = listUse_.substr(listUse_.find(':'));
  if (insert) InsertControl = control("?INSERTCHILDBUTTON" + suffix);
  if (change) ChangeControl = control("?CHANGECHILDBUTTON" + suffix);
  if (remove) DeleteControl = control("?DELETECHILDBUTTON" + suffix);
}

runtime::Byte ClientEditedList::load(runtime::Long client) {
  if (client == 0) {
    Clear();
    return classlib::Level::Benign;
  }
  // The range follows the client buffer; the rows asked for are read.
  const runtime::Long shown = CLI.Id_Cliente.get();
  CLI.Id_Cliente = client;
  const runtime::Byte level = Load();
  CLI.Id_Cliente = shown;
  return level;
}

runtime::Byte ClientEditedList::Save(runtime::Long client) {
  // Every row, a new client's included, is linked to the client as saved.
  const runtime::Long shown = CLI.Id_Cliente.get();
  CLI.Id_Cliente = client;
  runtime::Byte level = InvoiceClass::SaveInit();
  if (level == classlib::Level::Benign) level = InvoiceClass::Save();
  CLI.Id_Cliente = shown;
  return level;
}

void ClientEditedList::fetchOrClear(const data::FileDecl& file, data::Key& key) {
  data::FileManager& manager = data::FileManager::of(file);
  if (manager.tryFetch(key) != data::ErrorCode::NoError) manager.clearBuffer();
}

void ClientEditedList::Kill() {
  InvoiceClass::Kill();
  changeControl_ = 0;
  for (auto file = opened_.rbegin(); file != opened_.rend(); ++file)
    data::RelationManager::of(**file).close();
  opened_.clear();
  filesOpen_ = false;
}

}  // namespace kantova::clients
