#include <algorithm>
#include <string>
#include <vector>

#include "pickers/tests/PickerFixture.h"
#include "platform/data/lib/RequestProtocol.h"
#include "products/Prod_Familias2_Elegir.h"
#include "products/Prod_Familias3_Elegir.h"
#include "products/Prod_Familias_Elegir.h"
#include "products/Prod_Present_Elegir.h"

namespace kantova::pickers::testing {
namespace {

using Rows = std::vector<std::string>;

bool listed(const Rows& rows, const std::string& code) {
  return std::find(rows.begin(), rows.end(), code) != rows.end();
}

class FamilyTest : public PickerTest {
protected:
  /// The codes each tab of an open picker lists, by tab caption.
  Rows onTab(const std::string& tab) {
    user_.tab(tab);
    return column(1);
  }
};

// The demo families that stand for each kind of row: an active family
// (Gimnasio, 20), an inactive one (Escuela de Tenis, 50), family 0 (Sin
// Familia) and the family described "NO DEFINIDO" (1).
struct RowKinds {
  bool active;
  bool inactive;
  bool zero;
  bool undefined;
};

TEST_F(FamilyTest, EachFamilyTabListsTheKindsOfRowsItShould) {
  const RowKinds kMain{true, false, false, true};
  const RowKinds kMainWithInactive{true, true, false, true};
  const RowKinds kTwin{true, true, true, false};
  const struct {
    void (*picker)();
    const char* procedure;
    const char* tab;
    RowKinds kinds;
  } cases[] = {
      {products::Prod_Familias_Elegir, "Prod_Familias:Elegir", "Por Descripción", kMain},
      {products::Prod_Familias_Elegir, "Prod_Familias:Elegir", "(+)", kMain},
      {products::Prod_Familias_Elegir, "Prod_Familias:Elegir", "Por Codigo", kMain},
      {products::Prod_Familias_Elegir, "Prod_Familias:Elegir", "(+) Incluye Inactivos", kMainWithInactive},
      {products::Prod_Familias2_Elegir, "Prod_Familias2:Elegir", "Por Descripción", kTwin},
      {products::Prod_Familias2_Elegir, "Prod_Familias2:Elegir", "(+)", kTwin},
      {products::Prod_Familias2_Elegir, "Prod_Familias2:Elegir", "Por Codigo", kTwin},
      {products::Prod_Familias3_Elegir, "Prod_Familias3:Elegir", "Por Descripción", kTwin},
      {products::Prod_Familias3_Elegir, "Prod_Familias3:Elegir", "(+)", kTwin},
      {products::Prod_Familias3_Elegir, "Prod_Familias3:Elegir", "Por Codigo", kTwin},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.procedure) + " " + c.tab);
    callWith(data::SelectRecord, c.picker);
    user_.waitWindow(c.procedure);
    const Rows codes = onTab(c.tab);
    EXPECT_EQ(listed(codes, "20"), c.kinds.active);
    EXPECT_EQ(listed(codes, "50"), c.kinds.inactive);
    EXPECT_EQ(listed(codes, "0"), c.kinds.zero);
    EXPECT_EQ(listed(codes, "1"), c.kinds.undefined);
    user_.press("&Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

TEST_F(FamilyTest, ThePresentationDescribedNotDefinedShowsOnlyOnTheLaterTabs) {
  const struct {
    const char* tab;
    bool undefined;
  } cases[] = {{"Por Descripción", false}, {"(+)", true}, {"Por Codigo", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tab);
    callWith(data::SelectRecord, products::Prod_Present_Elegir);
    user_.waitWindow("Prod_Present:Elegir");
    const Rows codes = onTab(c.tab);
    EXPECT_TRUE(listed(codes, "UNI"));
    EXPECT_EQ(listed(codes, "ND"), c.undefined);
    user_.press("&Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

// Searches: "(+)" keeps descriptions holding the text anywhere, the first
// tab those that begin with it; the family searches ignore case, the
// presentation searches do not; every description search takes the first
// tab's text.
TEST_F(FamilyTest, TheSearchesFollowTheirTabAndCase) {
  callWith(data::SelectRecord, products::Prod_Familias_Elegir);
  user_.waitWindow("Prod_Familias:Elegir");
  user_.type("?PROFAM:Descripcion", "c");
  EXPECT_EQ(column(1), (Rows{"40", "10"}));  // Colonia de Vacaciones, Cuotas Sociales
  user_.tab("(+)");
  EXPECT_EQ(column(1), (Rows{"40", "10", "9201"})) << "the first tab's text, anywhere";
  user_.type("?PROFAM:Descripcion:2", "TENIS");
  EXPECT_TRUE(column(1).empty()) << "the inactive school of tennis";
  user_.tab("(+) Incluye Inactivos");
  EXPECT_EQ(column(1), (Rows{"50"}));
  user_.row(1);
  user_.press("&Elegir");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("PROFAM:Id_Familia"), "50");

  callWith(data::SelectRecord, products::Prod_Present_Elegir);
  user_.waitWindow("Prod_Present:Elegir");
  user_.type("?PPRE:Descripcion", "cuota");
  EXPECT_EQ(column(1), (Rows{"anual"})) << "\"Cuota Mensual\" differs in case";
  user_.tab("(+)");
  user_.type("?PPRE:Descripcion:2", "clase");
  EXPECT_TRUE(column(1).empty());
  user_.type("?PPRE:Descripcion:2", "Clase");
  EXPECT_EQ(column(1), (Rows{"CLA", "PAQ10"}));
  user_.press("&Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
}

// The second definition's first tab lists in code order, searched by code;
// the choice goes into its own buffer and the main one stays as it was.
TEST_F(FamilyTest, TheSecondDefinitionListsInCodeOrderAndKeepsTheMainBuffer) {
  callWith(data::SelectRecord, products::Prod_Familias_Elegir);
  user_.waitWindow("Prod_Familias:Elegir");
  user_.tab("Por Codigo");
  user_.row(3);  // 1 NO DEFINIDO, 10 Cuotas Sociales, 20 Gimnasio
  user_.press("&Elegir");
  EXPECT_EQ(response(), data::RequestCompleted);
  ASSERT_EQ(field("PROFAM:Id_Familia"), "20");

  callWith(data::SelectRecord, products::Prod_Familias2_Elegir);
  user_.waitWindow("Prod_Familias2:Elegir");
  EXPECT_EQ(column(1), (Rows{"0", "10", "20", "30", "40", "50", "9201"}));
  // Its first tab searches by the code typed on the third.
  user_.tab("Por Codigo");
  user_.type("?PROFAM2:Id_Familia", "9");
  user_.tab("Por Descripción");
  EXPECT_EQ(column(1), (Rows{"9201"}));
  user_.tab("Por Codigo");
  user_.type("?PROFAM2:Id_Familia", "");
  user_.tab("Por Descripción");
  user_.row(5);
  user_.press("&Elegir");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("PROFAM2:Id_Familia"), "40");
  EXPECT_EQ(field("PROFAM:Id_Familia"), "20");
  EXPECT_EQ(field("PROFAM:Descripcion"), "Gimnasio");
}

}  // namespace
}  // namespace kantova::pickers::testing
