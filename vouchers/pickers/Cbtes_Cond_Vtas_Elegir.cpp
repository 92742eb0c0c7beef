/*
 * Builds and runs the sale-condition picker from one CodeTable. The table yields the window, table
 * and window together yield the picker description, and a last step changes how the choose button
 * behaves before runPicker() is called.
 */
#include "vouchers/pickers/Cbtes_Cond_Vtas_Elegir.h"

#include "dictionary/vouchers/CbtesCondVtasRecord.h"
#include "pickers/CodeTablePicker.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::vouchers {

namespace {

// The code is text here, hence the @s10 picture in both the column and the search entry; the two
// should change together. Case is ignored for the description but not for the code, which has its
// own setting. No filter is given, so the table itself leaves no row out.
const runtime::Lazy<pickers::CodeTable> kSaleConditions{[]() -> pickers::CodeTable {
  return pickers::CodeTable{.procedure = "Cbtes_Cond_Vtas:Elegir",
                            .resourceKey = "KANTOVA$KANTOVA006",
                            .windowName = "P75$QUICKWINDOW",
                            .caption = "Elegir una Condición de Venta",
                            .file = &dictionary::CBTES_COND_VTAS,
                            .format = "44L(2)|_M~Cód.~C(0)@s10@200L(2)|_M~Descripción~C(0)@s50@",
                            .listFields = {"CBTCV:ID_COND_VTA", "CBTCV:DESCRIPCION"},
                            .description = "CBTCV:DESCRIPCION",
                            .code = "CBTCV:ID_COND_VTA",
                            .byDescription = "CBTCV:PORDES",
                            .byCode = "CBTCV:PORID",
                            .descriptionPicture = "@s50",
                            .codePicture = "@s10",
                            .prompt = "Búsqueda Rápida :",
                            .noCase = true,
                            .rememberTab = true,
                            .selectIcon = "Elegir.ico",
                            .closeText = "&Cancelar",
                            .closeIcon = "Cancelar.ico",
                            .codeLocator = pickers::LocatorKind::Entry,
                            .codeNoCase = false,
                            .keepChoose = true};
}};

const runtime::Lazy<runtime::WindowDescription> kCbtesCondVtasElegirWindow{
    []() -> runtime::WindowDescription { return pickers::codeTableWindow(kSaleConditions); }};

// "&Elegir" stays, disabled, on a window not asked to select.
pickers::PickerDescription chooseDisabledUnlessSelecting(pickers::PickerDescription description) {
  // Set on the finished description, after codeTablePicker() has built it; the argument is a copy,
  // so the caller's object is not altered.
  description.chooseDisabledUnlessSelecting = true;
  return description;
}

}  // namespace

// The header's extern declaration gives this const external linkage; without it, a namespace-scope
// const would be private to this source file and other users would fail to link.
const runtime::Lazy<pickers::PickerDescription> kCbtesCondVtasElegir{
    []() -> pickers::PickerDescription {
      return chooseDisabledUnlessSelecting(
          pickers::codeTablePicker(kSaleConditions, kCbtesCondVtasElegirWindow));
    }};

void Cbtes_Cond_Vtas_Elegir() { pickers::runPicker(kCbtesCondVtasElegir); }

}  // namespace kantova::vouchers
