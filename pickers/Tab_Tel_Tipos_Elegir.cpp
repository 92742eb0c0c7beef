#include "pickers/Tab_Tel_Tipos_Elegir.h"

#include "dictionary/pickers/TabTelTiposRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::pickers {

namespace {

using runtime::ControlKind;

// 1 list, 2 "&Elegir", 3 sheet, 4 tab "Por Descripción", 5 prompt, 6 entry,
// 7 tab "(+)", 8 prompt, 9 entry, 10 tab "Por Código", 11 entry, 12 "Cancelar".
const runtime::Lazy<runtime::WindowDescription> kWindow{[]() -> runtime::WindowDescription {
  return runtime::WindowDescription{
      .resourceKey = "KANTOVA$KANTOVA001",
      .name = "P35$QUICKWINDOW",
      .caption = "Elegir tipo telefono",
      .procedure = "Tab_Tel_Tipos:Elegir",
      .mdi = true,
      .at = {.width = 220, .height = 180},
      .statusZones = {-1},
      .controls = {
          {.kind = ControlKind::List,
           .use = "?BROWSE:1",
           .at = {.height = 100},
           .format = "49C(2)|_M~Cód.~@s10@80L(2)|_M~Descripcion~C@s50@"},
          {.kind = ControlKind::Button,
           .use = "?2:ELEGIR",
           .text = "&Elegir",
           .icon = "select.ico"},
          {.kind = ControlKind::Sheet,
           .use = "?CURRENTTAB",
           .children = {{.kind = ControlKind::Tab,
                         .text = "Por Descripción",
                         .children = {{.kind = ControlKind::Prompt, .text = "Búsqueda Rápida :"},
                                      {.kind = ControlKind::Entry,
                                       .use = "?TTEL:DESCRIPCION",
                                       .field = "TTEL:DESCRIPCION",
                                       .picture = "@s50"}}},
                        {.kind = ControlKind::Tab,
                         .text = "(+)",
                         .children = {{.kind = ControlKind::Prompt, .text = "Búsqueda Rápida :"},
                                      {.kind = ControlKind::Entry,
                                       .use = "?TTEL:DESCRIPCION:2",
                                       .field = "TTEL:DESCRIPCION",
                                       .picture = "@s50"}}},
                        {.kind = ControlKind::Tab,
                         .text = "Por Código",
                         .children = {{.kind = ControlKind::Entry,
                                       .use = "?TTEL:ID_TIPO_TEL",
                                       .field = "TTEL:ID_TIPO_TEL",
                                       .picture = "@s10",
                                       .tip = "Nro Tipo Telefono"}}}}},
          {.kind = ControlKind::Button,
           .use = "?Close",
           .text = "Cancelar",
           .icon = "cancelar.ico"},
      }};
}};

}  // namespace

const runtime::Lazy<PickerDescription> kTabTelTiposElegir{[]() -> PickerDescription {
  return PickerDescription{
      .frame = {.procedure = "Tab_Tel_Tipos:Elegir",
                .window = &kWindow.get(),
                .primary = &data::TAB_TEL_TIPOS,
                .kind = frame::FrameKind::List,
                .openRelated = true,
                .maximumSize = true,
                .selectControl = 2,
                .closeControl = 12,
                .sortSheet = 3,
                .listLeadingFields = 2},
      .statusText = "Recorriendo Registros",
      .listFields = {"TTEL:ID_TIPO_TEL", "TTEL:DESCRIPCION"},
      .tabs = {{.key = "TTEL:PORDESCRIP",
                .locator = LocatorKind::Filter,
                .field = "TTEL:DESCRIPCION",
                .noCase = true,
                .entry = 6},
               {.key = "TTEL:PORDESCRIP",
                .locator = LocatorKind::Contains,
                .field = "TTEL:DESCRIPCION",
                .noCase = true,
                .entry = 6,
                .secondEntry = 9},
               {.key = "TTEL:PORID",
                .locator = LocatorKind::Entry,
                .field = "TTEL:ID_TIPO_TEL",
                .entry = 11}},
  };
}};

void Tab_Tel_Tipos_Elegir() { runPicker(kTabTelTiposElegir); }

}  // namespace kantova::pickers
