/*
 * Drives the seller tag picker through a simulated user and checks its marks against the in-memory
 * tag set it shares with the test. SetUp empties that set before each test, a test may tag codes
 * before calling the picker, and tagged() reads back what is left. The list's column 1 shows the
 * marks and column 2 the codes, so screen and set are compared separately.
 */
#include <string>
#include <vector>

#include "pickers/Vendedores_ElegirConTag.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/lib/MemoryTags.h"
#include "platform/data/lib/RequestProtocol.h"

namespace kantova::pickers::testing {
namespace {

using Rows = std::vector<std::string>;

// Active sellers with a code, by name: Ana Torres (12), Juan Pérez (1),
// Luis Díaz (120), María Gómez (2). Carlos López (3) is inactive and "0" is
// no seller; both show only on "Por Código".
constexpr const char* kSellerTagTestCaption = "Marcar los Vendedor";
constexpr runtime::Long kSellers = 110;

class SellerTagTest : public PickerTest {
protected:
  void SetUp() override {
    PickerTest::SetUp();
    data::NEWTAG_POSM(kSellers);
  }
  static Rows tagged() {
    Rows keys;
    for (std::string key = data::FSTTAG_POSM(kSellers); !key.empty(); key = data::NXTTAG_POSM(kSellers))
      keys.push_back(key);
    return keys;
  }
};

TEST_F(SellerTagTest, EarlierMarksShowWithoutAQuestion) {
  data::SETTAG_POSM(kSellers, "2");
  callWith(0, Vendedores_ElegirConTag);
  runtime::WindowSnapshot shown = user_.waitWindow(kSellerTagTestCaption);
  EXPECT_FALSE(user_.messageShowing());
  EXPECT_EQ(shown.status, std::vector<std::string>{"Recorriendo Registros"});
  EXPECT_EQ(column(2), (Rows{"12", "1", "120", "2"}));
  EXPECT_EQ(column(1), (Rows{"", "", "", "*"}));
  EXPECT_FALSE(shown.find("?CONTINUAR")->visible) << "no C&ontinuar unless selecting";
  EXPECT_EQ(shown.find("?FLIPONE"), nullptr);
  user_.press("&Salir");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(tagged(), (Rows{"2"}));
}

TEST_F(SellerTagTest, UntagAllUnmarksOnlyTheListedSellers) {
  data::SETTAG_POSM(kSellers, "2");
  data::SETTAG_POSM(kSellers, "12");
  callWith(data::SelectRecord, Vendedores_ElegirConTag);
  user_.waitWindow(kSellerTagTestCaption);
  user_.tab("(+)");
  // Only María Gómez (2) stays listed, so the unmarking drops "2" and leaves "12", which is tagged
  // but filtered out.
  user_.type("?VEN:DESCRIPCION:2", "Gómez");
  user_.press("Desmarcar T&odos");
  EXPECT_EQ(tagged(), (Rows{"12"}));
  user_.tab("Por Código");
  // Codes sort as text, not as numbers, so "120" comes before "2" and is the fourth row, the one
  // chosen below.
  EXPECT_EQ(column(2), (Rows{"0", "1", "12", "120", "2", "3"}));
  EXPECT_EQ(column(1), (Rows{"", "", "*", "", "", ""}));
  user_.press("Marcar &Todos");
  EXPECT_EQ(tagged(), (Rows{"0", "1", "12", "120", "2", "3"})) << "inactive sellers included";
  user_.row(4);
  user_.press("C&ontinuar");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("VEN:ID_VENDEDOR"), "120");
}

}  // namespace
}  // namespace kantova::pickers::testing
