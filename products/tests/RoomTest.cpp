#include <string>
#include <vector>

#include "pickers/tests/PickerFixture.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "products/Prod_Familias_Salas_Elegir.h"

namespace kantova::pickers::testing {
namespace {

using Rows = std::vector<std::string>;

class RoomTest : public PickerTest {
protected:
  static void SetUpTestSuite() {
    PickerTest::SetUpTestSuite();
    // A product code holding a quote, and one of the full 14 characters.
    db::Connection& connection = db::ThreadConnection::get();
    connection.execute("INSERT INTO Prod_Salas (Id_Producto, Id_Prod_Familia_Sala) VALUES ('O''BRIEN', 8)");
    connection.execute("INSERT INTO Prod_Salas (Id_Producto, Id_Prod_Familia_Sala) VALUES ('ABCDEFGHIJKLMN', 2)");
  }
  static void TearDownTestSuite() {
    db::ThreadConnection::get().execute(
        "DELETE FROM Prod_Salas WHERE Id_Producto IN ('O''BRIEN', 'ABCDEFGHIJKLMN')");
  }

  /// Opens the picker for a family and product with `request` and gives the
  /// rooms it lists.
  Rows rooms(runtime::Long family, const std::string& product, runtime::Byte request = data::SelectRecord) {
    callWith(request, [family, product] { products::Prod_Familias_Salas_Elegir(family, product); });
    user_.waitWindow("Selección de Salas");
    return column(2);
  }
};

// The active rooms of the family ('9201' for 9201, never '09201'), only
// those linked to the product unless the family lets any room serve.
TEST_F(RoomTest, TheListFollowsTheFamilyFlagAndTheProduct) {
  const struct {
    runtime::Long family;
    const char* product;
    Rows rooms;
  } cases[] = {
      {30, "", {"5", "6"}},  // the natatorium's flag is set; room 7 is closed
      {30, "PROD0001", {"5", "6"}},
      {20, "PROD0001", {"1", "2", "4"}},
      {20, "PROD0003", {"4"}},  // room 3 is linked too, but closed
      {20, "PROD0002", {"2"}},
      {20, "", {}},
      {9201, "PROD0003", {"8"}},
      {9201, "O'BRIEN", {"8"}},                     // the quote is part of the code
      {20, "ABCDEFGHIJKLMNOPQRS", {"2"}},           // cut to 14 characters
      {20, "ABCDEFGHIJKLM", {}},                    // a code is not a prefix
      {777, "PROD0001", {}},                        // no such family
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.family) + " '" + c.product + "'");
    EXPECT_EQ(rooms(c.family, c.product), c.rooms);
    user_.press("Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

// The family read at opening stays in its buffer and shows on the window;
// an unknown family leaves the buffer cleared but for its number.
TEST_F(RoomTest, TheFamilyRowStaysInItsBuffer) {
  const struct {
    runtime::Long family;
    const char* description;
  } cases[] = {{20, "Gimnasio"}, {777, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.family);
    rooms(c.family, "PROD0001");
    EXPECT_EQ(user_.value("?PROFAM:Descripcion"), c.description);
    user_.press("Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
    EXPECT_EQ(field("PROFAM:Id_Familia"), std::to_string(c.family));
    EXPECT_EQ(field("PROFAM:Descripcion"), c.description);
  }
}

// "Cancelar" cancels and "&Elegir" chooses whatever the request; the chosen
// room is left in its buffer with what the contract form checks.
TEST_F(RoomTest, CancelAlwaysCancelsAndChooseIsAlwaysThere) {
  for (runtime::Byte request : {runtime::Byte(0), data::SelectRecord}) {
    SCOPED_TRACE(static_cast<int>(request));
    rooms(20, "PROD0001", request);
    user_.press("Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);

    rooms(20, "PROD0001", request);
    user_.row(3);
    user_.press("&Elegir");
    EXPECT_EQ(response(), data::RequestCompleted);
    EXPECT_EQ(field("PFSAL:Id_Prod_Familia_Sala"), "4");
    EXPECT_EQ(field("PFSAL:Sexo"), "F");
    EXPECT_EQ(field("PFSAL:Edad_Min"), "18");
    EXPECT_EQ(field("PFSAL:Edad_Max"), "80");
  }
}

}  // namespace
}  // namespace kantova::pickers::testing
