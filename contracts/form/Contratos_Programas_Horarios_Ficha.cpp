/*
 * Edits one schedule row in the shared CPH buffer: its weekdays, hours, month segment, technician
 * and note. Two CodeLookup tables describe how a typed code is checked or picked, and RowForm runs
 * both through the same loop, refreshing the descriptions after each one. The lookups read their
 * own files, which the form opens and closes around its run. The caller fills CPH beforehand and
 * takes the row from it after a completed response.
 */
#include "contracts/form/Contratos_Programas_Horarios_Ficha.h"

#include <string>

#include "contracts/form/CodeLookup.h"
#include "contracts/form/ContractFormControls.h"
#include "dictionary/company/TabMesTramosRecord.h"
#include "dictionary/contracts/ContratosProdProgramasHorRecord.h"
#include "dictionary/people/VendedoresRecord.h"
#include "frame/window/FrameConnectionSettings.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::contracts {

namespace {

namespace Level = classlib::Level;
using dictionary::CPH;
using runtime::Byte;
using runtime::ControlKind;
using detail::formCheck;
using detail::formPrompt;

constexpr const char* kContratosProgramasHorariosFichaProcedure = "Contratos_Programas_Horarios:Ficha";
// These numbers tie each lookup to the picker registered under the same number in RowForm's
// constructor; a new lookup needs its own number in both places.
constexpr int kSegmentPicker = 1;
constexpr int kTechnicianPicker = 2;
// Added to a day number, so the span is 365 days and not a calendar year: from 1 March 2026 it
// ends on 1 March 2027, but from 1 March 2027 it ends on 29 February 2028.
constexpr runtime::Long kValidDays = 365;

// The lambdas are the link between the two buffers: put copies the row's code into the TMT key
// field, key names the index to search by, and take copies the found or chosen code back into CPH.
// A segment code of 0 counts as not entered.
const CodeLookup kSegment{.entry = "?CPH:Id_Mes_Tramo",
                          .button = "?CallLookup",
                          .picker = kSegmentPicker,
                          .file = &company::TAB_MES_TRAMOS,
                          .put = [] { company::TMT.ID_MES_TRAMO = CPH.Id_Mes_Tramo.get(); },
                          .key = [] { return &company::TMT.PORID; },
                          .take = [] { CPH.Id_Mes_Tramo = company::TMT.ID_MES_TRAMO.get(); },
                          .empty = [] { return CPH.Id_Mes_Tramo.get() == 0; }};

// This code is text, so empty means no character other than a space: "   " gives npos and is
// empty, while "V01" gives 0 and is not.
const CodeLookup kTechnician{.entry = "?CPH:Id_Vendedor",
                             .button = "?CallLookup:2",
                             .picker = kTechnicianPicker,
                             .file = &data::VENDEDORES,
                             .put = [] { data::VEN.ID_VENDEDOR = CPH.Id_Vendedor.get(); },
                             .key = [] { return &data::VEN.PORVENDEDOR; },
                             .take = [] { CPH.Id_Vendedor = data::VEN.ID_VENDEDOR.get(); },
                             .empty = [] { return std::string(CPH.Id_Vendedor.get()).find_first_not_of(' ') ==
                                                  std::string::npos; }};

const runtime::Lazy<runtime::WindowDescription> kContratosProgramasHorariosFichaWindow{
    []() -> runtime::WindowDescription {
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA114",
          .name = "P114$WINDOW",
          .caption = "Programación Horarios de Contratos",
          .procedure = kContratosProgramasHorariosFichaProcedure,
          .at = {.width = 320, .height = 200},
          .controls = {
              formCheck("?CPH:Lunes", "Lunes"),
              formCheck("?CPH:Martes", "Martes"),
              formCheck("?CPH:Miercoles", "Miercoles"),
              formCheck("?CPH:Jueves", "Jueves"),
              formCheck("?CPH:Viernes", "Viernes"),
              formCheck("?CPH:Sabado", "Sabado"),
              formCheck("?CPH:Domingo", "Domingo"),
              formPrompt("Horario:"),
              formPrompt("Desde:"),
              {.kind = ControlKind::Entry, .use = "?CPH:Desde_T", .picture = "@t1"},
              formPrompt("Hasta:"),
              {.kind = ControlKind::Entry, .use = "?CPH:Hasta_T", .picture = "@t1"},
              formPrompt("Tramo de Mes:"),
              {.kind = ControlKind::Entry, .use = "?CPH:Id_Mes_Tramo", .picture = "@n3"},
              {.kind = ControlKind::Button, .use = "?CallLookup", .icon = "lookup.ico"},
              {.kind = ControlKind::String, .use = "?TMT:Descripcion", .picture = "@s50"},
              formPrompt("Técnico:"),
              {.kind = ControlKind::Entry, .use = "?CPH:Id_Vendedor"},
              {.kind = ControlKind::Button, .use = "?CallLookup:2", .icon = "lookup.ico"},
              {.kind = ControlKind::String, .use = "?VEN:Descripcion", .picture = "@s50"},
              formPrompt("Nota:"),
              {.kind = ControlKind::Text, .use = "?CPH:Nota", .at = {.height = 40}},
              {.kind = ControlKind::Button, .use = "?OK", .text = "Aceptar", .defaultButton = true},
              {.kind = ControlKind::Button, .use = "?Cancel", .text = "Cancelar"},
          }};
    }};

// 23 "Aceptar", 24 "Cancelar" (prompts count among the controls).
const runtime::Lazy<frame::FrameDescription> kContratosProgramasHorariosFichaFrame{
    []() -> frame::FrameDescription {
      // The seven check boxes take positions 1 to 7 and each prompt takes one too, which puts the
      // two buttons last at 23 and 24; any control added before them moves both.
      return frame::FrameDescription{
          .procedure = kContratosProgramasHorariosFichaProcedure,
          .window = &kContratosProgramasHorariosFichaWindow.get(),
          .kind = frame::FrameKind::Form,
          .keyboardNavigation = 1,
          .listArrows = 1,
          .closeControl = 24,
          .okControl = 23,
      };
    }};

class RowForm : public frame::FrameWindowManager {
 public:
  RowForm() : FrameWindowManager(kContratosProgramasHorariosFichaFrame) {
    addProcedure(kSegmentPicker, [] { callPicker("TAB_MES_TRAMOS:ELEGIR@F"); });
    addProcedure(kTechnicianPicker, [] { callPicker("VENDEDORES:ELEGIR@F"); });
  }

  Byte Init() override {
    const Byte level = FrameWindowManager::Init();
    if (level != Level::Benign)
      return level;
    // The validity dates are not on the window: a new row is valid for a
    // year from today.
    if (Request == data::InsertRecord) {
      // Read once, so both dates start from the same day even if midnight passes between the two
      // assignments.
      const runtime::Long today = runtime::today();
      CPH.Desde_D = today;
      CPH.Hasta_D = today + kValidDays;
    }
    Reset(true);
    window().display();
    return level;
  }

  // Refreshes the segment and technician descriptions from the codes in CPH. A forced request is
  // recorded in ForcedReset before the acceptAll() test, so the early return does not lose it;
  // that is also why the base class is then called with false.
  void Reset(bool force = false) override {
    if (force)
      ForcedReset = 1;
    if (acceptAll())
      return;
    showDescription(kSegment);
    showDescription(kTechnician);
    FrameWindowManager::Reset(false);
  }

  Byte TakeAccepted() override {
    const Byte level = FrameWindowManager::TakeAccepted();
    if (level != Level::Benign || !isOpen() || event().control == 0)
      return level;
    const std::string use = window().control(event().control).use();
    for (const CodeLookup* lookup : {&kSegment, &kTechnician}) {
      if (use == lookup->entry) {
        // The lookup's own result goes back to the frame here, not the base level, so the frame
        // reacts to how the code was taken. Reset runs before returning so that the description
        // matches the code now in CPH.
        const Byte reaction = takeCodeEntry(*this, *lookup, event().control);
        Reset();
        return reaction;
      }
      if (use == lookup->button) {
        takeCodeButton(*this, *lookup);
        Reset();
        return level;
      }
    }
    if (use == "?OK" && Request == data::ViewRecord)
      window().close();
    return level;
  }

  // The row stays in the buffer for the programme form; nothing is written.
  Byte TakeCompleted() override {
    frame::FrameConnectionSettings::sendLockTimeout();
    frame::FrameConnectionSettings::sendIsolationLevel();
    Update();
    Request = 0;
    SetResponse(data::RequestCompleted);
    return Level::Benign;
  }

 protected:
  // Only files that opened are remembered, so closeFiles closes exactly what was opened here and
  // never a file whose open failed.
  Byte openFiles() override {
    for (const data::FileDecl* file : {&company::TAB_MES_TRAMOS, &data::VENDEDORES})
      if (data::RelationManager::of(*file).open() == data::ErrorCode::NoError)
        opened_.push_back(file);
    return FrameWindowManager::openFiles();
  }
  // Undoes openFiles in reverse, the base class's files first; clearing the list keeps a second
  // call from closing the same files again.
  void closeFiles() override {
    FrameWindowManager::closeFiles();
    for (const data::FileDecl* file : opened_)
      data::RelationManager::of(*file).close();
    opened_.clear();
  }

 private:
  // A picker reports its outcome in GlobalResponse. When the export cannot be called nothing would
  // set it, and a completed response left by an earlier call could pass for a choice, so it is set
  // to cancelled.
  static void callPicker(const char* exported) {
    if (runtime::DynamicCall::call("KANTOVA", exported) != runtime::DynamicCall::kDone)
      data::GlobalResponse = data::RequestCancelled;
  }

  std::vector<const data::FileDecl*> opened_;
};

}  // namespace

void Contratos_Programas_Horarios_Ficha() {
  RowForm form;
  frame::runFrameProcedure(form);
}

const runtime::WindowDescription& programmeRowWindow() { return kContratosProgramasHorariosFichaWindow; }

}  // namespace kantova::contracts
