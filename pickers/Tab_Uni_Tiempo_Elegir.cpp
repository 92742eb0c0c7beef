#include "pickers/Tab_Uni_Tiempo_Elegir.h"

#include "dictionary/pickers/TabUniTiempoRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::pickers {

namespace {

using runtime::ControlKind;

// 1 list, 2 "&Elegir", 3 "&Cancelar", 4 the entry; no sheet.
const runtime::Lazy<runtime::WindowDescription> kTabUniTiempoElegirWindow{
    []() -> runtime::WindowDescription {
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA008",
          .name = "P15$QUICKWINDOW",
          .caption = "Elegir una Unidad de Tiempo",
          .procedure = "Tab_Uni_Tiempo:Elegir",
          .mdi = true,
          .at = {.width = 300, .height = 180},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List,
               .use = "?BROWSE:1",
               .at = {.height = 100},
               .format =
                   "40C|M~Código~@s3@119L(2)|M~Descripcion~C(0)@s60@46C|M~Cantidad Dias~@n_5@20C|M~Tipo~@s1@"
                   "64R(2)|M~Cantidad~C(0)@n-14@"},
              {.kind = ControlKind::Button,
               .use = "?2:ELEGIR",
               .text = "&Elegir",
               .tip = "Select the Record",
               .icon = "elegir.ico"},
              {.kind = ControlKind::Button,
               .use = "?Close",
               .text = "&Cancelar",
               .tip = "Close Window",
               .icon = "cancelar.ico"},
              {.kind = ControlKind::Entry,
               .use = "?TUNIT:DESCRIPCION",
               .field = "TUNIT:DESCRIPCION",
               .picture = "@s60"},
          }};
    }};

}  // namespace

const runtime::Lazy<PickerDescription> kTabUniTiempoElegir{[]() -> PickerDescription {
  return PickerDescription{
      .frame = {.procedure = "Tab_Uni_Tiempo:Elegir",
                .window = &kTabUniTiempoElegirWindow.get(),
                .primary = &TAB_UNI_TIEMPO,
                .kind = frame::FrameKind::List,
                .maximumSize = true,
                .selectControl = 2,
                .closeControl = 3,
                .listLeadingFields = 5},
      .statusText = "Browsing the Tab_Uni_Tiempo file",
      .listFields = {"TUNIT:ID_TIEMPO", "TUNIT:DESCRIPCION", "TUNIT:CANT_DIAS", "TUNIT:TIPO",
                     "TUNIT:CANTIDAD"},
      .tabs = {{.key = "TUNIT:PORDESCRIP_UNID_TIEMPO",
                .locator = LocatorKind::Contains,
                .field = "TUNIT:DESCRIPCION",
                .entry = 4}},
  };
}};

void Tab_Uni_Tiempo_Elegir() { runPicker(kTabUniTiempoElegir); }

}  // namespace kantova::pickers
