/*
 * Checks eight picker windows against a hand-written table of expected texts, keys and flags. One
 * test passes each description to the fixture's conformance check. Another registers the group's
 * exports in a local table, builds a window from each description and compares both with the table
 * row. Two further tests read the tip of the country code entries and play an example scenario. A
 * picker missing from the table is skipped by the two table-driven tests.
 */
#include <string>
#include <vector>

#include "pickers/PickerDescription.h"
#include "pickers/geography/GeographyExports.h"
#include "pickers/geography/Tab_Nacionalidades.h"
#include "pickers/geography/Tab_Paises2_Elegir.h"
#include "pickers/geography/Tab_Paises_Elegir.h"
#include "pickers/geography/Tab_Provincias2_Elegir.h"
#include "pickers/geography/Tab_Provincias_Elegir.h"
#include "pickers/geography/Tab_Zonas.h"
#include "pickers/geography/Tab_Zonas2_Elegir.h"
#include "pickers/geography/Tab_Zonas_Elegir.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers::testing {
namespace {

using Texts = std::vector<std::string>;

// What each member must show and do, as the window was designed.
struct Particulars {
  runtime::LazyRef<PickerDescription> description;
  const char* exportName;
  const char* resourceKey;
  // Not unique by itself: "P1$QUICKWINDOW" occurs twice, under resource keys KANTOVA$KANTOVA001
  // and KANTOVA$KANTOVA028, so both values are compared.
  const char* windowName;
  const char* caption;
  Texts tabs;
  Texts buttons;  ///< Captions in control order.
  const char* format;
  // With true, the tab the picker was closed on is stored under its procedure name: ProvinceTest
  // expects "4" for Tab_Provincias:Elegir and an empty entry for its twin, which has false.
  bool rememberTab;
  // True for Tab_Zonas alone, whose "&Elegir" ZoneTest expects to stay visible when the picker is
  // called with request 0.
  bool keepChoose;
  bool edits;
};

const char* const kCountryFormat = "34C(2)|_M~Cód.~@s3@80L(2)|_M~Descripcion~C@s50@";
const char* const kZoneFormat = "33R(1)|_M~Zona~C(0)S(17)@s5@200L(1)|_M~Descripción~C(0)@s50@";
const Texts kFamilyTabs = {"Por Descripción", "(+)", "Por Código"};
// The space after the first caption counts, since captions are compared exactly. Both tab lists
// must stay above kMembers, which copies them during initialization in declaration order.
const Texts kProvinceTabs = {"Por Descripción ", "(+)", "Por País", "Por Código"};

// Values are matched to fields by position, so swapping two of the three closing flags would still
// compile and change what is expected.
const Particulars kMembers[] = {
    {&kTabPaisesElegir, "TAB_PAISES:ELEGIR@F", "KANTOVA$KANTOVA001", "P1$QUICKWINDOW", "Elegir un Pais",
     kFamilyTabs, {"&Elegir", "&Cancelar", "&Agregar", "&Cambiar", "&Borrar"}, kCountryFormat, true, false, true},
    {&kTabPaises2Elegir, "TAB_PAISES2:ELEGIR@F", "KANTOVA$KANTOVA003", "P29$QUICKWINDOW", "Elegir un Pais",
     kFamilyTabs, {"&Elegir", "&Cancelar"}, kCountryFormat, false, false, false},
    {&kTabNacionalidades, "TAB_NACIONALIDADES@F", "KANTOVA$KANTOVA010", "P130$QUICKWINDOW",
     "Elegir una Nacionalidad", kFamilyTabs, {"&Elegir", "&Cancelar"}, kCountryFormat, false, false, false},
    {&kTabProvinciasElegir, "TAB_PROVINCIAS:ELEGIR@F", "KANTOVA$KANTOVA001", "P19$QUICKWINDOW",
     "Elegir una Provincia / Estado", kProvinceTabs, {"&Elegir", "Elegir País", "Cancelar"},
     "100L(1)|_M~Provincia~C(2)@s50@100L(1)|_M~País~C(2)@s50@", true, false, false},
    {&kTabProvincias2Elegir, "TAB_PROVINCIAS2:ELEGIR@F", "KANTOVA$KANTOVA010", "P114$QUICKWINDOW",
     "Elegir una Provincia / Estado", kProvinceTabs, {"&Elegir", "Elegir País", "Cancelar"},
     "100L(1)|_M~Provincia~C(2)@s50@100L(1)|_M~País~C(2)@s50@12L(2)|_M~Código~C@s3@", false, false, false},
    {&kTabZonasElegir, "TAB_ZONAS:ELEGIR@F", "KANTOVA$KANTOVA002", "P120$QUICKWINDOW", "Elegir Zona", kFamilyTabs,
     {"&Elegir", "Salir"}, kZoneFormat, true, false, false},
    {&kTabZonas2Elegir, "TAB_ZONAS2:ELEGIR@F", "KANTOVA$KANTOVA028", "P1$QUICKWINDOW", "Elegir Zona", kFamilyTabs,
     {"&Elegir", "Cancelar"}, kZoneFormat, true, false, false},
    {&kTabZonas, "TAB_ZONAS@F", "KANTOVA$KANTOVA010", "P46$QUICKWINDOW", "Zonas",
     {"Por Descripción", "(+)", "Por Código de Zona"}, {"&Agregar", "&Cambiar", "&Borrar", "&Elegir", "Salir"},
     "27L(1)|_M~Zona~C(0)@s5@200L(1)|_M~Descripción~C(0)@s50@20L(1)|_M~Id Zona Padre~C(0)@s5@", false, true, true},
};

// Keeps the window's control order and filters by kind alone, so a moved, added or missing control
// makes the comparison fail.
Texts captionsOf(runtime::Window& window, runtime::ControlKind kind) {
  Texts texts;
  for (const runtime::Control* control : window.controls())
    if (control->kind() == kind)
      texts.push_back(control->text());
  return texts;
}

TEST_F(PickerTest, EveryGeographyDescriptionNamesRealFieldsKeysAndControls) {
  for (const Particulars& m : kMembers)
    expectConforming(*m.description);
}

TEST_F(PickerTest, EveryGeographyMemberHasItsOwnWindowAndBehaviour) {
  runtime::ExportTable table;
  registerGeographyExports(table);
  for (const Particulars& m : kMembers) {
    const PickerDescription& d = *m.description;
    SCOPED_TRACE(std::string(d.frame.procedure));
    // Proves only that the name is registered, not which procedure it leads to.
    EXPECT_NE(table.find(m.exportName), nullptr) << m.exportName;
    const runtime::WindowDescription& w = *d.frame.window;
    EXPECT_EQ(w.resourceKey, m.resourceKey);
    EXPECT_EQ(w.name, m.windowName);
    EXPECT_EQ(w.caption, m.caption);
    runtime::Window window(w);
    EXPECT_EQ(captionsOf(window, runtime::ControlKind::Tab), m.tabs);
    EXPECT_EQ(captionsOf(window, runtime::ControlKind::Button), m.buttons);
    // The list has to be the first control of the window, because its format is read from there.
    EXPECT_EQ(w.controls.front().format, m.format);
    EXPECT_EQ(d.rememberTab, m.rememberTab);
    EXPECT_EQ(d.keepChoose, m.keepChoose);
    EXPECT_EQ(d.editing != nullptr, m.edits);
    // Expected true for Tab_Provincias2:Elegir and false for the other seven, hence a comparison
    // with the name instead of a table column.
    EXPECT_EQ(d.frame.openRelated, d.frame.procedure == "Tab_Provincias2:Elegir");
  }
}

// The code entries of the country pickers say what they take.
TEST_F(PickerTest, TheCountryCodeEntriesCarryTheirTip) {
  for (const PickerDescription* d :
       {&kTabPaisesElegir.get(), &kTabPaises2Elegir.get(), &kTabNacionalidades.get()}) {
    runtime::Window window(*d->frame.window);
    // Relies on the code tab being the last one, as "Por Código" is in kFamilyTabs.
    EXPECT_EQ(window.control(d->tabs.back().entry).tip(), "Nro Pais") << d->frame.procedure;
  }
}

// The example scenario plays as the host would play it.
TEST_F(PickerTest, TheGeographyScenarioPlays) {
  std::string transcript;
  // The path is joined at compile time, so KANTOVA_EXAMPLES must be a string literal; the
  // transcript is printed only on failure.
  EXPECT_EQ(playScenario(KANTOVA_EXAMPLES "/geography.scn", transcript), 0) << transcript;
}

}  // namespace
}  // namespace kantova::pickers::testing
