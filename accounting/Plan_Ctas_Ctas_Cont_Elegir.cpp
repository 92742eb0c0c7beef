// "Plan_Ctas_Ctas_Cont:Elegir" and its twin "Plan_Ctas_Ctas_Cont2:Elegir"
// over the second definition of the chart of accounts: two rows of the
// code-table picker, the account number standing as the code.
#include "accounting/Plan_Ctas_Ctas_Cont_Elegir.h"

#include "dictionary/accounting/PlanCtasCuentasContablesRecord.h"
#include "frame/window/FrameWindowManager.h"
#include "pickers/CodeTablePicker.h"
#include "pickers/PickerWindow.h"
#include "platform/classlib/core/BrowseClass.h"
#include "platform/data/dict/ErrorCode.h"
#include "platform/data/dict/FileManager.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::accounting {

namespace {

using pickers::CodeTable;

// The two definitions differ in the procedure, the window and the record
// buffer; both show the alias beside the number and description, since the
// alias is what the callers keep.
CodeTable chart(const char* procedure, const char* windowName, const data::FileDecl* file, const char* code,
                const char* description, const char* alias, const char* byCode, const char* byDescription) {
  return {.procedure = procedure,
          .resourceKey = "VORTELIS$VORTELIS001",
          .windowName = windowName,
          .caption = "Plan de Cuentas",
          .file = file,
          .format = "70L(2)|_M~Nro. Cuenta~C(0)@s20@220L(2)|_M~Descripción~@s80@50R(2)|_M~Alias~C(0)@n13@",
          .listFields = {code, description, alias},
          .description = description,
          .code = code,
          .byDescription = byDescription,
          .byCode = byCode,
          .descriptionPicture = "@s80",
          .codePicture = "@s20",
          .prompt = "Búsqueda Rápida :",
          .noCase = true,
          .width = 380,
          .height = 220,
          .listHeight = 140,
          .closeText = "&Cancelar",
          .closeIcon = "cancelar.ico",
          .codeTip = "Nro. de Cuenta Contable"};
}

const runtime::Lazy<CodeTable> kMain{[]() -> CodeTable {
  return chart("Plan_Ctas_Ctas_Cont:Elegir", "P1$QUICKWINDOW",
               &dictionary::PLAN_CTAS_CUENTAS_CONTABLES, "CTACONT:NRO_CTA_CONTABLE",
               "CTACONT:DESCRIPCION", "CTACONT:ID_ALIAS", "CTACONT:PORNRO", "CTACONT:PORDES");
}};
const runtime::Lazy<CodeTable> kSecond{[]() -> CodeTable {
  return chart("Plan_Ctas_Ctas_Cont2:Elegir", "P2$QUICKWINDOW",
               &dictionary::PLAN_CTAS_CUENTAS_CONTABLES2, "CTACONT2:NRO_CTA_CONTABLE",
               "CTACONT2:DESCRIPCION", "CTACONT2:ID_ALIAS", "CTACONT2:PORNRO", "CTACONT2:PORDES");
}};

const runtime::Lazy<runtime::WindowDescription> kMainWindow{
    []() -> runtime::WindowDescription { return pickers::codeTableWindow(kMain); }};
const runtime::Lazy<runtime::WindowDescription> kSecondWindow{
    []() -> runtime::WindowDescription { return pickers::codeTableWindow(kSecond); }};

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kPlanCtasCtasContElegir{
    []() -> pickers::PickerDescription { return pickers::codeTablePicker(kMain, kMainWindow); }};
const runtime::Lazy<pickers::PickerDescription> kPlanCtasCtasCont2Elegir{
    []() -> pickers::PickerDescription {
      return pickers::codeTablePicker(kSecond, kSecondWindow);
    }};

void Plan_Ctas_Ctas_Cont_Elegir() { pickers::runPicker(kPlanCtasCtasContElegir); }

namespace {

// The twin opens with the caller's account selected, so that a person
// changing an account starts from the one the record holds. An account of 0
// or one that is not in the chart leaves the list at its first row.
class SecondChartWindow : public pickers::PickerWindow {
public:
  explicit SecondChartWindow(runtime::Long account) : PickerWindow(kPlanCtasCtasCont2Elegir), account_(account) {}

  void Reset(bool force = false) override {
    PickerWindow::Reset(force);
    if (positioned_)
      return;
    // Only the first reset, which fills the list, is steered.
    positioned_ = true;
    if (account_ != 0)
      openAtAccount();
  }

private:
  void openAtAccount() {
    // The first reset left the first row in the buffer; a miss puts it back.
    dictionary::CTACONT2.ID_CTA_CONTABLE = account_;
    if (data::FileManager::of(dictionary::PLAN_CTAS_CUENTAS_CONTABLES2).tryFetch(dictionary::CTACONT2.PORID) ==
        data::ErrorCode::NoError)
      browse().ResetFromBuffer();
    else
      browse().ResetQueue(false);
    window().display();
  }

  runtime::Long account_;
  bool positioned_ = false;
};

}  // namespace

// `flag` is taken as the callers pass it and changes nothing.
void Plan_Ctas_Ctas_Cont2_Elegir(runtime::Long account, runtime::Long /*flag*/) {
  SecondChartWindow window(account);
  frame::runFrameProcedure(window);
}

}  // namespace kantova::accounting
