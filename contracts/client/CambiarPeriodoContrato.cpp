/*
 * Lets the user change the start and end dates of one contract and writes them straight to the
 * contratos table. openFiles loads the contract into the shared CONT record and refuses an
 * unreadable or system one. Init then copies the two dates from CONT into from_ and to_, which the
 * entries are bound to. TakeAccepted turns each button press into a calendar, a save or a cancel,
 * and accept checks the dates before it runs the update. The outcome is recorded through
 * SetResponse, not through the levels returned.
 */
#include "contracts/client/CambiarPeriodoContrato.h"

#include <string>

#include "dictionary/contracts/ContratosRecord.h"
#include "frame/helpers/Calendar.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/Level.h"
#include "platform/classlib/support/TranslatorClass.h"
#include "platform/data/dict/ErrorCode.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::contracts {

namespace {

namespace Level = classlib::Level;
using dictionary::CONT;
using runtime::ControlKind;

constexpr const char* kProcedure = "CambiarPeriodoContrato";

// The use names are the keys that Init binds and TakeAccepted compares as text, so renaming one
// here means changing it there too.
const runtime::Lazy<runtime::WindowDescription> kWindow{[]() -> runtime::WindowDescription {
  return runtime::WindowDescription{
      .resourceKey = "KANTOVA$KANTOVA141",
      .name = "P141$WINDOW",
      .caption = "Cambiar Periodo del Contrato",
      .procedure = kProcedure,
      .at = {.width = 200, .height = 80},
      .controls = {
          {.kind = ControlKind::Panel, .at = {.width = 200, .height = 50}},
          {.kind = ControlKind::Button, .use = "?CalendarioDesde", .icon = "CALENDAR.ICO"},
          {.kind = ControlKind::Prompt, .use = "?Loc:DesdePeriodo:Prompt", .text = "Desde:"},
          {.kind = ControlKind::Entry, .use = "?Loc:DesdePeriodo", .picture = "@d06"},
          {.kind = ControlKind::Prompt, .use = "?Loc:HastaPeriodo:Prompt", .text = "Hasta:"},
          {.kind = ControlKind::Entry, .use = "?Loc:HastaPeriodo", .picture = "@d06"},
          {.kind = ControlKind::Button, .use = "?CalendarioHasta", .icon = "CALENDAR.ICO"},
          {.kind = ControlKind::Button,
           .use = "?Aceptar",
           .text = "Aceptar",
           .defaultButton = true},
          {.kind = ControlKind::Button, .use = "?Cancelar", .text = "Cancelar"},
      }};
}};

// Keeps a pointer to the description held by kWindow, so that object has to live as long as this
// one.
const runtime::Lazy<frame::FrameDescription> kFrame{[]() -> frame::FrameDescription {
  return frame::FrameDescription{
      .procedure = kProcedure,
      .window = &kWindow.get(),
      .primary = &dictionary::CONTRATOS,
      .kind = frame::FrameKind::Dialog,
      .keyboardNavigation = 1,
  };
}};

std::string translated(const char* text) { return classlib::AppTranslator().TranslateString(text); }

class PeriodChange : public frame::FrameWindowManager {
 public:
  explicit PeriodChange(runtime::Long contract) : FrameWindowManager(kFrame), contract_(contract) {}

  // The base Init has to run first: the dates are taken from CONT, which only openFiles fills, and
  // any level but Benign leaves from_ and to_ at 0 and unbound.
  Byte Init() override {
    const Byte level = FrameWindowManager::Init();
    if (level != Level::Benign)
      return level;
    from_ = CONT.Fecha_Desde_D.get();
    to_ = CONT.Fecha_Hasta_D.get();
    // The entries edit from_ and to_ and not the CONT record, so a cancelled dialog has changed
    // neither the record buffer nor the table.
    runtime::bindControl(window(), "?Loc:DesdePeriodo", runtime::bindNumber(from_));
    runtime::bindControl(window(), "?Loc:HastaPeriodo", runtime::bindNumber(to_));
    window().display();
    return level;
  }

  Byte TakeAccepted() override {
    const Byte level = FrameWindowManager::TakeAccepted();
    // Once the base class has closed the window, or when the event belongs to no control, there is
    // no control whose name could be looked up.
    if (level != Level::Benign || !isOpen() || event().control == 0)
      return level;
    const std::string use = window().control(event().control).use();
    if (use == "?CalendarioDesde")
      askDate(from_);
    else if (use == "?CalendarioHasta")
      askDate(to_);
    else if (use == "?Aceptar")
      accept();
    else if (use == "?Cancelar")
      SetResponse(data::RequestCancelled);
    // A refused save also ends here with Benign, since accept has already told the user and the
    // dialog goes on.
    return level;
  }

 protected:
  // The contract is read as the table opens: one that cannot be read, or a
  // system record, is refused before the dialog shows.
  Byte openFiles() override {
    if (const Byte level = FrameWindowManager::openFiles(); level != Level::Benign)
      return level;
    // PORID looks the contract up by the value in the CONT buffer, so the id has to be set before
    // the fetch.
    CONT.Id_Contrato = contract_;
    if (data::FileManager::of(dictionary::CONTRATOS).tryFetch(CONT.PORID) != data::ErrorCode::NoError) {
      runtime::message(translated("Error al leer el contrato."), "Error", runtime::MessageIcon::Error);
      // The base call above has already opened the files, so each refusal closes them again before
      // answering Notify.
      FrameWindowManager::closeFiles();
      return Level::Notify;
    }
    if (CONT.Flag_Sistema.get() != 0) {
      runtime::message(translated("No esta permitido modificar este contrato por ser un registro del sistema."),
                       "Error", runtime::MessageIcon::Error);
      FrameWindowManager::closeFiles();
      return Level::Notify;
    }
    return Level::Benign;
  }

 private:
  // A calendar closed without a choice answers 0: the entry keeps its date.
  void askDate(long long& date) {
    if (const runtime::Long chosen = frame::Calendar_Ask(static_cast<runtime::Long>(date), "Select a Date"))
      date = chosen;
    window().display();
  }

  // Checks run in order and each failure returns without a response, which leaves the typed dates
  // in place for correction.
  void accept() {
    if (from_ == 0) {
      runtime::message("Debe colocar el periodo desde", "Atención", runtime::MessageIcon::Exclamation);
      return;
    }
    // An end date of 0 means open-ended and skips this check. Equal dates pass: with from_ at
    // 80000, a to_ of 80000 is accepted and 79999 is refused.
    if (to_ != 0 && to_ < from_) {
      runtime::message("La fecha desde debe ser menor a la fecha hasta.", "Atención",
                       runtime::MessageIcon::Exclamation);
      return;
    }
    runtime::setBusyCursor(true);
    // An empty end date binds NULL: the contract becomes open-ended.
    const runtime::Byte failed =
        data::SQL.EXEC("UPDATE contratos set Fecha_desde = ? ,Fecha_Hasta = ? where id_contrato = ?",
                       {data::BoundValue::date(static_cast<runtime::Long>(from_)),
                        data::BoundValue::date(static_cast<runtime::Long>(to_)), data::BoundValue(contract_)});
    // The cursor is restored before the result is examined, so neither the failure nor the success
    // message appears under a busy cursor.
    runtime::setBusyCursor(false);
    // A refused change is told, in the system's words, and the dialog stays
    // for another try or a cancel.
    if (failed != 0) {
      data::showEngineFailure("No se pudo cambiar el período del contrato.", data::SQL.errorText());
      return;
    }
    runtime::message("Cambio Satisfactorio.", "Cambio de Período", runtime::MessageIcon::Information, "~Aceptar.ico",
                     "&Aceptar");
    // Set only after the update has succeeded; a completed response therefore means that the new
    // dates were accepted by the database.
    SetResponse(data::RequestCompleted);
  }

  runtime::Long contract_;
  // Both dates are day numbers with 0 for none, held as long long for the entries and narrowed to
  // Long for the calendar and the update.
  long long from_ = 0;
  long long to_ = 0;
};

}  // namespace

// Returns nothing, so a caller that shows the period has to read the contract again to learn
// whether it changed.
void CambiarPeriodoContrato(runtime::Long contract) {
  PeriodChange dialog(contract);
  frame::runFrameProcedure(dialog);
}

const runtime::WindowDescription& periodChangeWindow() { return kWindow; }

}  // namespace kantova::contracts
