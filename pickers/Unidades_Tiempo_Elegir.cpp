#include "pickers/Unidades_Tiempo_Elegir.h"

#include "dictionary/pickers/TabUniTiempoRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::pickers {

namespace {

using runtime::ControlKind;

// 1 list, 2 "&Elegir", 3 sheet, 4 tab "Por Descripción", 5 entry, 6 tab
// "(+)", 7 entry, 8 tab "Por Código", 9 entry, 10 "Salir".
const runtime::Lazy<runtime::WindowDescription> kUnidadesTiempoElegirWindow{
    []() -> runtime::WindowDescription {
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA002",
          .name = "P90$QUICKWINDOW",
          .caption = "Unidades de Tiempo",
          .procedure = "Unidades_Tiempo:Elegir",
          .mdi = true,
          .at = {.width = 240, .height = 180},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List,
               .use = "?BROWSE:1",
               .at = {.height = 100},
               .format =
                   "26C|_M~Código~@s3@115L(1)|_M~Descripción~C(0)@s60@50R(2)|_M~Cant. Dias~C(0)@n_5@"},
              {.kind = ControlKind::Button,
               .use = "?2:ELEGIR",
               .text = "&Elegir",
               .icon = "elegir.ico"},
              {.kind = ControlKind::Sheet,
               .use = "?CURRENTTAB",
               .children = {{.kind = ControlKind::Tab,
                             .text = "Por Descripción",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?TUNIT:DESCRIPCION",
                                           .field = "TUNIT:DESCRIPCION",
                                           .picture = "@s60"}}},
                            {.kind = ControlKind::Tab,
                             .text = "(+)",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?TUNIT:DESCRIPCION:2",
                                           .field = "TUNIT:DESCRIPCION",
                                           .picture = "@s60"}}},
                            {.kind = ControlKind::Tab,
                             .text = "Por Código",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?TUNIT:ID_TIEMPO",
                                           .field = "TUNIT:ID_TIEMPO",
                                           .picture = "@s3"}}}}},
              {.kind = ControlKind::Button, .use = "?Close", .text = "Salir", .icon = "salir.ico"},
          }};
    }};

}  // namespace

const runtime::Lazy<PickerDescription> kUnidadesTiempoElegir{[]() -> PickerDescription {
  return PickerDescription{
      .frame = {.procedure = "Unidades_Tiempo:Elegir",
                .window = &kUnidadesTiempoElegirWindow.get(),
                .primary = &TAB_UNI_TIEMPO,
                .kind = frame::FrameKind::List,
                .selectControl = 2,
                .closeControl = 10,
                .sortSheet = 3,
                .listLeadingFields = 3},
      .statusText = "Browsing Records",
      .listFields = {"TUNIT:ID_TIEMPO", "TUNIT:DESCRIPCION", "TUNIT:CANT_DIAS"},
      .tabs = {{.key = "TUNIT:PORDESCRIP_UNID_TIEMPO",
                .locator = LocatorKind::Filter,
                .field = "TUNIT:DESCRIPCION",
                .entry = 5},
               {.key = "TUNIT:PORDESCRIP_UNID_TIEMPO",
                .locator = LocatorKind::Contains,
                .field = "TUNIT:DESCRIPCION",
                .entry = 5,
                .secondEntry = 7},
               {.key = "TUNIT:PORUNI_TIEMPO",
                .locator = LocatorKind::Filter,
                .field = "TUNIT:ID_TIEMPO",
                .noCase = true,
                .entry = 9}},
  };
}};

void Unidades_Tiempo_Elegir() { runPicker(kUnidadesTiempoElegir); }

}  // namespace kantova::pickers
