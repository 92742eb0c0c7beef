// "Tab_Puertos:Elegir" and its twin "Tab_Puertos2:Elegir" over the second
// definition of the table: two rows of the code-table picker.
#include "pickers/Tab_Puertos_Elegir.h"

#include "pickers/CodeTablePicker.h"
#include "pickers/Tab_Puertos2_Elegir.h"
#include "dictionary/pickers/TabPuertosRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::pickers {

namespace {

// The two definitions differ in the procedure, the window, the record buffer,
// the list format and whether the file opens its related files.
CodeTable port(const char* procedure, const char* resourceKey, const char* windowName, const data::FileDecl* file,
               bool openRelated, const char* format, const char* description, const char* code,
               const char* byDescription, const char* byCode) {
  return {.procedure = procedure,
          .resourceKey = resourceKey,
          .windowName = windowName,
          .caption = "Elegir un Puerto",
          .file = file,
          .format = format,
          .listFields = {code, description},
          .description = description,
          .code = code,
          .byDescription = byDescription,
          .byCode = byCode,
          .descriptionPicture = "@s50",
          .codePicture = "@s3",
          .prompt = "Búsqueda Rápida :",
          .noCase = true,
          .rememberTab = true,
          .openRelated = openRelated,
          .width = 260,
          .height = 180,
          .listHeight = 100,
          .selectUse = "?2:ELEGIR",
          .sheetUse = "?CURRENTTAB",
          .closeText = "&Cancelar",
          .closeIcon = "cancelar.ico",
          .codeLocator = LocatorKind::Entry,
          .codeNoCase = false,
          .maximumSize = true,
          .statusText = "Recorriendo Registros"};
}

const runtime::Lazy<CodeTable> kTabPuertosElegirMain{[]() -> CodeTable {
  return port("Tab_Puertos:Elegir", "KANTOVA$KANTOVA006", "P60$QUICKWINDOW", &TAB_PUERTOS, false,
              "25L(2)|_M~Cód.~C(0)@s3@200L(2)|_M~Descripción~@s50@", "TTP:DESCRIPCION",
              "TTP:ID_PUERTO", "TTP:PORDES", "TTP:PORID");
}};
const runtime::Lazy<CodeTable> kTabPuertosElegirSecond{[]() -> CodeTable {
  return port("Tab_Puertos2:Elegir", "KANTOVA$KANTOVA010", "P16$QUICKWINDOW", &TAB_PUERTOS2, true,
              "22L(2)|_M~Cód.~C(0)@s3@200L(2)|_M~Descripción~C@s50@", "TTP2:DESCRIPCION",
              "TTP2:ID_PUERTO", "TTP2:PORDES", "TTP2:PORID");
}};

const runtime::Lazy<runtime::WindowDescription> kTabPuertosElegirMainWindow{
    []() -> runtime::WindowDescription { return codeTableWindow(kTabPuertosElegirMain); }};
const runtime::Lazy<runtime::WindowDescription> kTabPuertosElegirSecondWindow{
    []() -> runtime::WindowDescription { return codeTableWindow(kTabPuertosElegirSecond); }};

}  // namespace

const runtime::Lazy<PickerDescription> kTabPuertosElegir{[]() -> PickerDescription {
  return codeTablePicker(kTabPuertosElegirMain, kTabPuertosElegirMainWindow);
}};
const runtime::Lazy<PickerDescription> kTabPuertos2Elegir{[]() -> PickerDescription {
  return codeTablePicker(kTabPuertosElegirSecond, kTabPuertosElegirSecondWindow);
}};

void Tab_Puertos_Elegir() { runPicker(kTabPuertosElegir); }
void Tab_Puertos2_Elegir() { runPicker(kTabPuertos2Elegir); }

}  // namespace kantova::pickers
