/*
 * Describes a street picker as data and hands it to runPicker, which does the work. One
 * description gives the window, the other the files, list fields, tabs and joins, and the second
 * points at the first. They are tied together by control numbers and by order rather than by name,
 * so a change to the window's controls or to the list's columns has to be carried over to the
 * picker description. Choosing another town goes through the town picker, which is passed in as a
 * function.
 */
#include "pickers/towns/Tab_Calles_Elegir.h"

#include "pickers/towns/Tab_Localidades_Elegir.h"
#include "dictionary/towns/TabCallesRecord.h"
#include "dictionary/towns/TabLocalidadesRecord.h"
#include "dictionary/geography/TabPaisesRecord.h"
#include "dictionary/geography/TabProvinciasRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::pickers {

namespace {

using runtime::ControlKind;

// 1 list, 2 "&Elegir", 3 sheet, 4 tab "&1) Por Descripción", 5 entry, 6 tab
// "&2) (*)", 7 entry, 8 tab "&3) Por Localidad", 9 "Elegir Localidad", 10 the
// town's name, 11 tab "6) Por Código", 12 entry, 13 "Cancelar".
const runtime::Lazy<runtime::WindowDescription> kWindow{[]() -> runtime::WindowDescription {
  // Controls are numbered in the order written, with the children of a sheet or tab counted before
  // its next sibling, which makes the last button 13. One more control inside the third tab would
  // turn entry 12 into 13 and the close button into 14, and the numbers in kTabCallesElegir would
  // have to follow. The four tabs stand in the same order as the four tab descriptions there. Both
  // name entries edit CAL:NOMBRE, so the second needs the ":2" to keep its control name distinct.
  return runtime::WindowDescription{
      .resourceKey = "KANTOVA$KANTOVA014",
      .name = "P16$QUICKWINDOW",
      .caption = "Elegir una Calle",
      .procedure = "Tab_Calles:Elegir",
      .mdi = true,
      .at = {.width = 520, .height = 220},
      .statusZones = {-1},
      .controls = {
          {.kind = ControlKind::List,
           .use = "?BROWSE:1",
           .at = {.height = 130},
           .format =
               "37R(2)|_M~Código~C(0)@n-14@128L(2)|_M~Nombre~C(0)@s80@[20R(2)|_M@n_5@80L(2)|M@"
               "s80@](106)|_M~"
               "Localidad~[18L(2)|_M@s3@200L(2)|_M~Descripcion~@s50@](138)|M~Provincia~74L(2)|_"
               "M~País~C@s50@"},
          {.kind = ControlKind::Button, .use = "?SELECT", .text = "&Elegir", .icon = "elegir.ico"},
          {.kind = ControlKind::Sheet,
           .use = "?CURRENTTAB",
           .children = {{.kind = ControlKind::Tab,
                         .text = "&1) Por Descripción",
                         .children = {{.kind = ControlKind::Entry,
                                       .use = "?CAL:NOMBRE",
                                       .field = "CAL:NOMBRE",
                                       .picture = "@s80"}}},
                        {.kind = ControlKind::Tab,
                         .text = "&2) (*)",
                         .children = {{.kind = ControlKind::Entry,
                                       .use = "?CAL:NOMBRE:2",
                                       .field = "CAL:NOMBRE",
                                       .picture = "@s80"}}},
                        {.kind = ControlKind::Tab,
                         .text = "&3) Por Localidad",
                         .children = {{.kind = ControlKind::Button,
                                       .use = "?LOC",
                                       .text = "Elegir Localidad",
                                       .icon = "elegir.ico"},
                                      {.kind = ControlKind::Entry,
                                       .use = "?LOC:DESCRIPCION",
                                       .field = "LOC:DESCRIPCION",
                                       .picture = "@s80",
                                       .readOnly = true}}},
                        {.kind = ControlKind::Tab,
                         .text = "6) Por Código",
                         .children = {{.kind = ControlKind::Entry,
                                       .use = "?CAL:ID_CALLE",
                                       .field = "CAL:ID_CALLE",
                                       .picture = "@n-14"}}}}},
          {.kind = ControlKind::Button,
           .use = "?CLOSE",
           .text = "Cancelar",
           .icon = "cancelar.ico"},
      }};
}};

}  // namespace

// The list carries, after its seven columns, the codes that link the street
// to its town, province and country, so that a chosen row puts them back
// into their buffers. The joins nest: the province is found from the town's
// codes and the country from the province's.
const runtime::Lazy<PickerDescription> kTabCallesElegir{[]() -> PickerDescription {
  // The first seven list fields must match the columns of the window's format one for one: code,
  // name, town number and name, province code and name, country name. The other seven are the
  // linking codes and are not shown, so a new column means a new field among the first seven and a
  // listLeadingFields of 8. The first two tabs share a key and differ in how they search: one
  // filters on the name, the other looks for the text inside it and has entry 7 besides entry 5.
  // Each join takes its left-hand codes from a file named before it, so the order of the joins
  // matters.
  return PickerDescription{
      .frame = {.procedure = "Tab_Calles:Elegir",
                .window = &kWindow.get(),
                .primary = &TAB_CALLES,
                .kind = frame::FrameKind::List,
                .maximumSize = true,
                .selectControl = 2,
                .closeControl = 13,
                .sortSheet = 3,
                .listLeadingFields = 7},
      .statusText = "Recorriendo Registros",
      .listFields = {"CAL:ID_CALLE", "CAL:NOMBRE", "CAL:ID_LOCALIDAD", "LOC:DESCRIPCION",
                     "CAL:ID_PROVINCIA", "PROV:DESCRIPCION", "PAI:DESCRIPCION", "CAL:ID_PAIS",
                     "LOC:ID_PAIS", "LOC:ID_PROVINCIA", "LOC:ID_LOCALIDAD", "PROV:ID_PAIS",
                     "PROV:ID_PROVINCIA", "PAI:ID_PAIS"},
      .tabs = {{.key = "CAL:PORDESCRIP",
                .locator = LocatorKind::Filter,
                .field = "CAL:NOMBRE",
                .noCase = true,
                .entry = 5},
               {.key = "CAL:PORDESCRIP",
                .locator = LocatorKind::Contains,
                .field = "CAL:NOMBRE",
                .noCase = true,
                .entry = 5,
                .secondEntry = 7},
               {.key = "CAL:PORLOC",
                .locator = LocatorKind::Step,
                .field = "CAL:ID_CALLE",
                .rangeField = "CAL:ID_LOCALIDAD",
                .rangeParent = &data::TAB_LOCALIDADES,
                .parentButton = 9,
                .parentPicker = Tab_Localidades_Elegir},
               {.key = "CAL:PORCALLE",
                .locator = LocatorKind::Entry,
                .field = "CAL:ID_CALLE",
                .entry = 12}},
      .keepChoose = true,
      .rememberTab = true,
      .joins = {{.file = &data::TAB_LOCALIDADES,
                 .on = {{"CAL:ID_PAIS", "LOC:ID_PAIS"},
                        {"CAL:ID_PROVINCIA", "LOC:ID_PROVINCIA"},
                        {"CAL:ID_LOCALIDAD", "LOC:ID_LOCALIDAD"}}},
                {.file = &data::TAB_PROVINCIAS,
                 .on = {{"LOC:ID_PAIS", "PROV:ID_PAIS"},
                        {"LOC:ID_PROVINCIA", "PROV:ID_PROVINCIA"}}},
                {.file = &data::TAB_PAISES, .on = {{"PROV:ID_PAIS", "PAI:ID_PAIS"}}}},
  };
}};

// Takes no arguments and returns nothing, the same shape as the town picker named in parentPicker
// above, so this function can serve another picker's description in the same way. What the user
// chose therefore travels through the file buffers and not through a result.
void Tab_Calles_Elegir() { runPicker(kTabCallesElegir); }

}  // namespace kantova::pickers
