#include <gtest/gtest.h>

#include <string>

#include "frame/services/CurrentUser.h"
#include "frame/services/tests/FrameTestSupport.h"
#include "platform/data/lib/SecurityClass.h"

namespace kantova::frame {
namespace {

class LogInTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { testing::prepareDatabase(); }
  void SetUp() override {
    testing::execute("DELETE FROM SEG_USER");
    testing::execute("INSERT INTO SEG_USER (\"NO\", Nombre) VALUES (-1, 'Administrador')");
    testing::execute("INSERT INTO SEG_USER (\"NO\", Nombre) VALUES (2, 'Operador')");
    testing::execute("INSERT INTO SEG_USER (\"NO\", Nombre, Id_Sucursal) VALUES (3, 'Cajero La Plata', 2)");
    data::Security.setUser(data::SSEC::SecurityClass::NoUser, "");
  }
  void TearDown() override { data::Security.setUser(data::SSEC::SecurityClass::NoUser, ""); }
};

// The process works as a user of the security table: its number and name
// are what every note and row keyed by a user carry, and its branch limits
// the branches it works in (none stored: every branch). A user the table
// lacks is refused and leaves nobody logged in.
TEST_F(LogInTest, TheUserOfTheSecurityTableIsTheCurrentUser) {
  const struct {
    runtime::Long number;
    bool found;
    runtime::Long id;
    const char* name;
    runtime::Long branch;
    const char* error;
  } cases[] = {
      {data::kDemoAdministrator, true, -1, "Administrador", 0, ""},
      {2, true, 2, "Operador", 0, ""},
      {3, true, 3, "Cajero La Plata", 2, ""},
      // A refused log-in leaves the user, and its branch, as they were.
      {99, false, data::SSEC::SecurityClass::NoUser, "", 4, "No existe el usuario 99."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    // A limit left from an earlier user must not survive a log-in.
    data::Security.setUser(data::SSEC::SecurityClass::NoUser, "", 4);
    std::string error;
    EXPECT_EQ(data::Security.logIn(c.number, error), c.found);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(data::Security.userId(), c.id);
    EXPECT_EQ(data::Security.userName(), c.name);
    EXPECT_EQ(data::Security.branch(), c.branch);
    EXPECT_EQ(currentUserId(), c.id);
  }
}

}  // namespace
}  // namespace kantova::frame
