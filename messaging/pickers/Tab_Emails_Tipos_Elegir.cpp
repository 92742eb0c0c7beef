/*
 * Describes a picker entirely as data: one description for the window and one for the behaviour,
 * which runPicker() interprets. The behaviour refers to the window's controls by number and to the
 * table's columns by field name, so the two descriptions have to be changed together.
 */
#include "messaging/pickers/Tab_Emails_Tipos_Elegir.h"

#include "dictionary/messaging/TabEmailsTiposRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::messaging {

namespace {

using runtime::ControlKind;

// 1 list, 2 "&Elegir", 3 the sheet, 4 its one tab, 5 the description entry,
// 6 "&Cancelar".
const runtime::Lazy<runtime::WindowDescription> kWindow{[]() -> runtime::WindowDescription {
  return runtime::WindowDescription{
      .resourceKey = "KANTOVA$KANTOVA026",
      .name = "P75$QUICKWINDOW",
      .caption = "Mails Predefinidos",
      .procedure = "Tab_Emails_Tipos:Elegir",
      .mdi = true,
      .at = {.width = 420, .height = 210},
      .statusZones = {-1},
      .controls = {
          {.kind = ControlKind::List,
           .use = "?BROWSE:1",
           .at = {.height = 130},
           .format =
               "60R(2)|_M~Tipo Email~C(1)@n-14@200L(2)|_M~Descripcion~C(0)@s100@200L(2)|_M~Asunto~C(0)@s255@"},
          {.kind = ControlKind::Button, .use = "?SELECT", .text = "&Elegir", .icon = "Elegir.ico"},
          {.kind = ControlKind::Sheet,
           .use = "?CurrentTab",
           .children = {{.kind = ControlKind::Tab,
                         .text = "&1) Por Descripción",
                         .children = {{.kind = ControlKind::Entry,
                                       .use = "?TEMT:DESCRIPCION",
                                       .field = "TEMT:DESCRIPCION",
                                       .picture = "@s100"}}}}},
          {.kind = ControlKind::Button,
           .use = "?CLOSE",
           .text = "&Cancelar",
           .tip = "Cerrar Ventana",
           .icon = "Cancelar.ico"},
      }};
}};

}  // namespace

// This constant is visible to other sources only because the header declares it extern; a const at
// namespace scope would otherwise be local to this one.
const runtime::Lazy<pickers::PickerDescription> kTabEmailsTiposElegir{
    []() -> pickers::PickerDescription {
      // Control numbers count each control before its children, and those before its next sibling:
      // the sheet is 3, its tab 4, the entry 5, so the close button after them is 6. A control
      // added ahead of any of these shifts the numbers used here. The fields in listFields follow
      // the column order of the list's format: number, description, subject.
      return pickers::PickerDescription{
          .frame = {.procedure = "Tab_Emails_Tipos:Elegir",
                    .window = &kWindow.get(),
                    .primary = &dictionary::TAB_EMAILS_TIPOS,
                    .kind = frame::FrameKind::List,
                    .selectControl = 2,
                    .closeControl = 6,
                    .sortSheet = 3,
                    .listLeadingFields = 3},
          .listFields = {"TEMT:ID_TIPO_EMAIL", "TEMT:DESCRIPCION", "TEMT:ASUNTO"},
          .tabs = {{.key = "TEMT:PORDESCRIP",
                    .locator = pickers::LocatorKind::Contains,
                    .field = "TEMT:DESCRIPCION",
                    .entry = 5}},
      };
    }};

void Tab_Emails_Tipos_Elegir() { pickers::runPicker(kTabEmailsTiposElegir); }

}  // namespace kantova::messaging
