/*
 * Lets the user choose an active subgroup from the second subgroups file, by description or by
 * code. One shape supplies the window, the entry fields of the tabs and the control numbers in the
 * picker description. The filter is a constant text that needs no value from the caller, so the
 * general runPicker is enough and no window class is derived.
 */
#include "contracts/pickers/Cont_Tipos_SubGrupos2_Elegir.h"

#include "contracts/pickers/ContractPickerWindow.h"
#include "dictionary/contracts/ContratosTiposSubgruposRecord.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::contracts {

namespace {

using pickers::LocatorKind;

// The brackets in the format group the code and description columns under the single heading
// "SubGrupo", leaving the maximum quantity as a column of its own.
const runtime::Lazy<ContractWindow> kContTiposSubGrupos2ElegirShape{[]() -> ContractWindow {
  return ContractWindow{
      .resourceKey = "KANTOVA$KANTOVA007",
      .name = "P18$QUICKWINDOW",
      .caption = "Elegir un SubGrupo",
      .procedure = "Cont_Tipos_SubGrupos2:Elegir",
      .format =
          "[40L(2)|_M@s10@100L(2)|_M@s50@](289)|M~SubGrupo~56R(2)|_M~Cantidad Max.~C(0)@n-14@",
      .tabs = {{"&1) Por Descripción", "?CONTSG2:DESCRIPCION", "CONTSG2:DESCRIPCION", "@s50"},
               {"&2) (*)", "?CONTSG2:DESCRIPCION:2", "CONTSG2:DESCRIPCION", "@s50"},
               {"&3) Por Código", "?CONTSG2:ID_SUBGRUPO_CONT", "CONTSG2:ID_SUBGRUPO_CONT", "@s10",
                "Nro de Producto"}},
      .closeText = "Cancelar",
      .closeIcon = "Cancelar.ico"};
}};
const runtime::Lazy<runtime::WindowDescription> kContTiposSubGrupos2ElegirWindow{
    []() -> runtime::WindowDescription { return contractWindow(kContTiposSubGrupos2ElegirShape); }};

// Positions count from 1 in the order of the shape's tabs, so 3 takes the entry for the code. The
// filter applies to each tab, and inactive subgroups cannot be reached by changing tabs.
pickers::PickerTab subGroup2Tab(LocatorKind locator, const char* key, const char* field, int number) {
  return {.key = key, .locator = locator, .field = field, .entry = entryOf(kContTiposSubGrupos2ElegirShape, number),
          .filter = "(ConTSG2:Activo = 1)"};
}

}  // namespace

// The window is built when this description is, and its address is kept, which works because both
// are static objects. Three leading fields match the format's three columns; the fourth, the
// subgroup code, is carried along for the tab that searches by it. Tabs 1 and 2 share a key and
// differ in how the typed text is used.
const runtime::Lazy<pickers::PickerDescription> kContTiposSubGrupos2Elegir{
    []() -> pickers::PickerDescription {
      return pickers::PickerDescription{
          .frame = {.procedure = "Cont_Tipos_SubGrupos2:Elegir",
                    .window = &kContTiposSubGrupos2ElegirWindow.get(),
                    .primary = &dictionary::CONTRATOS_TIPOS_SUBGRUPOS2,
                    .kind = frame::FrameKind::List,
                    .selectControl = 2,
                    .closeControl = closeControlOf(kContTiposSubGrupos2ElegirShape),
                    .sortSheet = sheetOf(kContTiposSubGrupos2ElegirShape),
                    .listLeadingFields = 3},
          .listFields = {"CONTSG2:ID_GRUPO_CONT", "CONTSG2:DESCRIPCION", "CONTSG2:CANTIDAD_MAX",
                         "CONTSG2:ID_SUBGRUPO_CONT"},
          .tabs = {subGroup2Tab(LocatorKind::Filter, "CONTSG2:PORDESC", "CONTSG2:DESCRIPCION", 1),
                   subGroup2Tab(LocatorKind::Contains, "CONTSG2:PORDESC", "CONTSG2:DESCRIPCION", 2),
                   subGroup2Tab(LocatorKind::Entry, "CONTSG2:PORID", "CONTSG2:ID_SUBGRUPO_CONT", 3)},
          .rememberTab = true,
      };
    }};

void Cont_Tipos_SubGrupos2_Elegir() { pickers::runPicker(kContTiposSubGrupos2Elegir); }

}  // namespace kantova::contracts
