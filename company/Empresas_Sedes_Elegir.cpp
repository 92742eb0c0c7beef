/*
 * Describes a window for choosing a site as plain data and hands it to the shared picker code, so
 * no event or query handling is written here. One lazy value holds the window with its controls; a
 * second one holds the picker, points at the first and adds the file to read, the fields to list
 * and a sort order for each tab. The two are tied by control numbers counted through the nested
 * controls, so a change in the window's layout has to be carried over to the picker.
 */
#include "company/Empresas_Sedes_Elegir.h"

#include "dictionary/company/EmpresasSedesRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::company {

namespace {

using pickers::LocatorKind;
using runtime::ControlKind;

// Row 0 stands for "no site" and closed sites are not chosen any more.
constexpr const char* kActiveSites = "(ESE:Id_Sede <> 0 and ESE:Activo =1)";

// 1 list, 2 "&Elegir", 3 sheet, 4 tab 1, 5 entry, 6 tab 2, 7 entry, 8 tab 3,
// 9 entry, 10 tab 4, 11 entry, 12 "&Cancelar".
const runtime::Lazy<runtime::WindowDescription> kEmpresasSedesElegirWindow{
    []() -> runtime::WindowDescription {
      // The six columns in the list format stand in the same order as listFields in the picker
      // description, from ESE:Id_Sede under "Código" to ESE:Activo under "Activo", so moving a
      // column means moving its field too. Tabs 1 and 2 each have an entry on ESE:Descripcion; the
      // ":2" suffix keeps their use names apart.
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA009",
          .name = "P200$QUICKWINDOW",
          .caption = "Elegir una Sede",
          .procedure = "Empresas_Sedes:Elegir",
          .mdi = true,
          .at = {.width = 420, .height = 200},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List,
               .use = "?Browse:1",
               .at = {.height = 120},
               .format =
                   "33R(2)|_M~Código~C(0)@n-7@43R(2)|_M~N°~C(0)@n_14@96L(2)|_M~Descripcion~C(2)@s50@"
                   "63L(2)|_M~Domicilio~C(2)@s100@80L(2)|_M~Telefono~C(2)@s100@28R(2)|_M~Activo~C(0)@n3B@"},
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
                                           .use = "?ESE:Descripcion",
                                           .field = "ESE:Descripcion",
                                           .picture = "@s50"}}},
                            {.kind = ControlKind::Tab,
                             .text = "&2) (*)",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?ESE:Descripcion:2",
                                           .field = "ESE:Descripcion",
                                           .picture = "@s50"}}},
                            {.kind = ControlKind::Tab,
                             .text = "&3) Por N°",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?ESE:Sede_Nro",
                                           .field = "ESE:Sede_Nro",
                                           .picture = "@n_14"}}},
                            {.kind = ControlKind::Tab,
                             .text = "&4) Por Código",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?ESE:Id_Sede",
                                           .field = "ESE:Id_Sede",
                                           .picture = "@n-7"}}}}},
              {.kind = ControlKind::Button,
               .use = "?Close",
               .text = "&Cancelar",
               .tip = "Cerrar Ventana",
               .icon = "cancelar.ico"},
          }};
    }};

}  // namespace

// The extern declaration in the header gives this constant external linkage. Without it a const at
// namespace scope would be local to this source file and other files could not link to it.
const runtime::Lazy<pickers::PickerDescription> kEmpresasSedesElegir{
    []() -> pickers::PickerDescription {
      // Numbers are counted depth first: the sheet is 3, tab 1 is 4, its entry 5, tab 2 is 6, its
      // entry 7. One more control inside the sheet would push "&Cancelar" from 12 to 13, and
      // closeControl with it. The filter is given tab by tab, so a new tab needs kActiveSites as
      // well or it would offer site 0 and closed sites. A row with code -3 and Activo 1 passes,
      // since the test is <> 0; code 7 with Activo 0 does not.
      return pickers::PickerDescription{
          .frame = {.procedure = "Empresas_Sedes:Elegir",
                    .window = &kEmpresasSedesElegirWindow.get(),
                    .primary = &EMPRESAS_SEDES,
                    .kind = frame::FrameKind::List,
                    .selectControl = 2,
                    .closeControl = 12,
                    .sortSheet = 3,
                    .listLeadingFields = 6},
          .listFields = {"ESE:Id_Sede", "ESE:Sede_Nro", "ESE:Descripcion", "ESE:Domicilio",
                         "ESE:Telefono", "ESE:Activo"},
          .tabs = {{.key = "ESE:PorDescrip",
                    .locator = LocatorKind::Filter,
                    .field = "ESE:Descripcion",
                    .entry = 5,
                    .filter = kActiveSites},
                   {.key = "ESE:PorDescrip",
                    .locator = LocatorKind::Contains,
                    .field = "ESE:Descripcion",
                    .entry = 5,
                    .secondEntry = 7,
                    .filter = kActiveSites},
                   {.key = "ESE:PorNro_Sede",
                    .locator = LocatorKind::Entry,
                    .field = "ESE:Sede_Nro",
                    .entry = 9,
                    .filter = kActiveSites},
                   {.key = "ESE:PorId",
                    .locator = LocatorKind::Entry,
                    .field = "ESE:Id_Sede",
                    .entry = 11,
                    .filter = kActiveSites}},
          .keepChoose = true,
      };
    }};

// The sector picker stores this function as its parentPicker, so its name and empty parameter list
// are relied on there.
void Empresas_Sedes_Elegir() { pickers::runPicker(kEmpresasSedesElegir); }

}  // namespace kantova::company
