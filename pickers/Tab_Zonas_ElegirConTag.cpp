#include "pickers/Tab_Zonas_ElegirConTag.h"

#include "dictionary/geography/TabZonasRecord.h"
#include "pickers/TagButtons.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::pickers {

namespace {

using runtime::ControlKind;

// 1 list, 2 panel, 3-10 the tag buttons, 11 "C&ontinuar", 12 sheet, 13 tab
// 1 with its entry 14, 15 tab 2 with its entry 16, 17 tab 3 with its entry
// 18, 19 "Cancelar".
const runtime::Lazy<runtime::WindowDescription> kTabZonasElegirConTagWindow{
    []() -> runtime::WindowDescription {
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA016",
          .name = "P111$QUICKWINDOW",
          .caption = "Elegir Zona",
          .procedure = "Tab_Zonas:ElegirConTag",
          .mdi = true,
          .at = {.width = 320, .height = 200},
          .statusZones = {-1},
          .controls = withTagButtons(
              {
                  {.kind = ControlKind::List,
                   .use = "?BROWSE:1",
                   .at = {.height = 100},
                   .format = "19C|_MI@s10@33L(1)|_M~Código~C(0)@s5@200L(1)|_M~Zona~C(0)@s50@"},
                  {.kind = ControlKind::Panel, .use = "?PANEL1"},
              },
              {.flip = true,
               .findTagged = true,
               .untagAllText = "D&esmarcar Todos",
               .previousText = "&Anteriro Marcado",
               .nextText = "&Próximo Marcado"},
              {
                  {.kind = ControlKind::Button,
                   .use = "?CONTINUAR",
                   .text = "C&ontinuar",
                   .icon = "aceptar.ico"},
                  {.kind = ControlKind::Sheet,
                   .use = "?CURRENTTAB",
                   .children = {{.kind = ControlKind::Tab,
                                 .text = "&1) Por Descripción",
                                 .children = {{.kind = ControlKind::Entry,
                                               .use = "?TZON:DESCRIPCION:2",
                                               .field = "TZON:DESCRIPCION",
                                               .picture = "@s50"}}},
                                {.kind = ControlKind::Tab,
                                 .text = "&2) (*)",
                                 .children = {{.kind = ControlKind::Entry,
                                               .use = "?TZON:DESCRIPCION",
                                               .field = "TZON:DESCRIPCION",
                                               .picture = "@s50"}}},
                                {.kind = ControlKind::Tab,
                                 .text = "&3) Por Código",
                                 .children = {{.kind = ControlKind::Entry,
                                               .use = "?TZON:ID_ZONA",
                                               .field = "TZON:ID_ZONA",
                                               .picture = "@s5"}}}}},
                  {.kind = ControlKind::Button,
                   .use = "?CLOSE",
                   .text = "Cancelar",
                   .icon = "Cancelar.ico"},
              })};
    }};

const runtime::Lazy<TagDescription> kTags{[]() -> TagDescription {
  return TagDescription{
      .kind = 260,
      .storage = TagStorage::MemoryText,
      .key = "TZON:ID_ZONA",
      .openingQuestion = "¿Limpiar la seleccioón anterior?",
      .continueButton = 11,
  };
}};

}  // namespace

const runtime::Lazy<PickerDescription> kTabZonasElegirConTag{[]() -> PickerDescription {
  return PickerDescription{
      .frame = {.procedure = "Tab_Zonas:ElegirConTag",
                .window = &kTabZonasElegirConTagWindow.get(),
                .primary = &data::TAB_ZONAS,
                .kind = frame::FrameKind::List,
                .maximumSize = true,
                .closeControl = 19,
                .sortSheet = 12,
                .listLeadingFields = 3},
      .statusText = "Recorriendo Registros",
      .listFields = {"TZON:ID_ZONA", "TZON:DESCRIPCION"},
      .tabs = {{.key = "TZON:PORDESCRIP",
                .locator = LocatorKind::Filter,
                .field = "TZON:DESCRIPCION",
                .entry = 14},
               {.key = "TZON:PORDESCRIP",
                .locator = LocatorKind::Contains,
                .field = "TZON:DESCRIPCION",
                .entry = 14,
                .secondEntry = 16},
               {.key = "TZON:PORZONA",
                .locator = LocatorKind::Filter,
                .field = "TZON:ID_ZONA",
                .entry = 18}},
      .rememberTab = true,
      .tags = &kTags.get(),
  };
}};

void Tab_Zonas_ElegirConTag() { runPicker(kTabZonasElegirConTag); }

}  // namespace kantova::pickers
