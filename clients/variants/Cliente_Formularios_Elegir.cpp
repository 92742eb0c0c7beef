/*
 * Offers two pickers for choosing one form type, alike except for the file they read and the names
 * of its fields and keys. A Twin holds those differences, and window() and picker() turn it into
 * the window and the list behaviour, so a change in either function reaches both pickers. The
 * picker refers to the controls by number, which ties the two functions together. Each exported
 * procedure only runs the shared picker code with its own description.
 */
#include "clients/variants/Cliente_Formularios_Elegir.h"

#include <string>

#include "dictionary/company/TabFormulariosTiposRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

namespace {

using pickers::LocatorKind;
using runtime::ControlKind;

// What tells the twins apart. Texts are literals, so the descriptions can
// refer to them for the life of the program.
struct Twin {
  const char* procedure;
  const char* windowName;
  const data::FileDecl* file;
  const char* code;         ///< "FORT:ID_FORM"
  const char* description;  ///< "FORT:DESCRIPCION"
  const char* byDescription;
  const char* byCode;
  const char* filter;
};

const Twin kFirst{.procedure = "Cliente:Formularios:Elegir",
                  .windowName = "P174$QUICKWINDOW",
                  .file = &company::TAB_FORMULARIOS_TIPOS,
                  .code = "FORT:ID_FORM",
                  .description = "FORT:DESCRIPCION",
                  .byDescription = "FORT:PORDESC",
                  .byCode = "FORT:PORID",
                  .filter = "(FORT:Flag_Productos = 1)"};

// Reads through a second declaration with its own FORT2 names. Every name here must carry that
// prefix, since one left as FORT would point to the other file's fields.
const Twin kSecond{.procedure = "Cliente:Formularios2:Elegir",
                   .windowName = "P175$QUICKWINDOW",
                   .file = &company::TAB_FORMULARIOS_TIPOS2,
                   .code = "FORT2:ID_FORM",
                   .description = "FORT2:DESCRIPCION",
                   .byDescription = "FORT2:PORDESC",
                   .byCode = "FORT2:PORID",
                   .filter = "(FORT2:Flag_Productos= 1)"};

// 1 list, 2 " Elegir", 3 sheet, 4 tab "Por Descripción", 5 its locator, 6
// tab "(+)", 7 the description it shows, 8 tab "Por Código", 9 its locator,
// 10 "Salir".
runtime::WindowDescription window(const Twin& t) {
  // Made into std::string because "?" + t.description would try to add two character pointers,
  // which does not compile.
  const std::string description = t.description;
  const std::string code = t.code;
  return {.resourceKey = "KANTOVA$KANTOVA007",
          .name = t.windowName,
          .caption = "Formularios",
          .procedure = t.procedure,
          .mdi = true,
          .at = {.width = 320, .height = 180},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List,
               .use = "?Browse:1",
               .tip = "Recorriendo Registros",
               .at = {.height = 100},
               .format = "44L(2)|_M~Código~C(0)@s10@200L(2)|_M~Descripción~C(0)@s100@"},
              {.kind = ControlKind::Button, .use = "?Select", .text = " Elegir", .icon = "elegir.ico"},
              {.kind = ControlKind::Sheet,
               .use = "?CurrentTab",
               .children = {{.kind = ControlKind::Tab,
                             .text = "Por Descripción",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?" + description,
                                           .field = description,
                                           .picture = "@s100"}}},
                            {.kind = ControlKind::Tab,
                             .text = "(+)",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?" + description + ":2",
                                           .field = description,
                                           .picture = "@s100"}}},
                            {.kind = ControlKind::Tab,
                             .text = "Por Código",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?" + code,
                                           .field = code,
                                           .picture = "@s10",
                                           .tip = "Nro Concepto"}}}}},
              {.kind = ControlKind::Button, .use = "?Close", .text = "Salir", .icon = "salir.ico"},
          }};
}

// The tabs in window order: "Por Descripción" (the third sort order) and
// "(+)" (the first) both list by description and locate by it, "Por Código"
// (the second) by code; the product filter holds on every one.
pickers::PickerDescription picker(const Twin& t, const runtime::WindowDescription& window) {
  return {
      .frame = {.procedure = t.procedure,
                .window = &window,
                .primary = t.file,
                .kind = frame::FrameKind::List,
                .selectControl = 2,
                .closeControl = 10,
                .sortSheet = 3,
                .listLeadingFields = 2},
      .statusText = "Recorriendo Registros",
      .listFields = {t.code, t.description},
      .tabs = {{.key = t.byDescription,
                .locator = LocatorKind::Incremental,
                .field = t.description,
                .entry = 5,
                .filter = t.filter},
               {.key = t.byDescription,
                .locator = LocatorKind::Incremental,
                .field = t.description,
                .entry = 5,
                .secondEntry = 7,
                .filter = t.filter},
               {.key = t.byCode, .locator = LocatorKind::Entry, .field = t.code, .entry = 9, .filter = t.filter}},
  };
}

// picker() keeps the address of the window description it is given. These objects have static
// lifetime, so that address stays good, where a local description would leave the picker with a
// dangling pointer.
const runtime::Lazy<runtime::WindowDescription> kFirstWindow{
    []() -> runtime::WindowDescription { return window(kFirst); }};
const runtime::Lazy<runtime::WindowDescription> kSecondWindow{
    []() -> runtime::WindowDescription { return window(kSecond); }};

}  // namespace

// Each picker must be paired with the window of the same twin, because the field names in the tabs
// and in the entries have to belong to the same file.
const runtime::Lazy<pickers::PickerDescription> kClienteFormulariosElegir{
    []() -> pickers::PickerDescription { return picker(kFirst, kFirstWindow); }};
const runtime::Lazy<pickers::PickerDescription> kClienteFormularios2Elegir{
    []() -> pickers::PickerDescription { return picker(kSecond, kSecondWindow); }};

// Both run the stock picker without a window class of their own, as they need no handling beyond
// what the description states.
void Cliente_Formularios_Elegir() { pickers::runPicker(kClienteFormulariosElegir); }
void Cliente_Formularios2_Elegir() { pickers::runPicker(kClienteFormularios2Elegir); }

}  // namespace kantova::clients
