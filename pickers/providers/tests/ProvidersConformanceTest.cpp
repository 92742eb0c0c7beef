/*
 * Holds four supplier and carrier pickers to literal tables of what they should show. One table
 * drives both the structural check, which hands each description to expectConforming, and a
 * comparison of exports, window settings, captions and tab texts. Two more tables list the sort
 * tabs of two of the pickers, and expectTabs walks description, built window and table side by
 * side by position. The last test stores a parameter and then plays a scenario file through
 * playScenario.
 */
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "pickers/PickerDescription.h"
#include "pickers/providers/Proveedores2_Elegir.h"
#include "pickers/providers/Proveedores_Elegir.h"
#include "pickers/providers/Proveedores_Tipos_Elegir.h"
#include "pickers/providers/ProvidersExports.h"
#include "pickers/providers/Transportes_Elegir.h"
#include "frame/services/XParamClass.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers::testing {
namespace {

using Texts = std::vector<std::string>;

// What each member shows and keeps, as a user and a caller see it.
struct Particulars {
  runtime::LazyRef<PickerDescription> description;
  const char* exportName;
  const char* caption;
  const char* resourceKey;
  const char* windowName;
  bool mdi;
  const char* format;
  // Captions in sheet order. The whole vector is compared, so a moved, missing or extra tab fails
  // the test.
  Texts tabs;
  // Use-name of the control that selectControl numbers: ?2:ELEGIR in three rows, ?SELECT:2 in the
  // last.
  const char* chooseUse;
  const char* closeText;
  bool rememberTab;
  bool maximumSize;
  const char* statusText;
};

// Rows are filled by position, so a misplaced value can still compile: rememberTab and maximumSize
// are neighbouring bools, and swapping them gives no error. A resource key does not identify a
// window by itself, as KANTOVA$KANTOVA010 goes with both P83$QUICKWINDOW and P31$QUICKWINDOW.
const Particulars kMembers[] = {
    {&kProveedoresElegir, "PROVEEDORES:ELEGIR@F", "Elegir un Proveedor", "KANTOVA$KANTOVA004", "P113$QUICKWINDOW", true,
     "22R(1)|_M~Cód.~C(0)@n_6@41L(1)|_M~Cod.Externo~C(0)@s25@130L(1)|_M~Razon Social~C(0)@s100@100L(1)|_M~Nombre "
     "Fantasia~C(0)@s100@80L(1)|_M~Tipo~C(0)@s50@80R(1)|_M~Teléfonos~C(0)@s255@",
     {"Por Razón Social", "(+)", "Por Código", "Por Cod.Externo", "Por Provincia", "Por Tipo", "Por Iva", "Por Cuit",
      "Por Nombre Fantasía"},
     "?2:ELEGIR", "&Cancelar", true, true, "Recorriendo Registros"},
    {&kTransportesElegir, "TRANSPORTES:ELEGIR@F", "Elegir un Transportista", "KANTOVA$KANTOVA010", "P83$QUICKWINDOW",
     true,
     "22R(1)|_M~Cód.~C(0)@n_6@130L(1)|_M~Razon Social~C(0)@s100@80L(1)|_M~Tipo~C(0)@s50@80R(1)|_M~Teléfonos~C(0)@"
     "s255@",
     {"Por Razón Social", "(+)", "Por Código", "Por Provincia", "Por Iva", "Por Cuit"}, "?2:ELEGIR", "&Cancelar", true,
     true, "Recorriendo Registros"},
    {&kProveedores2Elegir, "PROVEEDORES2:ELEGIR@F", "Elegir un Proveedor", "KANTOVA$KANTOVA010", "P31$QUICKWINDOW",
     false,
     "22R(1)|_M~Cód.~C(0)@n_6@47L(1)|_M~Por Cod.Externo~C(0)@s25@130L(1)|_M~Razon Social~C(0)@s100@80L(1)|_M~Tel~C("
     "0)@s50@",
     {"Por Razón Social", "(+)", "Por Código", "Por Cod.Externo"}, "?2:ELEGIR", "Salir", true, true,
     "Recorriendo Registros"},
    {&kProveedoresTiposElegir, "PROVEEDORES_TIPOS:ELEGIR@F", "Elegir Tipos de Proveedores", "KANTOVA$KANTOVA004",
     "P129$QUICKWINDOW", true, "23R(1)|M~Tipo~C(0)@n-7@80L(1)|M~Descripción~C(0)@s50@",
     {"Por Descripción", "(+)", "Por Código"}, "?SELECT:2", "Salir", false, false, "Browsing Records"},
};

// Every member's description names real fields, keys and controls, so a
// slip shows here rather than when a user opens the window.
TEST_F(PickerTest, EveryProviderDescriptionConforms) {
  for (const Particulars& m : kMembers)
    expectConforming(*m.description);
}

// The checks on a row are EXPECTs, so one mismatch does not hide the others, and the trace names
// the procedure it belongs to.
TEST_F(PickerTest, EachProviderPickerShowsWhatItsCallersExpect) {
  runtime::ExportTable table;
  registerProvidersExports(table);
  for (const Particulars& m : kMembers) {
    const PickerDescription& d = *m.description;
    SCOPED_TRACE(std::string(d.frame.procedure));
    EXPECT_NE(table.find(m.exportName), nullptr);
    const runtime::WindowDescription& w = *d.frame.window;
    EXPECT_EQ(w.caption, m.caption);
    EXPECT_EQ(w.resourceKey, m.resourceKey);
    EXPECT_EQ(w.name, m.windowName);
    EXPECT_EQ(w.mdi, m.mdi);
    EXPECT_EQ(d.rememberTab, m.rememberTab);
    EXPECT_EQ(d.frame.maximumSize, m.maximumSize);
    EXPECT_FALSE(d.keepChoose);
    EXPECT_EQ(d.statusText, m.statusText);

    // The description holds control numbers only. Building the window turns them into controls
    // whose use-name, text and parent can be read.
    runtime::Window window(w);
    // Reads the first declared control, so the list has to stay first in the window's description.
    EXPECT_EQ(w.controls.front().format, m.format);
    EXPECT_EQ(window.control(d.frame.selectControl).use(), m.chooseUse);
    EXPECT_EQ(window.control(d.frame.closeControl).text(), m.closeText);
    Texts tabs;
    // Matching on the sort sheet as parent leaves out the tabs of any other sheet and the controls
    // nested inside a tab.
    for (const runtime::Control* control : window.controls())
      if (control->parent() == d.frame.sortSheet && control->kind() == runtime::ControlKind::Tab)
        tabs.push_back(control->text());
    EXPECT_EQ(tabs, m.tabs);
  }
}

// The sort tabs of the two pickers over the main definition, in sheet order:
// the tab's use-name, its key, its locator on which field, its range field,
// and the control the tab works through (the locator's entry or the parent
// button). No search of these pickers ignores letter case.
struct TabRow {
  const char* use;
  const char* key;
  LocatorKind locator;
  // Empty where the locator is None, as in the rows for ?TAB:9 and ?TAB5.
  const char* field;
  // Empty for a tab without a range. A tab can have both: ?TAB6 ranges on PROVE:ID_IVA and steps
  // on PROVE:ID_PROVEEDOR.
  const char* range;
  const char* control;
};

// Order matters, because row i is paired with tab i of the description and of the window. The
// first two rows share key, field and control, and are told apart by use-name and by locator,
// Incremental against Contains.
const TabRow kProviderTabs[] = {
    {"?TAB:2", "PROVE:PORNOMBRE_ID", LocatorKind::Incremental, "PROVE:RAZON_SOCIAL", "", "?PROVE:RAZON_SOCIAL"},
    {"?TAB:3", "PROVE:PORNOMBRE_ID", LocatorKind::Contains, "PROVE:RAZON_SOCIAL", "", "?PROVE:RAZON_SOCIAL"},
    {"?TAB:8", "PROVE:PORID", LocatorKind::Incremental, "PROVE:ID_PROVEEDOR", "", "?PROVE:ID_PROVEEDOR"},
    {"?TAB8", "PROVE:PORIDEXTERNO", LocatorKind::Entry, "PROVE:ID_PROVEEDOR_EXTERNO", "",
     "?PROVE:ID_PROVEEDOR_EXTERNO"},
    {"?TAB:9", "PROVE:PORPROV_LOC_ID", LocatorKind::None, "", "PROVE:ID_PROVINCIA", "?ELEGIRPROV"},
    {"?TAB5", "PROVE:PORTIPO", LocatorKind::None, "", "PROVE:ID_TIPO_PRO", "?ELEGIRTIPO"},
    {"?TAB6", "PROVE:PORIVA_COD", LocatorKind::Step, "PROVE:ID_PROVEEDOR", "PROVE:ID_IVA", "?IVA"},
    {"?TAB7", "PROVE:PORCUITRAZID", LocatorKind::Entry, "PROVE:CUIT", "", "?PROVE:CUIT"},
    {"?TAB1", "PROVE:PORFANT", LocatorKind::Contains, "PROVE:NOMBRE_FANTASIA", "", "?PROVE:NOMBRE_FANTASIA"},
};

// Picks rows by index, leaving out 3 (external code), 5 (type) and 8 (trade name). A row inserted
// above shifts these indexes, so they must be adjusted with it.
const TabRow kCarrierTabs[] = {
    kProviderTabs[0], kProviderTabs[1], kProviderTabs[2], kProviderTabs[4], kProviderTabs[6], kProviderTabs[7],
};

// A failed ASSERT leaves this helper but not the test that called it, so the second picker is
// still checked when the first one stops early.
void expectTabs(const PickerDescription& d, const TabRow* rows, std::size_t count, std::string_view filter) {
  SCOPED_TRACE(std::string(d.frame.procedure));
  // The loop indexes d.tabs and the window's tabs by row number, so both sizes must equal count
  // before it starts.
  ASSERT_EQ(d.tabs.size(), count);
  runtime::Window window(*d.frame.window);
  std::vector<const runtime::Control*> tabs;
  for (const runtime::Control* control : window.controls())
    if (control->parent() == d.frame.sortSheet && control->kind() == runtime::ControlKind::Tab)
      tabs.push_back(control);
  ASSERT_EQ(tabs.size(), count);
  for (std::size_t i = 0; i < count; ++i) {
    const TabRow& row = rows[i];
    const PickerTab& tab = d.tabs[i];
    SCOPED_TRACE(row.use);
    EXPECT_EQ(tabs[i]->use(), row.use);
    EXPECT_EQ(tab.key, row.key);
    EXPECT_EQ(tab.locator, row.locator);
    EXPECT_EQ(tab.field, row.field);
    EXPECT_FALSE(tab.noCase);
    EXPECT_EQ(tab.rangeField, row.range);
    EXPECT_EQ(tab.filter, filter);
    // The parent button wins over the entry. With parentButton 12 the result is 12 whatever the
    // entry is; with parentButton 0 and entry 7 it is 7.
    const int control = tab.parentButton != 0 ? tab.parentButton : tab.entry;
    // Zero stands for no control, so a tab with neither a button nor an entry ends the check
    // before the number is looked up.
    ASSERT_NE(control, 0);
    EXPECT_EQ(window.control(control).use(), row.control);
    if (tab.secondEntry != 0) {
      EXPECT_EQ(window.control(tab.secondEntry).parent(), tabs[i]->number()) << "the tab shows its own entry";
    }
    // A ranged tab must also carry a parentPicker, whatever its locator is.
    if (!tab.rangeField.empty()) {
      EXPECT_NE(tab.parentPicker, nullptr);
    }
  }
}

TEST_F(PickerTest, TheProviderAndCarrierTabsSortSearchAndRangeAsDescribed) {
  // The filter is one per picker and is expected on each of its tabs. The carriers' filter extends
  // the suppliers' with a condition on the type.
  expectTabs(kProveedoresElegir, kProviderTabs, std::size(kProviderTabs), "(Prove:Activo = 1)");
  expectTabs(kTransportesElegir, kCarrierTabs, std::size(kCarrierTabs),
             "(Prove:Activo = 1 AND PROVE:Id_Tipo_Pro = Loc:Tipo)");
}

// The example scenario plays as the host would play it, with the carrier
// type the demo parameters give.
TEST_F(PickerTest, TheProvidersScenarioPlays) {
  // The parameter is stored before the scenario runs, and a result other than 0 ends the test here
  // instead of letting the scenario fail later for a less obvious reason.
  ASSERT_EQ(frame::XPARAM.Insert("Transporte_Id", "INTEGER", "prueba", runtime::Value(3)), 0);
  std::string transcript;
  EXPECT_EQ(playScenario(KANTOVA_EXAMPLES "/providers.scn", transcript), 0) << transcript;
}

}  // namespace
}  // namespace kantova::pickers::testing
