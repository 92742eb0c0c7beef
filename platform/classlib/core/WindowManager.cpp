#include "platform/classlib/core/WindowManager.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/classlib/core/InvoiceClass.h"
#include "platform/classlib/core/WindowComponent.h"
#include "platform/classlib/support/Level.h"
#include "platform/classlib/support/PopupClass.h"
#include "platform/classlib/support/ToolbarClass.h"
#include "platform/classlib/support/TranslatorClass.h"
#include "platform/classlib/support/WindowResizeClass.h"
#include "platform/data/dict/ErrorCode.h"
#include "platform/data/dict/Field.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/Record.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/TransactionManager.h"
#include "platform/data/lib/Transactions.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/ControlKind.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::classlib {

using runtime::Byte;
using runtime::ControlKind;
using runtime::Event;
using runtime::EventCode;

namespace {

// The texts of the record forms, shown by the class library for every form.
constexpr const char* kConfirmCancel = "Se realizaron cambios en el registro.|¿Desea salir sin guardarlos?";
constexpr const char* kConfirmTitle = "Confirmación";
constexpr const char* kInsertRefused = "No está permitido agregar registros en esta ventana.";
constexpr const char* kChangeRefused = "No está permitido modificar registros en esta ventana.";
constexpr const char* kDeleteRefused = "No está permitido borrar registros en esta ventana.";
constexpr const char* kConfirmDelete = "¿Esta seguro que desea borrar el registro seleccionado?";
constexpr const char* kConfirmDeleteTitle = "Confirmación de Borrado";
constexpr const char* kRequiredMissing = "Debe completar los datos obligatorios.";
constexpr const char* kRecordGone = "El registro ya no existe: otro usuario lo borró.";
// A window's own variable ("Loc:Descripcion", spelled so): never a field of
// a file, even where a file's prefix reads the same without regard to case
// (the towns' LOC), whose buffer it would otherwise show and write.
bool isWindowVariable(std::string_view label) { return label.starts_with("Loc:"); }

constexpr const char* kSaveFailed = "No se pudo guardar el registro.";
constexpr const char* kDeleteFailed = "No se pudo borrar el registro.";
constexpr const char* kTransactionFailed = "No se pudo iniciar la transacción.";
constexpr const char* kErrorTitle = "Error";

void showError(const std::string& text) {
  runtime::message(text, kErrorTitle, runtime::MessageIcon::Error);
}

bool ask(const char* text, const char* title) {
  return runtime::message(text, title, runtime::MessageIcon::Question, "&Si|&No", 1) == 1;
}

// Kinds that the accept-all pass visits: the controls through which the user
// gives a value.
bool takesValue(ControlKind kind) {
  switch (kind) {
    case ControlKind::Entry:
    case ControlKind::Spin:
    case ControlKind::Text:
    case ControlKind::Check:
    case ControlKind::Combo:
    case ControlKind::DropList:
    case ControlKind::DropCombo:
    case ControlKind::Option:
      return true;
    case ControlKind::SString:
    case ControlKind::String:
    case ControlKind::Image:
    case ControlKind::Region:
    case ControlKind::Line:
    case ControlKind::Box:
    case ControlKind::Ellipse:
    case ControlKind::Button:
    case ControlKind::Prompt:
    case ControlKind::Group:
    case ControlKind::List:
    case ControlKind::Custom:
    case ControlKind::MenuItem:
    case ControlKind::Radio:
    case ControlKind::Progress:
    case ControlKind::Sheet:
    case ControlKind::Tab:
    case ControlKind::Panel:
    case ControlKind::RichText:
      return false;
  }
  return false;
}

// Set while Run(number, select) starts a lookup's procedure, until its first
// list asks (takeLookupChoice).
thread_local bool lookupChoice = false;

// What a control shows, as its bound value when it has one.
std::string shownValue(const runtime::Control& control) {
  if (const runtime::Binding* binding = control.binding())
    return binding->get().toText();
  return control.contents();
}

// The values a re-check of one entry must leave as it found them: the row
// the form edits and every value the window's entries are bound to (a
// window variable as much as a field).
class Recheck {
public:
  Recheck(runtime::Window& window, const data::FileDecl* file) {
    if (file)
      for (data::Field* field : file->buffer().fields())
        fields_.emplace_back(field, field->toValue());
    for (runtime::Control* control : window.controls())
      if (takesValue(control->kind()) && control->binding())
        shown_.emplace_back(control->binding(), control->binding()->get());
  }

  // Puts back what the entry's reactions wrote elsewhere.
  void restore() const {
    for (const auto& [field, value] : fields_)
      if (field->toValue().toText() != value.toText())
        field->setValue(value);
    for (const auto& [binding, value] : shown_)
      if (binding->get().toText() != value.toText())
        binding->set(value);
  }

private:
  std::vector<std::pair<data::Field*, runtime::Value>> fields_;
  std::vector<std::pair<runtime::Binding*, runtime::Value>> shown_;
};

// Adapters that let the support classes ride along with the window.
class ToolbarItem : public WindowComponent {
public:
  explicit ToolbarItem(ToolbarClass& toolbar) : toolbar_(toolbar) {}
  Byte TakeEvent(const Event& event) override {
    return toolbar_.TakeEvent(event) ? Level::Notify : Level::Benign;
  }
  void Kill() override { toolbar_.Kill(); }

private:
  ToolbarClass& toolbar_;
};

class TranslatorItem : public WindowComponent {
public:
  explicit TranslatorItem(TranslatorClass& translator) : translator_(translator) {}
  void windowOpened(runtime::Window& window) override { translator_.TranslateWindow(window); }

private:
  TranslatorClass& translator_;
};

class ResizerItem : public WindowComponent {
public:
  explicit ResizerItem(WindowResizeClass& resizer) : resizer_(resizer) {}
  void Kill() override { resizer_.Kill(); }

private:
  WindowResizeClass& resizer_;
};

class PopupItem : public WindowComponent {
public:
  explicit PopupItem(PopupClass& popup) : popup_(popup) {}
  void Kill() override { popup_.Kill(); }

private:
  PopupClass& popup_;
};

}  // namespace

struct WindowManager::Impl {
  const runtime::WindowDescription* description = nullptr;
  std::unique_ptr<runtime::Window> window;
  Event current;
  bool dead = true;
  bool acceptAll = false;
  bool asking = false;
  std::vector<WindowComponent*> components;
  std::vector<std::unique_ptr<WindowComponent>> adapters;
  std::vector<std::pair<int, Byte>> closeButtons;
  std::map<int, std::function<void()>> procedures;
  std::map<int, std::function<Byte()>> lookupEntries;
  const data::FileDecl* updateFile = nullptr;
  data::Record* historyRecord = nullptr;
  data::Record* historyCopy = nullptr;
  std::vector<std::pair<int, int>> historyFields;
  std::vector<InvoiceClass*> childLists;
  std::vector<runtime::Value> primed;

  void add(WindowComponent& component) {
    components.push_back(&component);
    if (window)
      component.windowOpened(*window);
  }
};

WindowManager::WindowManager(const runtime::WindowDescription& description)
    : impl_(std::make_unique<Impl>()) {
  impl_->description = &description;
}

WindowManager::~WindowManager() = default;

void WindowManager::closeWindow() { impl_->window.reset(); }

runtime::Window& WindowManager::window() const {
  if (!impl_->window)
    throw std::logic_error("La ventana \"" + impl_->description->caption + "\" no está abierta");
  return *impl_->window;
}

bool WindowManager::isOpen() const { return impl_->window && impl_->window->isOpen(); }

const Event& WindowManager::event() const { return impl_->current; }

void WindowManager::Open() {
  if (impl_->window)
    return;
  impl_->window = std::make_unique<runtime::Window>(*impl_->description);
  runtime::Window& window = *impl_->window;
  // Controls that show a field of a declared file read and write the
  // thread's record buffer, as every window of the system expects; other
  // names (Loc: variables) are the procedure's to bind.
  for (runtime::Control* control : window.controls()) {
    if (control->binding() || control->field().empty() || isWindowVariable(control->field()))
      continue;
    data::Field* field = data::FileRegistry::findField(control->field());
    if (!field)
      continue;
    control->setBinding(runtime::bindFunctions([field] { return field->toValue(); },
                                               [field](const runtime::Value& v) { field->setValue(v); },
                                               [field](const runtime::Value& v) { return field->holds(v); }));
    // An entry the window gives no picture of its own shows and reads its
    // field as the field is declared, so a date is typed as a date and a
    // number refuses letters.
    if (!control->picture() && runtime::typedThroughPicture(control->kind()))
      control->adoptFieldPicture(field->picture());
  }
  window.display();
  for (WindowComponent* component : impl_->components)
    component->windowOpened(window);
}

Byte WindowManager::Init() {
  Request = data::GlobalRequest;
  OriginalRequest = Request;
  data::GlobalRequest = 0;
  data::GlobalResponse = 0;
  Response = 0;
  impl_->dead = false;
  impl_->asking = false;
  return Level::Benign;
}

Byte WindowManager::Kill() {
  if (impl_->dead)
    return Level::Notify;
  impl_->dead = true;
  for (auto it = impl_->components.rbegin(); it != impl_->components.rend(); ++it)
    (*it)->Kill();
  // The window itself stays until Run ends, so that an override of Kill
  // can still read its controls (the list format it stores) after this.
  if (impl_->window && impl_->window->isOpen())
    impl_->window->breakLoop();
  return Level::Benign;
}

Byte WindowManager::Run() {
  if (Init() != Level::Benign) {
    impl_->window.reset();
    Response = data::RequestCancelled;
    return Response;
  }
  Open();
  try {
    Ask();
  } catch (...) {
    // The procedure failed: its components are killed and its window closes
    // as on a normal end, and the failure goes on to the thread's boundary.
    // A second failure while closing must not hide the first.
    try {
      Kill();
    } catch (...) {
    }
    impl_->window.reset();
    throw;
  }
  Kill();
  impl_->window.reset();
  if (Response == 0)
    Response = data::RequestCancelled;
  return Response;
}

Byte WindowManager::Run(int number, Byte request) {
  auto found = impl_->procedures.find(number);
  if (found == impl_->procedures.end() || Request == data::ViewRecord)
    return data::RequestCancelled;
  data::GlobalRequest = request;
  lookupChoice = request == data::SelectRecord;
  found->second();
  lookupChoice = false;
  return data::GlobalResponse;
}

bool WindowManager::takeLookupChoice() { return std::exchange(lookupChoice, false); }

bool WindowManager::asking() const { return impl_->asking; }

void WindowManager::Ask() {
  runtime::Window& w = window();
  impl_->asking = true;
  if (impl_->updateFile && Request == data::ViewRecord)
    for (runtime::Control* control : w.controls())
      if (takesValue(control->kind()) || control->kind() == ControlKind::Radio)
        control->setReadOnly(true);
  SetAlerts();
  Reset(true);
  while (auto event = w.accept()) {
    impl_->current = *event;
    Byte level = Level::Benign;
    // An arithmetic fault stops this event's handling only: the window goes
    // on as between two events, with what the person typed.
    if (!runtime::Threads::handleEvent([&] { level = TakeEvent(); })) {
      impl_->acceptAll = false;
      impl_->current = *event;
    }
    if (level == Level::Fatal) break;
  }
}

void WindowManager::Reset(bool force) {
  if (force)
    ForcedReset = 1;
  if (impl_->acceptAll || !impl_->window)
    return;
  bool forced = ForcedReset != 0;
  ForcedReset = 0;
  for (WindowComponent* component : impl_->components)
    component->Reset(forced);
  impl_->window->display();
}

void WindowManager::Update() {
  if (!impl_->window)
    return;
  impl_->window->update();
  for (WindowComponent* component : impl_->components)
    component->Update();
}

Byte WindowManager::TakeEvent() {
  const Event& event = impl_->current;
  if (!impl_->acceptAll) {
    for (WindowComponent* component : impl_->components)
      if (Byte level = component->TakeEvent(event); level != Level::Benign)
        return level;
  }
  if (event.code == EventCode::Selected)
    return TakeSelected();
  if (!event.isFieldEvent())
    return TakeWindowEvent();
  if (event.code == EventCode::AlertKey && takeHistoryKey(event))
    return Level::Notify;
  // Event codes are an open set (threads post numbered events), so they are
  // told apart by comparison rather than by a switch.
  if (event.code == EventCode::Accepted) {
    if (auto lookup = impl_->lookupEntries.find(event.control);
        lookup != impl_->lookupEntries.end())
      if (Byte level = lookup->second(); level != Level::Benign) return level;
    return TakeAccepted();
  }
  if (event.code == EventCode::NewSelection)
    return TakeNewSelection();
  return TakeFieldEvent();
}

Byte WindowManager::TakeWindowEvent() {
  if (impl_->current.code == EventCode::CloseWindow && TakeCloseEvent() != Level::Benign)
    window().cancelClose();
  return Level::Benign;
}

Byte WindowManager::TakeFieldEvent() { return Level::Benign; }

Byte WindowManager::TakeAccepted() {
  int control = impl_->current.control;
  if (control != 0 && control == OkControl && !impl_->acceptAll) {
    TakeCompleted();
    return Level::Benign;
  }
  for (const auto& [button, response] : impl_->closeButtons) {
    if (button != control)
      continue;
    Response = response;
    window().close();
    return Level::Benign;
  }
  return Level::Benign;
}

Byte WindowManager::TakeSelected() { return Level::Benign; }
Byte WindowManager::TakeNewSelection() { return Level::Benign; }

Byte WindowManager::TakeCloseEvent() {
  if (Response == data::RequestCompleted)
    return Level::Benign;
  bool editing = impl_->updateFile && (Request == data::InsertRecord || Request == data::ChangeRecord);
  // Leaving the program, a form asks before it loses what was typed even
  // where its close box discards it quietly.
  const bool ending = impl_->current.code == EventCode::CloseWindow &&
                      impl_->current.parameter == runtime::kProgramEnding;
  if (editing && (CancelAction == CancelConfirm || ending) && (Update(), changed()) &&
      !ask(kConfirmCancel, kConfirmTitle)) {
    Response = 0;
    return Level::Notify;
  }
  Response = data::RequestCancelled;
  return Level::Benign;
}

Byte WindowManager::TakeCompleted() {
  if (!impl_->updateFile) {
    SetResponse(data::RequestCompleted);
    return Level::Benign;
  }
  Update();
  switch (Request) {
    case data::ViewRecord:
      window().close();
      return Level::Benign;
    case data::InsertRecord:
      if (InsertAction == ActionNone) {
        showError(kInsertRefused);
        return Level::Notify;
      }
      break;
    case data::ChangeRecord:
      if (ChangeAction == ActionNone) {
        showError(kChangeRefused);
        return Level::Notify;
      }
      break;
    case data::DeleteRecord:
      if (DeleteAction == ActionNone) {
        showError(kDeleteRefused);
        return Level::Notify;
      }
      if (DeleteAction == ActionConfirm && !ask(kConfirmDelete, kConfirmDeleteTitle))
        return Level::Notify;
      break;
    default:
      break;
  }
  if (Request != data::DeleteRecord) {
    if (Byte level = acceptAllPass(); level != Level::Benign)
      return level;
  }
  if (Byte level = saveRecord(); level != Level::Benign)
    return level;
  if (impl_->historyCopy && impl_->historyRecord && Request != data::DeleteRecord)
    impl_->historyCopy->assign(*impl_->historyRecord);
  SetResponse(data::RequestCompleted);
  return Level::Benign;
}

Byte WindowManager::acceptAllPass() {
  runtime::Window& w = window();
  Event saved = impl_->current;
  impl_->acceptAll = true;
  for (runtime::Control* control : w.controls()) {
    // Entries on a tab not in front are accepted too; the ones the window
    // hides or disables are not.
    if (!takesValue(control->kind()) || control->readOnly() || !w.present(control->number()) ||
        !w.enabled(control->number()))
      continue;
    impl_->current = Event{EventCode::Accepted, control->number()};
    // The pass checks an entry; it does not act on it. What an entry does
    // when a person accepts it (copy its row's values into other fields,
    // clear or default them) is undone here unless the check itself changed
    // the entry: a code respelt or chosen again in its picker is the
    // person's new value, and its reactions stand.
    const Recheck before(w, impl_->updateFile);
    const std::string value = shownValue(*control);
    if (TakeEvent() == Level::Benign) {
      if (shownValue(*control) == value)
        before.restore();
      continue;
    }
    impl_->acceptAll = false;
    impl_->current = saved;
    w.select(control->number());
    return Level::Notify;
  }
  impl_->acceptAll = false;
  impl_->current = saved;
  w.display();
  if (int missing = w.incomplete()) {
    showError(kRequiredMissing);
    w.select(missing);
    return Level::Notify;
  }
  return Level::Benign;
}

Byte WindowManager::saveRecord() {
  data::FileManager& file = data::FileManager::of(*impl_->updateFile);
  data::ErrorCode code = data::ErrorCode::NoError;
  for (int attempt = 1;; ++attempt) {
    if (data::TRANS_ABRIR() != 0) {
      showError(data::traceEngineFailure(kTransactionFailed, data::GLO.TRANSERROR.get()));
      return Level::Notify;
    }
    // Only a transaction this save began can be begun again: a caller's
    // holds work of its own that a rollback would lose.
    const bool ownTransaction = data::transactionDepth() == 1;
    switch (Request) {
      case data::InsertRecord: code = file.tryInsert(); break;
      case data::DeleteRecord:
        // The form's child lists go first: the record cannot be deleted while
        // rows still refer to it.
        if (saveRelated() != Level::Benign) {
          if (data::transactionDepth() > 0)
            data::STRAN::TransactionManager().Rollback();
          return Level::Notify;
        }
        // A failed deletion is reported below, once, in the form's own words:
        // the file manager's quiet delete tells nothing itself.
        code = file.tryFetch(*file.buffer().primaryKey());
        if (code == data::ErrorCode::NoError)
          code = file.tryDelete();
        break;
      default: code = file.tryUpdate(); break;
    }
    // Another save met this one and went first, or the engine broke a
    // deadlock by failing this one: the whole save is undone and begun again
    // in a new transaction, a bounded number of times. The row as read is
    // checked again, so a row the other save changed is still refused.
    if (code == data::ErrorCode::NoError || !ownTransaction || !file.conflicted() ||
        attempt == data::FileManager::kSaveAttempts)
      break;
    data::STRAN::TransactionManager().Rollback();
  }
  if (code != data::ErrorCode::NoError) {
    const std::string text = data::traceFileFailure(Request == data::DeleteRecord ? kDeleteFailed : kSaveFailed, file);
    data::STRAN::TransactionManager().Rollback();
    showError(text);
    return Level::Notify;
  }
  if (Request != data::DeleteRecord && saveRelated() != Level::Benign) {
    // The child list said what failed; the record and every list written so
    // far go back with the transaction.
    if (data::transactionDepth() > 0)
      data::STRAN::TransactionManager().Rollback();
    return Level::Notify;
  }
  if (data::TRANS_CERRAR() != 0) {
    showError(data::traceEngineFailure(kSaveFailed, data::GLO.TRANSERROR.get()));
    return Level::Notify;
  }
  return Level::Benign;
}

Byte WindowManager::saveRelated() {
  for (InvoiceClass* list : impl_->childLists)
    if (Byte level = list->SaveInit(); level != Level::Benign)
      return level;
  for (InvoiceClass* list : impl_->childLists)
    if (Byte level = list->Save(); level != Level::Benign)
      return level;
  return Level::Benign;
}

void WindowManager::SetAlerts() {
  if (!impl_->window)
    return;
  for (const auto& [control, field] : impl_->historyFields)
    if (runtime::Control* found = impl_->window->find(control))
      found->alert(HistoryKey);
  for (WindowComponent* component : impl_->components)
    component->SetAlerts();
}

bool WindowManager::takeHistoryKey(const Event& event) {
  if (event.key != HistoryKey || !impl_->historyRecord || !impl_->historyCopy)
    return false;
  for (const auto& [control, field] : impl_->historyFields) {
    if (control != event.control)
      continue;
    const auto& fields = impl_->historyRecord->fields();
    if (field < 1 || field > static_cast<int>(fields.size()))
      return false;
    fields[field - 1]->assign(*impl_->historyCopy->fields()[field - 1]);
    window().display(control);
    return true;
  }
  return false;
}

Byte WindowManager::PrimeUpdate() {
  if (!impl_->updateFile)
    return Level::Benign;
  data::FileManager& file = data::FileManager::of(*impl_->updateFile);
  data::Record& record = file.buffer();
  switch (Request) {
    case data::InsertRecord:
      file.clearBuffer();
      PrimeFields();
      break;
    case data::ChangeRecord:
    case data::DeleteRecord:
      // The caller left the row in the buffer; reading it again by its key
      // gives the form the row as it is now and tells the file manager which
      // row a changed key must move.
      if (file.tryFetch(*record.primaryKey()) != data::ErrorCode::NoError) {
        showError(kRecordGone);
        return Level::Fatal;
      }
      break;
    default:
      break;
  }
  impl_->primed.clear();
  for (const data::Field* field : record.fields())
    impl_->primed.push_back(field->toValue());
  return Level::Benign;
}

bool WindowManager::changed() const {
  if (!impl_->updateFile)
    return false;
  for (const InvoiceClass* list : impl_->childLists)
    if (list->changed())
      return true;
  const auto& fields = impl_->updateFile->buffer().fields();
  if (fields.size() != impl_->primed.size())
    return true;
  // What an entry adds or trims while it shows a text (a trailing blank a
  // stored code or address came with) is no change of the person's.
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (runtime::clip(fields[i]->toValue().toText()) != runtime::clip(impl_->primed[i].toText()))
      return true;
  return false;
}

void WindowManager::keepAsPrimed(const data::Field& field) {
  if (!impl_->updateFile || &field.record() != &impl_->updateFile->buffer())
    return;
  const auto index = static_cast<std::size_t>(field.index());
  if (index < impl_->primed.size())
    impl_->primed[index] = field.toValue();
}

void WindowManager::SetResponse(Byte response) {
  Response = response;
  if (impl_->window)
    impl_->window->close();
}

void WindowManager::PostCompleted() { TakeCompleted(); }

void WindowManager::AddItem(WindowComponent& component) { impl_->add(component); }

void WindowManager::AddItem(ToolbarClass& toolbar) {
  impl_->adapters.push_back(std::make_unique<ToolbarItem>(toolbar));
  impl_->add(*impl_->adapters.back());
}

void WindowManager::AddItem(TranslatorClass& translator) {
  impl_->adapters.push_back(std::make_unique<TranslatorItem>(translator));
  impl_->add(*impl_->adapters.back());
}

void WindowManager::AddItem(WindowResizeClass& resizer) {
  impl_->adapters.push_back(std::make_unique<ResizerItem>(resizer));
  impl_->add(*impl_->adapters.back());
}

void WindowManager::AddItem(PopupClass& popup) {
  impl_->adapters.push_back(std::make_unique<PopupItem>(popup));
  impl_->add(*impl_->adapters.back());
}

void WindowManager::AddItem(int control, Byte response) { impl_->closeButtons.emplace_back(control, response); }

void WindowManager::AddUpdateFile(const data::FileDecl& file) { impl_->updateFile = &file; }
const data::FileDecl* WindowManager::updateFile() const { return impl_->updateFile; }

void WindowManager::AddHistoryFile(data::Record& record, data::Record& history) {
  impl_->historyRecord = &record;
  impl_->historyCopy = &history;
}

void WindowManager::AddHistoryField(int control, int field) { impl_->historyFields.emplace_back(control, field); }

void WindowManager::addChildList(InvoiceClass& list) { impl_->childLists.push_back(&list); }

void WindowManager::addProcedure(int number, std::function<void()> procedure) {
  impl_->procedures[number] = std::move(procedure);
}

void WindowManager::addLookupEntry(int control, std::function<Byte()> check) {
  impl_->lookupEntries[control] = std::move(check);
}

bool WindowManager::acceptAll() const { return impl_->acceptAll; }

}  // namespace kantova::classlib
