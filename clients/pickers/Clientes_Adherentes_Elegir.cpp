/*
 * Lets the user pick one adherent of a given client from a list with three tabs. Two lazily built
 * descriptions carry the behaviour: one lays out the window, the other points at its controls by
 * number and gives each tab its key, search and filter. Clientes_Adherentes_Elegir() joins the
 * picker description and the client number in a ClientChildPicker and hands that to the frame. The
 * two descriptions must change together, since the picker holds plain control numbers.
 */
#include "clients/pickers/Clientes_Adherentes_Elegir.h"

#include "clients/pickers/ClientChildPicker.h"
#include "dictionary/clients/ClientesAdherentesRecord.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

namespace {

using runtime::ControlKind;

// 1 list, 2 "&Elegir", 3 sheet, 4 tab "Por Descripción" with its entry 5, 6
// tab "(+)" with its entry 7, 8 tab "Por Código", 9 "Cancelar".
const runtime::Lazy<runtime::WindowDescription> kClientesAdherentesElegirWindow{
    []() -> runtime::WindowDescription {
      // A control's number is its place in this tree, with children counted before the next
      // sibling: the sheet is 3, its first tab 4 and that tab's entry 5. Inserting or moving a
      // control shifts the later numbers, and the picker description below must follow.
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA013",
          .name = "P28$QUICKWINDOW",
          .caption = "Elegir un Adherente",
          .procedure = "Clientes_Adherentes:Elegir",
          .mdi = true,
          .at = {.width = 400, .height = 200},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List,
               .use = "?BROWSE:1",
               .at = {.height = 120},
               .format =
                   "47R(2)|_M~Nro.~C(0)@n14@131L(2)|_M~Apellido~C(0)@s50@156L(2)|_M~Nombre~C(0)@"
                   "s50@152L(2)|_M~"
                   "Tel~C(0)@s255@500L(2)|_M~E-mail~C(0)@s254@"},
              {.kind = ControlKind::Button,
               .use = "?Select",
               .text = "&Elegir",
               .icon = "select.ico"},
              {.kind = ControlKind::Sheet,
               .use = "?CurrentTab",
               .children = {{.kind = ControlKind::Tab,
                             .text = "Por Descripción",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?CADE:Razon_Social",
                                           .field = "CADE:Razon_Social",
                                           .picture = "@s100"}}},
                            {.kind = ControlKind::Tab,
                             .text = "(+)",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?CADE:Razon_Social:2",
                                           .field = "CADE:Razon_Social",
                                           .picture = "@s100"}}},
                            {.kind = ControlKind::Tab, .text = "Por Código"}}},
              {.kind = ControlKind::Button,
               .use = "?Close",
               .text = "Cancelar",
               .icon = "Cancelar.ico"},
          }};
    }};

}  // namespace

// The client filter already fixes the client number, the key's first part:
// the typed text searches the adherent's name, the part the key orders by
// next, and shows in the tab's own control.
const runtime::Lazy<pickers::PickerDescription> kClientesAdherentesElegir{
    []() -> pickers::PickerDescription {
      // The first five list fields fill the five columns of the list format in the same order,
      // hence listLeadingFields = 5. CADE:Id_Cliente and CADE:Razon_Social have no column; the
      // filter and the searches use them. The tabs stand in the order of the sheet's pages, and
      // all three repeat the client filter, because a tab without it would not be limited to the
      // given client.
      return pickers::PickerDescription{
          .frame = {.procedure = "Clientes_Adherentes:Elegir",
                    .window = &kClientesAdherentesElegirWindow.get(),
                    .primary = &CLIENTES_ADHERENTES,
                    .kind = frame::FrameKind::List,
                    .selectControl = 2,
                    .closeControl = 9,
                    .sortSheet = 3,
                    .listLeadingFields = 5},
          .listFields = {"CADE:Id_Adherente", "CADE:Apellido", "CADE:Nombre", "CADE:Tel",
                         "CADE:Email", "CADE:Id_Cliente", "CADE:Razon_Social"},
          .tabs = {{.key = "CADE:PORIDRAZ",
                    .locator = pickers::LocatorKind::Filter,
                    .field = "CADE:Razon_Social",
                    .noCase = true,
                    .entry = 5,
                    .filter = "(Cade:Id_Cliente = Loc:Id)"},
                   {.key = "CADE:PORIDRAZ",
                    .locator = pickers::LocatorKind::Contains,
                    .field = "CADE:Razon_Social",
                    .noCase = true,
                    .entry = 5,
                    .secondEntry = 7,
                    .filter = "(Cade:Id_Cliente = Loc:Id)"},
                   {.key = "CADE:PORID", .filter = "(Cade:Id_Cliente = Loc:Id)"}},
          .rememberTab = true,
      };
    }};

void Clientes_Adherentes_Elegir(runtime::Long client) {
  // The client number goes in with the description, which is shared and names no client; the
  // picker object itself lasts for this one call.
  ClientChildPicker window(kClientesAdherentesElegir, client);
  frame::runFrameProcedure(window);
}

}  // namespace kantova::clients
