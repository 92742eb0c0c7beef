/*
 * Runs the window in which a user ticks criteria and marks or unmarks the clients or contracts
 * that meet them. Saved values are loaded into a SelectorValues before the window opens, its
 * controls are bound to them, and they are stored again when it closes. Accepted events are
 * matched against tables of rows, lookups, ranges and calendars, so most controls have no code of
 * their own. Handlers call update() to bring the screen into the values before reading them, and
 * display() to show what they changed. Presets are further sets of the same values, stored under
 * their own numbers.
 */
#include "clients/selection/ClientSelectorWindow.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "clients/selection/Clientes_Marcar_Text.h"
#include "clients/selection/SelectionCriteria.h"
#include "clients/selection/SelectorMarking.h"
#include "clients/selection/SelectorPresets.h"
#include "clients/selection/SelectorRows.h"
#include "clients/selection/SelectorSettings.h"
#include "clients/selection/SelectorValues.h"
#include "frame/helpers/Calendar.h"
#include "frame/helpers/DateRange.h"
#include "frame/services/DbgLog.h"
#include "frame/services/UserPreset.h"
#include "frame/services/XParamClass.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/Field.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/Record.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/MemoryTags.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/data/lib/StatementRunner.h"
#include "platform/data/lib/Transactions.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

namespace {

using runtime::ControlDescription;
using runtime::ControlKind;

constexpr std::string_view kPresetList = "?LOC:QVP:PRESET_";
constexpr std::string_view kCaption = "Seleccionador de Clientes y Contratos";

// The window variable a control shows: its use without the question mark
// and without the ":2" of a second display of the same value.
std::string variableOf(std::string_view use) {
  // For example "?Loc:Id_Promotor:2" becomes "LOC:ID_PROMOTOR", so both displays of a value share
  // one variable.
  std::string name(use.starts_with('?') ? use.substr(1) : use);
  if (name.ends_with(":2"))
    name.resize(name.size() - 2);
  return runtime::upper(name);
}

// Tells which controls Init binds in its general loop. The count and the preset list answer false
// here and are bound by name after that loop.
bool bound(const runtime::Control& control) {
  switch (control.kind()) {
    case ControlKind::Entry:
    case ControlKind::Check:
    case ControlKind::Option:
      return true;
    case ControlKind::String:
      // Descriptions and the count show values; captions do not.
      return !control.use().empty() && control.use().find("DESCRIPCION") != std::string::npos;
    default:
      return false;
  }
}

// Keeps references to the member and the values, not copies, so both must outlive the window;
// runClientSelector sees to that.
class SelectorWindow : public frame::FrameWindowManager {
 public:
  SelectorWindow(const SelectorMember& member, const frame::FrameDescription& description, SelectorValues& values)
      : FrameWindowManager(description), member_(member), values_(values), presets_(member.procedure) {}

  Byte Init() override;
  Byte Kill() override;
  Byte TakeAccepted() override;
  Byte TakeSelected() override;

 private:
  std::shared_ptr<runtime::Binding> bindingOf(std::string_view use);
  // True when the current event belongs to the control with this use. A control that this member's
  // window lacks simply never matches, so handlers can ask about it without a test first.
  bool is(std::string_view use) {
    const runtime::Control* control = window().find(use);
    return control && control->number() == event().control;
  }
  void setEnabled(const std::vector<std::string_view>& uses, bool on);
  void applyRule(const SelectorRow& row);
  void applyRules();
  void mark(bool marking);
  void showFailure(std::string_view text);
  SelectionContext context() const;
  // Lookups.
  bool fetch(const SelectorLookup& lookup);
  bool pick(const SelectorLookup& lookup);
  void validate(const SelectorLookup& lookup);
  void lookupButton(const SelectorLookup& lookup);
  void askRange(const SelectorRange& range);
  void askDate(const SelectorCalendar& calendar);
  // Presets.
  void loadPreset();
  void addPreset();
  void overwritePreset();
  void deletePreset();
  int chosenPreset() { return window().control(kPresetList).choice(); }

  const SelectorMember& member_;
  SelectorValues& values_;
  SelectorPresets presets_;
  // Text bound to the preset list; it has to be cleared along with the list's choice when the
  // chosen preset is deleted.
  std::string presetName_;
  runtime::Long currentPreset_ = 0;
  // Set at the very end of Init and cleared by Kill, so the values are stored once per opened
  // window and not at all after a failed Init.
  bool opened_ = false;
  // The entry a cancelled picker gave back to the person: the focus it gets
  // then is no arrival, and asks nothing again.
  int handedBack_ = 0;
};

// Binds the controls, resets what must not survive from the saved settings, and only then
// displays. A level other than Benign from the frame is passed on at once, with opened_ still
// false.
runtime::Byte SelectorWindow::Init() {
  const Byte level = FrameWindowManager::Init();
  if (level != classlib::Level::Benign)
    return level;
  for (runtime::Control* control : window().controls())
    if (bound(*control))
      runtime::bindControl(window(), control->use(), bindingOf(control->use()));
  runtime::bindControl(window(), "?LOC:CANT", runtime::bindValue(values_.at("LOC:CANT")));
  runtime::bindControl(window(), kPresetList, runtime::bindText(presetName_));
  // The count is always of the marked clients, whatever table the settings
  // restored.
  values_.set("LOC:CANT", static_cast<long long>(SelectorMarking::count(false, member_.tagFile)));
  // A description belongs to a row that was looked up, and no lookup has happened yet. Both places
  // are emptied because bindingOf reads the table's field when the file is registered and the
  // window variable otherwise.
  for (std::string_view emptied : {"CONTG:DESCRIPCION", "CONTSG:DESCRIPCION", "CVT:DESCRIPCION", "FORT:DESCRIPCION"}) {
    values_.set(emptied, runtime::Value());
    if (data::Field* field = data::FileRegistry::findField(emptied))
      field->clear();
  }
  // The loaded ticks decide which criteria can be edited, so the rules have to run after the
  // values are in place and before the first display.
  applyRules();
  // The preset list is styled as the frame styles the lists of pickers.
  runtime::Control& list = window().control(kPresetList);
  // A missing or zero setting gives this list rows of height 10, while the global keeps the 0 as
  // it was read.
  const runtime::Long height = frame::XPARAM.Get("Browse_Alto_Fila").toLong();
  data::GLO.BROWSEALTOFILA = height;
  list.setRowHeight(height != 0 ? height : 10);
  runtime::bindRows(window(), kPresetList, presets_.queue());
  presets_.fill();
  // Closing a selector opened to choose is a cancel, as in every picker.
  AddItem(window().control("?CLOSE").number(),
          Request == data::SelectRecord ? data::RequestCancelled : data::RequestCompleted);
  window().display();
  opened_ = true;
  return level;
}

// A description shows the row that the last lookup or picker left in its
// table's record buffer; every other control shows a window variable.
std::shared_ptr<runtime::Binding> SelectorWindow::bindingOf(std::string_view use) {
  // Descriptions keep a pointer to the field itself, so a later fetch or picker shows through at
  // the next display without being bound again. If no registered file has the field, the window
  // variable serves instead.
  const std::string name = variableOf(use);
  if (name.ends_with(":DESCRIPCION"))
    if (data::Field* field = data::FileRegistry::findField(name))
      return runtime::bindFunctions([field] { return field->toValue(); },
                                    [field](const runtime::Value& shown) { field->setValue(shown); });
  return runtime::bindValue(values_.at(name));
}

// Takes the last edits from the screen while the window is still open, then stores them. A refused
// store is reported but does not stop the window from closing.
runtime::Byte SelectorWindow::Kill() {
  // Only a window that opened has values to keep.
  if (opened_) {
    if (window().isOpen())
      window().update();
    // Number 0 is the user's working set, the one runClientSelector loads; presets are stored
    // under other numbers, since addPreset takes 0 to mean that none was made.
    const std::string refused = SelectorSettings::store(member_.procedure, 0, values_);
    if (!refused.empty())
      showFailure(refused);
    opened_ = false;
  }
  return FrameWindowManager::Kill();
}

// Uses without a control in this window are skipped, which lets both selectors share the same
// lists.
void SelectorWindow::setEnabled(const std::vector<std::string_view>& uses, bool on) {
  for (std::string_view use : uses)
    if (runtime::Control* control = window().find(use))
      control->setDisabled(!on);
}

// Makes the controls of one criterion follow its box. It only reads the box and changes enabled
// states, so it can be repeated freely, after a click as well as after a preset is loaded.
void SelectorWindow::applyRule(const SelectorRow& row) {
  if (member_.tagFile && row.memoryOnly)
    return;
  const bool on = values_.box(variableOf(row.box));
  // With the box ticked, the listed contract controls are disabled. Without it they are enabled
  // again, together with a second list that ticking leaves alone.
  if (row.box == kNoContractsBox) {
    // The reverse rule: the contract criteria keep their ticks, only their
    // controls follow.
    setEnabled(noContractsDisables(), !on);
    if (!on)
      setEnabled(noContractsAlsoEnables(), true);
    return;
  }
  setEnabled(row.enables, on);
  if (member_.tagFile && !row.tagFilePrompt.empty())
    setEnabled({row.tagFilePrompt}, on);
  if (member_.tagFile && row.box == "?LOC:FILTRARMOTIVO")
    setEnabled({"?CALLLOOKUP:MOTIVO"}, on);
  // Runs last, so a control named both here and in the enabled list ends up disabled.
  setEnabled(row.alwaysDisables, false);
}

// In table order, so a later rule may enable again what the no-contracts
// rule disabled.
void SelectorWindow::applyRules() {
  for (const SelectorRow& row : selectorRows())
    applyRule(row);
}

// Gathers what the criteria need besides the window's values. It is read afresh for each marking,
// so a change of unit or parameter while the window is open takes effect at the next run.
SelectionContext SelectorWindow::context() const {
  SelectionContext context{.tagFile = member_.tagFile,
                           .userId = data::Security.userId(),
                           .sellerFilter = frame::XPARAM.Get("Vend_Filtrar_Cli").toLong(),
                           .unit = std::string(runtime::clip(data::GLO.Id_Unid_Negocio.get()))};
  // Passed as a function so that the query runs only if the builder asks for it. No value means
  // the statement failed or gave no row, which is kept apart from a count of 0.
  context.countSellers = [](runtime::Long user) -> std::optional<long long> {
    const data::StatementAnswer answer =
        data::StatementRunner::run(SelectionCriteria::kSellerCount, true, {db::SqlValue::integer(user)});
    if (!answer.ok || answer.rows.empty() || answer.rows[0].empty())
      return std::nullopt;
    return runtime::Value(answer.rows[0][0]).toInt64();
  };
  return context;
}

void SelectorWindow::showFailure(std::string_view text) {
  runtime::sound("exclamation");
  runtime::message(text, "Error", runtime::MessageIcon::Exclamation);
}

// Marks or unmarks according to the ticked criteria. The condition is built once; without the
// product criterion it is sent as it stands, and with it one statement is sent for each marked
// product. The count is read again and the result announced only if no statement was refused.
void SelectorWindow::mark(bool marking) {
  window().update();
  const SelectionCondition condition = SelectionCriteria::build(values_, context());
  for (const std::string& line : condition.trace)
    frame::Dbg_Log(line);
  const bool byProduct = values_.box("LOC:FILTRARPROD");
  // Nothing is sent without a criterion: a statement ending in "where"
  // would be refused, and the run would seem to find nobody; one left with
  // the unit or the sellers alone would mark (or unmark) everyone of them,
  // whom nobody chose.
  if (!SelectionCriteria::anyTicked(values_, member_.tagFile) || (!condition.hasCriterion && !byProduct)) {
    // The product criterion passes this check although the shared condition may be empty, because
    // its own part is added per product further down.
    showFailure("Debe tildar por que campo quiere marcar.");
    window().display();
    return;
  }
  const bool contracts = values_.text("LOC:TIPO") == "O";
  runtime::setBusyCursor(true);
  // Holds the text of the first refusal; empty means that everything so far went through.
  std::string refused;
  if (!byProduct) {
    refused = SelectorMarking::run(marking, contracts, member_.tagFile, condition);
  } else {
    // The trailing blanks go, so that the product's part can be joined on and an empty condition
    // is recognised as empty.
    const std::string base(runtime::clip(condition.text));
    // Walks the marked products until a blank one ends the list. A refusal ends the walk too, so
    // the products after it are not tried.
    for (std::string product = data::FSTTAG_POSM(SelectorMarking::kProducts);
         refused.empty() && !runtime::clip(product).empty(); product = data::NXTTAG_POSM(SelectorMarking::kProducts)) {
      const SelectionCondition own = SelectionCriteria::productNotBilled(product, values_.date("LOC:MES"));
      // Starts from a fresh copy for each product, otherwise the parts of earlier products would
      // pile up in the text and its parameters.
      SelectionCondition one = condition;
      // With a base of "A" and a product part of "B" the text ends as "A", AND, "B"; with an empty
      // base it is just "B", since a leading AND would not be valid.
      one.text = base + " " + std::string(runtime::clip((base.empty() ? "" : " AND ") + own.text));
      // The product's parameters go last because its placeholders stand last in the text.
      one.params.insert(one.params.end(), own.params.begin(), own.params.end());
      frame::Dbg_Log(one.text);
      refused = SelectorMarking::run(marking, contracts, member_.tagFile, one);
    }
  }
  // Restored before either message below, so the user does not face a dialog under the busy
  // cursor.
  runtime::setBusyCursor(false);
  if (!refused.empty()) {
    // A refused statement marks nothing: the count stays as it was.
    showFailure(refused);
    window().display();
    return;
  }
  // Counts the table that was just marked, contracts included, unlike the count shown on opening.
  const runtime::Long count = SelectorMarking::count(contracts, member_.tagFile);
  values_.set("LOC:CANT", static_cast<long long>(count));
  window().display();
  runtime::sound("asterisk");
  if (marking)
    runtime::message("Cantidad total de registros marcados: " + std::to_string(count) + " .",
                     "Resultado de la Marcación", runtime::MessageIcon::Information, "~Aceptar.ico", "&Aceptar");
  else
    runtime::message("Total de registros que permaneces marcados:  " + std::to_string(count) + " .",
                     "Resultado de la Desmarcación", runtime::MessageIcon::Information, "~Aceptar.ico", "&Aceptar");
  window().display();
}

// Puts the entry's code into the table's key, cut to the key's width, and
// reads the row; false when the table or the row is missing.
bool SelectorWindow::fetch(const SelectorLookup& lookup) {
  // Only the first part of the key is filled from the entry, so a lookup's key must begin with the
  // code.
  data::Key* key = data::FileRegistry::findKey(lookup.key);
  if (!key || key->parts().empty())
    return false;
  data::Field& field = *key->parts().front().field;
  const std::string code = values_.text(variableOf(lookup.entry));
  // A code longer than the key is looked up by its first characters: as
  // many as the key's field holds (a CSTRING's width already leaves out its
  // terminator).
  const std::size_t width = field.width() > 0 ? static_cast<std::size_t>(field.width()) : code.size();
  field.setText(code.substr(0, std::min(code.size(), width)));
  data::FileManager& file = data::FileManager::of(key->record().file());
  // The file is closed afterwards only if this call opened it, so a file already in use elsewhere
  // stays open.
  const bool opened = !file.isOpen() && file.open() == data::ErrorCode::NoError;
  // A row that is found stays in the record buffer, and from there the bound descriptions show it.
  const bool found = file.tryFetch(*key) == data::ErrorCode::NoError;
  if (opened)
    file.close();
  return found;
}

// Opens the lookup's picker to choose; a choice replaces the entry's code.
bool SelectorWindow::pick(const SelectorLookup& lookup) {
  // The picker reads its request from this global and answers in the next one. The answer starts
  // as cancelled, so a picker that returns without setting it counts as no choice.
  data::GlobalRequest = data::SelectRecord;
  data::GlobalResponse = data::RequestCancelled;
  const int called =
      lookup.argument.empty()
          ? runtime::DynamicCall::call("KANTOVA", lookup.picker)
          : runtime::DynamicCall::call("KANTOVA", lookup.picker,
                                       {std::string(runtime::clip(values_.text(variableOf(lookup.argument))))});
  // A picker that could not be called is treated like a cancelled one, whatever the response
  // holds.
  if (called != runtime::DynamicCall::kDone)
    data::GlobalResponse = data::RequestCancelled;
  if (data::GlobalResponse != data::RequestCompleted)
    return false;
  // The picker hands its choice back in the table's record buffer, so the new code is read from
  // the key's first field. If the key is not registered the entry keeps its code.
  data::Key* key = data::FileRegistry::findKey(lookup.key);
  if (key && !key->parts().empty())
    values_.set(variableOf(lookup.entry), runtime::Value(std::string(runtime::clip(key->parts().front().field->text()))));
  return true;
}

// Checks a typed code. Blank and "0" stand for no code and pass unchecked. Otherwise the picker
// opens only when the table lacks the code, since a successful fetch ends the test.
void SelectorWindow::validate(const SelectorLookup& lookup) {
  const std::string code = values_.text(variableOf(lookup.entry));
  if (code.empty() || code == "0")
    return;
  if (fetch(lookup) || pick(lookup)) {
    window().display();
    return;
  }
  // A cancelled picker leaves the typed code for the person to mend.
  handedBack_ = window().control(lookup.entry).number();
  window().select(handedBack_);
}

// Unlike validate, opens the picker whether or not the code exists. The fetch before it only puts
// the current code, and its row if there is one, in the buffer; a cancelled choice leaves the
// entry unchanged.
void SelectorWindow::lookupButton(const SelectorLookup& lookup) {
  window().update();
  fetch(lookup);
  pick(lookup);
  window().display();
}

void SelectorWindow::askRange(const SelectorRange& range) {
  window().update();
  // The dialog starts from the range used last anywhere in the program.
  if (data::GLO.FECHA_DESDE == 0)
    data::GLO.FECHA_DESDE = values_.date(range.from);
  if (data::GLO.FECHA_HASTA == 0)
    data::GLO.FECHA_HASTA = values_.date(range.to);
  // The dates come back in the same two globals and stay there, so the next range button starts
  // from them. Only a bound that is still 0 takes the date already in the window.
  frame::DateRange_Ask();
  values_.set(range.from, static_cast<long long>(data::GLO.FECHA_DESDE.get()));
  values_.set(range.to, static_cast<long long>(data::GLO.FECHA_HASTA.get()));
  window().display();
}

void SelectorWindow::askDate(const SelectorCalendar& calendar) {
  window().update();
  // An answer of 0 means no date was chosen, and the previous one stays.
  const runtime::Long chosen = frame::Calendar_Ask(values_.date(calendar.date), "Select a Date");
  if (chosen != 0)
    values_.set(calendar.date, static_cast<long long>(chosen));
  window().display();
}

// Replaces the window's values with those of the chosen preset. The rules run after the load
// because the enabled controls depend on the ticks it brought; with no row chosen nothing changes.
void SelectorWindow::loadPreset() {
  const std::optional<runtime::Short> number = presets_.numberAt(chosenPreset());
  if (!number)
    return;
  currentPreset_ = *number;
  SelectorSettings::load(member_.procedure, *number, values_);
  applyRules();
  window().display();
}

// Saves the current values as a new preset. The order is: open the transaction, create the preset,
// store its values, commit, and only then touch the list.
void SelectorWindow::addPreset() {
  window().update();
  // The preset's row and its values are one piece of work: a refused value
  // leaves no preset behind.
  if (data::TRANS_ABRIR() != 0) {
    showFailure(data::traceEngineFailure("No se pudo iniciar la transacción.", data::GLO.TRANSERROR.get()));
    return;
  }
  // A 0 means no preset was created, so there is nothing to undo and the transaction is closed
  // normally, without a message.
  const runtime::Short number = frame::UserPreset_New(member_.procedure);
  if (number == 0) {
    data::TRANS_CERRAR(0);
    return;
  }
  const std::string refused = SelectorSettings::store(member_.procedure, number, values_);
  if (!refused.empty()) {
    // Undoes the new preset's row as well. It comes before the message, so no transaction stays
    // open while the user reads it.
    data::TRANS_CERRAR(1);
    showFailure(refused);
    return;
  }
  if (data::TRANS_CERRAR(0) != 0) {
    showFailure(data::traceEngineFailure("No se pudo guardar la selección.", data::GLO.TRANSERROR.get()));
    return;
  }
  currentPreset_ = number;
  // The list grows only after the commit, so it never offers a preset that was not saved.
  presets_.append(presets_.description(number), number);
  window().display();
}

// Stores the current values over the chosen preset. The screen is read first, so edits made just
// before the click are included, and any answer but the first button leaves the preset alone.
void SelectorWindow::overwritePreset() {
  window().update();
  const std::optional<runtime::Short> number = presets_.numberAt(chosenPreset());
  if (!number)
    return;
  if (runtime::message("¿Desea modificar el seteo seleccionado?", "Modificación de Seteo",
                       runtime::MessageIcon::Question, runtime::kYesNoButtons, 1) != 1)
    return;
  const std::string refused = SelectorSettings::store(member_.procedure, *number, values_);
  if (!refused.empty())
    showFailure(refused);
}

void SelectorWindow::deletePreset() {
  window().update();
  // Taken once, before the question, and used both to find the preset's number and to remove its
  // row from the list.
  const int position = chosenPreset();
  const std::optional<runtime::Short> number = presets_.numberAt(position);
  if (!number)
    return;
  if (runtime::message("Desea eliminar el seteo seleccionado?", "Eliminacion de Seteo",
                       runtime::MessageIcon::Question, runtime::kYesNoButtons, 1) != 1)
    return;
  // The stored preset goes first; if that is refused, the list keeps its row and still matches
  // what is stored.
  const std::string refused = presets_.removeStored(*number);
  if (!refused.empty()) {
    showFailure(refused);
    return;
  }
  presets_.removeAt(position);
  // No row is chosen afterwards, so a second click on the button finds no number and does nothing.
  window().control(kPresetList).setChoice(0);
  presetName_.clear();
  window().display();
}

// The frame handles the event first and may close the window, in which case nothing here may touch
// its controls. Single buttons are then tried one by one, and after them the tables.
runtime::Byte SelectorWindow::TakeAccepted() {
  const Byte level = FrameWindowManager::TakeAccepted();
  if (level != classlib::Level::Benign || !window().isOpen())
    return level;
  if (is("?MARCAR"))
    mark(true);
  else if (is("?DSMARCAR"))
    mark(false);
  else if (is(kPresetList))
    loadPreset();
  else if (is("?PRESETADD"))
    addPreset();
  else if (is("?PRESETCHANGE"))
    overwritePreset();
  else if (is("?PRESETDEL"))
    deletePreset();
  else if (is("?BUTTON14")) {
    window().update();
    // The product picker runs beside the selector, which reads its marks
    // only when it marks.
    runtime::Threads::start(
        [](const std::vector<std::string>&) { runtime::DynamicCall::call("KANTOVA", "PRODUCTOS:VEND:ELEGIRCONTAG@F"); },
        {}, 25000);
    window().display();
  } else if (!member_.tagFile && is("?BUTTON1")) {
    window().update();
    Clientes_Marcar_Text();
    window().display();
  }
  for (const SelectorRow& row : selectorRows())
    if (is(row.box)) {
      // The new tick reaches the values only through update(), and applyRule reads it from there.
      window().update();
      applyRule(row);
      window().display();
    }
  for (const SelectorLookup& lookup : selectorLookups()) {
    // These lookups belong to criteria the tag-file window does not show.
    if (member_.tagFile && lookup.memoryOnly)
      continue;
    // The button always opens the picker, while accepting the entry opens it only for a code that
    // is not found.
    if (is(lookup.button))
      lookupButton(lookup);
    else if (is(lookup.entry)) {
      window().update();
      validate(lookup);
    }
  }
  for (const SelectorRange& range : selectorRanges())
    if (is(range.button))
      askRange(range);
  for (const SelectorCalendar& calendar : selectorCalendars())
    if (is(calendar.button))
      askDate(calendar);
  return level;
}

// The promoter is checked as its entry gets the focus too, besides when it
// is accepted: a code the table lacks, none included, opens the promoter
// picker at once, whose choice becomes the code.
runtime::Byte SelectorWindow::TakeSelected() {
  const Byte level = FrameWindowManager::TakeSelected();
  // Reads and clears the mark in one step, whatever control this event is for, so it excuses one
  // arrival at most.
  const int handedBack = std::exchange(handedBack_, 0);
  if (level != classlib::Level::Benign || !is("?LOC:ID_PROMOTOR") || event().control == handedBack)
    return level;
  // The lookup table must keep a row for this entry, because the iterator is used without
  // comparing it with the end.
  const auto promoter =
      std::find_if(selectorLookups().begin(), selectorLookups().end(),
                   [](const SelectorLookup& l) { return l.entry == "?LOC:ID_PROMOTOR"; });
  window().update();
  if (!fetch(*promoter)) pick(*promoter);
  window().display();
  return level;
}

ControlDescription tab(std::string_view caption, std::vector<ControlDescription> children) {
  return {.kind = ControlKind::Tab, .text = std::string(caption), .children = std::move(children)};
}

}  // namespace

// Describes the window from the same row table that drives the rules and the events, so a
// criterion added there gets its controls here. Rows keep their table order within each tab.
runtime::WindowDescription clientSelectorWindow(const SelectorMember& member, std::string_view windowName) {
  runtime::WindowDescription w{
      .resourceKey = "KANTOVA$KANTOVA037",
      .name = std::string(windowName),
      .caption = std::string(kCaption),
      .procedure = std::string(member.procedure),
      .mdi = true,
      .at = {.x = 0, .y = 0, .width = 515, .height = 327},
  };
  // Holds the children of the three criteria tabs. A row's tab counts from 1, so it must be 1, 2
  // or 3 to index this array.
  std::vector<ControlDescription> tabs[3];
  const ControlDescription reasonButton{.kind = ControlKind::Button, .use = "?CALLLOOKUP:MOTIVO", .icon = "LookUp.ico"};
  for (const SelectorRow& row : selectorRows()) {
    if (member.tagFile && row.memoryOnly)
      continue;
    std::vector<ControlDescription>& into = tabs[row.tab - 1];
    // Section headings are placed just before the first row of their section, so moving these rows
    // in the table moves the headings too.
    if (row.box == "?LOC:FILTRARVENC")
      into.push_back({.kind = ControlKind::String, .use = "?STRING:VENCIMIENTOS", .text = "Vencimientos"});
    if (row.box == "?LOC:PORFORMULARIO")
      into.push_back({.kind = ControlKind::String, .use = "?STRING:FORMULARIOS", .text = "Formularios"});
    const std::string_view caption = member.tagFile && !row.tagFileCaption.empty() ? row.tagFileCaption : row.caption;
    // The box loses its caption and a separate control carries it. That control gets the use named
    // in the row, which is how applyRule can enable and disable it with the box.
    if (member.tagFile && !row.tagFilePrompt.empty()) {
      into.push_back(selectorCheck(row.box, ""));
      into.push_back({.kind = row.tab == 2 && (row.box == "?LOC:CONTRATOSACTIVOS" || row.box == "?LOC:FECHAALTACONTRATO")
                                  ? ControlKind::String
                                  : ControlKind::Prompt,
                      .use = std::string(row.tagFilePrompt),
                      .text = std::string(caption)});
    } else {
      into.push_back(selectorCheck(row.box, caption));
    }
    for (const ControlDescription& value : row.values)
      into.push_back(value);
    // The reason's lookup button stands in its row, or, in the tag-file
    // selector, outside the tabs.
    if (row.box == "?LOC:FILTRARMOTIVO" && !member.tagFile)
      into.push_back(reasonButton);
  }
  // Inserted after the loop, so it stands above every row of the second tab.
  tabs[1].insert(tabs[1].begin(), {.kind = ControlKind::String, .use = "?STRING:CONTRATOS", .text = "Contratos"});
  ControlDescription sheet{.kind = ControlKind::Sheet, .use = "?SHEET1"};
  sheet.children.push_back(tab("&1) Campos de Clientes", std::move(tabs[0])));
  sheet.children.push_back(tab("&2) Campos del Contrato, Vencimientos y Formularios", std::move(tabs[1])));
  sheet.children.push_back(tab("&3) Campos de Facturación", std::move(tabs[2])));
  sheet.children.push_back(tab(
      "&4) Seteos Guardados",
      {{.kind = ControlKind::Prompt, .text = "Seteos Guardados:"},
       {.kind = ControlKind::DropList, .use = std::string(kPresetList), .background = runtime::Rgb{0xF0, 0xF0, 0xF0}},
       {.kind = ControlKind::Button, .use = "?PRESETADD", .tip = "Agregar Seteos de Variables", .icon = "Check-Add.ico"},
       {.kind = ControlKind::Button, .use = "?PRESETCHANGE", .tip = "Actualizar Seteos de Variables", .icon = "tag-all.ico"},
       {.kind = ControlKind::Button, .use = "?PRESETDEL", .tip = "Borrar Seteo", .icon = "NoActivo.ICO"}}));
  if (!member.tagFile)
    sheet.children.push_back(tab("&5) App", {selectorCheck("?LOC:APP", "Con App Instalada")}));
  w.controls.push_back(std::move(sheet));
  if (member.tagFile)
    w.controls.push_back(reasonButton);
  w.controls.push_back({.kind = ControlKind::Prompt, .text = "Tabla a Marcar:"});
  // The radio values are what LOC:TIPO receives; mark() compares it with "O" to choose contracts.
  w.controls.push_back({.kind = ControlKind::Option,
                        .use = "?LOC:TIPO",
                        .children = {{.kind = ControlKind::Radio, .use = "?LOC:TIPO:RADIO1", .text = "Clientes", .value = "C"},
                                     {.kind = ControlKind::Radio, .use = "?LOC:TIPO:RADIO2", .text = "Contratos", .value = "O"}}});
  w.controls.push_back({.kind = ControlKind::Prompt, .text = "Cantidad de Registros Marcados"});
  // Init binds this control by its use, because the general loop takes only strings that show a
  // description.
  w.controls.push_back({.kind = ControlKind::String, .use = "?LOC:CANT", .picture = "@n10"});
  w.controls.push_back({.kind = ControlKind::Button, .use = "?DSMARCAR", .text = "Desmarcar", .icon = "NoActivo.ICO"});
  w.controls.push_back({.kind = ControlKind::Button, .use = "?MARCAR", .text = "&Marcar", .icon = "Activo.ico"});
  w.controls.push_back({.kind = ControlKind::Button, .use = "?CLOSE", .text = "Salir", .icon = "salir.ico"});
  if (!member.tagFile)
    w.controls.push_back({.kind = ControlKind::Button, .use = "?BUTTON1", .text = "Marcar Clientes desde TXT"});
  return w;
}

// The description points to the caller's window and the manager refers to the values, so both must
// live until runFrameProcedure returns. Declaring the values before the manager also makes them
// outlive it.
void runClientSelector(const SelectorMember& member, const runtime::WindowDescription& window) {
  const frame::FrameDescription description{.procedure = member.procedure, .window = &window};
  // The values come back before the frame opens the window.
  SelectorValues values;
  SelectorSettings::load(member.procedure, 0, values);
  SelectorWindow manager(member, description, values);
  frame::runFrameProcedure(manager);
}

}  // namespace kantova::clients
