// The four pickers of the Buenos Aires transport-permit (COT of ARBA) code
// tables: provinces, address types, document types and voucher types. They
// share their tabs, searches (without regard to case), buttons and tab
// memory, and differ in table, window, caption and columns.
#include "company/Provincias_COT_ARBA_Elegir.h"

#include "company/Cbtes_Tipos_COT_ARBA_Elegir.h"
#include "pickers/CodeTablePicker.h"
#include "company/Documentos_Tipos_COT_ARBA_Elegir.h"
#include "company/Tipo_Domicilio_COT_ARBA_Elegir.h"
#include "dictionary/company/ArArbaCotCbtesTiposRecord.h"
#include "dictionary/company/ArArbaCotDocumentosTiposRecord.h"
#include "dictionary/company/ArArbaCotTabProvinciasRecord.h"
#include "dictionary/company/ArArbaCotTipoDomicilioNroRecord.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::company {

namespace {

using pickers::CodeTable;
using pickers::codeTablePicker;
using pickers::codeTableWindow;

// The four tables below all use this text, although its name mentions only the provinces, so a
// change here shows in every one of their windows. Being a string literal, it outlives the lazily
// built tables that point to it.
constexpr const char* kProvinciasCOTARBAElegirPrompt = "Búsqueda Rápida:";

// The lambda puts off building the table until it is first needed. The code and the description
// each have their picture written twice, once in the column and once for the search: @s2 and @s100
// here. If the code grew to three characters, both .format and .codePicture would have to become
// @s3, or the list and the search would disagree on its length. Designated initializers must also
// keep the order in which CodeTable declares its members, or the code does not compile.
const runtime::Lazy<CodeTable> kProvinces{[]() -> CodeTable {
  return CodeTable{.procedure = "Provincias_COT_ARBA:Elegir",
                   .resourceKey = "KANTOVA$KANTOVA005",
                   .windowName = "P79$QUICKWINDOW",
                   .caption = "Elegir Provincia COT ARBA",
                   .file = &AR_ARBA_COT_TAB_PROVINCIAS,
                   .format = "37C(2)|_M~Cód.~C(0)@s2@200L(2)|_M~Descripción~C(0)@s100@",
                   .listFields = {"AACPROV:Id_AR_ARBA_COT_TProv", "AACPROV:Descripcion"},
                   .description = "AACPROV:Descripcion",
                   .code = "AACPROV:Id_AR_ARBA_COT_TProv",
                   .byDescription = "AACPROV:PorDesc",
                   .byCode = "AACPROV:PorId",
                   .descriptionPicture = "@s100",
                   .codePicture = "@s2",
                   .prompt = kProvinciasCOTARBAElegirPrompt,
                   .noCase = true,
                   .rememberTab = true};
}};

// Codes here may be five characters long, against two in the other three tables, so @s5 stands in
// both the column and .codePicture. Copying an entry from a neighbouring table without changing
// both would cut the codes short.
const runtime::Lazy<CodeTable> kAddressTypes{[]() -> CodeTable {
  return CodeTable{.procedure = "Tipo_Domicilio_COT_ARBA:Elegir",
                   .resourceKey = "KANTOVA$KANTOVA011",
                   .windowName = "P118$QUICKWINDOW",
                   .caption = "Tipos de Domicilios COT ARBA",
                   .file = &AR_ARBA_COT_TIPO_DOMICILIO_NRO,
                   .format = "33C(2)|_M~Cód.~C(0)@s5@200L(2)|_M~Descripción~C(0)@s100@",
                   .listFields = {"AACRDN:Id_AR_ARBA_COT_Tipo_Dom_Nro", "AACRDN:Descripcion"},
                   .description = "AACRDN:Descripcion",
                   .code = "AACRDN:Id_AR_ARBA_COT_Tipo_Dom_Nro",
                   .byDescription = "AACRDN:PorDesc",
                   .byCode = "AACRDN:PorId",
                   .descriptionPicture = "@s100",
                   .codePicture = "@s5",
                   .prompt = kProvinciasCOTARBAElegirPrompt,
                   .noCase = true,
                   .rememberTab = true};
}};

// The #1# and #2# marks in .format tie each column to a field of the list by number: Código to the
// first, Descripción to the second. Reordering .listFields therefore means renumbering these
// marks, while the other three tables rely on column order alone.
const runtime::Lazy<CodeTable> kDocumentTypes{[]() -> CodeTable {
  return CodeTable{.procedure = "Documentos_Tipos_COT_ARBA:Elegir",
                   .resourceKey = "KANTOVA$KANTOVA023",
                   .windowName = "P16$QUICKWINDOW",
                   .caption = "Elegir Tipo Documento COT ARBA",
                   .file = &AR_ARBA_COT_DOCUMENTOS_TIPOS,
                   .format = "25C(2)|_M~Código~C(0)@s2@#1#200L(2)|_M~Descripción~C(0)@s100@#2#",
                   .listFields = {"AACDOCT:Id_AR_ARBA_COT_Tipo_Doc", "AACDOCT:Descripcion"},
                   .description = "AACDOCT:Descripcion",
                   .code = "AACDOCT:Id_AR_ARBA_COT_Tipo_Doc",
                   .byDescription = "AACDOCT:PorDesc",
                   .byCode = "AACDOCT:PorId",
                   .descriptionPicture = "@s100",
                   .codePicture = "@s2",
                   .prompt = kProvinciasCOTARBAElegirPrompt,
                   .noCase = true,
                   .rememberTab = true};
}};

// This table has a third column, Letra, for display only: AACPCBTT:Letra is in .listFields but has
// no order and no search picture of its own, so the searches still run on description and code.
// The resource key is shared with kDocumentTypes, and only the window name, P1 against P16,
// separates the two.
const runtime::Lazy<CodeTable> kVoucherTypes{[]() -> CodeTable {
  return CodeTable{
      .procedure = "Cbtes_Tipos_COT_ARBA:Elegir",
      .resourceKey = "KANTOVA$KANTOVA023",
      .windowName = "P1$QUICKWINDOW",
      .caption = "Elegir Tipo Cbte COT ABA",
      .file = &AR_ARBA_COT_CBTES_TIPOS,
      .format =
          "26C(1)|_M~Código~C(0)S(17)@s2@179L(1)|_M~Descripción~C(0)S(17)@s100@12L(1)|_M~Letra~C(0)S(17)@s3@",
      .listFields = {"AACPCBTT:Id_AR_ARBA_COT_CbteTipo", "AACPCBTT:Descripcion", "AACPCBTT:Letra"},
      .description = "AACPCBTT:Descripcion",
      .code = "AACPCBTT:Id_AR_ARBA_COT_CbteTipo",
      .byDescription = "AACPCBTT:PorDesc",
      .byCode = "AACPCBTT:PorId",
      .descriptionPicture = "@s100",
      .codePicture = "@s2",
      .prompt = kProvinciasCOTARBAElegirPrompt,
      .noCase = true,
      .rememberTab = true};
}};

// Each window is derived from its table and holds no settings of its own, so captions, columns and
// pictures are edited in the CodeTable above. These objects stay private to the file; other code
// reaches them through the picker descriptions.
const runtime::Lazy<runtime::WindowDescription> kProvincesWindow{
    []() -> runtime::WindowDescription { return codeTableWindow(kProvinces); }};
const runtime::Lazy<runtime::WindowDescription> kAddressTypesWindow{
    []() -> runtime::WindowDescription { return codeTableWindow(kAddressTypes); }};
const runtime::Lazy<runtime::WindowDescription> kDocumentTypesWindow{
    []() -> runtime::WindowDescription { return codeTableWindow(kDocumentTypes); }};
const runtime::Lazy<runtime::WindowDescription> kVoucherTypesWindow{
    []() -> runtime::WindowDescription { return codeTableWindow(kVoucherTypes); }};

}  // namespace

// Each description joins a table with the window built from that same table. A crossed pair would
// still compile, since all the tables share one type and so do all the windows, but the searches
// would then work on fields of another file.
const runtime::Lazy<pickers::PickerDescription> kProvinciasCotArbaElegir{
    []() -> pickers::PickerDescription { return codeTablePicker(kProvinces, kProvincesWindow); }};
const runtime::Lazy<pickers::PickerDescription> kTipoDomicilioCotArbaElegir{
    []() -> pickers::PickerDescription {
      return codeTablePicker(kAddressTypes, kAddressTypesWindow);
    }};
const runtime::Lazy<pickers::PickerDescription> kDocumentosTiposCotArbaElegir{
    []() -> pickers::PickerDescription {
      return codeTablePicker(kDocumentTypes, kDocumentTypesWindow);
    }};
const runtime::Lazy<pickers::PickerDescription> kCbtesTiposCotArbaElegir{
    []() -> pickers::PickerDescription {
      return codeTablePicker(kVoucherTypes, kVoucherTypesWindow);
    }};

// The entry points return nothing, so a caller finds the chosen row in the record buffer of the
// table concerned, for provinces the AACPROV one.
void Provincias_COT_ARBA_Elegir() { pickers::runPicker(kProvinciasCotArbaElegir); }
void Tipo_Domicilio_COT_ARBA_Elegir() { pickers::runPicker(kTipoDomicilioCotArbaElegir); }
void Documentos_Tipos_COT_ARBA_Elegir() { pickers::runPicker(kDocumentosTiposCotArbaElegir); }
void Cbtes_Tipos_COT_ARBA_Elegir() { pickers::runPicker(kCbtesTiposCotArbaElegir); }

}  // namespace kantova::company
