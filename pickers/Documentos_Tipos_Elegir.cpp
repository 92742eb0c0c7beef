// "Documentos_Tipos:Elegir" and its twin "Documentos_Tipos2:Elegir" over the
// second definition of the table: two rows of the code-table picker made by
// one function. The second definition shows no tax code and no repeated code.
#include "pickers/Documentos_Tipos_Elegir.h"

#include <string_view>
#include <utility>
#include <vector>

#include "pickers/CodeTablePicker.h"
#include "pickers/Documentos_Tipos2_Elegir.h"
#include "dictionary/pickers/DocumentosTiposRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::pickers {

namespace {

// The two definitions differ in the procedure, the window, the record buffer
// and the list. The second's list-format manager is given its two columns:
// with none, the saved formats of that window would carry an empty column
// list.
CodeTable documentType(const char* procedure, const char* resourceKey, const char* windowName,
                       const data::FileDecl* file, const char* format, std::vector<std::string_view> listFields,
                       const char* description, const char* code, const char* byDescription, const char* byCode) {
  return {.procedure = procedure,
          .resourceKey = resourceKey,
          .windowName = windowName,
          .caption = "Elegir un Tipo de Documento",
          .file = file,
          .format = format,
          .listFields = std::move(listFields),
          .description = description,
          .code = code,
          .byDescription = byDescription,
          .byCode = byCode,
          .descriptionPicture = "@s50",
          .codePicture = "@n_5",
          .noCase = true,
          .width = 280,
          .height = 180,
          .listHeight = 100,
          .selectUse = "?2:ELEGIR",
          .selectIcon = "select.ico",
          .sheetUse = "?CURRENTTAB",
          .closeText = "Cancelar",
          .closeIcon = "cancelar.ico",
          .codeTip = "Nro Tipo Documento",
          .descriptionLocator = LocatorKind::Incremental,
          .codeLocator = LocatorKind::Entry,
          .codeNoCase = false,
          .maximumSize = true,
          .statusText = "Recorriendo Registros",
          .keepChoose = false};
}

const runtime::Lazy<CodeTable> kMain{[]() -> CodeTable {
  return documentType(
      "Documentos_Tipos:Elegir", "KANTOVA$KANTOVA010", "P99$QUICKWINDOW", &DOCUMENTOS_TIPOS,
      "20L(2)|_M~Cód.~C(0)@s4@167L(2)|_M~Descripción~C(2)@s50@42L(2)|_M~Id Tributario~C(0)@s2@"
      "12L(2)|_M~Tipo Doc~C(0)@s3@",
      {"DOCTIP:ID_TIPO_DOC", "DOCTIP:DESCRIPCION", "DOCTIP:ID_TRIBUTARIO", "DOCTIP:ID_TIPO_DOC"},
      "DOCTIP:DESCRIPCION", "DOCTIP:ID_TIPO_DOC", "DOCTIP:PORDESCRIP", "DOCTIP:PORID");
}};
const runtime::Lazy<CodeTable> kSecond{[]() -> CodeTable {
  return documentType("Documentos_Tipos2:Elegir", "KANTOVA$KANTOVA012", "P26$QUICKWINDOW",
                      &DOCUMENTOS_TIPOS2, "20R(2)|_M~Cód.~C(0)@s4@80L(2)|_M~Descripción~C@s50@",
                      {"DOCTIP2:ID_TIPO_DOC", "DOCTIP2:DESCRIPCION"}, "DOCTIP2:DESCRIPCION",
                      "DOCTIP2:ID_TIPO_DOC", "DOCTIP2:PORDESCRIP", "DOCTIP2:PORID");
}};

const runtime::Lazy<runtime::WindowDescription> kMainWindow{
    []() -> runtime::WindowDescription { return codeTableWindow(kMain); }};
const runtime::Lazy<runtime::WindowDescription> kSecondWindow{
    []() -> runtime::WindowDescription { return codeTableWindow(kSecond); }};

}  // namespace

const runtime::Lazy<PickerDescription> kDocumentosTiposElegir{
    []() -> PickerDescription { return codeTablePicker(kMain, kMainWindow); }};
const runtime::Lazy<PickerDescription> kDocumentosTipos2Elegir{
    []() -> PickerDescription { return codeTablePicker(kSecond, kSecondWindow); }};

void Documentos_Tipos_Elegir() { runPicker(kDocumentosTiposElegir); }
void Documentos_Tipos2_Elegir() { runPicker(kDocumentosTipos2Elegir); }

}  // namespace kantova::pickers
