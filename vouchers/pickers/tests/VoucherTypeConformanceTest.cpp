/*
 * Holds the voucher-type picker descriptions against tables of expected values written out by
 * hand. One table gives each picker's export name, captions, list columns, buttons and tabs; a
 * second, inside its test, gives the sort key and locator of each tab. The tests walk these
 * tables, read the description, and for the visible parts build a runtime::Window from it and read
 * the controls back. The two tables are matched by count, so a new picker needs a row in both. A
 * last test plays a whole example scenario.
 */
#include <string>
#include <string_view>
#include <vector>

#include "pickers/PickerDescription.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "vouchers/pickers/Cbtes_Tipos2_Elegir.h"
#include "vouchers/pickers/Cbtes_Tipos2_ElegirConFiltro.h"
#include "vouchers/pickers/Cbtes_Tipos3_Elegir.h"
#include "vouchers/pickers/Cbtes_Tipos3_ElegirConFiltro.h"
#include "vouchers/pickers/Cbtes_Tipos4_Elegir.h"
#include "vouchers/pickers/Cbtes_Tipos4_ElegirConFiltro.h"
#include "vouchers/pickers/Cbtes_Tipos5_ElegirConFiltro.h"
#include "vouchers/pickers/Cbtes_Tipos_EgrElegir.h"
#include "vouchers/pickers/Cbtes_Tipos_Elegir.h"
#include "vouchers/pickers/Cbtes_Tipos_ElegirConFiltro.h"
#include "vouchers/pickers/Cbtes_Tipos_ElegirConTag.h"
#include "vouchers/pickers/VoucherTypeExports.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers::testing {
namespace {

using Texts = std::vector<std::string>;
using namespace kantova::vouchers;

// What each member shows and keeps, as a user and a caller see it.
struct VoucherTypeParticulars {
  // A handle to the lazy description, followed only when a test dereferences it.
  runtime::LazyRef<PickerDescription> description;
  // Looked up verbatim in the export table, including the part after the "@".
  const char* exportName;
  // The caption as the description holds it, before the running picker adds anything such as the
  // company's name.
  const char* caption;
  const char* resourceKey;
  const char* windowName;
  const char* primary;
  Texts tabs;
  /// The first list columns' fields, as many as the list shows.
  Texts shown;
  // For a picker with tags this is the text of its continue button, otherwise that of its select
  // button.
  const char* chooseText;
  const char* closeText;
  const char* closeIcon;
  // True for kCbtesTiposElegirConFiltro alone, which reopens on the tab last used;
  // VoucherTypeFilterTest plays that behaviour.
  bool rememberTab;
  // Compared as a plain number; kCbtesTipos4Elegir is the one row that expects 1.
  runtime::Byte keyboardNavigation;
};

// These shared constants must stay above the members array: objects in one file are initialised in
// the order they are defined, and the array copies the tab lists.
const Texts kVoucherTypeConformanceTestTypeTabs = {"Por Descripción", "(+)"};
const Texts kAliasTabs = {"&1) Por Descripción", "&2) (*)", "&3) Por Código"};
const Texts kVariantTabs = {"Por Descripción", "(*)"};
// The trailing space counts, as the text is compared whole and the open window shows the company's
// name right after it.
const char* const kVoucherTypeConformanceTestCaption = "Tipos de Comprobantes   Empresa ";
const char* const kChoose = "Elegir un Tipo de Comprobante";

// Builds the expected column fields for one table prefix, in list order. With branch set there are
// seven columns, otherwise eight.
Texts shownOf(const char* prefix, bool branch) {
  const std::string p = prefix;
  // The branch number keeps the SUC prefix whatever prefix is passed, because it comes from the
  // branch row. It stands fourth, which is why the filter tests read it with column(4). This list
  // leaves out the COMPROMETE_STOCK and COMPROMETE_FACTURA columns.
  if (branch)
    return {p + ":ID_TIPO_CBTE", p + ":DESCRIPCION",     p + ":LETRA", "SUC:SUCURSAL_NRO",
            p + ":PROX_NRO",     p + ":TIPO_NUMERACION", p + ":TIPO"};
  return {p + ":ID_TIPO_CBTE",
          p + ":DESCRIPCION",
          p + ":LETRA",
          p + ":PROX_NRO",
          p + ":TIPO_NUMERACION",
          p + ":COMPROMETE_STOCK",
          p + ":COMPROMETE_FACTURA",
          p + ":TIPO"};
}
// Six columns: the branch list of shownOf without SUC:SUCURSAL_NRO. The filtered variants of the
// third, fourth and fifth definitions use it, while the second one's shows the branch.
Texts plainVariant(const char* prefix) {
  const std::string p = prefix;
  return {p + ":ID_TIPO_CBTE", p + ":DESCRIPCION",     p + ":LETRA",
          p + ":PROX_NRO",     p + ":TIPO_NUMERACION", p + ":TIPO"};
}

// This array is initialised before main, in no guaranteed order relative to objects of other
// source files. It therefore takes the address of each lazy description without calling get(), and
// the tests reach the description itself later. Each row follows the field order of
// VoucherTypeParticulars, so a new field must go into the same place in all rows.
const VoucherTypeParticulars kVoucherTypeConformanceTestMembers[] = {
    {&kCbtesTiposElegir, "CBTES_TIPOS:ELEGIR@FOsbOsOsOsbOUc", kVoucherTypeConformanceTestCaption, "KANTOVA$KANTOVA001",
     "P82$QUICKWINDOW", "CBTES_TIPOS", kVoucherTypeConformanceTestTypeTabs, shownOf("CBTT", false), "&Elegir", "&Cancelar",
     "Cancelar.ico", false, 0},
    {&kCbtesTiposEgrElegir, "CBTES_TIPOS:EGRELEGIR@F", kVoucherTypeConformanceTestCaption, "KANTOVA$KANTOVA001",
     "P99$QUICKWINDOW", "CBTES_TIPOS", kVoucherTypeConformanceTestTypeTabs, shownOf("CBTT", false), "&Elegir", "Salir",
     "salir.ico", false, 0},
    {&kCbtesTipos2Elegir, "CBTES_TIPOS2:ELEGIR@F", kChoose, "KANTOVA$KANTOVA016", "P48$QUICKWINDOW",
     "CBTES_TIPOS2", kAliasTabs, shownOf("CBTT2", false), "&Elegir", "Cancelar", "cancelar.ico",
     false, 0},
    {&kCbtesTipos3Elegir, "CBTES_TIPOS3:ELEGIR@F", kChoose, "KANTOVA$KANTOVA016", "P64$QUICKWINDOW",
     "CBTES_TIPOS3", kAliasTabs, shownOf("CBTT3", false), "&Elegir", "Cancelar", "cancelar.ico",
     false, 0},
    {&kCbtesTipos4Elegir, "CBTES_TIPOS4:ELEGIR@F", kChoose, "KANTOVA$KANTOVA023",
     "P152$QUICKWINDOW", "CBTES_TIPOS4", kAliasTabs, shownOf("CBTT4", false), "&Elegir", "Cancelar",
     "cancelar.ico", false, 1},
    {&kCbtesTiposElegirConFiltro,
     "CBTES_TIPOS:ELEGIRCONFILTRO@FOsOsb",
     kChoose,
     "KANTOVA$KANTOVA002",
     "P18$QUICKWINDOW",
     "CBTES_TIPOS",
     {"Por Descripción", "(*)", "Por Código"},
     shownOf("CBTT", true),
     "&Elegir",
     "&Cancelar",
     "Cancelar.ico",
     true,
     0},
    {&kCbtesTipos2ElegirConFiltro, "CBTES_TIPOS2:ELEGIRCONFILTRO@FOsOsb", kChoose,
     "KANTOVA$KANTOVA012", "P114$QUICKWINDOW", "CBTES_TIPOS2", kVariantTabs, shownOf("CBTT2", true),
     "&Elegir", "&Cancelar", "Cancelar.ico", false, 0},
    {&kCbtesTipos3ElegirConFiltro, "CBTES_TIPOS3:ELEGIRCONFILTRO@FOsOsb", kChoose,
     "KANTOVA$KANTOVA013", "P169$QUICKWINDOW", "CBTES_TIPOS3", kVariantTabs, plainVariant("CBTT3"),
     "&Elegir", "&Cancelar", "Cancelar.ico", false, 0},
    {&kCbtesTipos4ElegirConFiltro, "CBTES_TIPOS4:ELEGIRCONFILTRO@FOsOsb", kChoose,
     "KANTOVA$KANTOVA027", "P31$QUICKWINDOW", "CBTES_TIPOS4", kVariantTabs, plainVariant("CBTT4"),
     "&Elegir", "&Cancelar", "Cancelar.ico", false, 0},
    {&kCbtesTipos5ElegirConFiltro, "CBTES_TIPOS5:ELEGIRCONFILTRO@FOsOsb", kChoose,
     "KANTOVA$KANTOVA027", "P49$QUICKWINDOW", "CBTES_TIPOS5", kVariantTabs, plainVariant("CBTT5"),
     "&Elegir", "&Cancelar", "Cancelar.ico", false, 0},
    {&kCbtesTiposElegirConTag,
     "CBTES_TIPOS:ELEGIRCONTAG@FOsb",
     "Seleccionar los tipos de Comprobantes",
     "KANTOVA$KANTOVA006",
     "P16$QUICKWINDOW",
     "CBTES_TIPOS",
     {"Por Descripción", "(+)", "Por Código"},
     shownOf("CBTT", false),
     "&Continuar",
     "&Cancelar",
     "Cancelar.ico",
     false,
     0},
    {&kCbtesTiposElegirConTagFile,
     "CBTES_TIPOS:ELEGIRCONTAGFILE@FOsb",
     "Seleccionar los tipos de Comprobantes",
     "KANTOVA$KANTOVA024",
     "P69$QUICKWINDOW",
     "CBTES_TIPOS",
     {"Por Descripción", "(+)", "Por Código"},
     shownOf("CBTT", false),
     "&Continuar",
     "&Cancelar",
     "Cancelar.ico",
     false,
     0},
};

// Every member's description names real fields, keys and controls, so a
// slip shows here rather than when a user opens the window.
TEST_F(PickerTest, EveryVoucherTypePickerDescriptionConforms) {
  for (const VoucherTypeParticulars& m : kVoucherTypeConformanceTestMembers) expectConforming(*m.description);
}

// Checks each member in two steps: first the values that can be read straight from its
// description, then the columns, buttons and tabs of a window built from it. The expectations are
// non-fatal, so one wrong member doesn't hide the next.
TEST_F(PickerTest, EachVoucherTypePickerShowsWhatItsCallersExpect) {
  runtime::ExportTable table;
  registerVoucherTypeExports(table);
  // The number is spelled out so that adding or dropping a row has to be confirmed here.
  EXPECT_EQ(std::size(kVoucherTypeConformanceTestMembers), 12u);
  for (const VoucherTypeParticulars& m : kVoucherTypeConformanceTestMembers) {
    const PickerDescription& d = *m.description;
    // Names the procedure in a failure message, since the loop runs the same lines for every
    // member.
    SCOPED_TRACE(std::string(d.frame.procedure));
    EXPECT_NE(table.find(m.exportName), nullptr);
    const runtime::WindowDescription& w = *d.frame.window;
    EXPECT_EQ(w.caption, m.caption);
    EXPECT_EQ(w.resourceKey, m.resourceKey);
    EXPECT_EQ(w.name, m.windowName);
    // Views on both sides make this a comparison of characters, not of pointers.
    EXPECT_EQ(std::string_view(d.frame.primary->name), std::string_view(m.primary));
    EXPECT_EQ(d.rememberTab, m.rememberTab);
    EXPECT_EQ(d.frame.keyboardNavigation, m.keyboardNavigation);
    // The description may list more fields than the list shows, so only the leading ones are
    // compared. It must hold at least as many as m.shown, or the range would run past its end.
    EXPECT_EQ(Texts(d.listFields.begin(),
                    d.listFields.begin() + static_cast<std::ptrdiff_t>(m.shown.size())),
              m.shown);

    runtime::Window window(w);
    // A picker with tags has one more column, for the mark. Eight shown fields thus make nine
    // columns with tags and eight without.
    EXPECT_EQ(window.control(d.frame.listControl).columnCount(),
              static_cast<int>(m.shown.size()) + (d.tags ? 1 : 0));
    // With tags the window is finished through the continue button, so that control takes the
    // place of the select button.
    const int chooseControl = d.tags ? d.tags->continueButton : d.frame.selectControl;
    EXPECT_EQ(window.control(chooseControl).text(), m.chooseText);
    const runtime::Control& close = window.control(d.frame.closeControl);
    EXPECT_EQ(close.text(), m.closeText);
    EXPECT_EQ(close.icon(), m.closeIcon);
    // Gathers the labels in the order the window holds its controls. Testing the parent keeps out
    // tabs of any other sheet, and comparing the whole list catches a missing, extra or misplaced
    // tab.
    Texts tabs;
    for (const runtime::Control* control : window.controls())
      if (control->parent() == d.frame.sortSheet && control->kind() == runtime::ControlKind::Tab)
        tabs.push_back(control->text());
    EXPECT_EQ(tabs, m.tabs);
  }
}

// Each tab's sort key and locator, in window order: the plain pickers and the
// multi-selects search the description from its start and anywhere in it,
// the alias pickers and the multi-selects also position on a code; the
// third definition's filtered variant searches nothing on its first tab.
TEST_F(PickerTest, EachVoucherTypePickerSortsAndSearchesItsTabs) {
  using L = LocatorKind;
  // Pairs a tab's key with its locator, so that one comparison of two lists covers both values and
  // their order.
  struct Tab {
    std::string key;
    LocatorKind locator;
    bool operator==(const Tab&) const = default;
  };
  // Zips two parallel lists into tabs. The loop runs over the keys and indexes the locators with
  // the same number, so both lists must be equally long.
  auto described = [](const Texts& keys, const std::vector<LocatorKind>& locators) {
    std::vector<Tab> tabs;
    for (std::size_t i = 0; i < keys.size(); ++i) tabs.push_back({keys[i], locators[i]});
    return tabs;
  };
  // Built inside the test, when get() can be called at once, unlike the array at namespace scope.
  const struct {
    runtime::LazyRef<PickerDescription> description;
    Texts keys;
    std::vector<LocatorKind> locators;
  } cases[] = {
      {&kCbtesTiposElegir.get(), {"CBTT:PORDESC", "CBTT:PORDESC"}, {L::Filter, L::Contains}},
      {&kCbtesTiposEgrElegir.get(), {"CBTT:PORDESC", "CBTT:PORDESC"}, {L::Filter, L::Contains}},
      {&kCbtesTipos2Elegir.get(),
       {"CBTT2:PORDESC", "CBTT2:PORDESC", "CBTT2:PORID"},
       {L::Filter, L::Contains, L::Entry}},
      {&kCbtesTipos3Elegir.get(),
       {"CBTT3:PORDESC", "CBTT3:PORDESC", "CBTT3:PORID"},
       {L::Filter, L::Contains, L::Entry}},
      {&kCbtesTipos4Elegir.get(),
       {"CBTT4:PORDESC", "CBTT4:PORDESC", "CBTT4:PORID"},
       {L::Filter, L::Contains, L::Entry}},
      {&kCbtesTiposElegirConFiltro.get(),
       {"CBTT:PORDESC", "CBTT:PORDESC", "CBTT:PORID"},
       {L::Filter, L::Contains, L::Incremental}},
      {&kCbtesTipos2ElegirConFiltro.get(),
       {"CBTT2:PORDESC", "CBTT2:PORDESC"},
       {L::Filter, L::Contains}},
      // No order of its own: the table's key, which is what the server
      // follows when nothing else is asked.
      {&kCbtesTipos3ElegirConFiltro.get(),
       {"CBTT3:PORID", "CBTT3:PORDESC"},
       {L::None, L::Contains}},
      {&kCbtesTipos4ElegirConFiltro.get(),
       {"CBTT4:PORDESC", "CBTT4:PORDESC"},
       {L::Filter, L::Contains}},
      {&kCbtesTipos5ElegirConFiltro.get(),
       {"CBTT5:PORDESC", "CBTT5:PORDESC"},
       {L::Filter, L::Contains}},
      {&kCbtesTiposElegirConTag.get(),
       {"CBTT:PORDESC", "CBTT:PORDESC", "CBTT:PORID"},
       {L::Filter, L::Contains, L::Entry}},
      {&kCbtesTiposElegirConTagFile.get(),
       {"CBTT:PORDESC", "CBTT:PORDESC", "CBTT:PORID"},
       {L::Filter, L::Contains, L::Entry}},
  };
  // Only the counts are compared: a picker added to one table and forgotten in the other fails
  // here.
  EXPECT_EQ(std::size(cases), std::size(kVoucherTypeConformanceTestMembers));
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.description->frame.procedure));
    std::vector<Tab> tabs;
    for (const PickerTab& tab : c.description->tabs) {
      tabs.push_back({std::string(tab.key), tab.locator});
      // Checked apart from the key and locator because Tab does not carry this flag.
      EXPECT_FALSE(tab.noCase) << tab.key << ": the search keeps letter case";
    }
    // Vector equality includes the length, so a picker with three tabs fails against two expected
    // ones. A failure prints no contents; the scoped trace tells which picker it was.
    EXPECT_TRUE(tabs == described(c.keys, c.locators));
  }
}

// The example scenario plays as the host would play it.
TEST_F(PickerTest, TheVoucherTypesScenarioPlays) {
  std::string transcript;
  // KANTOVA_EXAMPLES must be a string literal, since it is joined to the file name at compile
  // time. A result other than 0 fails and prints the transcript gathered so far.
  EXPECT_EQ(playScenario(KANTOVA_EXAMPLES "/voucher_types.scn", transcript), 0) << transcript;
}

}  // namespace
}  // namespace kantova::pickers::testing
