/*
 * Shows payment conditions in an upper list and the items of the highlighted one in a lower list,
 * and lets the user choose an item. Unlike the plain code-table pickers, the window and the picker
 * description are written out by hand here, because a second list has to be placed and wired in.
 * The picker description points to the window and to the child list, and runPicker() drives all
 * three. They are linked only by control numbers and field names, so a control inserted in the
 * window means renumbering both descriptions.
 */
#include "vouchers/pickers/Cbtes_Cond_Pago_Items_Elegir.h"

#include "dictionary/vouchers/CbtesCondPagoItemsRecord.h"
#include "dictionary/vouchers/CbtesCondPagoRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::vouchers {

namespace {

using runtime::ControlKind;

// 1 the conditions, 2 their items, 3 "&Elegir", 4 sheet, 5 tab 1 with its
// entry 6, 7 tab 2 with its entry 8, 9 tab 3 with its entry 10, 11
// "Cancelar".
const runtime::Lazy<runtime::WindowDescription> kCbtesCondPagoItemsElegirWindow{
    []() -> runtime::WindowDescription {
      // Controls are numbered in the order written, with a sheet's tabs and their entries counted
      // before whatever follows the sheet. That is why the sheet is 4, its last entry 10 and
      // "Cancelar" 11. Placing a control before the sheet would move the select, close, sheet and
      // entry numbers used by the picker below. The upper format has three columns and the lower
      // one four, each in the order of its listFields.
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA002",
          .name = "P1$QUICKWINDOW",
          .caption = "Elegir una Condicion de Pago",
          .procedure = "Cbtes_Cond_Pago_Items:Elegir",
          .mdi = true,
          .at = {.width = 360, .height = 260},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List,
               .use = "?BROWSE:1",
               .at = {.height = 90},
               .format =
                   "31R(2)|_M~Cod.~C(0)@n_5@200L(2)|_M~Descripción~C(0)@s50@40C(2)|_M~Plazo Venc. (Dias)~C(0)@n7@"},
              {.kind = ControlKind::List,
               .use = "?BROWSE:2",
               .at = {.height = 80},
               .format =
                   "24R(2)|_M~Item~C(0)@n3@200L(2)|_M~Descripción~C(0)@s50@40R(2)|_M~Plazo Bonif. (Dias)~C(0)@n7@"
                   "36D(12)|_M~% Bonif.~C(0)@n-7.2@"},
              {.kind = ControlKind::Button,
               .use = "?Select",
               .text = "&Elegir",
               .icon = "Elegir.ico"},
              {.kind = ControlKind::Sheet,
               .use = "?CurrentTab",
               .children = {{.kind = ControlKind::Tab,
                             .text = "Por Descripción",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?CBTCP:DESCRIPCION",
                                           .field = "CBTCP:DESCRIPCION",
                                           .picture = "@s50"}}},
                            {.kind = ControlKind::Tab,
                             .text = "(+)",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?CBTCP:DESCRIPCION:2",
                                           .field = "CBTCP:DESCRIPCION",
                                           .picture = "@s50"}}},
                            {.kind = ControlKind::Tab,
                             .text = "Por Código",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?CBTCP:ID_COND_PAGO",
                                           .field = "CBTCP:ID_COND_PAGO",
                                           .picture = "@n_5"}}}}},
              {.kind = ControlKind::Button,
               .use = "?Close",
               .text = "Cancelar",
               .icon = "Cancelar.ico"},
          }};
    }};

// Describes the lower list. rangeField ties the items to the condition highlighted above: with
// condition 4 highlighted, only items whose CBTCPI:ID_COND_PAGO is 4 belong in it. The condition
// id is not shown as a column, since it is the same for every row. The fields must stay in column
// order: item number, description, discount days, discount percentage. listControl 2 is the
// position of the second list in the window.
const pickers::PickerChildList kCbtesCondPagoItemsElegirItems{
    .file = &dictionary::CBTES_COND_PAGO_ITEMS,
    .listControl = 2,
    .key = "CBTCPI:PORID",
    .rangeField = "CBTCPI:ID_COND_PAGO",
    .listFields = {"CBTCPI:ID_COND_PAGO_ITEM", "CBTCPI:DESCRIPCION", "CBTCPI:PLAZO_BONIF", "CBTCPI:PORC_BONIF"},
    .locator = pickers::LocatorKind::Step,
    .locatorField = "CBTCPI:ID_COND_PAGO_ITEM",
};

}  // namespace

// Every condition is listed, active or not.
const runtime::Lazy<pickers::PickerDescription> kCbtesCondPagoItemsElegir{
    []() -> pickers::PickerDescription {
      // Wires the window's positions to their roles: 3 chooses, 11 closes, and sheet 4 selects the
      // sort order through its tabs. The tabs listed here must follow the order of those on the
      // sheet, as each names the entry inside its counterpart: 6, 8 and 10. The Contains tab also
      // refers to entry 6, the first tab's, with 8 as its second entry. No tab sets a filter, so
      // inactive conditions appear on all three. The window and the child list are held by
      // address, which works because both live at namespace scope.
      return pickers::PickerDescription{
          .frame = {.procedure = "Cbtes_Cond_Pago_Items:Elegir",
                    .window = &kCbtesCondPagoItemsElegirWindow.get(),
                    .primary = &dictionary::CBTES_COND_PAGO,
                    .kind = frame::FrameKind::List,
                    .selectControl = 3,
                    .closeControl = 11,
                    .sortSheet = 4,
                    .listLeadingFields = 3},
          .listFields = {"CBTCP:ID_COND_PAGO", "CBTCP:DESCRIPCION", "CBTCP:PLAZO_VENC"},
          .tabs = {{.key = "CBTCP:PORDESCRIPCION_ID",
                    .locator = pickers::LocatorKind::Filter,
                    .field = "CBTCP:DESCRIPCION",
                    .noCase = true,
                    .entry = 6},
                   {.key = "CBTCP:PORDESCRIPCION_ID",
                    .locator = pickers::LocatorKind::Contains,
                    .field = "CBTCP:DESCRIPCION",
                    .noCase = true,
                    .entry = 6,
                    .secondEntry = 8},
                   {.key = "CBTCP:PORID",
                    .locator = pickers::LocatorKind::Entry,
                    .field = "CBTCP:ID_COND_PAGO",
                    .entry = 10}},
          .keepChoose = true,
          .chooseDisabledUnlessSelecting = true,
          .child = &kCbtesCondPagoItemsElegirItems,
      };
    }};

// Returns nothing: the caller finds the outcome in the record buffers, so it should read them
// before anything else moves those files.
void Cbtes_Cond_Pago_Items_Elegir() { pickers::runPicker(kCbtesCondPagoItemsElegir); }

}  // namespace kantova::vouchers
