/*
 * Describes and runs four voucher-lot pickers from two layers of data: a LotLabels names the
 * files, fields and keys of one definition, and a LotShape adds the texts and behaviour of one
 * picker. lotWindow lays out the controls and lotPicker refers to them by number, so the two have
 * to agree on the layout for the same shape. Two entry points hand their description straight to
 * runPicker; the other two go through FilteredLots, which adds the caller's SQL condition. The
 * type tab calls the type picker of the same definition.
 */
#include "vouchers/pickers/Cbtes_Lotes_Elegir.h"

#include <string>
#include <utility>

#include "dictionary/vouchers/CbtesLotesRecord.h"
#include "dictionary/vouchers/CbtesLotesTiposRecord.h"
#include "pickers/PickerWindow.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/WindowDescription.h"
#include "vouchers/pickers/Cbtes_Lotes2_Elegir.h"
#include "vouchers/pickers/Cbtes_Lotes2_ElegirConFiltro.h"
#include "vouchers/pickers/Cbtes_Lotes3_ElegirConFiltro.h"
#include "vouchers/pickers/Cbtes_Lotes_Tipos2_Elegir.h"
#include "vouchers/pickers/Cbtes_Lotes_Tipos3_Elegir.h"
#include "vouchers/pickers/Cbtes_Lotes_Tipos_Elegir.h"

namespace kantova::vouchers {

namespace {

using runtime::ControlKind;

// The labels of one definition of the lots and of the types joined to them.
struct LotLabels {
  // The three tables below fill this struct by position, and the labels share one type, so two
  // swapped labels still compile. A new member has to go in at the same place in all three.
  const data::FileDecl* lots;
  const data::FileDecl* types;
  const char* lote;
  const char* fecha;
  const char* descripcion;
  const char* desde;
  const char* hasta;
  const char* cantidad;
  const char* importe;
  // The type's own code in the joined file, while lotType is the lot's column that refers to it.
  // The join matches the two, and the type tab sets its range on lotType.
  const char* typeCode;
  const char* typeDescription;
  const char* lotType;
  const char* byLot;
  const char* byDescription;
  const char* byType;
  const char* byDate;
  const char* loteUse;
  const char* descripcionUse;
  const char* containsUse;
  const char* typeUse;
  const char* fechaUse;
  // Picks the parent of the type tab's range, so it must leave its choice in the buffer of the
  // file named in types: the second labels pair CBTES_LOTES_TIPOS2 with Cbtes_Lotes_Tipos2_Elegir,
  // which fills CBTLT2.
  void (*typePicker)();
};

const LotLabels kFirstLabels{&dictionary::CBTES_LOTES,  &dictionary::CBTES_LOTES_TIPOS,
                             "CBTL:LOTE",               "CBTL:FECHA_D",
                             "CBTL:DESCRIPCION",        "CBTL:FECHA_DESDE_D",
                             "CBTL:FECHA_HASTA_D",      "CBTL:CANTIDAD",
                             "CBTL:IMPORTE",            "CBTLT:ID_LOTE_TIPO",
                             "CBTLT:DESCRIPCION",       "CBTL:ID_LOTE_TIPO",
                             "CBTL:PORLOTE",            "CBTL:PORDESFECLOT",
                             "CBTL:PORTIPFECLOT",       "CBTL:PORFEC",
                             "?CBTL:LOTE",              "?CBTL:DESCRIPCION",
                             "?CBTL:DESCRIPCION:2",     "?CBTLT:DESCRIPCION",
                             "?CBTL:FECHA_D",           Cbtes_Lotes_Tipos_Elegir};
// Shared by kLots2 and kLots2Filtered, so both pickers work on the same CBTL2 and CBTLT2 buffers,
// and a choice in one replaces what the other left there.
const LotLabels kSecondLabels{&dictionary::CBTES_LOTES2, &dictionary::CBTES_LOTES_TIPOS2,
                              "CBTL2:LOTE",              "CBTL2:FECHA_D",
                              "CBTL2:DESCRIPCION",       "CBTL2:FECHA_DESDE_D",
                              "CBTL2:FECHA_HASTA_D",     "CBTL2:CANTIDAD",
                              "CBTL2:IMPORTE",           "CBTLT2:ID_LOTE_TIPO",
                              "CBTLT2:DESCRIPCION",      "CBTL2:ID_LOTE_TIPO",
                              "CBTL2:PORLOTE",           "CBTL2:PORDESFECLOT",
                              "CBTL2:PORTIPFECLOT",      "CBTL2:PORFEC",
                              "?CBTL2:LOTE",             "?CBTL2:DESCRIPCION",
                              "?CBTL2:DESCRIPCION:2",    "?CBTLT2:DESCRIPCION",
                              "?CBTL2:FECHA_D",          Cbtes_Lotes_Tipos2_Elegir};
const LotLabels kThirdLabels{&dictionary::CBTES_LOTES3,  &dictionary::CBTES_LOTES_TIPOS3,
                             "CBTL3:LOTE",               "CBTL3:FECHA_D",
                             "CBTL3:DESCRIPCION",        "CBTL3:FECHA_DESDE_D",
                             "CBTL3:FECHA_HASTA_D",      "CBTL3:CANTIDAD",
                             "CBTL3:IMPORTE",            "CBTLT3:ID_LOTE_TIPO",
                             "CBTLT3:DESCRIPCION",       "CBTL3:ID_LOTE_TIPO",
                             "CBTL3:PORLOTE",            "CBTL3:PORDESFECLOT",
                             "CBTL3:PORTIPFECLOT",       "CBTL3:PORFEC",
                             "?CBTL3:LOTE",              "?CBTL3:DESCRIPCION",
                             "?CBTL3:DESCRIPCION:2",     "?CBTLT3:DESCRIPCION",
                             "?CBTL3:FECHA_D",           Cbtes_Lotes_Tipos3_Elegir};

// What sets the four members apart besides their definitions.
struct LotShape {
  const LotLabels& labels;
  const char* procedure;
  const char* resourceKey;
  const char* windowName;
  const char* caption;
  // Captions by tab position: code, description, contains, type, date. The number in a caption is
  // not the index: in kLots2Filtered "&3) Por Tipo" is tabs[3], the fourth tab, because "(*)" has
  // no number there, while kLots3Filtered numbers it and shows "&4) Por Tipo".
  const char* tabs[5];
  const char* closeText;
  /// The close button follows "&Elegir" instead of ending the window.
  bool closeAfterChoose;
  /// A press on a heading sorts the list (instead of the saved formats).
  bool headingSort;
};

const LotShape kLots{kFirstLabels,
                     "Cbtes_Lotes:Elegir",
                     "KANTOVA$KANTOVA025",
                     "P97$QUICKWINDOW",
                     "Lotes de Comprobantes",
                     {"Por Código", "Por Descripción", "(*)", "Por Tipo", "Por Fecha"},
                     "Salir",
                     false,
                     false};
const LotShape kLots2{kSecondLabels,
                      "Cbtes_Lotes2:Elegir",
                      "KANTOVA$KANTOVA025",
                      "P128$QUICKWINDOW",
                      "Lotes de Comprobantes",
                      {"Por Código", "Por Descripción", "(*)", "Por Tipo", "Por Fecha"},
                      "Salir",
                      false,
                      false};
const LotShape kLots2Filtered{kSecondLabels,
                              "Cbtes_Lotes2:ElegirConFiltro",
                              "KANTOVA$KANTOVA026",
                              "P1$QUICKWINDOW",
                              "Elegir un Lote de Comprobantes",
                              {"&1) Por Código", "&2) Por Descripción", "(*)", "&3) Por Tipo", "&4) Por Fecha"},
                              "&Salir",
                              true,
                              true};
const LotShape kLots3Filtered{kThirdLabels,
                              "Cbtes_Lotes3:ElegirConFiltro",
                              "KANTOVA$KANTOVA026",
                              "P33$QUICKWINDOW",
                              "Elegir un Lote de Comprobantes",
                              {"&1) Por Código", "&2) Por Descripción", "&3) (*)", "&4) Por Tipo", "&5) Por Fecha"},
                              "Salir",
                              true,
                              true};

// One segment per column, in the order of the first nine listFields: lot, date, description, the
// two dates grouped under Período, quantity, amount, then the type's code and description grouped
// under Tipo. A column added or moved here needs the same change in lotPicker, including its count
// of nine.
const char* const kCbtesLotesElegirFormat =
    "59L(2)|_M~Lote~C(0)@s15@41R(2)|_M~Fecha~C(0)@d6@87L(2)|_M~Descripción~C(0)@s50@[40R(2)|_M~Desde~C(0)@d6@40R(2)|"
    "_M~Hasta~C(0)@d6@]|M~Período~52R(2)|_M~Cantidad~C(0)@n-13.2@56R(2)|_M~Importe~C(0)@n-17.2@[28R(2)|_M~Código~C("
    "0)@n-7@200L(2)|_M~Descripción~C(0)@s50@](279)|M~Tipo~";

// The controls' numbers: with the close button right after "&Elegir",
// everything after it moves one place down.
struct LotControls {
  int choose = 2;
  int close;
  int sheet;
  int lotEntry;
  int descriptionEntry;
  int containsEntry;
  int typeButton;
  int dateEntry;
};

LotControls controlsOf(const LotShape& shape) {
  const int after = shape.closeAfterChoose ? 1 : 0;
  // Controls are counted in depth, a tab before its children. With the close button last: list 1,
  // "&Elegir" 2, sheet 3, first tab 4 with its entry 5, second 6 and 7, third 8 and 9, fourth 10
  // with button 11 and type entry 12, fifth 13 with the date entry 14, close 15. With the close
  // button early it is 3, the sheet 4, the lot entry 6 and the date entry 15.
  return {.close = shape.closeAfterChoose ? 3 : 15,
          .sheet = 3 + after,
          .lotEntry = 5 + after,
          .descriptionEntry = 7 + after,
          .containsEntry = 9 + after,
          .typeButton = 11 + after,
          .dateEntry = 14 + after};
}

// Lays out the window that controlsOf numbers: a control added, removed or moved here shifts the
// ones after it, and the numbers there have to follow.
runtime::WindowDescription lotWindow(const LotShape& shape) {
  const LotLabels& l = shape.labels;
  auto entry = [](const char* use, const char* field, const char* picture) {
    return runtime::ControlDescription{.kind = ControlKind::Entry, .use = use, .field = field, .picture = picture};
  };
  runtime::ControlDescription dateEntry = entry(l.fechaUse, l.fecha, "@d6");
  dateEntry.tip = "Fecha del Comprobante";
  runtime::ControlDescription sheet{
      .kind = ControlKind::Sheet,
      .use = "?CURRENTTAB",
      .children = {
          {.kind = ControlKind::Tab, .text = shape.tabs[0], .children = {entry(l.loteUse, l.lote, "@s15")}},
          {.kind = ControlKind::Tab,
           .text = shape.tabs[1],
           .children = {entry(l.descripcionUse, l.descripcion, "@s50")}},
          {.kind = ControlKind::Tab, .text = shape.tabs[2], .children = {entry(l.containsUse, l.descripcion, "@s50")}},
          {.kind = ControlKind::Tab,
           .text = shape.tabs[3],
           .children = {{.kind = ControlKind::Button, .use = "?ELEGIRTIPO", .text = "Elegir Tipo", .icon = "elegir.ico"},
                        entry(l.typeUse, l.typeDescription, "@s50")}},
          {.kind = ControlKind::Tab, .text = shape.tabs[4], .children = {dateEntry}}}};
  runtime::ControlDescription close{
      .kind = ControlKind::Button, .use = "?CLOSE", .text = shape.closeText, .icon = "salir.ico"};
  runtime::WindowDescription window{
      .resourceKey = shape.resourceKey,
      .name = shape.windowName,
      .caption = shape.caption,
      .procedure = shape.procedure,
      .mdi = true,
      .at = {.width = 520, .height = 240},
      .statusZones = {-1},
      .controls = {{.kind = ControlKind::List, .use = "?BROWSE:1", .at = {.height = 140}, .format = kCbtesLotesElegirFormat},
                   {.kind = ControlKind::Button, .use = "?SELECT", .text = "&Elegir", .icon = "elegir.ico"}}};
  // The close button goes in at one of two places, never both: before the sheet it is control 3,
  // after it control 15. This test and the one in controlsOf must keep reading the same flag.
  if (shape.closeAfterChoose)
    window.controls.push_back(close);
  window.controls.push_back(sheet);
  if (!shape.closeAfterChoose)
    window.controls.push_back(close);
  return window;
}

// The result keeps the address of window, so the caller has to pass an object that lives as long
// as the description, as the Lazy windows at namespace scope do.
pickers::PickerDescription lotPicker(const LotShape& shape, const runtime::WindowDescription& window) {
  const LotLabels& l = shape.labels;
  const LotControls c = controlsOf(shape);
  // The tenth of the listFields, the lot's own type code, has no column in the format, hence nine
  // leading fields. The tabs follow the order of the sheet's children. The third repeats the
  // second's key and Contains locator, and names its own entry as secondEntry beside the shared
  // one. The type tab sets no locator but a range on lotType, with the types file as parent. An
  // empty headingSortKey means that headings do not sort.
  return {.frame = {.procedure = shape.procedure,
                    .window = &window,
                    .primary = l.lots,
                    .kind = frame::FrameKind::List,
                    .selectControl = c.choose,
                    .closeControl = c.close,
                    .sortSheet = c.sheet,
                    .listLeadingFields = 9},
          .statusText = "Recorriendo Registros",
          .listFields = {l.lote, l.fecha, l.descripcion, l.desde, l.hasta, l.cantidad, l.importe, l.typeCode,
                         l.typeDescription, l.lotType},
          .tabs = {{.key = l.byLot, .locator = pickers::LocatorKind::Incremental, .field = l.lote, .entry = c.lotEntry},
                   {.key = l.byDescription,
                    .locator = pickers::LocatorKind::Contains,
                    .field = l.descripcion,
                    .entry = c.descriptionEntry},
                   {.key = l.byDescription,
                    .locator = pickers::LocatorKind::Contains,
                    .field = l.descripcion,
                    .entry = c.descriptionEntry,
                    .secondEntry = c.containsEntry},
                   // Under a heading order the lot code's locator of the
                   // first tab keeps working here.
                   {.key = l.byType,
                    .rangeField = l.lotType,
                    .rangeParent = l.types,
                    .parentButton = c.typeButton,
                    .parentPicker = l.typePicker,
                    .headingLocatorTab = 1},
                   {.key = l.byDate, .locator = pickers::LocatorKind::Entry, .field = l.fecha, .entry = c.dateEntry}},
          .keepChoose = true,
          .chooseDisabledUnlessSelecting = true,
          .rememberTab = true,
          .joins = {{.file = l.types, .on = {{l.lotType, l.typeCode}}}},
          .headingSortKey = shape.headingSort ? l.byLot : ""};
}

// A lot picker that lists only the lots meeting its caller's condition. The
// condition is this call's alone and applies from the first reading of the
// list, on every tab; it is put in parentheses so that an OR inside it
// cannot escape the tab's own range and search.
class FilteredLots : public pickers::PickerWindow {
public:
  // Keeps its own string, so the caller's text need only last until the constructor returns.
  FilteredLots(const pickers::PickerDescription& description, std::string_view filter)
      : PickerWindow(description), filter_(runtime::clip(filter)) {
    // Drops leading blanks, so that a condition of blanks alone ends as the empty string that
    // bindFilterNames takes to mean no condition. The npos case is handled apart because substr
    // throws when its start lies past the end. "  A.LOTE = 1" becomes "A.LOTE = 1".
    const std::size_t start = filter_.find_first_not_of(' ');
    filter_ = start == std::string::npos ? std::string() : filter_.substr(start);
  }

protected:
  // With an empty condition nothing is set and the list stays whole. Otherwise "A.LOTE = 1 OR
  // A.LOTE = 2" is passed on as "+ (A.LOTE = 1 OR A.LOTE = 2)".
  void bindFilterNames() override {
    if (!filter_.empty())
      setSqlCondition("+ (" + filter_ + ")", {});
  }

private:
  std::string filter_;
};

// Stands in for runPicker where the window needs its own class. The FilteredLots object lasts for
// this one run, so no condition carries over to the next call.
void runFiltered(const pickers::PickerDescription& description, std::string_view filter) {
  FilteredLots window(description, filter);
  frame::runFrameProcedure(window);
}

// Each shape has a window of its own, even where two share their labels, since names and texts
// differ and so may the control order.
const runtime::Lazy<runtime::WindowDescription> kLotsWindow{
    []() -> runtime::WindowDescription { return lotWindow(kLots); }};
const runtime::Lazy<runtime::WindowDescription> kLots2Window{
    []() -> runtime::WindowDescription { return lotWindow(kLots2); }};
const runtime::Lazy<runtime::WindowDescription> kLots2FilteredWindow{
    []() -> runtime::WindowDescription { return lotWindow(kLots2Filtered); }};
const runtime::Lazy<runtime::WindowDescription> kLots3FilteredWindow{
    []() -> runtime::WindowDescription { return lotWindow(kLots3Filtered); }};

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kCbtesLotesElegir{
    []() -> pickers::PickerDescription { return lotPicker(kLots, kLotsWindow); }};
const runtime::Lazy<pickers::PickerDescription> kCbtesLotes2Elegir{
    []() -> pickers::PickerDescription { return lotPicker(kLots2, kLots2Window); }};
// The description holds no condition itself, so the same one serves every call, whatever filter is
// passed.
const runtime::Lazy<pickers::PickerDescription> kCbtesLotes2ElegirConFiltro{
    []() -> pickers::PickerDescription { return lotPicker(kLots2Filtered, kLots2FilteredWindow); }};
const runtime::Lazy<pickers::PickerDescription> kCbtesLotes3ElegirConFiltro{
    []() -> pickers::PickerDescription { return lotPicker(kLots3Filtered, kLots3FilteredWindow); }};

void Cbtes_Lotes_Elegir() { pickers::runPicker(kCbtesLotesElegir); }
void Cbtes_Lotes2_Elegir() { pickers::runPicker(kCbtesLotes2Elegir); }
void Cbtes_Lotes2_ElegirConFiltro(std::string_view filter) { runFiltered(kCbtesLotes2ElegirConFiltro, filter); }
void Cbtes_Lotes3_ElegirConFiltro(std::string_view filter) { runFiltered(kCbtesLotes3ElegirConFiltro, filter); }

}  // namespace kantova::vouchers
