// "Productos_TasaIva:Elegir" and "Imp_Internos:Elegir": the two tax-rate
// pickers with a percentage column, alike but for their table, window,
// columns, the caption of the choose button and the related files the
// internal taxes open.
#include "company/Productos_TasaIva_Elegir.h"

#include "pickers/CodeTablePicker.h"
#include "company/Imp_Internos_Elegir.h"
#include "dictionary/company/ImpInternosRecord.h"
#include "dictionary/company/ProductosTasaIvaRecord.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::company {

namespace {

using pickers::CodeTable;
using pickers::codeTablePicker;
using pickers::codeTableWindow;

// The three columns in .format match .listFields by position: Iva shows PIVA:ID_IVA, Descripcion
// shows PIVA:DESCRIPCION and Porcentaje shows PIVA:PORC1. Change both together, or values appear
// under the wrong heading. PIVA:PORDESC and PIVA:PORID are orders of the table, not percentages,
// though they look like PORC1.
const runtime::Lazy<CodeTable> kRates{[]() -> CodeTable {
  return CodeTable{
      .procedure = "Productos_TasaIva:Elegir",
      .resourceKey = "KANTOVA$KANTOVA002",
      .windowName = "P105$QUICKWINDOW",
      .caption = "Elegir Producto Tasa Iva",
      .file = &PRODUCTOS_TASAIVA,
      .format = "20C|M~Iva~@s3@80L(2)|M~Descripcion~C(0)@s35@44R(1)|M~Porcentaje~C(0)@n-9.4@",
      .listFields = {"PIVA:ID_IVA", "PIVA:DESCRIPCION", "PIVA:PORC1"},
      .description = "PIVA:DESCRIPCION",
      .code = "PIVA:ID_IVA",
      .byDescription = "PIVA:PORDESC",
      .byCode = "PIVA:PORID",
      .descriptionPicture = "@s35",
      .codePicture = "@s3",
      .selectText = "Elegir"};
}};

// The resource key is the same as in kRates, so it does not tell the two windows apart; the window
// name does, P56 here against P105 there. With .selectText left out, the choose button takes
// CodeTable's default caption.
const runtime::Lazy<CodeTable> kInternalTaxes{[]() -> CodeTable {
  return CodeTable{
      .procedure = "Imp_Internos:Elegir",
      .resourceKey = "KANTOVA$KANTOVA002",
      .windowName = "P56$QUICKWINDOW",
      .caption = "Impuestos Internos",
      .file = &IMP_INTERNOS,
      .format = "38L(1)|_M~Código~C(0)@s10@95L(1)|_M~Descripcion~C(0)@s50@36R|_M~Porc~C@n-12.8@",
      .listFields = {"IMP:ID_IMP_INTERNO", "IMP:DESCRIPCION", "IMP:PORC"},
      .description = "IMP:DESCRIPCION",
      .code = "IMP:ID_IMP_INTERNO",
      .byDescription = "IMP:PORDESCRIP_IMP",
      .byCode = "IMP:PORIMP_INTERNOS",
      .descriptionPicture = "@s50",
      .codePicture = "@s10",
      .openRelated = true};
}};

// The window comes from the same table that codeTablePicker receives below, so a change to kRates
// reaches both the controls and the searches.
const runtime::Lazy<runtime::WindowDescription> kRatesWindow{
    []() -> runtime::WindowDescription { return codeTableWindow(kRates); }};
const runtime::Lazy<runtime::WindowDescription> kInternalTaxesWindow{
    []() -> runtime::WindowDescription { return codeTableWindow(kInternalTaxes); }};

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kProductosTasaIvaElegir{
    []() -> pickers::PickerDescription { return codeTablePicker(kRates, kRatesWindow); }};
// The table and the window must belong together: kInternalTaxes with the rates window would pair
// IMP fields with controls laid out for PIVA.
const runtime::Lazy<pickers::PickerDescription> kImpInternosElegir{
    []() -> pickers::PickerDescription {
      return codeTablePicker(kInternalTaxes, kInternalTaxesWindow);
    }};

void Productos_TasaIva_Elegir() { pickers::runPicker(kProductosTasaIvaElegir); }
void Imp_Internos_Elegir() { pickers::runPicker(kImpInternosElegir); }

}  // namespace kantova::company
