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
#include "platform/runtime/window/Control.h"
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
  for (auto file = opened_.rbegin(); file != opened_.rend(); ++file)
    data::RelationManager::of(**file).close();
  opened_.clear();
  filesOpen_ = false;
}

}  // namespace kantova::clients
