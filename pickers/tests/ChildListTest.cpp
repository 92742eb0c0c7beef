/*
 * Defines a picker with a parent and a child list, and drives it through the simulated user. The
 * window, the child list and the picker description are joined by pointers and by control numbers,
 * and runPicker opens the result. One test moves the parent's highlight in several ways and reads
 * the lower list after each; the other makes a choice and reads the record buffers it leaves. Both
 * open the picker with callWith, wait for its window, and read response() after the press that
 * ends it.
 */
#include <functional>
#include <string>
#include <vector>

#include "dictionary/geography/TabPaisesRecord.h"
#include "dictionary/geography/TabProvinciasRecord.h"
#include "pickers/PickerDescription.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::pickers::testing {
namespace {

using runtime::ControlKind;
using Rows = std::vector<std::string>;

// Countries above, the provinces of the highlighted one below; the choice is
// a province. 1 countries, 2 provinces, 3 "&Elegir", 4 sheet, 5 tab 1 with
// its entry 6, 7 tab 2 with its entry 8, 9 "Cancelar".
const runtime::WindowDescription kWindow{
    .resourceKey = "KANTOVA$PRUEBA",
    .name = "P3$QUICKWINDOW",
    .caption = "Elegir Provincia por País",
    .procedure = "Prueba_Paises_Provincias:Elegir",
    .at = {.width = 220, .height = 220},
    .controls = {
        {.kind = ControlKind::List, .use = "?BROWSE:1", .at = {.height = 60}, .format = "30L~Código~@s3@80L~País~@s50@"},
        {.kind = ControlKind::List,
         .use = "?BROWSE:2",
         .at = {.height = 60},
         .format = "30L~Código~@s3@80L~Provincia~@s50@"},
        {.kind = ControlKind::Button, .use = "?Select", .text = "&Elegir"},
        {.kind = ControlKind::Sheet,
         .use = "?CurrentTab",
         .children = {{.kind = ControlKind::Tab,
                       .text = "Por Descripción",
                       .children = {{.kind = ControlKind::Entry,
                                     .use = "?PAI:Descripcion",
                                     .field = "PAI:Descripcion",
                                     .picture = "@s50"}}},
                      {.kind = ControlKind::Tab,
                       .text = "Por Código",
                       .children = {{.kind = ControlKind::Entry,
                                     .use = "?PAI:Id_Pais",
                                     .field = "PAI:Id_Pais",
                                     .picture = "@s3"}}}}},
        {.kind = ControlKind::Button, .use = "?Close", .text = "Cancelar"},
    }};

// listControl is the lower list's number in kWindow, where controls count from 1 in declaration
// order, children straight after their parent. A control added before it would shift this number.
const PickerChildList kChildListTestProvinces{
    .file = &data::TAB_PROVINCIAS,
    .listControl = 2,
    .key = "PROV:PorPais_Id",
    .rangeField = "PROV:Id_Pais",
    .listFields = {"PROV:Id_Provincia", "PROV:Descripcion"},
    .locator = LocatorKind::Step,
    .locatorField = "PROV:Id_Provincia",
};

// The numbers follow the same count: the sheet is 4, its first tab 5 with entry 6, the second tab
// 7 with entry 8, and the closing button 9. Tabs pair with those of the sheet by order. Only the
// first sets noCase, which the lower-case "uru" typed in the test relies on.
const PickerDescription kCountriesAndProvinces{
    .frame = {.procedure = "Prueba_Paises_Provincias:Elegir",
              .window = &kWindow,
              .primary = &data::TAB_PAISES,
              .kind = frame::FrameKind::List,
              .selectControl = 3,
              .closeControl = 9,
              .sortSheet = 4,
              .listLeadingFields = 2},
    .listFields = {"PAI:Id_Pais", "PAI:Descripcion"},
    .tabs = {{.key = "PAI:PorDescrip",
              .locator = LocatorKind::Filter,
              .field = "PAI:Descripcion",
              .noCase = true,
              .entry = 6},
             {.key = "PAI:PorId", .locator = LocatorKind::Entry, .field = "PAI:Id_Pais", .entry = 8}},
    .keepChoose = true,
    .child = &kChildListTestProvinces,
};

void Prueba_Paises_Provincias_Elegir() { runPicker(kCountriesAndProvinces); }

class ChildListTest : public PickerTest {
protected:
  // Collects the first column, the province code, of each row in the lower list. Rows count from
  // 1, and an empty list gives an empty vector.
  Rows provinces() {
    Rows cells;
    const int rows = user_.rows("?BROWSE:2");
    for (int row = 1; row <= rows; ++row)
      cells.push_back(user_.cell(row, 1, "?BROWSE:2"));
    return cells;
  }
};

// Codes in the order the list shows them; the vectors are compared element by element, so order
// counts as well as content.
const Rows kArgentina = {"BA", "CAP", "CBA", "MZA", "SF"};
const Rows kUruguay = {"CAN", "MVD"};

// Every way the highlight of the countries moves refills the provinces with
// those of the country now highlighted, and only those.
TEST_F(ChildListTest, TheChildListFollowsTheHighlightedParent) {
  callWith(data::SelectRecord, Prueba_Paises_Provincias_Elegir);
  user_.waitWindow("Elegir Provincia por País");
  // The steps share one open window and each starts where the one before left the highlight, so
  // they cannot be reordered freely. "Up", for instance, reaches Paraguay on row 4 only because
  // the mouse had just gone to row 5.
  const struct {
    const char* move;
    std::function<void()> act;
    Rows expected;
  } steps[] = {
      {"opening, on the first country by name", [] {}, kArgentina},
      {"mouse on Uruguay", [&] { user_.row(5, "?BROWSE:1"); }, kUruguay},
      {"key up to Paraguay, without provinces", [&] { user_.key("Up"); }, Rows{}},
      {"locator", [&] { user_.type("?PAI:Descripcion", "uru"); }, kUruguay},
      {"tab by code, first ARG", [&] { user_.tab("Por Código"); }, kArgentina},
      {"locator by code", [&] { user_.type("?PAI:Id_Pais", "URU"); }, kUruguay},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.move);
    step.act();
    EXPECT_EQ(provinces(), step.expected);
  }
  // The picker has to end before its response is read.
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
}

TEST_F(ChildListTest, TheChoiceIsAChildRowWithItsParentInItsBuffer) {
  callWith(data::SelectRecord, Prueba_Paises_Provincias_Elegir);
  user_.waitWindow("Elegir Provincia por País");
  // Brasil has no provinces: "&Elegir" chooses nothing and the window stays.
  user_.row(2, "?BROWSE:1");
  // Makes sure the lower list really is empty, or the press below would prove nothing about
  // choosing without a child row.
  ASSERT_EQ(provinces(), Rows{});
  user_.press("&Elegir");
  EXPECT_FALSE(user_.returned());
  // A double click on a country chooses nothing either.
  user_.row(1, "?BROWSE:1");
  // The highlight is back on the first country, which has provinces, so here it is the choice on
  // the parent list that is refused and not an empty child list.
  user_.choose("?BROWSE:1");
  EXPECT_FALSE(user_.returned());

  // Row 3 of BA, CAP, CBA, MZA, SF is CBA. The window is still the one opened at the start, since
  // neither earlier attempt closed it.
  user_.row(3, "?BROWSE:2");
  user_.press("&Elegir");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("PROV:Id_Provincia"), "CBA");
  // The parent's record must be in its buffer too, not just the chosen province.
  EXPECT_EQ(field("PAI:Id_Pais"), "ARG");
}

}  // namespace
}  // namespace kantova::pickers::testing
