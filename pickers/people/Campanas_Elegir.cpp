/*
 * Lets the user pick one CRM campaign through three searches, all stated as data: one description
 * lays out the window, a second binds its controls to file, keys and filters, and runPicker works
 * from the second. The two meet through control numbers, so they must change together. Under a
 * select request "&Elegir" leaves the highlighted row in the CRMCA buffer for the caller.
 */
#include "pickers/people/Campanas_Elegir.h"

#include "dictionary/people/CrmCampaniasRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::pickers {

namespace {

using runtime::ControlKind;

// 1 list, 2 "&Elegir", 3 sheet, 4 tab "Por Descripción", 5 prompt, 6 entry,
// 7 tab "(+)", 8 prompt, 9 entry, 10 tab "Por Código", 11 entry, 12 "Salir".
const runtime::Lazy<runtime::WindowDescription> kWindow{[]() -> runtime::WindowDescription {
  // Controls count from 1 in the order written, going through a sheet's tabs before the next
  // control: sheet 3, tab 4, prompt 5, entry 6, up to "Salir" at 12. A prompt added before the
  // code entry would make that entry 12 and "Salir" 13, and kCampanasElegir would have to follow.
  // The five list columns stand in the order of listFields.
  return runtime::WindowDescription{
      .resourceKey = "KANTOVA$KANTOVA014",
      .name = "P1$QUICKWINDOW",
      .caption = "Elegir Campaña",
      .procedure = "Campanas:Elegir",
      .mdi = true,
      .at = {.width = 360, .height = 200},
      .statusZones = {-1},
      .controls = {
          {.kind = ControlKind::List,
           .use = "?BROWSE:1",
           .at = {.height = 110},
           .format =
               "32R(1)|_M~Campaña~CS(17)@n6@200L(1)|_M~Descripción~C(0)S(17)@s100@43R(1)|_M~Fecha Desde~C(0)S(17)"
               "@d6@40R(1)|_M~Fecha Hasta~C(0)S(17)@d6@28R(1)|_M~Lista Precios~C(0)S(17)@n-7@"},
          {.kind = ControlKind::Button, .use = "?Select", .text = "&Elegir", .icon = "select.ico"},
          {.kind = ControlKind::Sheet,
           .use = "?CurrentTab",
           .children = {{.kind = ControlKind::Tab,
                         .text = "Por Descripción",
                         .children = {{.kind = ControlKind::Prompt, .text = "Búsqueda Rápida:"},
                                      {.kind = ControlKind::Entry,
                                       .use = "?CRMCA:DESCRIPCION",
                                       .field = "CRMCA:DESCRIPCION",
                                       .picture = "@s100"}}},
                        {.kind = ControlKind::Tab,
                         .text = "(+)",
                         .children = {{.kind = ControlKind::Prompt, .text = "Búsqueda Rápida:"},
                                      {.kind = ControlKind::Entry,
                                       .use = "?CRMCA:DESCRIPCION:2",
                                       .field = "CRMCA:DESCRIPCION",
                                       .picture = "@s100"}}},
                        {.kind = ControlKind::Tab,
                         .text = "Por Código",
                         // Blank while no number is typed: the locator
                         // searches for the text the entry shows, and a "0"
                         // there would hide every campaign.
                         .children = {{.kind = ControlKind::Entry,
                                       .use = "?CRMCA:ID_CAMP",
                                       .field = "CRMCA:ID_CAMP",
                                       .picture = "@n6B"}}}}},
          {.kind = ControlKind::Button, .use = "?Close", .text = "Salir", .icon = "salir.ico"},
      }};
}};

// Campaigns that are over or were never numbered stay out of every tab.
constexpr const char* kActive = "(CRMCA:ID_Camp <> 0 AND CRMCA:Activo = 1)";

}  // namespace

// The frame holds a pointer to the window description, so kWindow has to outlive it; a local of
// this lambda would leave the pointer dangling.
const runtime::Lazy<PickerDescription> kCampanasElegir{[]() -> PickerDescription {
  // Tabs stand in the order of the sheet's tabs, and each has its own filter, so a new tab needs
  // kActive too. Filter keeps rows that begin with the text: "1" on the code tab leaves 1 and 12.
  // Contains looks anywhere: "ción" finds "Inscripción 2026".
  return PickerDescription{
      .frame = {.procedure = "Campanas:Elegir",
                .window = &kWindow.get(),
                .primary = &CRM_CAMPANIAS,
                .kind = frame::FrameKind::List,
                .openRelated = true,
                .maximumSize = true,
                .selectControl = 2,
                .closeControl = 12,
                .sortSheet = 3,
                .listLeadingFields = 5},
      .statusText = "Recorriendo Registros",
      .listFields = {"CRMCA:ID_CAMP", "CRMCA:DESCRIPCION", "CRMCA:FECHA_DESDE_D",
                     "CRMCA:FECHA_HASTA_D", "CRMCA:ID_LISTA_PRECIO"},
      .tabs = {{.key = "CRMCA:PORDESCRIP",
                .locator = LocatorKind::Filter,
                .field = "CRMCA:DESCRIPCION",
                .entry = 6,
                .filter = kActive},
               {.key = "CRMCA:PORDESCRIP",
                .locator = LocatorKind::Contains,
                .field = "CRMCA:DESCRIPCION",
                .entry = 6,
                .secondEntry = 9,
                .filter = kActive},
               {.key = "CRMCA:PORID",
                .locator = LocatorKind::Filter,
                .field = "CRMCA:ID_CAMP",
                .entry = 11,
                .filter = kActive}},
      .rememberTab = true,
  };
}};

// "Salir" under a select request answers RequestCancelled, so a caller checks the response before
// it reads CRMCA.
void Campanas_Elegir() { runPicker(kCampanasElegir); }

}  // namespace kantova::pickers
