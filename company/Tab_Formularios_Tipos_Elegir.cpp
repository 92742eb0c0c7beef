// Three pickers over small code tables: form types, month segments and
// internal procedures. They share their three tabs (description begins with
// the text, description holds it, and a code entry that positions the list)
// and their searches, which keep letter case; they differ in table, window,
// columns, close button, whether "&Elegir" stays when browsing, and the
// memory of the last tab.
#include "company/Tab_Formularios_Tipos_Elegir.h"

#include <string>

#include "company/Proced_Internos_Elegir.h"
#include "company/Tab_Mes_Tramos_Elegir.h"
#include "dictionary/company/ProcedInternosRecord.h"
#include "dictionary/company/TabFormulariosTiposRecord.h"
#include "dictionary/company/TabMesTramosRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::company {

namespace {

using pickers::LocatorKind;
using runtime::ControlKind;

// What tells the three members apart. Labels are literals, so the picker
// description can refer to them for the life of the program.
struct Definition {
  // Goes to both the window and the picker's frame, so the two carry the same procedure name.
  const char* procedure;
  const char* windowName;
  const char* caption;
  // Held by address and passed on as the frame's primary table.
  const data::FileDecl* file;
  bool mdi;
  // Columns stand in the same order as listFields, one for one; a column added here needs its
  // field there.
  const char* format;
  // Its size also becomes listLeadingFields: 5 for form types, 4 for month segments, 2 for
  // procedures.
  std::vector<std::string_view> listFields;
  // Serves twice: as the field behind the third tab's entry and, with "?" in front, as that
  // entry's control name.
  const char* code;         ///< "FORT:ID_FORM"
  // The field behind the entries of both description tabs.
  const char* description;  ///< "FORT:DESCRIPCION"
  // Key of the first two tabs, which differ in how they search and not in their order.
  const char* byDescription;
  const char* byCode;
  // The same picture as the code column in format, so a code looks alike in the entry and in the
  // list.
  const char* codePicture;
  const char* descriptionPicture;
  // The order is fixed: window() puts these on the tabs by index and picker() lists the searches
  // in the same order. Swapping two labels would rename the tabs without moving their searches.
  const char* tabs[3];
  const char* closeText;
  bool keepChoose;
  bool rememberTab;
};

// The code is text here ("@s10"). The three flag columns are for display only, as no tab searches
// them.
const Definition kFormTypes{
    .procedure = "Tab_Formularios_Tipos:Elegir",
    .windowName = "P33$QUICKWINDOW",
    .caption = "Elegor un Tipo de Formulario",
    .file = &TAB_FORMULARIOS_TIPOS,
    .mdi = true,
    .format = "44L(2)|_M~Código~C(0)@s10@200L(2)|_M~Descripción~C(0)@s100@32R(2)|_M~Clientes~C(0)@n3B@"
              "40R(2)|_M~Proveedores~C(0)@n3B@36R(2)|_M~Productos~C(0)@n3B@",
    .listFields = {"FORT:ID_FORM", "FORT:DESCRIPCION", "FORT:FLAG_CLIENTES", "FORT:FLAG_PROVEEDORES",
                   "FORT:FLAG_PRODUCTOS"},
    .code = "FORT:ID_FORM",
    .description = "FORT:DESCRIPCION",
    .byDescription = "FORT:PORDESC",
    .byCode = "FORT:PORID",
    .codePicture = "@s10",
    .descriptionPicture = "@s100",
    .tabs = {"Por Descripción  ", "(+)", "Por Código"},
    .closeText = "Cancelar",
    .keepChoose = true,
    .rememberTab = false};

// The code is numeric here, so its entry and column both use "@n3". TMT:DESDE and TMT:HASTA are
// listed but have no search of their own.
const Definition kMonthSegments{
    .procedure = "Tab_Mes_Tramos:Elegir",
    .windowName = "P34$QUICKWINDOW",
    .caption = "Elegir un Tramo del Mes",
    .file = &TAB_MES_TRAMOS,
    .mdi = true,
    .format = "32R(2)|_M~Código~C(0)@n3@200L(2)|_M~Descripción~C(0)@s50@28R(2)|_M~Desde~C(0)@n3@"
              "28R(2)|_M~Hasta~C(0)@n3@",
    .listFields = {"TMT:ID_MES_TRAMO", "TMT:DESCRIPCION", "TMT:DESDE", "TMT:HASTA"},
    .code = "TMT:ID_MES_TRAMO",
    .description = "TMT:DESCRIPCION",
    .byDescription = "TMT:PORDES",
    .byCode = "TMT:PORID",
    .codePicture = "@n3",
    .descriptionPicture = "@s50",
    .tabs = {"Por Descripción  ", "(+)", "Por Código"},
    .closeText = "&Cancelar",
    .keepChoose = true,
    .rememberTab = false};

// Departs from the other two members in its switches: mdi and keepChoose are false, rememberTab is
// true.
const Definition kProcedures{.procedure = "Proced_Internos:Elegir",
                             .windowName = "P35$QUICKWINDOW",
                             .caption = "Elegir un Procedimiento",
                             .file = &PROCED_INTERNOS,
                             .mdi = false,
                             .format = "120L(2)|_M~Código~C(0)@s50@200L(2)|_M~Descripción~C(0)@s100@",
                             .listFields = {"PROCINT:ID_PROC_INT", "PROCINT:DESCRIPCION"},
                             .code = "PROCINT:ID_PROC_INT",
                             .description = "PROCINT:DESCRIPCION",
                             .byDescription = "PROCINT:PORDES",
                             .byCode = "PROCINT:PORID",
                             .codePicture = "@s50",
                             .descriptionPicture = "@s100",
                             .tabs = {"Por Descripción", "(*)", "Por Código"},
                             .closeText = "Cancelar",
                             .keepChoose = false,
                             .rememberTab = true};

// 1 list, 2 "&Elegir", 3 sheet, 4 tab 1, 5 entry, 6 tab 2, 7 entry, 8 tab
// "Por Código", 9 entry, 10 the close button.
runtime::WindowDescription window(const Definition& d) {
  // A std::string is needed for the joins below: "?" + d.description would add two character
  // pointers, which does not compile.
  const std::string description = d.description;
  const std::string code = d.code;
  // The layout has the same controls for each member, which is what lets picker() use fixed
  // numbers. Both description entries edit one field, so the second needs its own control name:
  // for form types they are "?FORT:DESCRIPCION" and "?FORT:DESCRIPCION:2". A control added for one
  // member only would shift the numbers after it for that member alone.
  return {.resourceKey = "KANTOVA$KANTOVA004",
          .name = d.windowName,
          .caption = d.caption,
          .procedure = d.procedure,
          .mdi = d.mdi,
          .at = {.width = 320, .height = 180},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List, .use = "?BROWSE:1", .at = {.height = 100}, .format = d.format},
              {.kind = ControlKind::Button, .use = "?Select", .text = "&Elegir", .icon = "elegir.ico"},
              {.kind = ControlKind::Sheet,
               .use = "?CurrentTab",
               .children = {{.kind = ControlKind::Tab,
                             .text = d.tabs[0],
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?" + description,
                                           .field = description,
                                           .picture = d.descriptionPicture}}},
                            {.kind = ControlKind::Tab,
                             .text = d.tabs[1],
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?" + description + ":2",
                                           .field = description,
                                           .picture = d.descriptionPicture}}},
                            {.kind = ControlKind::Tab,
                             .text = d.tabs[2],
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?" + code,
                                           .field = code,
                                           .picture = d.codePicture}}}}},
              {.kind = ControlKind::Button, .use = "?Close", .text = d.closeText, .icon = "cancelar.ico"},
          }};
}

// Keeps the address of the window argument, so that object must outlive the returned description.
// Passing the result of window() directly would leave a dangling pointer, since the temporary ends
// with the calling expression.
pickers::PickerDescription picker(const Definition& d, const runtime::WindowDescription& window) {
  // The numbers are positions in the layout made by window(). The "Contains" tab names two
  // entries: 5, which sits on the first tab, and 7, its own. No tab sets a row filter, unlike
  // pickers that hide a zero code. Any control inserted before the close button changes
  // closeControl, and one inserted in the sheet may change the entry numbers too.
  return {
      .frame = {.procedure = d.procedure,
                .window = &window,
                .primary = d.file,
                .kind = frame::FrameKind::List,
                .selectControl = 2,
                .closeControl = 10,
                .sortSheet = 3,
                .listLeadingFields = static_cast<int>(d.listFields.size())},
      .statusText = "Recorriendo Registros",
      .listFields = d.listFields,
      .tabs = {{.key = d.byDescription, .locator = LocatorKind::Filter, .field = d.description, .entry = 5},
               {.key = d.byDescription,
                .locator = LocatorKind::Contains,
                .field = d.description,
                .entry = 5,
                .secondEntry = 7},
               {.key = d.byCode, .locator = LocatorKind::Entry, .field = d.code, .entry = 9}},
      .keepChoose = d.keepChoose,
      .rememberTab = d.rememberTab,
  };
}

// Each member has its own window constant because picker() stores a pointer to it. The lambda
// captures nothing, as the Definition it reads is at namespace scope.
const runtime::Lazy<runtime::WindowDescription> kFormTypesWindow{
    []() -> runtime::WindowDescription { return window(kFormTypes); }};
const runtime::Lazy<runtime::WindowDescription> kMonthSegmentsWindow{
    []() -> runtime::WindowDescription { return window(kMonthSegments); }};
const runtime::Lazy<runtime::WindowDescription> kProceduresWindow{
    []() -> runtime::WindowDescription { return window(kProcedures); }};

}  // namespace

// A const at namespace scope is normally private to its source file; the extern declaration in the
// header is what makes this one visible to others. The Lazy window is converted to the reference
// picker() expects when the lambda runs, not where this constant is defined.
const runtime::Lazy<pickers::PickerDescription> kTabFormulariosTiposElegir{
    []() -> pickers::PickerDescription { return picker(kFormTypes, kFormTypesWindow); }};
// Definition and window must be of the same member: picker() does not compare them, so a mixed
// pair would compile and show one table's columns over another's fields.
const runtime::Lazy<pickers::PickerDescription> kTabMesTramosElegir{
    []() -> pickers::PickerDescription { return picker(kMonthSegments, kMonthSegmentsWindow); }};
// Gets its two list columns and the remembered tab from kProcedures; nothing is set here beyond
// that pairing.
const runtime::Lazy<pickers::PickerDescription> kProcedInternosElegir{
    []() -> pickers::PickerDescription { return picker(kProcedures, kProceduresWindow); }};

// The three entry points differ only in the description they pass, so a change in how pickers run
// belongs in runPicker or picker(), not here.
void Tab_Formularios_Tipos_Elegir() { pickers::runPicker(kTabFormulariosTiposElegir); }
void Tab_Mes_Tramos_Elegir() { pickers::runPicker(kTabMesTramosElegir); }
void Proced_Internos_Elegir() { pickers::runPicker(kProcedInternosElegir); }

}  // namespace kantova::company
