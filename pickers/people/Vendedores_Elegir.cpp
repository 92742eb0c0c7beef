// "Vendedores:Elegir" and its twins "Vendedores2:Elegir" and
// "Vendedores3:Elegir" over the second and third definitions of the sellers
// file: three rows of the code-table picker. They differ in the procedure,
// the window, the caption, the list format, the close button, the record
// buffer filled, the text of their filter and whether the file opens its
// related files.
#include "pickers/people/Vendedores_Elegir.h"

#include "pickers/CodeTablePicker.h"
#include "pickers/people/Vendedores2_Elegir.h"
#include "pickers/people/Vendedores3_Elegir.h"
#include "dictionary/people/VendedoresRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::pickers {

namespace {

// The three searches respect letter case, and every tab lists active rows
// only; "Por Código" narrows the list to the codes that begin with the text
// instead of moving the highlight. The list carries the active flag without
// a column.
CodeTable seller(const char* procedure, const char* windowName, const char* caption,
                 const data::FileDecl* file, bool openRelated, const char* format,
                 const char* filter, const char* description, const char* code, const char* active,
                 const char* byDescription, const char* byCode) {
  return {.procedure = procedure,
          .resourceKey = "KANTOVA$KANTOVA002",
          .windowName = windowName,
          .caption = caption,
          .file = file,
          .format = format,
          .listFields = {code, description, active},
          .description = description,
          .code = code,
          .byDescription = byDescription,
          .byCode = byCode,
          .descriptionPicture = "@s100",
          .codePicture = "@s10",
          .prompt = "Búsqueda Rápida:",
          .rememberTab = true,
          .openRelated = openRelated,
          .listHeight = 110,
          .selectIcon = "select.ico",
          .maximumSize = true,
          .statusText = "Recorriendo Registros",
          .keepChoose = false,
          .listLeadingFields = 2,
          .filter = filter};
}

const runtime::Lazy<CodeTable> kMain{[]() -> CodeTable {
  return seller(
      "Vendedores:Elegir", "P41$QUICKWINDOW", "Elegir Vendedor / Cobrador", &data::VENDEDORES, true,
      "40L(1)|_M~Código~C(0)S(17)@s10@140L(3)|_M~Descripción~C(0)@s100@", "(VEN:ACTIVO = 1)",
      "VEN:DESCRIPCION", "VEN:ID_VENDEDOR", "VEN:ACTIVO", "VEN:PORDESCRIP_VEN", "VEN:PORVENDEDOR");
}};

const runtime::Lazy<CodeTable> kSecond{[]() -> CodeTable {
  return seller("Vendedores2:Elegir", "P135$QUICKWINDOW", "Elegir un Vendedor / Cobrador",
                &data::VENDEDORES2, false, "40L(2)|_M~Código~C(0)@s10@400L(2)|_M~Nombre~C(0)@s100@",
                "(VEN2:Activo= 1)", "VEN2:DESCRIPCION", "VEN2:ID_VENDEDOR", "VEN2:ACTIVO",
                "VEN2:PORDESCRIP_VEN", "VEN2:PORVENDEDOR");
}};

// The third closes with "Cancelar" and lives in another window resource.
CodeTable third() {
  CodeTable table =
      seller("Vendedores3:Elegir", "P1$QUICKWINDOW", "Elegir un Vendedor / Cobrador",
             &data::VENDEDORES3, false, "40L(2)|_M~Código~C(0)@s10@400L(2)|_M~Nombre~C(0)@s100@",
             "(Ven3:Activo = 1)", "VEN3:DESCRIPCION", "VEN3:ID_VENDEDOR", "VEN3:ACTIVO",
             "VEN3:PORDESCRIP_VEN", "VEN3:PORVENDEDOR");
  table.resourceKey = "KANTOVA$KANTOVA010";
  table.closeText = "Cancelar";
  table.closeIcon = "Cancelar.ico";
  return table;
}

const runtime::Lazy<CodeTable> kThird{[]() -> CodeTable { return third(); }};

const runtime::Lazy<runtime::WindowDescription> kMainWindow{
    []() -> runtime::WindowDescription { return codeTableWindow(kMain); }};
const runtime::Lazy<runtime::WindowDescription> kSecondWindow{
    []() -> runtime::WindowDescription { return codeTableWindow(kSecond); }};
const runtime::Lazy<runtime::WindowDescription> kThirdWindow{
    []() -> runtime::WindowDescription { return codeTableWindow(kThird); }};

}  // namespace

const runtime::Lazy<PickerDescription> kVendedoresElegir{
    []() -> PickerDescription { return codeTablePicker(kMain, kMainWindow); }};
const runtime::Lazy<PickerDescription> kVendedores2Elegir{
    []() -> PickerDescription { return codeTablePicker(kSecond, kSecondWindow); }};
const runtime::Lazy<PickerDescription> kVendedores3Elegir{
    []() -> PickerDescription { return codeTablePicker(kThird, kThirdWindow); }};

void Vendedores_Elegir() { runPicker(kVendedoresElegir); }
void Vendedores2_Elegir() { runPicker(kVendedores2Elegir); }
void Vendedores3_Elegir() { runPicker(kVendedores3Elegir); }

}  // namespace kantova::pickers
