/*
 * Offers the sectors in a list that also shows the site of each, using two descriptions that the
 * shared picker code carries out. Three tabs look sectors up by description or code, and the
 * fourth narrows them to one site. That tab reuses the site picker: its button starts
 * Empresas_Sedes_Elegir, which leaves the chosen row in the ESE buffer, and the range takes its
 * site from there. The site file is also joined to the list to supply the site's name, so it has
 * two roles in this picker.
 */
#include "company/Empresas_Sedes_Sectores_Elegir.h"

#include "company/Empresas_Sedes_Elegir.h"
#include "dictionary/company/EmpresasSedesRecord.h"
#include "dictionary/company/EmpresasSedesSectoresRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::company {

namespace {

using pickers::LocatorKind;
using runtime::ControlKind;

// 1 list, 2 "&Elegir", 3 sheet, 4 tab 1, 5 entry, 6 tab 2, 7 entry, 8 tab 3,
// 9 entry, 10 tab 4, 11 "Elegir una Sede", 12 "&Cancelar".
const runtime::Lazy<runtime::WindowDescription> kEmpresasSedesSectoresElegirWindow{
    []() -> runtime::WindowDescription {
      // Brackets in the list format gather columns under a common heading: widths 20 and 200 under
      // "Sector", then 32 and 108 under "Sede". That makes four columns, filled by the first four
      // entries of listFields. Tab 4 holds a button where the other tabs hold an entry; it still
      // takes number 11, which leaves 12 for "&Cancelar".
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA009",
          .name = "P201$QUICKWINDOW",
          .caption = "Elegir una Sector",
          .procedure = "Empresas_Sedes_Sectores:Elegir",
          .mdi = true,
          .at = {.width = 400, .height = 200},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List,
               .use = "?Browse:1",
               .at = {.height = 120},
               .format =
                   "[20L(2)|_M@n_5@200L(2)|_M@s50@]|~Sector~[32R(2)|_M@n-7@108L(2)|_M@s50@]|~Sede~"},
              {.kind = ControlKind::Button,
               .use = "?Select",
               .text = "&Elegir",
               .tip = "Elegir un Registro",
               .icon = "elegir.ico"},
              {.kind = ControlKind::Sheet,
               .use = "?CurrentTab",
               .children = {{.kind = ControlKind::Tab,
                             .text = "&1) Por Descripción",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?ESS:Descripcion",
                                           .field = "ESS:Descripcion",
                                           .picture = "@s50"}}},
                            {.kind = ControlKind::Tab,
                             .text = "&2) (*)",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?ESS:Descripcion:2",
                                           .field = "ESS:Descripcion",
                                           .picture = "@s50"}}},
                            {.kind = ControlKind::Tab,
                             .text = "&3) Por Código",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?ESS:Id_Sector",
                                           .field = "ESS:Id_Sector",
                                           .picture = "@n_5"}}},
                            {.kind = ControlKind::Tab,
                             .text = "4) Por Sede",
                             .children = {{.kind = ControlKind::Button,
                                           .use = "?ElegirSede",
                                           .text = "Elegir una Sede",
                                           .icon = "elegir.ico"}}}}},
              {.kind = ControlKind::Button,
               .use = "?Close",
               .text = "&Cancelar",
               .tip = "Cerrar Ventana",
               .icon = "cancelar.ico"},
          }};
    }};

}  // namespace

// No fixed filter: sector 0 and the sectors of closed sites are listed too.
const runtime::Lazy<pickers::PickerDescription> kEmpresasSedesSectoresElegir{
    []() -> pickers::PickerDescription {
      // Five fields are listed but listLeadingFields is 4, because ESE:Id_Sede has no column. The
      // field of a new column must therefore go in front of it, and the count must rise to 5. Tab
      // 4 has a range instead of an entry: with site 3 in the ESE buffer it lists the sectors
      // whose ESS:Id_Sede is 3. Its parentButton 11 has to stay the number of "Elegir una Sede".
      // ESE:Descripcion and ESE:Id_Sede belong to the joined file, so the join must remain as long
      // as they are listed.
      return pickers::PickerDescription{
          .frame = {.procedure = "Empresas_Sedes_Sectores:Elegir",
                    .window = &kEmpresasSedesSectoresElegirWindow.get(),
                    .primary = &EMPRESAS_SEDES_SECTORES,
                    .kind = frame::FrameKind::List,
                    .selectControl = 2,
                    .closeControl = 12,
                    .sortSheet = 3,
                    .listLeadingFields = 4},
          .listFields = {"ESS:Id_Sector", "ESS:Descripcion", "ESS:Id_Sede", "ESE:Descripcion",
                         // Carried without a column.
                         "ESE:Id_Sede"},
          .tabs = {{.key = "ESS:PorDescrip",
                    .locator = LocatorKind::Filter,
                    .field = "ESS:Descripcion",
                    .entry = 5},
                   {.key = "ESS:PorDescrip",
                    .locator = LocatorKind::Contains,
                    .field = "ESS:Descripcion",
                    .entry = 5,
                    .secondEntry = 7},
                   {.key = "ESS:PorId",
                    .locator = LocatorKind::Entry,
                    .field = "ESS:Id_Sector",
                    .entry = 9},
                   {.key = "ESS:PorSede",
                    .locator = LocatorKind::Step,
                    .field = "ESS:Descripcion",
                    .rangeField = "ESS:Id_Sede",
                    .rangeParent = &EMPRESAS_SEDES,
                    .parentButton = 11,
                    .parentPicker = Empresas_Sedes_Elegir}},
          .keepChoose = true,
          .joins = {{.file = &EMPRESAS_SEDES}},
      };
    }};

// The lazy holder itself is passed, not the result of get(), so runPicker obtains the description
// on its own.
void Empresas_Sedes_Sectores_Elegir() { pickers::runPicker(kEmpresasSedesSectoresElegir); }

}  // namespace kantova::company
