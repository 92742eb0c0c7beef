// "Tab_Motivos_Est:Elegir" and its twin "Tab_Motivos_Est2:Elegir" over the
// second definition of the table: two rows of the code-table picker that
// differ only in the procedure, the window resource and the record buffer
// filled.
#include "pickers/Tab_Motivos_Est_Elegir.h"

#include "pickers/CodeTablePicker.h"
#include "pickers/Tab_Motivos_Est2_Elegir.h"
#include "dictionary/pickers/TabMotivosEstRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::pickers {

namespace {

// The searches respect letter case; "Por Código" moves the highlight while
// the user types instead of narrowing the list.
CodeTable reason(const char* procedure, const char* resourceKey, const char* windowName,
                 const data::FileDecl* file, const char* description, const char* code,
                 const char* byDescription, const char* byCode) {
  return {.procedure = procedure,
          .resourceKey = resourceKey,
          .windowName = windowName,
          .caption = "Elegir el Motivo por Cambio de Estado",
          .file = file,
          .format = "28R(2)|_M~Código~C(0)@n-7@200L(2)|_M~Descripción~C(0)@s50@",
          .listFields = {code, description},
          .description = description,
          .code = code,
          .byDescription = byDescription,
          .byCode = byCode,
          .descriptionPicture = "@s50",
          .codePicture = "@n-7",
          .width = 260,
          .height = 180,
          .listHeight = 100,
          .selectUse = "?2:ELEGIR",
          .sheetUse = "?CURRENTTAB",
          .closeText = "Cancelar",
          .closeIcon = "Cancelar.ico",
          .codeLocator = LocatorKind::Incremental,
          .maximumSize = true,
          .statusText = "Recorriendo Registros"};
}

const runtime::Lazy<CodeTable> kTabMotivosEstElegirMain{[]() -> CodeTable {
  return reason("Tab_Motivos_Est:Elegir", "KANTOVA$KANTOVA003", "P167$QUICKWINDOW",
                &TAB_MOTIVOS_EST, "TME:DESCRIPCION", "TME:ID_MOTIVO_EST", "TME:PORDES",
                "TME:PORID");
}};
const runtime::Lazy<CodeTable> kTabMotivosEstElegirSecond{[]() -> CodeTable {
  return reason("Tab_Motivos_Est2:Elegir", "KANTOVA$KANTOVA012", "P60$QUICKWINDOW",
                &TAB_MOTIVOS_EST2, "TME2:DESCRIPCION", "TME2:ID_MOTIVO_EST", "TME2:PORDES",
                "TME2:PORID");
}};

const runtime::Lazy<runtime::WindowDescription> kTabMotivosEstElegirMainWindow{
    []() -> runtime::WindowDescription { return codeTableWindow(kTabMotivosEstElegirMain); }};
const runtime::Lazy<runtime::WindowDescription> kTabMotivosEstElegirSecondWindow{
    []() -> runtime::WindowDescription { return codeTableWindow(kTabMotivosEstElegirSecond); }};

}  // namespace

const runtime::Lazy<PickerDescription> kTabMotivosEstElegir{[]() -> PickerDescription {
  return codeTablePicker(kTabMotivosEstElegirMain, kTabMotivosEstElegirMainWindow);
}};
const runtime::Lazy<PickerDescription> kTabMotivosEst2Elegir{[]() -> PickerDescription {
  return codeTablePicker(kTabMotivosEstElegirSecond, kTabMotivosEstElegirSecondWindow);
}};

void Tab_Motivos_Est_Elegir() { runPicker(kTabMotivosEstElegir); }
void Tab_Motivos_Est2_Elegir() { runPicker(kTabMotivosEst2Elegir); }

}  // namespace kantova::pickers
