/*
 * Checks the static descriptions of the town, province and street pickers without opening a list
 * or reading a row. One table feeds the general conformance check; a second holds the expected
 * look and switches of each picker, compared with its description and with a window built from it.
 * The last test looks up export names. A picker left out of either table goes unchecked by that
 * table's test, so a new one belongs in both.
 */
#include <string>
#include <vector>

#include "pickers/PickerDescription.h"
#include "pickers/tests/PickerFixture.h"
#include "pickers/towns/Tab_Calles_Elegir.h"
#include "pickers/towns/Tab_Localidades2_Elegir.h"
#include "pickers/towns/Tab_Localidades_Elegir.h"
#include "pickers/towns/Tab_Provincias_ElegirConPais.h"
#include "pickers/towns/TownsExports.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers::testing {
namespace {

const runtime::LazyRef<PickerDescription> kDescriptions[] = {
    &kTabLocalidadesElegir,
    &kTabLocalidades2Elegir,
    &kTabProvinciasElegirConPais,
    &kTabCallesElegir,
};

TEST_F(PickerTest, EveryTownDescriptionNamesRealFieldsKeysAndControls) {
  for (const PickerDescription* d : kDescriptions) expectConforming(*d);
}

// What each member's window shows: its caption, its tabs in order, the list
// format and the tab memory.
struct Particulars {
  runtime::LazyRef<PickerDescription> picker;
  const char* caption;
  std::vector<std::string> tabs;
  const char* format;
  // Counts the columns inside a bracketed group one by one, not the group as one: the first town
  // format has two in its group and two after it, so 4.
  int columns;
  bool rememberTab;
  bool keepChoose;
  bool edits;
};

// Texts are compared exactly, so the differences between entries matter: "Por Descripcion" and
// "Por Descripción", "(*)" and "(+)", and the trailing blank in the province picker's first tab.
const Particulars kParticulars[] = {
    {&kTabLocalidadesElegir,
     "Elegir una Localidad",
     {"Por Descripcion", "(*)", "Por Provincia", "Por País", "Por Código"},
     "[36L(1)|_M~Cód.~C(2)@s10@75L(2)|_M~Descripcion~C@s80@](119)|_M~Localidad~100L(2)|_M~"
     "Provincia~C@s50@"
     "100L(1)|_M~País~C(2)@s50@",
     4,
     true,
     false,
     true},
    {&kTabLocalidades2Elegir,
     "Elegir una Localidad",
     {"Por Descripción", "(+)", "Por Provincia", "Por País", "Por Código"},
     "[36L(1)|_M~Cód.~C(2)@s10@75L(2)|_M~Descripción~C(2)@s80@](232)|_M~Localidad~100L(2)|_M~"
     "Provincia~C(2)@s50@"
     "100L(1)|_M~País~C(2)@s50@20R(1)|_M~Código~C(2)@n_5@",
     5,
     false,
     false,
     false},
    {&kTabProvinciasElegirConPais,
     "Elegir una Provincia",
     {"Por Descripción ", "(+)", "Por País"},
     "100L(1)|_M~Provincia~C(2)@s50@100L(1)|_M~País~C(2)@s50@",
     2,
     true,
     false,
     true},
    {&kTabCallesElegir,
     "Elegir una Calle",
     {"&1) Por Descripción", "&2) (*)", "&3) Por Localidad", "6) Por Código"},
     "37R(2)|_M~Código~C(0)@n-14@128L(2)|_M~Nombre~C(0)@s80@[20R(2)|_M@n_5@80L(2)|M@s80@](106)|_M~"
     "Localidad~[18L(2)|"
     "_M@s3@200L(2)|_M~Descripcion~@s50@](138)|M~Provincia~74L(2)|_M~País~C@s50@",
     7,
     true,
     true,
     false},
};

TEST_F(PickerTest, EachTownMemberShowsItsOwnParticulars) {
  for (const Particulars& p : kParticulars) {
    const PickerDescription& d = *p.picker;
    SCOPED_TRACE(std::string(d.frame.procedure));
    runtime::Window window(*d.frame.window);
    EXPECT_EQ(d.frame.window->caption, p.caption);
    std::vector<std::string> tabs;
    // Collects the tabs in the order the window holds its controls, so a tab moved, added or
    // missing fails the comparison as a changed text does.
    for (const runtime::Control* control : window.controls())
      if (control->kind() == runtime::ControlKind::Tab) tabs.push_back(control->text());
    EXPECT_EQ(tabs, p.tabs);
    // Takes the first control described as the list, so a control declared before it would fail
    // here even if the list's format is unchanged.
    EXPECT_EQ(d.frame.window->controls.front().format, p.format);
    EXPECT_EQ(window.control(d.frame.listControl).columnCount(), p.columns);
    // The leading queue fields must match the columns in number; a column added to the format
    // needs its field and both counts changed together.
    EXPECT_EQ(d.frame.listLeadingFields, p.columns);
    EXPECT_EQ(d.rememberTab, p.rememberTab);
    EXPECT_EQ(d.keepChoose, p.keepChoose);
    EXPECT_EQ(d.editing != nullptr, p.edits);
  }
}

TEST_F(PickerTest, EveryTownExportIsRegistered) {
  // A fresh table holds just what registerTownsExports puts in it. An extra export passes
  // unnoticed; a missing or renamed one fails with its name.
  runtime::ExportTable table;
  registerTownsExports(table);
  for (const char* name :
       {"TAB_LOCALIDADES:ELEGIR@F", "TAB_LOCALIDADES2:ELEGIR@F", "TAB_PROVINCIAS:ELEGIRCONPAIS@Fsb",
        "TAB_LOCALIDADES:FICHA@F", "TAB_PROVINCIAS:FICHA@F", "TAB_CALLES:ELEGIR@F"})
    EXPECT_NE(table.find(name), nullptr) << name;
}

}  // namespace
}  // namespace kantova::pickers::testing
