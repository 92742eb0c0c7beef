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
    data::Security.setUser(data::SSEC::SecurityClass::NoUser, "");
  }
  void TearDown() override { data::Security.setUser(data::SSEC::SecurityClass::NoUser, ""); }
};

// The process works as a user of the security table: its number and name
// are what every note and row keyed by a user carry. A user the table lacks
// is refused and leaves nobody logged in.
TEST_F(LogInTest, TheUserOfTheSecurityTableIsTheCurrentUser) {
  const struct {
    runtime::Long number;
    bool found;
    runtime::Long id;
    const char* name;
    const char* error;
  } cases[] = {
      {data::kDemoAdministrator, true, -1, "Administrador", ""},
      {2, true, 2, "Operador", ""},
      {99, false, data::SSEC::SecurityClass::NoUser, "", "No existe el usuario 99."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    data::Security.setUser(data::SSEC::SecurityClass::NoUser, "");
    std::string error;
    EXPECT_EQ(data::Security.logIn(c.number, error), c.found);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(data::Security.userId(), c.id);
    EXPECT_EQ(data::Security.userName(), c.name);
    EXPECT_EQ(currentUserId(), c.id);
  }
}

}  // namespace
}  // namespace kantova::frame
