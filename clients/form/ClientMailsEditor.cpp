#include "clients/form/ClientMailsEditor.h"

#include <optional>
#include <string>

#include "clients/form/ClientMailsList.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

const runtime::WindowDescription& clientEmailWindow() {
  using runtime::ControlKind;
  static const runtime::WindowDescription window{
      .resourceKey = "KANTOVA$KANTOVA013",
      .name = "P82$QUICKWINDOW",
      .caption = "Email",
      .procedure = "Clientes:Ficha:Email",
      .controls = {{.kind = ControlKind::Prompt, .text = "Email:"},
                   {.kind = ControlKind::Entry, .use = "?CLIEMAIL:EMAIL"},
                   {.kind = ControlKind::Button, .use = "?OK", .text = "Aceptar", .defaultButton = true},
                   {.kind = ControlKind::Button, .use = "?CANCEL", .text = "Cancelar"}}};
  return window;
}

namespace {

constexpr const char* kButtons[] = {"?INSERTCHILDBUTTON", "?CHANGECHILDBUTTON", "?DELETECHILDBUTTON"};

// The address typed in the small window; nothing when it was cancelled.
std::optional<std::string> askAddress(std::string address) {
  runtime::Window asked(clientEmailWindow());
  runtime::bindControl(asked, "?CLIEMAIL:EMAIL", runtime::bindText(address));
  asked.display();
  const int ok = asked.find("?OK")->number();
  const int cancel = asked.find("?CANCEL")->number();
  while (std::optional<runtime::Event> event = asked.accept()) {
    if (event->code != runtime::EventCode::Accepted) continue;
    if (event->control == cancel) break;
    if (event->control == ok) {
      asked.update();
      asked.close();
      return address;
    }
  }
  if (asked.isOpen()) asked.close();
  return std::nullopt;
}

}  // namespace

ClientMailsEditor::ClientMailsEditor(ClientMailsList& mails)
    : mails_(mails), queue_({{"Email", runtime::QueueFieldKind::Text, 101}}, "CLIEMAIL") {}

void ClientMailsEditor::bind(runtime::Window& window) {
  window_ = &window;
  runtime::bindRows(window, "?CHILDLIST", queue_);
  refresh();
}

void ClientMailsEditor::refresh() {
  queue_.free();
  for (const ClientMailsList::Row* row : mails_.shown()) {
    queue_.assign("Email", runtime::Value(row->email));
    queue_.add();
  }
  if (window_ != nullptr) window_->display();
}

void ClientMailsEditor::enable(bool on) {
  if (window_ == nullptr) return;
  for (const char* use : {"?CHILDLIST", kButtons[0], kButtons[1], kButtons[2]})
    if (runtime::Control* found = window_->find(use)) found->setDisabled(!on);
}

bool ClientMailsEditor::take(int control) {
  if (window_ == nullptr) return false;
  const auto is = [&](const char* use) {
    const runtime::Control* found = window_->find(use);
    return found != nullptr && found->number() == control;
  };
  const runtime::Control* list = window_->find("?CHILDLIST");
  const int selected = list != nullptr ? list->choice() - 1 : -1;
  if (is(kButtons[0])) {
    if (std::optional<std::string> address = askAddress({})) mails_.add(*address);
  } else if (is(kButtons[1])) {
    const auto rows = mails_.shown();
    if (selected < 0 || selected >= static_cast<int>(rows.size())) return true;
    if (std::optional<std::string> address = askAddress(rows[selected]->email)) mails_.change(selected, *address);
  } else if (is(kButtons[2])) {
    if (selected >= 0) mails_.remove(static_cast<std::size_t>(selected));
  } else {
    return false;
  }
  refresh();
  return true;
}

}  // namespace kantova::clients
