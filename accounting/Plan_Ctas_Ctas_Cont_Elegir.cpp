// "Plan_Ctas_Ctas_Cont:Elegir" and its twin "Plan_Ctas_Ctas_Cont2:Elegir"
// over the second definition of the chart of accounts: two rows of the
// code-table picker, the account number standing as the code.
#include "accounting/Plan_Ctas_Ctas_Cont_Elegir.h"

#include "dictionary/accounting/PlanCtasCuentasContablesRecord.h"
#include "pickers/CodeTablePicker.h"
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

const CodeTable kMain = chart("Plan_Ctas_Ctas_Cont:Elegir", "P1$QUICKWINDOW", &dictionary::PLAN_CTAS_CUENTAS_CONTABLES,
                              "CTACONT:NRO_CTA_CONTABLE", "CTACONT:DESCRIPCION", "CTACONT:ID_ALIAS",
                              "CTACONT:PORNRO", "CTACONT:PORDES");
const CodeTable kSecond =
    chart("Plan_Ctas_Ctas_Cont2:Elegir", "P2$QUICKWINDOW", &dictionary::PLAN_CTAS_CUENTAS_CONTABLES2,
          "CTACONT2:NRO_CTA_CONTABLE", "CTACONT2:DESCRIPCION", "CTACONT2:ID_ALIAS", "CTACONT2:PORNRO",
          "CTACONT2:PORDES");

const runtime::WindowDescription kMainWindow = pickers::codeTableWindow(kMain);
const runtime::WindowDescription kSecondWindow = pickers::codeTableWindow(kSecond);

}  // namespace

const pickers::PickerDescription kPlanCtasCtasContElegir = pickers::codeTablePicker(kMain, kMainWindow);
const pickers::PickerDescription kPlanCtasCtasCont2Elegir = pickers::codeTablePicker(kSecond, kSecondWindow);

void Plan_Ctas_Ctas_Cont_Elegir() { pickers::runPicker(kPlanCtasCtasContElegir); }

// The callers pass the account field of their CTACONT2 buffer; the list opens
// at its first row, as every picker of the family does, so the value steers
// nothing.
void Plan_Ctas_Ctas_Cont2_Elegir(runtime::Long /*account*/, runtime::Long /*flag*/) {
  pickers::runPicker(kPlanCtasCtasCont2Elegir);
}

}  // namespace kantova::accounting
