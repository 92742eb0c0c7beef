/*
 * Lets the user choose a resource from a list that also shows the sector it belongs to. One lazy
 * description lays out the window and another says how each tab orders, searches and limits the
 * rows; the second refers to the first by control number, so the two must change together. The
 * sector record has two roles: joined to each resource it supplies the third column, and as the
 * range parent it limits the last tab to one sector. Running the picker builds whatever has not
 * been built yet.
 */
#include "company/Recursos_Elegir.h"

#include "company/Empresas_Sedes_Sectores_Elegir.h"
#include "dictionary/company/EmpresasSedesSecRecursosRecord.h"
#include "dictionary/company/EmpresasSedesSectoresRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::company {

namespace {

using pickers::LocatorKind;
using runtime::ControlKind;

// 1 list, 2 "&Elegir", 3 sheet, 4 tab 1, 5 entry, 6 tab 2, 7 entry, 8 tab 3
// (its search takes the keys typed on the list), 9 tab 4, 10 "Elegir un
// Sector", 11 the chosen sector, 12 "&Cancelar".
const runtime::Lazy<runtime::WindowDescription> kRecursosElegirWindow{[]()
                                                                          -> runtime::WindowDescription {
  // Controls have no explicit numbers: they are counted from 1 in the order written, going into
  // children before the next sibling. A prompt added ahead of the first entry would move that
  // entry from 5 to 6 and the close button from 12 to 13, and the numbers in kRecursosElegir would
  // then point at the wrong controls. The first two entries edit the same field, so the second
  // needs the suffix :2 to keep its .use name distinct.
  return runtime::WindowDescription{
      .resourceKey = "KANTOVA$KANTOVA009",
      .name = "P203$QUICKWINDOW",
      .caption = "Elegir un Recurso",
      .procedure = "Recursos:Elegir",
      .mdi = true,
      .at = {.width = 440, .height = 200},
      .statusZones = {-1},
      .controls = {
          {.kind = ControlKind::List,
           .use = "?Browse:1",
           .at = {.height = 120},
           .format =
               "33R(2)|_M~Recurso~C(1)@n-8@217L(2)|_M~Descripción~C(0)@s255@184L(2)|_M~Sector~C(0)@s50@"},
          {.kind = ControlKind::Button, .use = "?Select", .text = "&Elegir", .icon = "elegir.ico"},
          {.kind = ControlKind::Sheet,
           .use = "?CurrentTab",
           .children = {{.kind = ControlKind::Tab,
                         .text = "Por Descripción",
                         .children = {{.kind = ControlKind::Entry,
                                       .use = "?ESSR:Descripcion",
                                       .field = "ESSR:Descripcion",
                                       .picture = "@s255"}}},
                        {.kind = ControlKind::Tab,
                         .text = "(+)",
                         .children = {{.kind = ControlKind::Entry,
                                       .use = "?ESSR:Descripcion:2",
                                       .field = "ESSR:Descripcion",
                                       .picture = "@s255"}}},
                        {.kind = ControlKind::Tab, .text = "Por Código"},
                        {.kind = ControlKind::Tab,
                         .text = "Por Sector",
                         .children = {{.kind = ControlKind::Button,
                                       .use = "?ElegirSector",
                                       .text = "Elegir un Sector",
                                       .icon = "elegir.ico"},
                                      {.kind = ControlKind::Entry,
                                       .use = "?ESS:Descripcion",
                                       .field = "ESS:Descripcion",
                                       .picture = "@s50",
                                       .readOnly = true}}}}},
          {.kind = ControlKind::Button,
           .use = "?Close",
           .text = "&Cancelar",
           .icon = "cancelar.ico"},
      }};
}};

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kRecursosElegir{[]() -> pickers::PickerDescription {
  // The tabs here follow the sheet's tabs by position. listLeadingFields is 3 because the window's
  // format has three columns; the fields after them travel with each row unseen, so a new visible
  // field must go before them and raise the count. The first two tabs share a key and differ in
  // how they search. On the last, button 10 runs the sector picker, and ESSR:Id_Sector is then
  // held to the sector chosen there.
  return pickers::PickerDescription{
      .frame = {.procedure = "Recursos:Elegir",
                .window = &kRecursosElegirWindow.get(),
                .primary = &EMPRESAS_SEDES_SEC_RECURSOS,
                .kind = frame::FrameKind::List,
                .selectControl = 2,
                .closeControl = 12,
                .sortSheet = 3,
                .listLeadingFields = 3},
      .listFields = {"ESSR:Id_Recurso", "ESSR:Descripcion", "ESS:Descripcion",
                     // Carried without a column.
                     "ESSR:Id_Sector", "ESS:Id_Sector", "ESS:Id_Sede"},
      .tabs = {{.key = "ESSR:PorDescrip",
                .locator = LocatorKind::Filter,
                .field = "ESSR:Descripcion",
                .entry = 5},
               {.key = "ESSR:PorDescrip",
                .locator = LocatorKind::Contains,
                .field = "ESSR:Descripcion",
                .entry = 5,
                .secondEntry = 7},
               {.key = "ESSR:PorId",
                .locator = LocatorKind::Incremental,
                .field = "ESSR:Id_Recurso"},
               // The tab shows no entry of its own for this search.
               {.key = "ESSR:PorSector",
                .locator = LocatorKind::Entry,
                .field = "ESSR:Descripcion",
                .rangeField = "ESSR:Id_Sector",
                .rangeParent = &EMPRESAS_SEDES_SECTORES,
                .parentButton = 10,
                .parentPicker = Empresas_Sedes_Sectores_Elegir}},
      .keepChoose = true,
      .joins = {{.file = &EMPRESAS_SEDES_SECTORES}},
  };
}};

void Recursos_Elegir() { pickers::runPicker(kRecursosElegir); }

}  // namespace kantova::company
