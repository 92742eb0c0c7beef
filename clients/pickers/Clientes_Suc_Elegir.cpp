/*
 * Lets the user pick one branch of a given client. The window is written out control by control,
 * and the picker description refers to those controls by number, so the two have to be changed
 * together. The client number is not part of either description: the entry function hands it to a
 * local picker object along with the shared description, and the frame then runs that object. The
 * tabs' filters compare each branch's client with Loc:Id, so one description serves any client.
 */
#include "clients/pickers/Clientes_Suc_Elegir.h"

#include "clients/pickers/ClientChildPicker.h"
#include "dictionary/clients/ClientesSucRecord.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

namespace {

using runtime::ControlKind;

// 1 list, 2 "&Elegir", 3 sheet, 4 tab "Por Descripción" with its entry 5, 6
// tab "(+)" with its entry 7, 8 tab "Por Código", 9 "Cancelar".
const runtime::Lazy<runtime::WindowDescription> kClientesSucElegirWindow{
    []() -> runtime::WindowDescription {
      // Numbers follow the order of writing, a container before its children: the sheet is 3, its
      // first tab 4 and that tab's entry 5. A button added before the sheet would move the sheet
      // to 4, the entries to 6 and 8 and "Cancelar" to 10, and the picker description would need
      // the new numbers. The two entries edit the same field, so the second has ":2" in its use
      // name to stay distinct.
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA006",
          .name = "P1$QUICKWINDOW",
          .caption = "Elegir una Sucursal",
          .procedure = "Clientes_Suc:Elegir",
          .mdi = true,
          .at = {.width = 360, .height = 200},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List,
               .use = "?BROWSE:1",
               .at = {.height = 120},
               .format =
                   "20R(2)|_M~Nro~C(0)@n5@80L(2)|_M~Descripción~C(0)@s100@80L(2)|_M~Dirección~C(0)@"
                   "s100@40L(2)|_M~"
                   "Cp~C(0)@s10@80L(2)|_M~Contacto~C(0)@s100@"},
              {.kind = ControlKind::Button,
               .use = "?Select",
               .text = "&Elegir",
               .icon = "select.ico"},
              {.kind = ControlKind::Sheet,
               .use = "?CurrentTab",
               .children = {{.kind = ControlKind::Tab,
                             .text = "Por Descripción",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?CLIS:Descripcion",
                                           .field = "CLIS:Descripcion",
                                           .picture = "@s100"}}},
                            {.kind = ControlKind::Tab,
                             .text = "(+)",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?CLIS:Descripcion:2",
                                           .field = "CLIS:Descripcion",
                                           .picture = "@s100"}}},
                            {.kind = ControlKind::Tab, .text = "Por Código"}}},
              {.kind = ControlKind::Button,
               .use = "?Close",
               .text = "Cancelar",
               .icon = "Cancelar.ico"},
          }};
    }};

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kClientesSucElegir{
    []() -> pickers::PickerDescription {
      // The first five list fields match the five columns of the format; the sixth,
      // CLIS:Id_Cliente, has no column and is the field the filters test. The tabs stand in the
      // order of the sheet's tabs, and each repeats the client filter, as a tab without it would
      // not be limited to the client. The "(+)" tab names entry 5 of the first tab as well as its
      // own entry 7, while "Por Código" has no entry and so names none.
      return pickers::PickerDescription{
          .frame = {.procedure = "Clientes_Suc:Elegir",
                    .window = &kClientesSucElegirWindow.get(),
                    .primary = &CLIENTES_SUC,
                    .kind = frame::FrameKind::List,
                    .selectControl = 2,
                    .closeControl = 9,
                    .sortSheet = 3,
                    .listLeadingFields = 5},
          .listFields = {"CLIS:Nro", "CLIS:Descripcion", "CLIS:Direccion", "CLIS:Cp",
                         "CLIS:Contacto", "CLIS:Id_Cliente"},
          .tabs = {{.key = "CLIS:PORDESCRIP",
                    .locator = pickers::LocatorKind::Filter,
                    .field = "CLIS:Descripcion",
                    .entry = 5,
                    .filter = "(CLIS:Id_Cliente = Loc:Id)"},
                   {.key = "CLIS:PORDESCRIP",
                    .locator = pickers::LocatorKind::Contains,
                    .field = "CLIS:Descripcion",
                    .entry = 5,
                    .secondEntry = 7,
                    .filter = "(CLIS:Id_Cliente = Loc:Id)"},
                   {.key = "CLIS:PORCLISUC", .filter = "(CLIS:Id_Cliente = Loc:Id)"}},
          .rememberTab = true,
      };
    }};

void Clientes_Suc_Elegir(runtime::Long client) {
  // The picker is a local object that must outlive the run, so it is built first and destroyed
  // only after the frame procedure returns.
  ClientChildPicker window(kClientesSucElegir, client);
  frame::runFrameProcedure(window);
}

}  // namespace kantova::clients
