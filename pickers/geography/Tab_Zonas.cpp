/*
 * Describes a zone list window that both edits the zone table in place and lets a zone be chosen.
 * The code holds data only: one description gives the window's controls, another the editing
 * buttons and columns, and a third ties both to the table, its keys and its search tabs. The entry
 * procedure hands that third description to the shared picker routine, which does the work. The
 * descriptions refer to controls by number, so they have to change together.
 */
#include "pickers/geography/Tab_Zonas.h"

#include "dictionary/geography/TabZonasRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::pickers {

namespace {

using runtime::ControlKind;

// 1 list, 2 sheet, 3 tab "Por Descripción", 4 prompt, 5 entry, 6 tab "(+)",
// 7 entry, 8 tab "Por Código de Zona", 9 entry, 10 "&Agregar", 11
// "&Cambiar", 12 "&Borrar", 13 "&Elegir", 14 "Salir".
const runtime::Lazy<runtime::WindowDescription> kWindow{[]() -> runtime::WindowDescription {
  // Controls are numbered in the order written, with a sheet's tabs and their contents counted
  // before the control after the sheet: list 1, sheet 2, first tab 3, its prompt 4, its entry 5. A
  // control added to the first tab would therefore move the close button from 14 to 15, and the
  // numbers in kEditing and kTabZonas would have to follow.
  return runtime::WindowDescription{
      .resourceKey = "KANTOVA$KANTOVA010",
      .name = "P46$QUICKWINDOW",
      .caption = "Zonas",
      .procedure = "Tab_Zonas",
      .mdi = true,
      .at = {.width = 320, .height = 200},
      .statusZones = {-1},
      .controls = {
          {.kind = ControlKind::List,
           .use = "?BROWSE:1",
           .at = {.height = 100},
           .format =
               "27L(1)|_M~Zona~C(0)@s5@200L(1)|_M~Descripción~C(0)@s50@20L(1)|_M~Id Zona Padre~C(0)@s5@"},
          {.kind = ControlKind::Sheet,
           .use = "?CurrentTab",
           .children = {{.kind = ControlKind::Tab,
                         .text = "Por Descripción",
                         .children = {{.kind = ControlKind::Prompt, .text = "Búsqueda Rápida:"},
                                      {.kind = ControlKind::Entry,
                                       .use = "?TZON:DESCRIPCION",
                                       .field = "TZON:DESCRIPCION",
                                       .picture = "@s50"}}},
                        {.kind = ControlKind::Tab,
                         .text = "(+)",
                         .children = {{.kind = ControlKind::Entry,
                                       .use = "?TZON:DESCRIPCION:2",
                                       .field = "TZON:DESCRIPCION",
                                       .picture = "@s50"}}},
                        {.kind = ControlKind::Tab,
                         .text = "Por Código de Zona",
                         .children = {{.kind = ControlKind::Entry,
                                       .use = "?TZON:ID_ZONA",
                                       .field = "TZON:ID_ZONA",
                                       .picture = "@s5"}}}}},
          {.kind = ControlKind::Button, .use = "?INSERT:2", .text = "&Agregar", .icon = "a.ico"},
          {.kind = ControlKind::Button, .use = "?CHANGE:2", .text = "&Cambiar", .icon = "b.ico"},
          {.kind = ControlKind::Button, .use = "?DELETE:2", .text = "&Borrar", .icon = "c.ico"},
          {.kind = ControlKind::Button, .use = "?SELECT", .text = "&Elegir", .icon = "Elegir.ico"},
          {.kind = ControlKind::Button, .use = "?CLOSE", .text = "Salir", .icon = "cerrar.ico"},
      }};
}};

// Code and description are edited in place; the parent zone has no editor,
// so a new zone gets none and a change keeps it. Any user may edit, and the
// right-click menu leaves editing to the buttons.
const PickerEditing kEditing{
    .insertControl = 10,
    .changeControl = 11,
    .deleteControl = 12,
    .editColumns = {1, 2},
    .deleteAction = 1,
    .arrowAction = 24,
    .editViaPopup = false,
    .accessRight = 0,
};

}  // namespace

// It keeps the address of the window held by kWindow and of kEditing, not copies. Both have static
// storage, so the pointers stay valid after this function returns.
const runtime::Lazy<PickerDescription> kTabZonas{[]() -> PickerDescription {
  // The listFields follow the columns of the list's format: code, description, parent zone.
  // Editing columns 1 and 2 thus reach the code and the description, and reordering one list alone
  // would put the editors over the wrong fields. The tabs follow the sheet's order; the first two
  // share a key and differ in how they match, and the second names entry 7 besides entry 5.
  return PickerDescription{
      .frame = {.procedure = "Tab_Zonas",
                .window = &kWindow.get(),
                .primary = &data::TAB_ZONAS,
                .kind = frame::FrameKind::List,
                .openRelated = false,
                .maximumSize = true,
                .selectControl = 13,
                .closeControl = 14,
                .sortSheet = 2,
                .listLeadingFields = 3},
      .statusText = "Recorriendo Registros",
      .listFields = {"TZON:ID_ZONA", "TZON:DESCRIPCION", "TZON:ID_ZONA_PADRE"},
      .tabs = {{.key = "TZON:PORDESCRIP",
                .locator = LocatorKind::Filter,
                .field = "TZON:DESCRIPCION",
                .entry = 5},
               {.key = "TZON:PORDESCRIP",
                .locator = LocatorKind::Contains,
                .field = "TZON:DESCRIPCION",
                .entry = 5,
                .secondEntry = 7},
               {.key = "TZON:PORZONA",
                .locator = LocatorKind::Filter,
                .field = "TZON:ID_ZONA",
                .entry = 9}},
      .keepChoose = true,
      .editing = &kEditing,
  };
}};

// Nothing is passed or returned here; a chosen zone reaches the caller through the TZON buffer.
void Tab_Zonas() { runPicker(kTabZonas); }

}  // namespace kantova::pickers
