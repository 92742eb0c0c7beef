/*
 * Builds and runs three pickers for voucher-lot types, one per definition of the types file. A
 * TypeShape holds what differs; typeWindow makes a window from it, typePicker makes the
 * description that points at that window, and the entry points pass the description to runPicker.
 * The control numbers are plain literals in typePicker, so they hold only for the exact control
 * order that typeWindow produces. The lot pickers use these entry points to choose the type by
 * which their own list is limited.
 */
#include "vouchers/pickers/Cbtes_Lotes_Tipos_Elegir.h"

#include "dictionary/vouchers/CbtesLotesTiposRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"
#include "vouchers/pickers/Cbtes_Lotes_Tipos2_Elegir.h"
#include "vouchers/pickers/Cbtes_Lotes_Tipos3_Elegir.h"

namespace kantova::vouchers {

namespace {

using runtime::ControlKind;

// What sets the three definitions apart; labels are literals, as the
// descriptions refer to them for the life of the program.
struct TypeShape {
  // The three constants below fill this struct by position. byCode stands before byDescription
  // here, while the tabs run description, contains, code, so match each value to its member when
  // editing.
  const char* procedure;
  const char* resourceKey;
  const char* windowName;
  const data::FileDecl* file;
  const char* code;
  const char* description;
  const char* byCode;
  const char* byDescription;
  // Filter text that names the code field of the same definition, such as CBTLT2 in the second.
  // The first tab uses it in every definition; the other two tabs use it only with
  // zeroOutEverywhere.
  const char* notZero;
  const char* codeUse;
  const char* descriptionUse;
  const char* containsUse;
  const char* tabs[3];
  const char* closeText;
  /// The type 0 is left out of every tab, not only the first.
  bool zeroOutEverywhere;
  /// A press on a heading sorts the list (instead of the saved formats).
  bool headingSort;
};

// With both flags false, type 0 can still be found under "(*)" and "Por Código", and a press on a
// heading does not sort.
const TypeShape kCbtesLotesTiposElegirFirst{"Cbtes_Lotes_Tipos:Elegir", "KANTOVA$KANTOVA025", "P82$QUICKWINDOW",
                       &dictionary::CBTES_LOTES_TIPOS, "CBTLT:ID_LOTE_TIPO", "CBTLT:DESCRIPCION", "CBTLT:PORID",
                       "CBTLT:PORDES", "(CBTLT:Id_Lote_Tipo <> 0)", "?CBTLT:ID_LOTE_TIPO", "?CBTLT:DESCRIPCION",
                       "?CBTLT:DESCRIPCION:2", {"Por Descripción", "(*)", "Por Código"}, "Salir", false, false};
const TypeShape kCbtesLotesTiposElegirSecond{"Cbtes_Lotes_Tipos2:Elegir", "KANTOVA$KANTOVA025", "P113$QUICKWINDOW",
                        &dictionary::CBTES_LOTES_TIPOS2, "CBTLT2:ID_LOTE_TIPO", "CBTLT2:DESCRIPCION", "CBTLT2:PORID",
                        "CBTLT2:PORDES", "(CBTLT2:Id_Lote_Tipo <> 0)", "?CBTLT2:ID_LOTE_TIPO", "?CBTLT2:DESCRIPCION",
                        "?CBTLT2:DESCRIPCION:2", {"&1) Por Descripción", "&2) (*)", "&3) Por Código"}, "&Salir", true,
                        true};
const TypeShape kThird{"Cbtes_Lotes_Tipos3:Elegir", "KANTOVA$KANTOVA026", "P18$QUICKWINDOW",
                       &dictionary::CBTES_LOTES_TIPOS3, "CBTLT3:ID_LOTE_TIPO", "CBTLT3:DESCRIPCION", "CBTLT3:PORID",
                       "CBTLT3:PORDES", "(CBTLT3:Id_Lote_Tipo <> 0)", "?CBTLT3:ID_LOTE_TIPO", "?CBTLT3:DESCRIPCION",
                       "?CBTLT3:DESCRIPCION:2", {"&1) Por Descripción", "&2) (*)", "&3) Por Código"}, "&Salir", true,
                       true};

// 1 list, 2 "&Elegir", 3 sheet, 4 tab 1 with its entry 5, 6 tab 2 with its
// entry 7, 8 tab 3 with its entry 9, 10 the close button.
runtime::WindowDescription typeWindow(const TypeShape& shape) {
  // Makes a tab with exactly one entry, which is why each tab takes two consecutive control
  // numbers. A second control in a tab would shift the entries after it and the close button.
  auto tab = [](const char* text, const char* use, const char* field, const char* picture) {
    return runtime::ControlDescription{
        .kind = ControlKind::Tab,
        .text = text,
        .children = {{.kind = ControlKind::Entry, .use = use, .field = field, .picture = picture}}};
  };
  // The format shows the code and then the description, the order of listFields in typePicker,
  // although the first tab sorts by description.
  return {.resourceKey = shape.resourceKey,
          .name = shape.windowName,
          .caption = "Elegir un Tipo de Lote de Comprobantes",
          .procedure = shape.procedure,
          .mdi = true,
          .at = {.width = 300, .height = 200},
          .statusZones = {-1},
          .controls = {{.kind = ControlKind::List,
                        .use = "?BROWSE:1",
                        .at = {.height = 120},
                        .format = "28R(2)|_M~Código~C(0)@n-7@200L(2)|_M~Descripción~C(0)@s50@"},
                       {.kind = ControlKind::Button, .use = "?SELECT", .text = "&Elegir", .icon = "elegir.ico"},
                       {.kind = ControlKind::Sheet,
                        .use = "?CURRENTTAB",
                        .children = {tab(shape.tabs[0], shape.descriptionUse, shape.description, "@s50"),
                                     tab(shape.tabs[1], shape.containsUse, shape.description, "@s50"),
                                     tab(shape.tabs[2], shape.codeUse, shape.code, "@n-7")}},
                       {.kind = ControlKind::Button, .use = "?CLOSE", .text = shape.closeText, .icon = "salir.ico"}}};
}

pickers::PickerDescription typePicker(const TypeShape& shape, const runtime::WindowDescription& window) {
  // An empty filter leaves a tab unrestricted. In the first definition later is "" and the second
  // and third tabs keep type 0; in the other two it is the notZero text, so all three tabs leave
  // it out.
  const char* later = shape.zeroOutEverywhere ? shape.notZero : "";
  // The tabs match the sheet's children in order. The contains tab names entry 5 of its neighbour
  // as well as its own entry 7, and the code tab uses 9. Unlike the lot pickers, these do not set
  // rememberTab.
  return {.frame = {.procedure = shape.procedure,
                    .window = &window,
                    .primary = shape.file,
                    .kind = frame::FrameKind::List,
                    .selectControl = 2,
                    .closeControl = 10,
                    .sortSheet = 3,
                    .listLeadingFields = 2},
          .statusText = "Recorriendo Registros",
          .listFields = {shape.code, shape.description},
          .tabs = {{.key = shape.byDescription,
                    .locator = pickers::LocatorKind::Incremental,
                    .field = shape.description,
                    .entry = 5,
                    .filter = shape.notZero},
                   {.key = shape.byDescription,
                    .locator = pickers::LocatorKind::Contains,
                    .field = shape.description,
                    .entry = 5,
                    .secondEntry = 7,
                    .filter = later},
                   {.key = shape.byCode,
                    .locator = pickers::LocatorKind::Incremental,
                    .field = shape.code,
                    .entry = 9,
                    .filter = later}},
          .keepChoose = true,
          .chooseDisabledUnlessSelecting = true,
          .headingSortKey = shape.headingSort ? shape.byCode : ""};
}

const runtime::Lazy<runtime::WindowDescription> kCbtesLotesTiposElegirFirstWindow{
    []() -> runtime::WindowDescription { return typeWindow(kCbtesLotesTiposElegirFirst); }};
const runtime::Lazy<runtime::WindowDescription> kCbtesLotesTiposElegirSecondWindow{
    []() -> runtime::WindowDescription { return typeWindow(kCbtesLotesTiposElegirSecond); }};
const runtime::Lazy<runtime::WindowDescription> kThirdWindow{
    []() -> runtime::WindowDescription { return typeWindow(kThird); }};

}  // namespace

// The window comes from a Lazy at namespace scope because typePicker stores its address; a window
// built on the spot would be gone before the picker ran.
const runtime::Lazy<pickers::PickerDescription> kCbtesLotesTiposElegir{
    []() -> pickers::PickerDescription {
      return typePicker(kCbtesLotesTiposElegirFirst, kCbtesLotesTiposElegirFirstWindow);
    }};
const runtime::Lazy<pickers::PickerDescription> kCbtesLotesTipos2Elegir{
    []() -> pickers::PickerDescription {
      return typePicker(kCbtesLotesTiposElegirSecond, kCbtesLotesTiposElegirSecondWindow);
    }};
const runtime::Lazy<pickers::PickerDescription> kCbtesLotesTipos3Elegir{
    []() -> pickers::PickerDescription { return typePicker(kThird, kThirdWindow); }};

void Cbtes_Lotes_Tipos_Elegir() { pickers::runPicker(kCbtesLotesTiposElegir); }
void Cbtes_Lotes_Tipos2_Elegir() { pickers::runPicker(kCbtesLotesTipos2Elegir); }
void Cbtes_Lotes_Tipos3_Elegir() { pickers::runPicker(kCbtesLotesTipos3Elegir); }

}  // namespace kantova::vouchers
