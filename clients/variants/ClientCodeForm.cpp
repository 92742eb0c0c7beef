/*
 * Drives the window of a form that edits one record with one looked-up code. TakeAccepted sends
 * the entry to takeCode, opens the picker for the button and leaves other controls to the base
 * class. Both routes reach the picker through Run and the procedure registered in the constructor,
 * and copy the choice with takeChosenCode. TakeCompleted then checks, saves and sets the response.
 * Derived classes supply the field, the row search and the save.
 */
#include "clients/variants/ClientCodeForm.h"

#include "frame/window/FrameConnectionSettings.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/Field.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

namespace Level = classlib::Level;
using runtime::Byte;

frame::FrameDescription clientCodeFormDescription(const char* procedure, const runtime::WindowDescription& window,
                                                  const data::FileDecl& primary) {
  return {.procedure = procedure,
          .window = &window,
          .primary = &primary,
          .kind = frame::FrameKind::Form,
          .keyboardNavigation = 1,
          .listArrows = 1,
          .closeControl = runtime::controlNumberOf(window, "?CANCEL"),
          .okControl = runtime::controlNumberOf(window, "?OK")};
}

ClientCodeForm::ClientCodeForm(const frame::FrameDescription& description, Code code)
    : FrameWindowManager(description), code_(code) {
  HistoryKey = runtime::keys::parse("Ctrl+H");
  // The picker's name is held as a bare pointer, so its text must outlive the form. A nonzero
  // result from the dynamic call becomes a cancelled request, so a picker that could not run
  // counts as no choice.
  addProcedure(code_.lookup, [picker = code_.picker] {
    if (runtime::DynamicCall::call("KANTOVA", picker) != 0) data::GlobalResponse = data::RequestCancelled;
  });
}

// Gives 0 when the window has no control of that name, so the null pointer is not followed.
int ClientCodeForm::codeControl(const char* use) {
  const runtime::Control* found = window().find(use);
  return found == nullptr ? 0 : found->number();
}

void ClientCodeForm::addFieldHistory(data::Record& record, data::Record& copy,
                                     std::span<const std::pair<int, const data::Field*>> controls) {
  AddHistoryFile(record, copy);
  for (const auto& [control, field] : controls) AddHistoryField(control, field->index() + 1);
}

Byte ClientCodeForm::TakeAccepted() {
  const int accepted = event().control;
  // OK on a view is answered here, before the base class sees it, and reports a cancelled request
  // because nothing was written.
  if (Request == data::ViewRecord && accepted == codeControl("?OK") && !acceptAll()) {
    Update();
    SetResponse(data::RequestCancelled);
    return Level::Benign;
  }
  if (accepted == codeControl(code_.entry)) return takeCode();
  // During the accept-all pass the button falls through to the base class; otherwise checking the
  // form would open the picker.
  if (accepted == codeControl(code_.button) && !acceptAll()) {
    Update();
    primeCode();
    if (Run(code_.lookup, data::SelectRecord) == data::RequestCompleted) takeChosenCode();
    Reset(true);
    return Level::Benign;
  }
  return FrameWindowManager::TakeAccepted();
}

// A code without a row opens the picker; a cancelled choice leaves the focus
// on the entry and stops the accept there.
Byte ClientCodeForm::takeCode() {
  const int entry = codeControl(code_.entry);
  // Only an empty code that is not required skips the lookup. A required one goes on to codeFound
  // and, finding no row, opens the picker.
  if (!codeField().toValue().isTrue() && !window().control(entry).required()) {
    if (code_.emptyResets) Reset(true);
    return Level::Benign;
  }
  if (!codeFound()) {
    if (Run(code_.lookup, data::SelectRecord) != data::RequestCompleted) {
      window().select(entry);
      return Level::Notify;
    }
    takeChosenCode();
  }
  Reset(true);
  return Level::Benign;
}

Byte ClientCodeForm::TakeCompleted() {
  Update();
  if (Request == data::ViewRecord) {
    SetResponse(data::RequestCancelled);
    return Level::Benign;
  }
  // The controls' checks run before the member's own, so checkSave can count on them having
  // passed. Either one returns before the response is set.
  if (const Byte level = acceptAllPass(); level != Level::Benign) return level;
  if (const Byte level = checkSave(); level != Level::Benign) return level;
  // The lock timeout and isolation level go out just before the save, so that it runs under them,
  // and a form refused by its checks does not send them.
  frame::FrameConnectionSettings::sendLockTimeout();
  frame::FrameConnectionSettings::sendIsolationLevel();
  // A refusal returns before afterSave and before the completed response, so the caller is not
  // told of a save that did not happen.
  if (const std::string refusal = save(); !refusal.empty()) {
    runtime::sound("exclamation");
    runtime::message(refusal, "Error", runtime::MessageIcon::Exclamation);
    return Level::Notify;
  }
  afterSave();
  SetResponse(data::RequestCompleted);
  return Level::Benign;
}

}  // namespace kantova::clients
