/*
 * Changes the number, dates, group and recipient of a stored voucher through a dialog, or without
 * questions in a silent run, and carries the result into the tables that mirror it. The button,
 * F10 and a silent opening all lead to change(), which needs a voucher on screen, asks its
 * questions and calls write(). write() saves the voucher, its mirrors and the numbering of its
 * type in one transaction. The steps share the global CBT record, which the date entries and
 * calendar buttons edit directly, while the new number waits in nro_ until the write begins.
 */
#include "vouchers/operations/Cbte_CambiarNro.h"

#include <iterator>
#include <string>
#include <vector>

#include "dictionary/accounting/PlanCtasCuentasContablesRecord.h"
#include "dictionary/accounting/PlanCtasEjerciciosRecord.h"
#include "dictionary/accounting/PlanCtasRecord.h"
#include "dictionary/vouchers/CajasMovRecord.h"
#include "dictionary/vouchers/CbtesRecord.h"
#include "dictionary/vouchers/CbtesTiposRecord.h"
#include "frame/helpers/Calendar.h"
#include "frame/helpers/CalendarKey.h"
#include "frame/services/SavedValues.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/Transactions.h"
#include "platform/data/lib/VoucherServices.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "vouchers/operations/VoucherOperationWindow.h"

namespace kantova::vouchers {

namespace {

using dictionary::CBT;
using dictionary::CBTT;
using runtime::ControlDescription;
using runtime::ControlKind;

// Function-key codes are taken as consecutive, so F1 + 9 is F10. The window has to list this key
// in its alerts for TakeWindowEvent() to see it.
constexpr int kCbteCambiarNroF10 = runtime::keys::F1 + 9;
constexpr std::size_t kCbteCambiarNroMsgWidth = 50;
// Matches the @s50 picture of ?LOC:DESCRIP. The same clipped text is what write() stores as the
// description in the mirrors.
constexpr std::size_t kCbteCambiarNroDescripWidth = 50;
// The date entries and the calendar buttons beside them, in the order of
// the voucher's date groups.
constexpr frame::DateButton kCalendars[] = {{"?CBT:FECHA_D", "?Calendar"},
                                            {"?CBT:FECHA_VENC_D", "?Calendar:2"},
                                            {"?CBT:PERIODO_IVA_D", "?Calendar:3"},
                                            {"?CBT:PERIODO_D", "?Calendar:4"}};
constexpr const char* kQuestionTitle = "Confirmación de Operación";
constexpr const char* kOutsideYear =
    "La nueva fecha del período de iva esta fuera del ejercicio contable original.||"
    "Desea efectuar igualmente la operación ?";
// The per-computer keys of "Actualizar fecha QA en los Items del Cbte".
constexpr const char* kPcKey1 = "KANTOVA";
constexpr const char* kPcKey2 = "Cbte:CambiarNro";
constexpr const char* kPcKey3 = "Loc:Actualizar_Fecha_QA";

// A date entry whose calendar button F3 presses while it has the focus; its
// tip and its status-bar message carry the hint after its own text.
ControlDescription dateEntry(std::string use, std::string tip = {}) {
  return {.kind = ControlKind::Entry,
          .use = std::move(use),
          .picture = "@d6",
          .tip = frame::withCalendarHint(tip),
          .message = frame::withCalendarHint(tip),
          .alerts = {frame::CalendarKey}};
}

// The name passed here must also stand in kCalendars, which ties the button both to its entry for
// F3 and to the date that askDate() sets.
ControlDescription calendarButton(std::string use) {
  return {.kind = ControlKind::Button,
          .use = std::move(use),
          .tip = frame::withCalendarHint({}),
          .message = frame::withCalendarHint({}),
          .icon = "calendar.ico"};
}

const runtime::Lazy<runtime::WindowDescription> kCbteCambiarNroWindow{
    []() -> runtime::WindowDescription {
      return [] {
        runtime::WindowDescription w{
            .resourceKey = "KANTOVA$KANTOVA006",
            .name = "P46$WINDOW",
            .caption = "Cambiar la Numeración / Fechas de un Comprobante",
            .procedure = "Cbte:CambiarNro",
            .mdi = true,
            .at = {.x = 0, .y = 0, .width = 340, .height = 230},
            // The bar that tells what the control with the focus is for.
            .statusZones = {-1},
            .alerts = {kCbteCambiarNroF10},
        };
        ControlDescription voucher{
            .kind = ControlKind::Group, .use = "?GrupoComprobante", .text = "Comprobante:"};
        voucher.children = {
            operationPrompt("Transacción:"),
            {.kind = ControlKind::Entry, .use = "?LOC:ID_TRANS", .picture = "@n-14"},
            {.kind = ControlKind::String, .use = "?LOC:DESCRIP", .picture = "@s50"}};
        ControlDescription fields{.kind = ControlKind::Group, .use = "?GrupoCifras"};
        fields.children = {
            operationPrompt("Nuevo Nro.:"),
            {.kind = ControlKind::Entry, .use = "?LOC:NRO", .picture = "@n14"},
            operationPrompt("Hasta / Grupo:"),
            {.kind = ControlKind::Entry,
             .use = "?CBT:CBTE_GRUPO",
             .picture = "@n_14",
             .tip = "Grupo Comprobante"},
            operationPrompt("Fecha:"),
            dateEntry("?CBT:FECHA_D", "Fecha del Comprobante"),
            calendarButton("?Calendar"),
            {.kind = ControlKind::Button, .use = "?IgualarFechas", .text = "Igualar &Fechas"},
            operationPrompt("Fecha Vencimiento:"),
            dateEntry("?CBT:FECHA_VENC_D"),
            calendarButton("?Calendar:2"),
            operationPrompt("Período Iva:"),
            dateEntry("?CBT:PERIODO_IVA_D"),
            calendarButton("?Calendar:3"),
            operationPrompt("Período Contable:"),
            dateEntry("?CBT:PERIODO_D"),
            calendarButton("?Calendar:4"),
            operationPrompt("Descripción:"),
            {.kind = ControlKind::Entry, .use = "?CBT:DESTINATARIO", .picture = "@s100"}};
        w.controls = {std::move(voucher), std::move(fields)};
        w.controls.push_back({.kind = ControlKind::Button,
                              .use = "?Cambiar",
                              .text = "C&ambiar",
                              .tip = "Presion F10 para cambiar.",
                              .icon = "Aceptar.ico"});
        for (ControlDescription& c : closingControls()) w.controls.push_back(std::move(c));
        // The message line is the last of the closing controls, so this has to run before the
        // check box is added; afterwards back() would be the box. The width agrees with
        // kCbteCambiarNroMsgWidth.
        w.controls.back().picture = "@s50";
        w.controls.push_back({.kind = ControlKind::Check,
                              .use = "?LOC:ACTUALIZAR_FECHA_QA",
                              .text = "Actualizar fecha QA en los Items del Cbte"});
        return w;
      }();
    }};

// Built on first use, like the window description it points to. Calling get() inside the lambda
// makes sure the window exists before its address is taken, and that object outlives the frame.
const runtime::Lazy<frame::FrameDescription> kCbteCambiarNroFrame{[]() -> frame::FrameDescription {
  return frame::FrameDescription{
      .procedure = "Cbte:CambiarNro",
      .window = &kCbteCambiarNroWindow.get(),
      .primary = &dictionary::CAJAS_MOV,
      .kind = frame::FrameKind::Dialog,
      .openRelated = true,
  };
}};

// The date half of each group the calendar buttons set, in their order.
struct DateGroup {
  // References into the global CBT record, so assigning through them changes the voucher being
  // edited, not a copy.
  data::DateField& date;
  data::TimeField& time;
};
// The order must stay that of kCalendars, because askDate() uses one index for both. Button 2 in
// that table, "?Calendar:3", therefore sets Periodo_Iva_D here.
std::vector<DateGroup> dateGroups() {
  return {{CBT.Fecha_D, CBT.Fecha_T},
          {CBT.Fecha_Venc_D, CBT.Fecha_Venc_T},
          {CBT.Periodo_Iva_D, CBT.Periodo_Iva_T},
          {CBT.Periodo_D, CBT.Periodo_T}};
}

class NumberChange : public VoucherOperationWindow {
 public:
  // An id of 0 becomes an empty argument, meaning that no voucher was named, instead of the text
  // "0". The listed tables are the ones this window fetches from or updates besides its primary
  // one.
  NumberChange(runtime::Long idTrans, bool silent, runtime::Long proposed)
      : VoucherOperationWindow(kCbteCambiarNroFrame, idTrans != 0 ? std::to_string(idTrans) : std::string(),
                               {&dictionary::CBTES, &dictionary::CBTES_TIPOS, &dictionary::PLAN_CTAS_CUENTAS_CONTABLES,
                                &dictionary::PLAN_CTAS, &dictionary::PLAN_CTAS_EJERCICIOS}),
        silent_(silent),
        proposed_(proposed) {}

  // The stored text is reduced to exactly 1 or 0: "0" gives 0 and "2" gives 1. write() tests for
  // 1, so no other value may reach updateItems_.
  Byte Init() override {
    // The box takes this computer's value before the window shows.
    updateItems_ = runtime::Value(runtime::clip(frame::PcVar_Get(kPcKey1, kPcKey2, kPcKey3))).toLong() != 0 ? 1 : 0;
    return VoucherOperationWindow::Init();
  }

  Byte Kill() override {
    // Kept on every close, whether or not anything changed.
    frame::PcVar_Put(kPcKey1, kPcKey2, kPcKey3, std::to_string(updateItems_));
    return VoucherOperationWindow::Kill();
  }

  // The base class handles the event first and may close the window while doing so, hence the
  // isOpen() test before F10 starts a change.
  Byte TakeWindowEvent() override {
    const Byte level = VoucherOperationWindow::TakeWindowEvent();
    if (event().code == runtime::EventCode::AlertKey && event().key == kCbteCambiarNroF10 && window().isOpen())
      change();
    return level;
  }

  Byte TakeFieldEvent() override {
    const Byte level = VoucherOperationWindow::TakeFieldEvent();
    if (window().isOpen())
      frame::pressCalendarButton(window(), event(), kCalendars);
    return level;
  }

 protected:
  // Binding comes after Init() has loaded updateItems_, so the display() that follows shows the
  // remembered setting. From then on the box edits the member that Kill() stores.
  void windowOpened() override {
    runtime::bindControl(window(), "?LOC:ACTUALIZAR_FECHA_QA", runtime::bindNumber(updateItems_));
    window().display();
  }

  // A proposed number replaces the one just read, while 0 keeps the voucher's own. Only nro_
  // changes here; the record takes the number in write().
  void voucherRead() override {
    if (proposed_ != 0)
      nro_ = proposed_;
  }

  // A silent run does its whole work here, at opening, without waiting for the button.
  void openedWithVoucher() override {
    if (silent_)
      change();
  }

  // Returns true for the controls handled here and false for the rest, which leaves those to the
  // caller.
  bool takeOperationAccepted(int control) override {
    const std::string use = window().control(control).use();
    if (use == "?Cambiar") {
      change();
    } else if (use == "?IgualarFechas") {
      // Brings what was typed into CBT first; otherwise an older voucher date would be copied and
      // the display() below would overwrite the entries.
      window().update();
      // The first group is the voucher date itself, so its turn assigns the value to itself. The
      // due date and both periods then take the same date and time.
      for (const DateGroup& group : dateGroups()) {
        group.date = CBT.Fecha_D.get();
        group.time = CBT.Fecha_T.get();
      }
      window().display();
    } else {
      for (std::size_t n = 0; n < std::size(kCalendars); ++n)
        if (use == kCalendars[n].button) {
          askDate(n);
          return true;
        }
      return false;
    }
    return true;
  }

 private:
  // Sets the date half of group n and leaves its time alone. The update() beforehand keeps text
  // typed in other entries from being lost when the window is displayed again.
  void askDate(std::size_t n) {
    window().update();
    data::DateField& date = dateGroups()[n].date;
    const runtime::Long chosen = frame::Calendar_Ask(date.get(), "Calendario");
    // A result of 0 means no date was chosen, and the present one stays.
    if (chosen != 0)
      date = chosen;
    window().display();
  }

  /// The questions before a change; false when the person gave it up.
  bool confirmed();
  /// Whether a period lies outside the fiscal year of every account the
  /// voucher posts to, or the person accepts it anyway.
  bool insideFiscalYears();
  void change();
  /// Writes the voucher and its mirrors and renumbers its type, in one
  /// transaction; true when committed.
  bool write();
  void giveUp();

  bool silent_;
  runtime::Long proposed_;
  // Holds 1 when the items' QA date is to follow the voucher date, otherwise 0.
  long long updateItems_ = 0;
};

// Runs from the cheapest check to the one that needs the database. Each refusal returns false
// before any transaction is open, so nothing has to be undone in the tables.
bool NumberChange::confirmed() {
  // Here "Si" means going back to edit: answer 1 selects the IVA period and stops the change. Any
  // other answer goes on with the two periods unequal.
  if (CBT.Periodo_Iva_D.get() != CBT.Periodo_D.get() &&
      runtime::message("Las fechas de Período de Iva y Contable no coinciden, generalmente estas fecha deben ser "
                       "iguales.|¿Desea modificarlas?",
                       kQuestionTitle, runtime::MessageIcon::Exclamation, "&Si|&No", 1) == 1) {
    window().select(number("?CBT:PERIODO_IVA_D"));
    return false;
  }
  // Equal dates pass without a question. Answer 1 keeps the earlier due date, 2 copies the voucher
  // date over it and continues, and any other answer returns to the entry. After answer 2, a
  // refusal at a later question leaves the new due date on screen, still unsaved.
  if (CBT.Fecha_Venc_D.get() < CBT.Fecha_D.get()) {
    const int answer = runtime::message(
        "La fecha de Vencimiento es anterior a la fecha del Cbte.|Seleccione que desea realizar:", kQuestionTitle,
        runtime::MessageIcon::Exclamation, "&Ignorar|Igualar &Fechas|&Cancelar", 3);
    if (answer == 2) {
      CBT.Fecha_Venc_D = CBT.Fecha_D.get();
      window().display();
    } else if (answer != 1) {
      window().select(number("?CBT:FECHA_VENC_D"));
      return false;
    }
  }
  if (runtime::message("Esta seguro que desea actualizar este comprobante?", kQuestionTitle,
                       runtime::MessageIcon::Exclamation, "&Si|&No", 2) != 1)
    return false;
  return insideFiscalYears();
}

// Collects the voucher's account ids first, then follows each one from account to chart to fiscal
// year and compares both periods with that year. A voucher without account lines has nothing to
// compare and passes.
bool NumberChange::insideFiscalYears() {
  std::vector<runtime::Long> accounts;
  if (data::SQL.EXEC("SELECT Id_Cta_Contable FROM Cbtes_Ctas_Contables WHERE Id_trans = ?",
                     {data::BoundValue(idTrans_)}) == 0) {
    while (data::SQL.NEXT() == 0)
      accounts.push_back(runtime::Value(data::SQL.COL(1)).toLong());
  }
  // Reads the year from the PCEJE buffer at the moment of the call, so it is meaningful only after
  // the fiscal year has been fetched. Both ends count as inside: for a year from day 100 to day
  // 464, 100 and 464 are inside and 465 is outside.
  const auto outside = [](runtime::Long date) {
    return date < dictionary::PCEJE.Fecha_Desde.get() || date > dictionary::PCEJE.Fecha_Hasta.get();
  };
  const auto accepted = [] {
    runtime::sound("exclamation");
    return runtime::message(kOutsideYear, "Atención", runtime::MessageIcon::Exclamation, "&Si|&No", 2) == 1;
  };
  for (const runtime::Long account : accounts) {
    // A line whose account, chart or fiscal year is missing is not checked.
    dictionary::CTACONT.ID_CTA_CONTABLE = account;
    if (data::FileManager::of(dictionary::PLAN_CTAS_CUENTAS_CONTABLES).tryFetch(dictionary::CTACONT.PORID) !=
        data::ErrorCode::NoError)
      continue;
    dictionary::PCTA.Id_Plan_Cta = dictionary::CTACONT.ID_PLAN_CTA.get();
    if (data::FileManager::of(dictionary::PLAN_CTAS).tryFetch(dictionary::PCTA.PORID) != data::ErrorCode::NoError)
      continue;
    dictionary::PCEJE.Id_Ejercicio = dictionary::PCTA.Id_Ejercicio.get();
    if (data::FileManager::of(dictionary::PLAN_CTAS_EJERCICIOS).tryFetch(dictionary::PCEJE.PORID) !=
        data::ErrorCode::NoError)
      continue;
    // The question belongs to one account and one period, so two accounts with both periods
    // outside can raise four questions. The first answer other than "Si" ends the check.
    if (outside(CBT.Periodo_Iva_D.get()) && !accepted())
      return false;
    if (outside(CBT.Periodo_D.get()) && !accepted())
      return false;
  }
  return true;
}

// Leaves the failure on the window's message line without closing the window or touching Response,
// so a caller does not see a completed request.
void NumberChange::giveUp() {
  msg_ = std::string(runtime::clipTo("No se pudo midifcar la Transacción " + std::to_string(idTrans_), kCbteCambiarNroMsgWidth));
  window().display();
}

void NumberChange::change() {
  // F10 can arrive while an entry still has the focus, so its text is brought into the fields
  // before anything is checked or written.
  window().update();
  // A voucher that was not read leaves a buffer holding only its id; written
  // back, it would blank the stored voucher.
  if (!voucherOnScreen()) {
    if (silent_)
      giveUp();
    else
      refuse("Debe leer un comprobante antes de cambiar su numeración.");
    return;
  }
  // A silent run skips every question, the fiscal year check included, since that check is part of
  // confirmed().
  if (!silent_ && !confirmed())
    return;
  // write() has already reported the failure and set the message line.
  if (!write())
    return;
  // The window stays open for another voucher unless one came as argument.
  Response = data::RequestCompleted;
  if (!silent_)
    success("Modificación Satisfactoria");
  // Set in silent runs too, where the message box above is skipped.
  msg_ = std::string(
      runtime::clipTo("Transacción " + std::to_string(idTrans_) + " modificada satisfactoriamente", kCbteCambiarNroMsgWidth));
  window().display();
  finishAction();
}

// Works in a fixed order: open the transaction, save the voucher, update the mirrors, renumber the
// type, close. The questions come before it and the error reports after the close, so no
// transaction stays open while a person reads a message.
bool NumberChange::write() {
  const auto id = idTrans_;
  // When the transaction does not open there is nothing to close, so this path returns without
  // TRANS_CERRAR.
  if (data::TRANS_ABRIR() != 0) {
    data::showEngineFailure("No se pudo iniciar la transacción.", runtime::clip(data::GLO.TRANSERROR.get()));
    giveUp();
    return false;
  }
  // The rest of the record already holds the edited values; the number joins them here, so that
  // one update stores them all.
  CBT.Comprobante_Nro = nro_;
  if (data::FileManager::of(dictionary::CBTES).tryUpdate() != data::ErrorCode::NoError) {
    // Closing with 1 undoes the transaction, and closing with 0, as at the end of this method,
    // keeps it.
    data::TRANS_CERRAR(1);
    plainMessage("Error al cambiar el cbte.");
    giveUp();
    return false;
  }
  // Must stay after the new number and dates are in CBT, so that the text put into the mirrors is
  // not built from the old record.
  descrip_ = std::string(runtime::clipTo(data::CBTES_DESCRIP(), kCbteCambiarNroDescripWidth));
  const std::string description(runtime::clip(descrip_));
  const data::BoundValue trans(id);
  const data::BoundValue due = data::BoundValue::date(CBT.Fecha_Venc_D.get());
  const data::BoundValue date = data::BoundValue::date(CBT.Fecha_D.get());
  // The mirrors take the new values with every value bound; the first
  // refusal rolls everything back, the voucher row included.
  struct Statement {
    const char* sql;
    data::BoundValues values;
  };
  // Three different dates go out: the due date to the client and supplier accounts, the accounting
  // period to the account lines, and the voucher date to the cash movements. Client and supplier
  // statements both run whatever the voucher's type, and an UPDATE that matches no row changes
  // nothing.
  std::vector<Statement> statements{
      {"UPDATE Clientes_CtaCte SET Descripcion = ? WHERE Id_Trans = ?", {data::BoundValue(description), trans}},
      {"UPDATE Clientes_CtaCte SET Fecha_Vence = ? WHERE Id_Trans = ?", {due, trans}},
      {"UPDATE Proveedores_CtaCte SET Descripcion = ? WHERE Id_Trans = ?", {data::BoundValue(description), trans}},
      {"UPDATE Proveedores_CtaCte SET Fecha_Vence = ? WHERE Id_Trans = ?", {due, trans}},
      {"UPDATE Cbtes_Ctas_Contables SET Fecha = ? WHERE Id_Trans = ?",
       {data::BoundValue::date(CBT.Periodo_D.get()), trans}},
      {"UPDATE Cajas_Mov SET Fecha = ?, Descripcion = ? WHERE Id_Trans = ?",
       {date, data::BoundValue(description), trans}},
  };
  // With the box ticked, the items' QA date takes the voucher date and joins the same transaction
  // as the other mirrors.
  if (updateItems_ == 1)
    statements.push_back({"UPDATE Cbtes_Items SET Fecha_QA = ? WHERE Id_Trans = ?", {date, trans}});
  // What failed in the system's words, and the engine's text for the trace.
  std::string what;
  std::string reason;
  for (const Statement& statement : statements) {
    if (data::SQL.EXEC(statement.sql, statement.values) != 0) {
      what = "Error al cambiar el cbte.";
      reason = data::SQL.errorText();
      break;
    }
  }
  // Runs only when all the statements passed, and before the close, so a numbering failure also
  // rolls back the voucher and its mirrors.
  if (what.empty() && data::CBTES_TIPOS_NUMERAR(std::string(runtime::clip(CBTT.Id_Tipo_Cbte.get()))) != 0) {
    what = "Error al numerar el tipo de comprobante " + std::string(runtime::clip(CBTT.Id_Tipo_Cbte.get())) + ".";
    reason = std::string(runtime::clip(data::GLO.TRANSERROR.get()));
  }
  // The engine's own text was copied into reason beforehand, so replacing TRANSERROR with the
  // combined message loses nothing.
  if (!what.empty()) {
    data::GLO.TRANSERRORCODE = 1;
    data::GLO.TRANSERROR = what + " " + reason;
  }
  // Success takes both a clean run and a commit that returns 0. After an earlier failure this
  // closes with 1, and the method goes on to the report whatever the close returns.
  if (data::TRANS_CERRAR(what.empty() ? 0 : 1) == 0 && what.empty())
    return true;
  // Reached with an empty text only when the commit itself was refused, so the reason is read from
  // TRANSERROR after the close.
  if (what.empty()) {
    what = "Error al cambiar el cbte.";
    reason = std::string(runtime::clip(data::GLO.TRANSERROR.get()));
  }
  data::showEngineFailure(what, reason);
  // Nothing was kept: the voucher shows again as it is stored.
  readVoucher();
  giveUp();
  return false;
}

}  // namespace

// Any nonzero silent value suppresses the questions. With idTrans 1234, silent 1 and proposed 57,
// the window opens on voucher 1234, nro_ becomes 57 and the change is written at once.
void Cbte_CambiarNro(runtime::Long idTrans, runtime::Byte silent, runtime::Long proposed) {
  NumberChange window(idTrans, silent != 0, proposed);
  frame::runFrameProcedure(window);
}

const runtime::WindowDescription& numberChangeWindow() { return kCbteCambiarNroWindow; }

}  // namespace kantova::vouchers
