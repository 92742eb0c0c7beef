/*
 * Describes a picker over the active subgroups of all groups and hands the description to the
 * shared picker runner. One shape feeds both the window and most of the control numbers in the
 * description, which keeps the two in step. Three tabs search the whole list, while the fourth
 * narrows it to a group picked in a second picker. The group file is joined so that a row can show
 * its group's description.
 */
#include "contracts/pickers/Cont_Tipos_SubGrupos_Elegir.h"

#include "contracts/pickers/ContractPickerWindow.h"
#include "contracts/pickers/Contratos_Tipos_Grupos_Elegir.h"
#include "dictionary/contracts/ContratosTiposGruposRecord.h"
#include "dictionary/contracts/ContratosTiposSubgruposRecord.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::contracts {

namespace {

using pickers::LocatorKind;

// The code column under "SubGrupo" shows the group's code: the subgroup's
// own code is carried without a column.
const runtime::Lazy<ContractWindow> kContTiposSubGruposElegirShape{[]() -> ContractWindow {
  // With no tag buttons the controls run 1 list, 2 choose button, 3 sheet, entries 5, 7, 9 and 11
  // behind their tabs, 12 the group button and 13 the close button. Adding or moving a tab shifts
  // the numbers after it.
  return ContractWindow{
      .resourceKey = "KANTOVA$KANTOVA007",
      .name = "P16$QUICKWINDOW",
      .caption = "Elegir un SubGrupo",
      .procedure = "Cont_Tipos_SubGrupos:Elegir",
      .format =
          "[40L(2)|_M@s10@100L(2)|_M@s50@](169)|M~SubGrupo~[40L(2)|_M@s10@100L(2)|_M@s50@]|M~Grupo~"
          "56R(2)|_M~Cantidad Max.~C(0)@n-14@",
      .tabs = {{"&1) Por Descripción", "?CONTSG:DESCRIPCION", "CONTSG:DESCRIPCION", "@s50"},
               {"&2) (*)", "?CONTSG:DESCRIPCION:2", "CONTSG:DESCRIPCION", "@s50"},
               {"&3) Por Código", "?CONTSG:ID_SUBGRUPO_CONT", "CONTSG:ID_SUBGRUPO_CONT", "@s10",
                "Nro de Producto"},
               {"&4) Por Grupo", "?CONTG:DESCRIPCION", "CONTG:DESCRIPCION", "@s50", nullptr,
                "Elegir Grupo"}},
      .closeText = "Cancelar",
      .closeIcon = "Cancelar.ico"};
}};
const runtime::Lazy<runtime::WindowDescription> kContTiposSubGruposElegirWindow{
    []() -> runtime::WindowDescription { return contractWindow(kContTiposSubGruposElegirShape); }};

// Goes on all four tabs, so changing the tab or the group does not bring inactive subgroups into
// the list.
constexpr const char* kActive = "(ConTSG:Activo = 1)";

// Serves the three tabs without a parent. `number` counts from 1 in the order of the shape's tabs:
// tab 3 gets entry 3 + 3 * 2 = 9.
pickers::PickerTab subGroupTab(LocatorKind locator, const char* key, const char* field, int number) {
  return {.key = key, .locator = locator, .field = field, .entry = entryOf(kContTiposSubGruposElegirShape, number), .filter = kActive};
}

}  // namespace

// The fourth tab's entry only shows the group; its step locator is typed on
// the list.
const runtime::Lazy<pickers::PickerDescription> kContTiposSubGruposElegir{
    []() -> pickers::PickerDescription {
      // The format has five columns, filled in order by the first five list fields, so a new
      // column means changing the format, the field order and listLeadingFields together. The
      // parent button directly follows its tab's entry, hence 11 + 1 = 12.
      return pickers::PickerDescription{
          .frame = {.procedure = "Cont_Tipos_SubGrupos:Elegir",
                    .window = &kContTiposSubGruposElegirWindow.get(),
                    .primary = &dictionary::CONTRATOS_TIPOS_SUBGRUPOS,
                    .kind = frame::FrameKind::List,
                    .selectControl = 2,
                    .closeControl = closeControlOf(kContTiposSubGruposElegirShape),
                    .sortSheet = sheetOf(kContTiposSubGruposElegirShape),
                    .listLeadingFields = 5},
          // Both code columns show the subgroup's own group code, so a subgroup
          // whose group is missing still shows it; the joined group's code rides
          // along without a column for the caller's buffer.
          .listFields = {"CONTSG:ID_GRUPO_CONT", "CONTSG:DESCRIPCION", "CONTSG:ID_GRUPO_CONT",
                         "CONTG:DESCRIPCION", "CONTSG:CANTIDAD_MAX", "CONTSG:ID_SUBGRUPO_CONT",
                         "CONTG:ID_GRUPO_CONT"},
          .tabs = {subGroupTab(LocatorKind::Filter, "CONTSG:PORDESC", "CONTSG:DESCRIPCION", 1),
                   subGroupTab(LocatorKind::Contains, "CONTSG:PORDESC", "CONTSG:DESCRIPCION", 2),
                   subGroupTab(LocatorKind::Entry, "CONTSG:PORID", "CONTSG:ID_SUBGRUPO_CONT", 3),
                   {.key = "CONTSG:PORGRUPO",
                    .locator = LocatorKind::Step,
                    .field = "CONTSG:DESCRIPCION",
                    .rangeField = "CONTSG:ID_GRUPO_CONT",
                    .rangeParent = &dictionary::CONTRATOS_TIPOS_GRUPOS,
                    .parentButton = entryOf(kContTiposSubGruposElegirShape, 4) + 1,
                    .parentPicker = Contratos_Tipos_Grupos_Elegir,
                    .filter = kActive}},
          .rememberTab = true,
          .joins = {{.file = &dictionary::CONTRATOS_TIPOS_GRUPOS}},
      };
    }};

// The plain runner is enough here because the filter names only a record field and a constant,
// with nothing from the caller to bind.
void Cont_Tipos_SubGrupos_Elegir() { pickers::runPicker(kContTiposSubGruposElegir); }

}  // namespace kantova::contracts
