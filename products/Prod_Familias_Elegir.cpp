/*
 * Describes and runs the choice of a product family over the main definition of the family table.
 * A window description fixes the controls and their numbers, and a picker description points to
 * that window and ties each tab to a key, a search field, an entry number and a filter. Both are
 * given as functions to Lazy objects, and the picker's function fetches the window when it runs.
 * The procedure at the end only hands the picker description to the shared family runner.
 */
#include "products/Prod_Familias_Elegir.h"

#include "dictionary/products/ProdFamiliasRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "products/FamilyPicker.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::products {

namespace {

using pickers::LocatorKind;
using runtime::ControlKind;

// Shared by the first three tabs. Family 12 with Activo 0 fails it but passes the last tab's own
// condition, which tests the number alone; family 0 fails both, even with Activo 1.
constexpr const char* kActive = "(PROFAM:Activo = 1 AND PROFAM:Id_Familia <> 0)";

// 1 list, 2 "&Elegir", 3 sheet, 4 tab "Por Descripción", 5 entry, 6 tab
// "(+)", 7 entry, 8 tab "Por Codigo", 9 entry, 10 tab "(+) Incluye
// Inactivos", 11 entry, 12 "&Cancelar".
const runtime::Lazy<runtime::WindowDescription> kProdFamiliasElegirWindow{
    []() -> runtime::WindowDescription {
      // The picker below relies on these positions: the sheet is 3 and each tab is counted just
      // before its entry, so the entries fall on 5, 7, 9 and 11 and "&Cancelar" on 12. A tab added
      // or removed moves the close number by two. Three entries edit PROFAM:Descripcion, and the
      // endings ":2" and ":3" keep their labels distinct.
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA011",
          .name = "P210$QUICKWINDOW",
          .caption = "Elegir una Familia de Producto",
          .procedure = "Prod_Familias:Elegir",
          .mdi = true,
          .at = {.width = 260, .height = 200},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List,
               .use = "?Browse:1",
               .at = {.height = 120},
               .format = "44R(2)|M~Código~C(0)@n_10@140L(2)|M~Descripción~C(0)@s35@"},
              {.kind = ControlKind::Button,
               .use = "?Select",
               .text = "&Elegir",
               .icon = "Elegir.ico"},
              {.kind = ControlKind::Sheet,
               .use = "?CurrentTab",
               .children = {{.kind = ControlKind::Tab,
                             .text = "Por Descripción",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?PROFAM:Descripcion",
                                           .field = "PROFAM:Descripcion",
                                           .picture = "@s35"}}},
                            {.kind = ControlKind::Tab,
                             .text = "(+)",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?PROFAM:Descripcion:2",
                                           .field = "PROFAM:Descripcion",
                                           .picture = "@s35"}}},
                            {.kind = ControlKind::Tab,
                             .text = "Por Codigo",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?PROFAM:Id_Familia",
                                           .field = "PROFAM:Id_Familia",
                                           .picture = "@n_14"}}},
                            {.kind = ControlKind::Tab,
                             .text = "(+) Incluye Inactivos",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?PROFAM:Descripcion:3",
                                           .field = "PROFAM:Descripcion",
                                           .picture = "@s35"}}}}},
              {.kind = ControlKind::Button,
               .use = "?Close",
               .text = "&Cancelar",
               .icon = "Cancelar.ico"},
          }};
    }};

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kProdFamiliasElegir{
    []() -> pickers::PickerDescription {
      // The tabs must stay in the order of the sheet's tabs. Of the four list fields only the
      // first two have a column in the window's format, hence listLeadingFields 2; Activo and
      // Flag_Todas_Salas come after them so that the columns still match. The last tab differs
      // from the second only in its second entry, 11 instead of 7, and in its wider filter. The
      // window is held by address, so it has to outlive this description.
      return pickers::PickerDescription{
          .frame = {.procedure = "Prod_Familias:Elegir",
                    .window = &kProdFamiliasElegirWindow.get(),
                    .primary = &dictionary::PROD_FAMILIAS,
                    .kind = frame::FrameKind::List,
                    .keyboardNavigation = 1,
                    .maximumSize = true,
                    .selectControl = 2,
                    .closeControl = 12,
                    .sortSheet = 3,
                    .listLeadingFields = 2},
          .listFields = {"PROFAM:Id_Familia", "PROFAM:Descripcion", "PROFAM:Activo",
                         "PROFAM:Flag_Todas_Salas"},
          // The description searches all take the text of the first tab's entry.
          .tabs = {{.key = "PROFAM:PORDESCRIP",
                    .locator = LocatorKind::Filter,
                    .field = "PROFAM:Descripcion",
                    .noCase = true,
                    .entry = 5,
                    .filter = kActive},
                   {.key = "PROFAM:PORDESCRIP",
                    .locator = LocatorKind::Contains,
                    .field = "PROFAM:Descripcion",
                    .noCase = true,
                    .entry = 5,
                    .secondEntry = 7,
                    .filter = kActive},
                   {.key = "PROFAM:PORID",
                    .locator = LocatorKind::Incremental,
                    .field = "PROFAM:Id_Familia",
                    .entry = 9,
                    .filter = kActive},
                   {.key = "PROFAM:PORDESCRIP",
                    .locator = LocatorKind::Contains,
                    .field = "PROFAM:Descripcion",
                    .noCase = true,
                    .entry = 5,
                    .secondEntry = 11,
                    .filter = "(PROFAM:Id_Familia <> 0)"}},
      };
    }};

// The description is built from fixed values alone, so nothing from the caller changes which
// families are offered.
void Prod_Familias_Elegir() { runFamilyPicker(kProdFamiliasElegir); }

}  // namespace kantova::products
