/*
 * Lets the user edit the invoice observation and price formula of the contract item held in the
 * shared CONTP buffer. The entry procedure runs an ItemFormulaForm built from a window description
 * and a frame description that refers to that window's controls by position. Accepted buttons send
 * the formula to an external editor and put its answer back in CONTP, or close a viewed item;
 * completion settles the formula against the typed price and reports success. The item must be in
 * CONTP before the form runs, and the caller reads the result from there.
 */
#include "contracts/form/Contratos_Prod_Formula.h"

#include <string>
#include <vector>

#include "dictionary/contracts/ContratosProdRecord.h"
#include "frame/window/FrameConnectionSettings.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/base/ExportSignature.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::contracts {

namespace {

namespace Level = classlib::Level;
using dictionary::CONTP;
using runtime::Byte;
using runtime::ControlKind;

constexpr const char* kContratosProdFormulaProcedure = "Contratos_Prod:Formula";
// The formula field's size, its closing zero included, as the editor is told.
constexpr const char* kFormulaSize = "10001";

const runtime::Lazy<runtime::WindowDescription> kContratosProdFormulaWindow{
    []() -> runtime::WindowDescription {
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA112",
          .name = "P112$WINDOW",
          .caption = "Fórmula",
          .procedure = kContratosProdFormulaProcedure,
          .at = {.width = 360, .height = 220},
          .controls = {
              {.kind = ControlKind::Prompt, .text = "Observación para la Factura (en el item):"},
              {.kind = ControlKind::Text, .use = "?CONTP:Observa_Fact", .at = {.height = 60}},
              {.kind = ControlKind::Prompt, .text = "Formula de Precio:"},
              {.kind = ControlKind::Text, .use = "?CONTP:Precio_Formula", .at = {.height = 80}},
              {.kind = ControlKind::Button, .use = "?Formulador", .text = "Formulador"},
              {.kind = ControlKind::Button, .use = "?Copiar", .text = "OK"},
              {.kind = ControlKind::Button,
               .use = "?OK",
               .text = "&Aceptar",
               .defaultButton = true},
              {.kind = ControlKind::Button, .use = "?Cancel", .text = "Cancelar"},
          }};
    }};

// 7 "&Aceptar", 8 "Cancelar" (prompts count among the controls).
const runtime::Lazy<frame::FrameDescription> kContratosProdFormulaFrame{
    []() -> frame::FrameDescription {
      // Both control numbers are positions in the window's list above, so a control added or
      // removed ahead of them shifts what the frame takes for accept and cancel.
      return frame::FrameDescription{
          .procedure = kContratosProdFormulaProcedure,
          .window = &kContratosProdFormulaWindow.get(),
          .kind = frame::FrameKind::Form,
          .keyboardNavigation = 1,
          .closeControl = 8,
          .okControl = 7,
      };
    }};

class ItemFormulaForm : public frame::FrameWindowManager {
 public:
  ItemFormulaForm() : FrameWindowManager(kContratosProdFormulaFrame) {}

  Byte Init() override {
    const Byte level = FrameWindowManager::Init();
    if (level != Level::Benign)
      return level;
    const char* action = Request == data::InsertRecord   ? "Record will be Added"
                         : Request == data::ChangeRecord ? "Record will be Changed"
                         : Request == data::DeleteRecord ? "Record will be Deleted"
                                                         : "View Record";
    window().setStatus(1, action);
    window().display();
    return level;
  }

  Byte TakeAccepted() override {
    const Byte level = FrameWindowManager::TakeAccepted();
    // The base handler may already have closed the window, so isOpen() is tested before a control
    // is looked up.
    if (level != Level::Benign || !isOpen() || event().control == 0)
      return level;
    const std::string use = window().control(event().control).use();
    if (use == "?Formulador") {
      // editFormula reads CONTP, not the screen, so Update comes first to bring in text just
      // typed; the display afterwards shows the editor's answer.
      Update();
      editFormula();
      window().display();
    } else if (use == "?Copiar") {
      Update();
      if (Request == data::ViewRecord)
        window().close();
    }
    return level;
  }

  // The item stays in the buffer for the contract's list: nothing is
  // written here.
  Byte TakeCompleted() override {
    Update();
    // A formula takes precedence over the typed price: with "2*150" and a price of 100 the price
    // becomes 0, while a formula of spaces only clips to nothing and the 100 stays. Update has to
    // run before this test, or it would judge the formula as it was before the last edit.
    if (!runtime::clip(CONTP.Precio_Formula.get()).empty())
      CONTP.Precio = runtime::Decimal();
    frame::FrameConnectionSettings::sendLockTimeout();
    frame::FrameConnectionSettings::sendIsolationLevel();
    Request = 0;
    OriginalRequest = 0;
    // The base TakeCompleted is not called, so this response is what tells the caller that the
    // edit was accepted.
    SetResponse(data::RequestCompleted);
    return Level::Benign;
  }

 private:
  // The editor answers the formula it was given, changed only when its user
  // accepted; a missing editor leaves the formula as it was.
  static void editFormula() {
    std::string answer;
    if (runtime::DynamicCall::call("KANTOVA", "PRECIO:FORMULADOR@FRsc", {CONTP.Precio_Formula.get(), kFormulaSize},
                                   answer) != runtime::DynamicCall::kDone)
      return;
    // The formula is taken from index 1; an answer with fewer than two parts leaves CONTP as it
    // was.
    const std::vector<std::string> parts = runtime::exportAnswerParts(answer);
    if (parts.size() > 1)
      CONTP.Precio_Formula = parts[1];
  }
};

}  // namespace

void Contratos_Prod_Formula() {
  ItemFormulaForm form;
  frame::runFrameProcedure(form);
}

const runtime::WindowDescription& itemFormulaWindow() { return kContratosProdFormulaWindow; }

}  // namespace kantova::contracts
