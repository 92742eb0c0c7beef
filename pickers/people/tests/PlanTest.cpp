#include <string>
#include <vector>

#include "pickers/people/Tab_Planos_Elegir.h"
#include "pickers/tests/PickerFixture.h"
#include "dictionary/people/VendedoresRecord.h"
#include "platform/data/lib/RequestProtocol.h"

namespace kantova::pickers::testing {
namespace {

using Rows = std::vector<std::string>;

// The plans by number and matrix: 100 A (collector 1, Juan Pérez), 100 B (2,
// María Gómez), 110 A (1), 120 A (12, Ana Torres), 200 A (2), 210 C (120,
// Luis Díaz), 300 A (no collector).
constexpr const char* kCaption = "Elegir un Plano";
constexpr const char* kCollectors = "Elegir un Vendedor / Cobrador";

TEST_F(PickerTest, ThePlanPickerListsPlansWithTheirCollectorsName) {
  callWith(0, Tab_Planos_Elegir);
  runtime::WindowSnapshot shown = user_.waitWindow(kCaption);
  EXPECT_TRUE(shown.find("?Select")->visible) << "&Elegir stays without a select request";
  EXPECT_EQ(column(1), (Rows{"100", "100", "110", "120", "200", "210", "300"}));
  EXPECT_EQ(column(2), (Rows{"A", "B", "A", "A", "A", "C", "A"}));
  EXPECT_EQ(column(3), (Rows{"1", "2", "1", "12", "2", "120", ""}));
  EXPECT_EQ(column(4), (Rows{"Juan Pérez", "María Gómez", "Juan Pérez", "Ana Torres", "María Gómez", "Luis Díaz", ""}));

  // The number locator narrows to the numbers that begin with the text.
  user_.type("?TPL:PLANO_NRO", "1");
  EXPECT_EQ(column(1), (Rows{"100", "100", "110", "120"}));
  user_.type("?TPL:PLANO_NRO", "12");
  EXPECT_EQ(column(1), (Rows{"120"}));

  // Chosen from a menu, the row is left in the buffers: the plan, and its
  // collector in both sellers' definitions the list joins.
  user_.row(1);
  user_.press("&Elegir");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("TPL:PLANO_NRO"), "120");
  EXPECT_EQ(field("TPL:PLANO_MATRIZ"), "A");
  EXPECT_EQ(field("VEN3:DESCRIPCION"), "Ana Torres");
  EXPECT_EQ(field("VEN:ID_VENDEDOR"), "12");
}

// The collector tab lists the plans of the collector its button chose, and
// is read again even when that choice is cancelled.
TEST_F(PickerTest, ThePlanCollectorTabFollowsTheThirdSellerPicker) {
  user_.runOnHost([] { data::VEN2.ID_VENDEDOR = "120"; });
  callWith(data::SelectRecord, Tab_Planos_Elegir);
  user_.waitWindow(kCaption);
  user_.tab("Por Cobrador / Vendedor");
  user_.press("Elegir Cobrador / Vendedor");
  user_.waitWindow(kCollectors);
  user_.row(4);  // María Gómez
  user_.press("&Elegir");
  user_.waitWindow(kCaption);
  EXPECT_EQ(column(1), (Rows{"100", "200"}));
  EXPECT_EQ(column(2), (Rows{"B", "A"}));
  EXPECT_EQ(user_.value("?VEN3:DESCRIPCION"), "María Gómez");

  // Cancelled: the list is read again on whatever collector the third
  // definition's buffer then holds.
  user_.press("Elegir Cobrador / Vendedor");
  user_.waitWindow(kCollectors);
  user_.row(2);  // Juan Pérez
  user_.press("Cancelar");
  user_.waitWindow(kCaption);
  EXPECT_EQ(field("VEN3:ID_VENDEDOR"), "1") << "the collector the cancelled picker left";
  EXPECT_EQ(column(1), (Rows{"100", "110"}));
  EXPECT_EQ(user_.value("?VEN3:DESCRIPCION"), "Juan Pérez");

  user_.row(1);
  user_.press("&Elegir");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("TPL:PLANO_NRO"), "100");
  EXPECT_EQ(field("TPL:ID_COBRADOR"), "1");
  EXPECT_EQ(field("VEN2:ID_VENDEDOR"), "120") << "the second definition is not the plan picker's";
}

}  // namespace
}  // namespace kantova::pickers::testing
