/*
 * Drives the campaign picker as a user would, typing, changing tabs and pressing buttons, and
 * checks the rows shown, the response and the CRMCA buffer. The second test also checks that the
 * last tab outlives the window.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "pickers/PickerDescription.h"
#include "pickers/people/Campanas_Elegir.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/INIClass.h"
#include "platform/data/lib/RequestProtocol.h"

namespace kantova::pickers::testing {
namespace {

using Rows = std::vector<std::string>;

// Offered campaigns by name: Colonia de Verano (2), Día del Niño (12),
// Inscripción 2026 (1), inscripción tardía (4), Plan Familiar Salud (5).
// Campaign 0 and the closed campaign 3 are never offered.
constexpr const char* kCampaignTestCaption = "Elegir Campaña";

TEST_F(PickerTest, CampaignSearchesOfferActiveCampaignsWithCase) {
  struct Step {
    int tab;
    const char* entry;  ///< null: nothing typed
    const char* text;
    Rows numbers;
  };
  // The steps share one open window, so their order counts: each untyped step comes before any
  // typing on its tab. Tab 3 sorts by number, not as text, hence 12 after 5.
  const Step steps[] = {
      {1, nullptr, "", Rows{"2", "12", "1", "4", "5"}},
      {1, "?CRMCA:DESCRIPCION", "Inscripción", Rows{"1"}},
      {1, "?CRMCA:DESCRIPCION", "inscripción", Rows{"4"}},
      {1, "?CRMCA:DESCRIPCION", "Matrícula", Rows{}},
      {1, "?CRMCA:DESCRIPCION", "Sin", Rows{}},
      {2, "?CRMCA:DESCRIPCION:2", "Verano", Rows{"2"}},
      {2, "?CRMCA:DESCRIPCION:2", "verano", Rows{}},
      {2, "?CRMCA:DESCRIPCION:2", "ción", Rows{"1", "4"}},
      {3, nullptr, "", Rows{"1", "2", "4", "5", "12"}},
      {3, "?CRMCA:ID_CAMP", "1", Rows{"1", "12"}},
      {3, "?CRMCA:ID_CAMP", "3", Rows{}},
      {3, "?CRMCA:ID_CAMP", "1", Rows{"1", "12"}},
  };
  callWith(data::SelectRecord, Campanas_Elegir);
  user_.waitWindow(kCampaignTestCaption);
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string("tab ") + std::to_string(s.tab) + " \"" + s.text + "\"");
    user_.tab(s.tab);
    if (s.entry)
      user_.type(s.entry, s.text);
    // Compares the whole column, so a wrong order fails as well as a missing or extra row.
    EXPECT_EQ(column(1), s.numbers);
  }
  // The last step left campaigns 1 and 12, so row 2 is campaign 12.
  user_.row(2);
  user_.press("&Elegir");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("CRMCA:ID_CAMP"), "12");
  EXPECT_EQ(field("CRMCA:DESCRIPCION"), "Día del Niño");
}

TEST_F(PickerTest, CampaignPickerShowsItsColumnsAndReopensOnItsLastTab) {
  // Request 0 does not ask for a choice, so "&Elegir" is hidden and "Salir" counts as completed.
  callWith(0, Campanas_Elegir);
  runtime::WindowSnapshot shown = user_.waitWindow(kCampaignTestCaption);
  EXPECT_FALSE(shown.find("?Select")->visible);
  EXPECT_EQ(user_.cell(1, 2), "Colonia de Verano");
  EXPECT_EQ(user_.cell(1, 3), "1/12/2025");
  EXPECT_EQ(user_.cell(1, 4), "28/02/2026");
  EXPECT_EQ(user_.cell(1, 5), "2");
  user_.tab(3);
  user_.press("Salir");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(classlib::AppIni().Fetch("Campanas:Elegir", std::string(kLastTabEntry)), "3");

  callWith(data::SelectRecord, Campanas_Elegir);
  // Taken again, because the earlier snapshot shows the closed window.
  shown = user_.waitWindow(kCampaignTestCaption);
  // A choice below 1 is read as the first tab.
  EXPECT_EQ(std::max(shown.find("?CurrentTab")->choice, 1), 3);
  EXPECT_EQ(column(1), (Rows{"1", "2", "4", "5", "12"}));
  user_.press("Salir");
  // The same button now cancels, since a choice was asked for and none made.
  EXPECT_EQ(response(), data::RequestCancelled);
}

}  // namespace
}  // namespace kantova::pickers::testing
