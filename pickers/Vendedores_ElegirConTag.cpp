#include "pickers/Vendedores_ElegirConTag.h"

#include "dictionary/people/VendedoresRecord.h"
#include "pickers/TagButtons.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::pickers {

namespace {

using runtime::ControlKind;

// 1 list, 2-5 the tag buttons, 6 "C&ontinuar", 7 sheet, 8 tab "Por
// Descripción", 9 prompt, 10 entry, 11 tab "(+)", 12 prompt, 13 entry, 14 tab
// "Por Código", 15 entry, 16 "&Salir".
const runtime::Lazy<runtime::WindowDescription> kVendedoresElegirConTagWindow{
    []() -> runtime::WindowDescription {
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA003",
          .name = "P1$QUICKWINDOW",
          .caption = "Marcar los Vendedor",
          .procedure = "Vendedores:ElegirConTag",
          .mdi = true,
          .at = {.width = 320, .height = 200},
          .statusZones = {-1},
          .controls = withTagButtons(
              {
                  {.kind = ControlKind::List,
                   .use = "?BROWSE:1",
                   .at = {.height = 100},
                   .format =
                       "13L(1)|_MIS(17)@s10@40L(1)|_M~Código~C(0)S(17)@s10@140L(3)|_M~Descripción~C(0)@s100@"},
              },
              {},
              {
                  {.kind = ControlKind::Button,
                   .use = "?CONTINUAR",
                   .text = "C&ontinuar",
                   .icon = "select.ico"},
                  {.kind = ControlKind::Sheet,
                   .use = "?CURRENTTAB",
                   .children =
                       {{.kind = ControlKind::Tab,
                         .text = "Por Descripción",
                         .children = {{.kind = ControlKind::Prompt, .text = "Búsqueda Rápida:"},
                                      {.kind = ControlKind::Entry,
                                       .use = "?VEN:DESCRIPCION",
                                       .field = "VEN:DESCRIPCION",
                                       .picture = "@s100"}}},
                        {.kind = ControlKind::Tab,
                         .text = "(+)",
                         .children = {{.kind = ControlKind::Prompt, .text = "Búsqueda Rápida:"},
                                      {.kind = ControlKind::Entry,
                                       .use = "?VEN:DESCRIPCION:2",
                                       .field = "VEN:DESCRIPCION",
                                       .picture = "@s100"}}},
                        {.kind = ControlKind::Tab,
                         .text = "Por Código",
                         .children = {{.kind = ControlKind::Entry,
                                       .use = "?VEN:ID_VENDEDOR",
                                       .field = "VEN:ID_VENDEDOR",
                                       .picture = "@s10"}}}}},
                  {.kind = ControlKind::Button,
                   .use = "?Close",
                   .text = "&Salir",
                   .icon = "salir.ico"},
              })};
    }};

// Rows without a real code and inactive sellers are left out of the two
// description tabs; the code tab lists every row of the file.
constexpr const char* kActiveWithCode = "(VEN:ID_VENDEDOR <> '' AND VEN:ID_VENDEDOR <> '0' and VEN:Activo= 1)";

const runtime::Lazy<TagDescription> kVendedoresElegirConTagTags{[]() -> TagDescription {
  return TagDescription{
      .kind = 110,
      .storage = TagStorage::MemoryText,
      .key = "VEN:ID_VENDEDOR",
      .untagAllWalks = true,
  };
}};

}  // namespace

const runtime::Lazy<PickerDescription> kVendedoresElegirConTag{[]() -> PickerDescription {
  return PickerDescription{
      .frame = {.procedure = "Vendedores:ElegirConTag",
                .window = &kVendedoresElegirConTagWindow.get(),
                .primary = &data::VENDEDORES,
                .kind = frame::FrameKind::List,
                .openRelated = true,
                .maximumSize = true,
                .selectControl = 6,
                .closeControl = 16,
                .sortSheet = 7,
                .listLeadingFields = 3},
      .statusText = "Recorriendo Registros",
      .listFields = {"VEN:ID_VENDEDOR", "VEN:DESCRIPCION", "VEN:ACTIVO"},
      .tabs = {{.key = "VEN:PORDESCRIP_VEN",
                .locator = LocatorKind::Filter,
                .field = "VEN:DESCRIPCION",
                .entry = 10,
                .filter = kActiveWithCode},
               {.key = "VEN:PORDESCRIP_VEN",
                .locator = LocatorKind::Contains,
                .field = "VEN:DESCRIPCION",
                .entry = 10,
                .secondEntry = 13,
                .filter = kActiveWithCode},
               {.key = "VEN:PORVENDEDOR",
                .locator = LocatorKind::Filter,
                .field = "VEN:ID_VENDEDOR",
                .entry = 15}},
      .rememberTab = true,
      .tags = &kVendedoresElegirConTagTags.get(),
  };
}};

void Vendedores_ElegirConTag() { runPicker(kVendedoresElegirConTag); }

}  // namespace kantova::pickers
