/*
 * Lets the user pick a promoter, and does it wholly from data: one table of names, texts and
 * options is turned into a window description, then table and window together into a picker
 * description, which the entry function runs. Both later stages read the same table, so a change
 * there reaches the window and the picker alike.
 */
#include "clients/pickers/Clientes_Promotores_Elegir.h"

#include "clients/pickers/ClientCodeTable.h"
#include "dictionary/clients/ClientesPromotoresRecord.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::clients {

namespace {

// Codes are texts such as "10" and "A1": the code tab looks for the typed
// text anywhere in them, as the "(+)" tab does in the descriptions.
const runtime::Lazy<pickers::CodeTable> kPromoters{[]() -> pickers::CodeTable {
  // The list fields stand in the order of the format's columns: first the code, 40 wide with @s10,
  // then the description, 200 wide with @s50. Reordering one without the other would put values
  // under the wrong heading.
  return pickers::CodeTable{.procedure = "Clientes_Promotores:Elegir",
                            .resourceKey = "KANTOVA$KANTOVA004",
                            .windowName = "P48$QUICKWINDOW",
                            .caption = "Elegir un Promotor / Promoción",
                            .file = &CLIENTES_PROMOTORES,
                            .format = "40L(2)|_M~Código~C(0)@s10@200L(2)|_M~Descripción~C(0)@s50@",
                            .listFields = {"CLIPR:Id_Promotor", "CLIPR:Descripcion"},
                            .description = "CLIPR:Descripcion",
                            .code = "CLIPR:Id_Promotor",
                            .byDescription = "CLIPR:PORDES",
                            .byCode = "CLIPR:PORID",
                            .descriptionPicture = "@s50",
                            .codePicture = "@s10",
                            .rememberTab = true,
                            .openRelated = true,
                            .selectUse = "?Select",
                            .selectIcon = "elegir.ico",
                            .sheetUse = "?CurrentTab",
                            .closeUse = "?Close",
                            .closeText = "Cancelar",
                            .closeIcon = "cancelar.ico",
                            .codeLocator = pickers::LocatorKind::Contains,
                            .keepChoose = true};
}};

const runtime::Lazy<runtime::WindowDescription> kClientesPromotoresElegirWindow{
    []() -> runtime::WindowDescription { return pickers::codeTableWindow(kPromoters); }};

}  // namespace

// Const objects at namespace scope are private to their file by default; the extern declaration in
// the included header is what lets other files use this one.
const runtime::Lazy<pickers::PickerDescription> kClientesPromotoresElegir{
    []() -> pickers::PickerDescription {
      return pickers::codeTablePicker(kPromoters, kClientesPromotoresElegirWindow);
    }};

void Clientes_Promotores_Elegir() { pickers::runPicker(kClientesPromotoresElegir); }

}  // namespace kantova::clients
