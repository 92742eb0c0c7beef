/*
 * Builds, from one row of values, the window and the picker description for choosing a price list.
 * The picker refers to the window's controls by number, so the control order in priceListWindow
 * and the arithmetic in priceListPicker must change together. A shape with tags trades "&Elegir"
 * for tag buttons and "&Continuar", which moves the sheet and all that follows it; priceListSheet
 * gives the number the rest is counted from.
 */
#include "products/PriceListShape.h"

#include <string>

#include "pickers/KeptText.h"

namespace kantova::products {

namespace {

using pickers::LocatorKind;
using runtime::ControlKind;

// Joins prefix and name with a colon: "PROLP2" and "PORID" give "PROLP2:PORID". The name may be
// more than a label: the filters pass "Activo = 1)" and add only the opening bracket themselves.
std::string priceListName(const PriceListShape& shape, std::string_view name) {
  return std::string(shape.prefix) + ":" + std::string(name);
}

// The sheet's number: after the list (1) and "&Elegir", or after the list,
// the tag buttons and "&Continuar".
int priceListSheet(const PriceListShape& shape) {
  if (shape.tags == nullptr)
    return 3;
  // With four tag controls, for instance, the sheet is 1 + 4 + 1 + 1 = 7, the last 1 being the
  // sheet itself.
  return 1 + static_cast<int>(pickers::tagButtonControls(shape.tagButtons).size()) + 1 + 1;
}

// `field` and `use` come apart because two tabs edit the same field: "Descripcion" with use
// "Descripcion:2" gives the field PROLP:Descripcion under the label ?PROLP:Descripcion:2.
runtime::ControlDescription priceListTab(const PriceListShape& shape, const char* text,
                                         std::string_view field, std::string_view use,
                                         const char* picture) {
  return {.kind = ControlKind::Tab,
          .text = text,
          .children = {{.kind = ControlKind::Entry,
                        .use = "?" + priceListName(shape, use),
                        .field = priceListName(shape, field),
                        .picture = picture}}};
}

}  // namespace

runtime::WindowDescription priceListWindow(const PriceListShape& shape) {
  std::vector<runtime::ControlDescription> list{{.kind = ControlKind::List,
                                                 .use = "?Browse:1",
                                                 .at = {.height = 120},
                                                 .format = shape.format}};
  // These close both layouts. The sheet, its three tabs and their three entries take seven
  // numbers, so "Cancelar" is always the sheet's number plus 7.
  std::vector<runtime::ControlDescription> rest{
      {.kind = ControlKind::Sheet,
       .use = "?CurrentTab",
       .children = {priceListTab(shape, "Por Descripción", "Descripcion", "Descripcion", "@s45"),
                    priceListTab(shape, "PorCódigo", "Id_Lista_Precio", "Id_Lista_Precio", "@n_5"),
                    priceListTab(shape, "(*)", "Descripcion", "Descripcion:2", "@s45")}},
      {.kind = ControlKind::Button, .use = "?Close", .text = "Cancelar", .icon = "Cancelar.ico"}};
  std::vector<runtime::ControlDescription> controls;
  if (shape.tags == nullptr) {
    controls = std::move(list);
    controls.push_back(
        {.kind = ControlKind::Button, .use = "?Select", .text = "&Elegir", .icon = "Elegir.ico"});
    controls.insert(controls.end(), rest.begin(), rest.end());
  } else {
    // Goes in front of the sheet, after the tag buttons, which is the order priceListSheet counts
    // on.
    rest.insert(rest.begin(), {.kind = ControlKind::Button,
                               .use = "?CONTINUAR",
                               .text = "&Continuar",
                               .icon = "Elegir.ico"});
    controls = pickers::withTagButtons(std::move(list), shape.tagButtons, std::move(rest));
  }
  return {.resourceKey = "KANTOVA$KANTOVA011",
          .name = shape.windowName,
          .caption = "Elegir una Lista de Precios",
          .procedure = shape.procedure,
          .mdi = true,
          .at = {.width = shape.width, .height = shape.height},
          .statusZones = {-1},
          .controls = std::move(controls)};
}

pickers::PickerDescription priceListPicker(const PriceListShape& shape,
                                           const runtime::WindowDescription& window) {
  const int sheet = priceListSheet(shape);
  // The joined names are temporaries that end with their statement, while the tabs hold views of
  // them; keptText supplies the text those views refer to.
  const std::string_view byDescription = pickers::keptText(priceListName(shape, "PORDESCRIP"));
  const std::string_view description = pickers::keptText(priceListName(shape, "Descripcion"));
  const std::string_view code = pickers::keptText(priceListName(shape, "Id_Lista_Precio"));
  const std::string_view active = pickers::keptText("(" + priceListName(shape, "Activo = 1)"));
  // With the sheet at 3, the entries are 5, 7 and 9 and "Cancelar" is 10. The "(*)" tab names the
  // first tab's entry as its main one and its own, sheet + 6, as the second. With tags there is no
  // "&Elegir", so selectControl is 0.
  return {
      .frame = {.procedure = shape.procedure,
                .window = &window,
                .primary = shape.file,
                .kind = frame::FrameKind::List,
                .keyboardNavigation = 1,
                .selectControl = shape.tags == nullptr ? 2 : 0,
                .closeControl = sheet + 7,
                .sortSheet = sheet,
                .listLeadingFields = shape.listLeadingFields},
      .listFields = shape.listFields,
      .tabs = {{.key = byDescription,
                .locator = LocatorKind::Filter,
                .field = description,
                .noCase = true,
                .entry = sheet + 2,
                .filter = active},
               {.key = pickers::keptText(priceListName(shape, "PORID")),
                .locator = LocatorKind::Entry,
                .field = code,
                .entry = sheet + 4,
                .filter = active},
               {.key = byDescription,
                .locator = LocatorKind::Contains,
                .field = description,
                .noCase = true,
                .entry = sheet + 2,
                .secondEntry = sheet + 6,
                // Written with two blanks, as it always was.
                .filter = pickers::keptText("(" + priceListName(shape, "Activo  = 1)"))}},
      .tags = shape.tags,
  };
}

}  // namespace kantova::products
