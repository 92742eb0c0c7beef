// "Centro_Costos:Elegir": one row of the code-table picker over the cost
// centres.
#include "accounting/Centro_Costos_Elegir.h"

#include "dictionary/accounting/CentroCostosRecord.h"
#include "pickers/CodeTablePicker.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::accounting {

namespace {

// The cost centres as data for the shared code-table picker. The window below is derived from this
// table, and the picker description from the table and that window.
const runtime::Lazy<pickers::CodeTable> kCostCentres{[]() -> pickers::CodeTable {
  // The order of listFields has to follow the columns of format: the code in the first (@s10), the
  // description in the second (@s50), the same pictures as codePicture and descriptionPicture.
  return pickers::CodeTable{.procedure = "Centro_Costos:Elegir",
                            .resourceKey = "VORTELIS$VORTELIS002",
                            .windowName = "P3$QUICKWINDOW",
                            .caption = "Centros de Costos",
                            .file = &dictionary::CENTRO_COSTOS,
                            .format = "50L(2)|_M~Código~C(0)@s10@200L(2)|_M~Descripción~@s50@",
                            .listFields = {"CEN:ID_CENTRO_COSTO", "CEN:DESCRIPCION"},
                            .description = "CEN:DESCRIPCION",
                            .code = "CEN:ID_CENTRO_COSTO",
                            .byDescription = "CEN:PORDES",
                            .byCode = "CEN:PORID",
                            .descriptionPicture = "@s50",
                            .codePicture = "@s10",
                            .prompt = "Búsqueda Rápida :",
                            .noCase = true,
                            .closeText = "&Cancelar",
                            .closeIcon = "cancelar.ico",
                            .codeTip = "Código del Centro de Costos"};
}};

const runtime::Lazy<runtime::WindowDescription> kWindow{
    []() -> runtime::WindowDescription { return pickers::codeTableWindow(kCostCentres); }};

}  // namespace

// Stands outside the unnamed namespace because the header declares it extern and the export table
// takes its address.
const runtime::Lazy<pickers::PickerDescription> kCentroCostosElegir{
    []() -> pickers::PickerDescription { return pickers::codeTablePicker(kCostCentres, kWindow); }};

// Gives nothing back: the caller reads the row from the CEN buffer and tells a choice from a
// cancel by the request's response.
void Centro_Costos_Elegir() { pickers::runPicker(kCentroCostosElegir); }

}  // namespace kantova::accounting
