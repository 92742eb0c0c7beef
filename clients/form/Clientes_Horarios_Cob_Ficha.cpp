/*
 * Lets the user edit one collection schedule row in a modal form: the weekdays, a from and a to
 * time, and a month segment. The row lives in the shared CHC buffer, which the caller fills before
 * the form opens and reads after it closes; no code here writes it to a table. Init completes a
 * new row, Reset keeps the segment's description in step with its code, and TakeAccepted and
 * TakeCompleted handle the buttons and the closing. The CLI buffer must already hold the client,
 * since a new row takes its number from there.
 */
#include "clients/form/Clientes_Horarios_Cob_Ficha.h"

#include "clients/form/ClientFieldLookups.h"
#include "dictionary/clients/ClientesHorariosCobRecord.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/company/TabMesTramosRecord.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

namespace {

using runtime::Byte;
using runtime::ControlKind;
namespace Level = classlib::Level;

// Ties the picker registered in the constructor to the lookup field of kSegment; both must use the
// same number.
constexpr int kSegmentPicker = 1;

// The segment entry reads its row as every code entry of the client form does.
constexpr ClientFieldLookup kSegment{.entry = "?CHC:ID_MES_TRAMO",
                                     .button = "?CALLLOOKUP",
                                     .lookup = kSegmentPicker,
                                     .key = "TMT:PORID",
                                     .parts = {"CHC:Id_Mes_Tramo"}};

runtime::ControlDescription scheduleDay(const char* use, const char* caption) {
  return {.kind = ControlKind::Check, .use = use, .text = caption};
}

const frame::FrameDescription& scheduleRowFrame() {
  // closeControl and okControl are positions in the control list of clientScheduleRowWindow(),
  // counted from 1. Adding a control ahead of the buttons, say an eighth check box, would shift
  // them to 18 and 19 and these two numbers must follow.
  static const frame::FrameDescription description{
      .procedure = "Clientes_Horarios_Cob:Ficha",
      .window = &clientScheduleRowWindow(),
      .kind = frame::FrameKind::Form,
      .keyboardNavigation = 1,
      .closeControl = 18,
      .okControl = 17,
  };
  return description;
}

class ScheduleRowForm : public frame::FrameWindowManager {
 public:
  ScheduleRowForm() : FrameWindowManager(scheduleRowFrame()) {
    // A nonzero result of the call becomes a cancelled answer; on zero, GlobalResponse stays as
    // the call left it.
    addProcedure(kSegmentPicker, [] {
      if (runtime::DynamicCall::call("KANTOVA", "TAB_MES_TRAMOS:ELEGIR@F") != 0)
        data::GlobalResponse = data::RequestCancelled;
    });
  }

  Byte Init() override {
    if (const Byte level = FrameWindowManager::Init(); level != Level::Benign) return level;
    // A new row: Monday to Friday, both times at midnight of the first day
    // the dates count from, for the client of the open form.
    if (CHC.Desde_D.get() == 0) {
      // A zero start date is what marks a row as new, so storing a real date here also keeps a
      // later opening of the same row from overwriting its days and times.
      const runtime::Long origin = runtime::dateFromYmd(1950, 1, 1);
      CHC.Desde_D = origin;
      CHC.Hasta_D = origin;
      CHC.Desde_T = 1;
      CHC.Hasta_T = 1;
      CHC.Id_Cliente = CLI.Id_Cliente.get();
      for (data::ByteField* weekday : {&CHC.Lunes, &CHC.Martes, &CHC.Miercoles, &CHC.Jueves, &CHC.Viernes})
        *weekday = 1;
      // The weekend is cleared explicitly, so a new row does not inherit what the buffer held
      // before.
      CHC.Sabado = 0;
      CHC.Domingo = 0;
    }
    addLookupEntries(*this, {&kSegment, 1});
    window().display();
    return Level::Benign;
  }

  void Reset(bool force = false) override {
    // The forced request is recorded before the early return, so it is kept even when the rest is
    // skipped during an accept-all pass.
    if (force) ForcedReset = 1;
    if (acceptAll()) return;
    // The code goes into the key field of TMT, and the fetch then loads the description shown
    // beside it. If no segment has that code, the buffer is cleared; otherwise the previous
    // segment's description would stay on screen.
    company::TMT.ID_MES_TRAMO = CHC.Id_Mes_Tramo.get();
    if (data::FileManager::of(company::TAB_MES_TRAMOS).tryFetch(company::TMT.PORID) != data::ErrorCode::NoError)
      data::FileManager::of(company::TAB_MES_TRAMOS).clearBuffer();
    // Passes false because a forced request is already held in ForcedReset.
    FrameWindowManager::Reset(false);
  }

  // The base class handles the event first, and its level is returned on every path, whatever is
  // done here afterwards.
  Byte TakeAccepted() override {
    const Byte level = FrameWindowManager::TakeAccepted();
    if (acceptAll()) return level;
    const int accepted = event().control;
    const runtime::Control* control = window().find(accepted);
    if (control == nullptr) return level;
    // The segment entry is checked by the class library (Init).
    if (control->use() == kSegment.entry) return level;
    if (control->use() == kSegment.button) takeLookupButton(*this, kSegment);
    // Either OK closes a row opened to view.
    if (Request == data::ViewRecord && control->use() == "?OK:2") window().close();
    // When viewing, the button closes the window without Update(); in other requests it runs
    // Update() and leaves the closing to TakeCompleted.
    if (control->use() == "?OK") {
      if (Request == data::ViewRecord) window().close();
      else Update();
    }
    return level;
  }

  // The row goes back in the buffer only: nothing is written.
  Byte TakeCompleted() override {
    Update();
    FrameWindowManager::TakeCompleted();
    window().close();
    return Level::Benign;
  }

 protected:
  Byte openFiles() override {
    if (const Byte level = FrameWindowManager::openFiles(); level != Level::Benign) return level;
    // Failing to open the segment table does not stop the form; the flag only records whether
    // closeFiles has something to close.
    segmentsOpened_ = data::RelationManager::of(company::TAB_MES_TRAMOS).open() == data::ErrorCode::NoError;
    return Level::Benign;
  }
  void closeFiles() override {
    // Closes in the reverse order of openFiles, and only after a successful open; resetting the
    // flag makes a second call skip this step.
    if (segmentsOpened_) data::RelationManager::of(company::TAB_MES_TRAMOS).close();
    segmentsOpened_ = false;
    FrameWindowManager::closeFiles();
  }

 private:
  bool segmentsOpened_ = false;
};

}  // namespace

// 1-7 the weekdays, 8 prompt, 9 from, 10 prompt, 11 to, 12 prompt, 13 segment,
// 14 its lookup, 15 its description, 16 the hidden OK, 17 "&Aceptar" (?OK:2),
// 18 "&Cancelar".
const runtime::WindowDescription& clientScheduleRowWindow() {
  static const runtime::WindowDescription window{
      .resourceKey = "KANTOVA$KANTOVA009",
      .name = "P256$WINDOW",
      .caption = "Horarios de Cobranza",
      .procedure = "Clientes_Horarios_Cob:Ficha",
      .at = {.width = 300, .height = 150},
      .controls = {
          scheduleDay("?CHC:LUNES", "Lunes"),
          scheduleDay("?CHC:MARTES", "Martes"),
          scheduleDay("?CHC:MIERCOLES", "Miercoles"),
          scheduleDay("?CHC:JUEVES", "Jueves"),
          scheduleDay("?CHC:VIERNES", "Viernes"),
          scheduleDay("?CHC:SABADO", "Sábado"),
          scheduleDay("?CHC:DOMINGO", "Domingo"),
          {.kind = ControlKind::Prompt, .text = "Desde:"},
          {.kind = ControlKind::Entry, .use = "?CHC:DESDE_T", .picture = "@t1"},
          {.kind = ControlKind::Prompt, .text = "Hasta:"},
          {.kind = ControlKind::Entry, .use = "?CHC:HASTA_T", .picture = "@t1"},
          {.kind = ControlKind::Prompt, .text = "Tramo Mes:"},
          {.kind = ControlKind::Entry, .use = "?CHC:ID_MES_TRAMO", .picture = "@n3"},
          {.kind = ControlKind::Button, .use = "?CALLLOOKUP", .tip = "Acceder a Tabla de ...", .icon = "lookup.ico"},
          {.kind = ControlKind::String, .use = "?TMT:DESCRIPCION", .picture = "@s50"},
          {.kind = ControlKind::Button, .use = "?OK", .hidden = true},
          {.kind = ControlKind::Button, .use = "?OK", .text = "&Aceptar", .icon = "aceptar.ico"},
          {.kind = ControlKind::Button, .use = "?CANCEL", .text = "&Cancelar", .icon = "cancelar.ico"},
      }};
  return window;
}

void Clientes_Horarios_Cob_Ficha() {
  ScheduleRowForm form;
  frame::runFrameProcedure(form);
}

}  // namespace kantova::clients
