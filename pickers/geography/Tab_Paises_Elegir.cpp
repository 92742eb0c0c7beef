// "Tab_Paises:Elegir", its twin "Tab_Paises2:Elegir" over the second
// definition of the table, and "Tab_Nacionalidades": three rows of the
// code-table picker sharing one list format, window shape and set of
// searches. They differ in the procedure, the window, the file whose buffer
// receives the choice, and in what only the main country picker has: editing
// in place, its buttons, and the memory of its last tab. The two that only
// choose show the prompt "Búsqueda Rápida :" on their name tabs.
#include "pickers/geography/Tab_Paises_Elegir.h"

#include "pickers/CodeTablePicker.h"
#include "pickers/geography/Tab_Nacionalidades.h"
#include "pickers/geography/Tab_Paises2_Elegir.h"
#include "dictionary/geography/TabNacionalidadesRecord.h"
#include "dictionary/geography/TabPaisesRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::pickers {

namespace {

// Countries are kept in place in their own picker: both columns are edited,
// and the three buttons (numbered after "&Cancelar") need access right 4.
const PickerEditing kCountryEditing{
    .insertControl = 11,
    .changeControl = 12,
    .deleteControl = 13,
    .editColumns = {1, 2},
    .deleteAction = 1,
    .arrowAction = 24,
    .editViaPopup = true,
    .accessRight = 4,
};

// The names are searched without regard to case, the code with regard to
// it; "Por Código" positions the list on the accepted code.
CodeTable country(const char* procedure, const char* resourceKey, const char* windowName,
                  const char* caption, const data::FileDecl* file, const char* description,
                  const char* code, const char* byDescription, const char* byCode,
                  const PickerEditing* editing) {
  return {.procedure = procedure,
          .resourceKey = resourceKey,
          .windowName = windowName,
          .caption = caption,
          .file = file,
          .format = "34C(2)|_M~Cód.~@s3@80L(2)|_M~Descripcion~C@s50@",
          .listFields = {code, description},
          .description = description,
          .code = code,
          .byDescription = byDescription,
          .byCode = byCode,
          .descriptionPicture = "@s50",
          .codePicture = "@s3",
          .prompt = editing == nullptr ? "Búsqueda Rápida :" : "",
          .containsPromptAfterEntry = true,
          .noCase = true,
          .rememberTab = editing != nullptr,
          .width = 220,
          .height = 180,
          .listHeight = 100,
          .selectUse = "?2:ELEGIR",
          .closeText = "&Cancelar",
          .closeIcon = "cancelar.ico",
          .codeTip = "Nro Pais",
          .codeLocator = LocatorKind::Entry,
          .codeNoCase = false,
          .maximumSize = true,
          .statusText = "Recorriendo Registros",
          .keepChoose = false,
          .editing = editing};
}

const runtime::Lazy<CodeTable> kCountries{[]() -> CodeTable {
  return country("Tab_Paises:Elegir", "KANTOVA$KANTOVA001", "P1$QUICKWINDOW", "Elegir un Pais",
                 &data::TAB_PAISES, "PAI:DESCRIPCION", "PAI:ID_PAIS", "PAI:PorDescrip", "PAI:PorId",
                 &kCountryEditing);
}};
const runtime::Lazy<CodeTable> kSecondCountries{[]() -> CodeTable {
  return country("Tab_Paises2:Elegir", "KANTOVA$KANTOVA003", "P29$QUICKWINDOW", "Elegir un Pais",
                 &data::TAB_PAISES2, "PAI2:DESCRIPCION", "PAI2:ID_PAIS", "PAI2:PorDescrip",
                 "PAI2:PorId", nullptr);
}};
const runtime::Lazy<CodeTable> kNationalities{[]() -> CodeTable {
  return country("Tab_Nacionalidades", "KANTOVA$KANTOVA010", "P130$QUICKWINDOW",
                 "Elegir una Nacionalidad", &TAB_NACIONALIDADES, "NAC:DESCRIPCION", "NAC:ID_PAIS",
                 "NAC:PorDescrip", "NAC:PorId", nullptr);
}};

const runtime::Lazy<runtime::WindowDescription> kCountriesWindow{
    []() -> runtime::WindowDescription { return codeTableWindow(kCountries); }};
const runtime::Lazy<runtime::WindowDescription> kSecondCountriesWindow{
    []() -> runtime::WindowDescription { return codeTableWindow(kSecondCountries); }};
const runtime::Lazy<runtime::WindowDescription> kNationalitiesWindow{
    []() -> runtime::WindowDescription { return codeTableWindow(kNationalities); }};

}  // namespace

const runtime::Lazy<PickerDescription> kTabPaisesElegir{
    []() -> PickerDescription { return codeTablePicker(kCountries, kCountriesWindow); }};
const runtime::Lazy<PickerDescription> kTabPaises2Elegir{[]() -> PickerDescription {
  return codeTablePicker(kSecondCountries, kSecondCountriesWindow);
}};
const runtime::Lazy<PickerDescription> kTabNacionalidades{
    []() -> PickerDescription { return codeTablePicker(kNationalities, kNationalitiesWindow); }};

void Tab_Paises_Elegir() { runPicker(kTabPaisesElegir); }
void Tab_Paises2_Elegir() { runPicker(kTabPaises2Elegir); }
void Tab_Nacionalidades() { runPicker(kTabNacionalidades); }

}  // namespace kantova::pickers
