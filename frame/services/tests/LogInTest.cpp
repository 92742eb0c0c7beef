#include <gtest/gtest.h>

#include <set>
#include <string>

#include "dictionary/frame/HelperFiles.h"
#include "dictionary/shell/ShellDictionary.h"
#include "frame/services/CurrentUser.h"
#include "frame/services/tests/FrameTestSupport.h"
#include "platform/data/dict/SchemaCreator.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/ThreadConnection.h"

namespace kantova::frame {
namespace {

class LogInTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    testing::prepareDatabase();
    // The profiles' members are the helpers' table; the numbered rights
    // the shell's.
    registerHelperFiles();
    dictionary::registerShellDictionary();
    data::SchemaCreator::createAll(db::ThreadConnection::get());
  }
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

// The numbered rights come with the log-in: the user's profiles' rows and
// his own, or the default profile's when none of his profiles has any; a
// user logged in before leaves none behind.
TEST_F(LogInTest, TheUserHoldsTheRightsOfHisProfilesAndHisOwn) {
  testing::execute("DELETE FROM Seg_UserInGroup");
  testing::execute("DELETE FROM Seg_Derechos");
  testing::execute("INSERT INTO SEG_USER (\"NO\", Nombre) VALUES (5, 'Sin derechos en su grupo')");
  testing::execute("INSERT INTO SEG_USER (\"NO\", Nombre) VALUES (6, 'Sin grupo')");
  for (const char* member : {"(2, 2)", "(3, 3)", "(3, 4)", "(5, 9)"})
    testing::execute(std::string("INSERT INTO Seg_UserInGroup (UserNo, UGrpNo) VALUES ") + member);
  for (const char* right : {"('G', 2, 4)", "('G', 2, 6)", "('G', 3, 278)", "('G', 4, 269)", "('U', 3, 630)",
                            "('U', 2, 278)", "('G', 0, 2)"})
    testing::execute(std::string("INSERT INTO Seg_Derechos (Tipo, Id_Titular, Id_Derecho) VALUES ") + right);
  const struct {
    runtime::Long user;
    std::set<runtime::Long> held;
  } cases[] = {
      {2, {4, 6, 278}},
      {3, {269, 278, 630}},
      {5, {2}},
      {6, {2}},
      {data::kDemoAdministrator, {2, 4, 6, 269, 278, 630, 9000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.user);
    data::Security.setRights({2, 4, 6, 269, 278, 630, 9000});
    std::string error;
    ASSERT_TRUE(data::Security.logIn(c.user, error)) << error;
    for (runtime::Long right : {2, 4, 6, 269, 278, 630, 9000})
      EXPECT_EQ(data::Security.checkAccess(right, false), c.held.count(right) != 0) << right;
  }
  data::Security.setRights({});
}

}  // namespace
}  // namespace kantova::frame
