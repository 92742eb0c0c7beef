#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "frame/services/ErrorStatus.h"
#include "frame/services/Global.h"
#include "frame/services/OpenHandleList.h"
#include "frame/services/SavedValues.h"
#include "frame/services/SerialClose.h"
#include "frame/services/SiblingLibraries.h"
#include "dictionary/frame/TabPcVarRecord.h"
#include "frame/services/tests/FrameTestSupport.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/ErrorClass.h"
#include "platform/classlib/support/INIClass.h"
#include "platform/data/dict/FileManager.h"
#include "platform/runtime/values/Text.h"

namespace kantova::frame {
namespace {

// What the sibling libraries were called with, in order.
struct SiblingCall {
  std::string what;
  const void* errors = nullptr;
  const void* ini = nullptr;
};

// Each test starts from a fresh load of the library, with sibling libraries
// that record their calls and name lookups that always succeed.
class GlobalTest : public ::testing::Test {
protected:
  void SetUp() override {
    testing::prepareDatabase();
    Global_ProcessKill();
    setSystemNameLookup({.user = [] { return std::optional<std::string>("ana"); },
                         .computer = [] { return std::optional<std::string>("CAJA-01"); }});
    SiblingLibraries::setDataLibrary(recorder("datos"));
    SiblingLibraries::setAccountingLibrary(recorder("contable"));
    Global_ProcessInit();
  }
  void TearDown() override {
    Global_ProcessKill();
    setSystemNameLookup({});
    SiblingLibraries::setDataLibrary({});
    SiblingLibraries::setAccountingLibrary({});
    Global_ProcessInit();
  }

  SiblingLibrary recorder(std::string name) {
    return {.init = [this, name](classlib::ErrorClass* errors,
                                 classlib::INIClass* ini) { calls_.push_back({name + ":init", errors, ini}); },
            .kill = [this, name] { calls_.push_back({name + ":kill"}); }};
  }

  std::vector<std::string> callNames() const {
    std::vector<std::string> names;
    for (const auto& call : calls_)
      names.push_back(call.what);
    return names;
  }

  testing::TempWorkingFolder folder_;
  testing::RecordingDriverScope driver_;
  std::vector<SiblingCall> calls_;
};

TEST_F(GlobalTest, LoadReadsTheNamesAndBindsTheLibrarysOwnObjects) {
  EXPECT_TRUE(libraryLoaded());
  EXPECT_EQ(windowsUserName(), "ana");
  EXPECT_EQ(computerName(), "CAJA-01");
  EXPECT_EQ(&classlib::AppErrors(), &classlib::ownAppErrors());
  EXPECT_EQ(&classlib::AppIni(), &classlib::ownAppIni());
  EXPECT_EQ(classlib::ownAppIni().fileName(), ".\\Ventanas.cfg");
  EXPECT_TRUE(driver_.driver().messages().empty());
}

TEST_F(GlobalTest, InitWithNullsKeepsOwnObjectsAndPassesTheNullsOn) {
  KANTOVA_INIT(nullptr, nullptr);
  EXPECT_EQ(&classlib::AppErrors(), &classlib::ownAppErrors());
  EXPECT_EQ(&classlib::AppIni(), &classlib::ownAppIni());
  ASSERT_EQ(callNames(), (std::vector<std::string>{"datos:init", "contable:init"}));
  EXPECT_EQ(calls_[0].errors, nullptr);
  EXPECT_EQ(calls_[0].ini, nullptr);
  EXPECT_EQ(calls_[1].errors, nullptr);
}

TEST_F(GlobalTest, InitBindsTheHostsObjectsAndRunsOnce) {
  classlib::ErrorClass hostErrors;
  classlib::INIClass hostIni(".\\Host.ini");
  KANTOVA_INIT(&hostErrors, &hostIni);
  EXPECT_EQ(&classlib::AppErrors(), &hostErrors);
  EXPECT_EQ(&classlib::AppIni(), &hostIni);
  EXPECT_EQ(calls_[0].errors, &hostErrors);
  EXPECT_EQ(calls_[1].ini, &hostIni);

  // A second call changes nothing and starts no sibling again.
  classlib::ErrorClass otherErrors;
  classlib::INIClass otherIni(".\\Otro.ini");
  KANTOVA_INIT(&otherErrors, &otherIni);
  EXPECT_EQ(&classlib::AppErrors(), &hostErrors);
  EXPECT_EQ(&classlib::AppIni(), &hostIni);
  EXPECT_EQ(calls_.size(), 2u);
  Global_ProcessKill();  // Unbinds the host's objects before they go.
}

TEST_F(GlobalTest, InitWithOnlySettingsKeepsTheOwnErrorReporter) {
  classlib::INIClass hostIni(".\\Host.ini");
  KANTOVA_INIT(nullptr, &hostIni);
  EXPECT_EQ(&classlib::AppErrors(), &classlib::ownAppErrors());
  EXPECT_EQ(&classlib::AppIni(), &hostIni);
  Global_ProcessKill();
}

// The file managers report through the reporter in force and keep the
// failure as the thread's error status.
TEST_F(GlobalTest, FileManagersReportThroughTheErrorReporter) {
  KANTOVA_INIT(nullptr, nullptr);
  ErrorStatus::current().clear();
  data::FileManager& access = data::FileManager::of(TAB_PC_VAR);
  ASSERT_EQ(access.open(), data::ErrorCode::NoError);
  access.clearBuffer();
  PC.Nombre_PC = "REPORTE";
  PC.Clave1 = "K";
  ASSERT_EQ(access.insert(), data::ErrorCode::NoError);
  EXPECT_EQ(access.insert(), data::ErrorCode::DuplicateKey);
  access.close();
  auto messages = driver_.driver().messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Error");
  EXPECT_EQ(ErrorStatus::current().code(), 40);
  EXPECT_EQ(ErrorStatus::current().file(), "TAB_PC_VAR");
  // Firebird's own code for a duplicate key, for the trace's engine line.
  EXPECT_EQ(ErrorStatus::current().nativeCode(), 335544665);
}

TEST_F(GlobalTest, KillStopsTheSiblingsOnceInOrder) {
  KANTOVA_KILL();
  KANTOVA_KILL();
  EXPECT_EQ(callNames(), (std::vector<std::string>{"datos:kill", "contable:kill"}));
  // INIT still runs once after a KILL: the two flags are separate.
  KANTOVA_INIT(nullptr, nullptr);
  EXPECT_EQ(callNames(), (std::vector<std::string>{"datos:kill", "contable:kill", "datos:init", "contable:init"}));
}

TEST_F(GlobalTest, UnloadClosesTheOpenHandlesFirst) {
  int first = ::open("puerto1", O_RDWR | O_CREAT, 0600);
  int second = ::open("puerto2", O_RDWR | O_CREAT, 0600);
  ASSERT_GE(first, 0);
  ASSERT_GE(second, 0);
  OpenHandleList::instance().add(first);
  OpenHandleList::instance().add(second);
  classlib::ErrorClass hostErrors;
  KANTOVA_INIT(&hostErrors, nullptr);

  Global_ProcessKill();
  EXPECT_FALSE(libraryLoaded());
  EXPECT_EQ(OpenHandleList::instance().size(), 0u);
  EXPECT_EQ(::fcntl(first, F_GETFD), -1);
  EXPECT_EQ(::fcntl(second, F_GETFD), -1);
  EXPECT_EQ(&classlib::AppErrors(), &classlib::ownAppErrors());
}

TEST_F(GlobalTest, FailedUserNameIsReportedAndTheComputerValuesStillWork) {
  Global_ProcessKill();
  setSystemNameLookup({.user = [] { return std::optional<std::string>(); },
                       .computer = [] { return std::optional<std::string>("CAJA-02"); }});
  Global_ProcessInit();
  auto messages = driver_.driver().messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Error en GetUserNameA");
  EXPECT_EQ(messages[0].title, "Error");
  EXPECT_EQ(messages[0].icon, runtime::MessageIcon::Error);
  EXPECT_EQ(windowsUserName(), "");

  PcVar_Put("KANTOVA", "Prueba", "Impresora", "HP");
  EXPECT_EQ(runtime::clip(PcVar_Get("KANTOVA", "Prueba", "Impresora")), "HP");
  EXPECT_EQ(testing::scalar("SELECT Nombre_PC FROM TAB_PC_VAR WHERE Clave2 = 'Prueba'"), "CAJA-02");
}


TEST(SerialCloseTest, ClosesOnlyHandlesOfTheList) {
  testing::TempWorkingFolder folder;
  int listed = ::open("com1", O_RDWR | O_CREAT, 0600);
  int unlisted = ::open("com2", O_RDWR | O_CREAT, 0600);
  ASSERT_GE(listed, 0);
  OpenHandleList::instance().add(listed);

  EXPECT_EQ(Serial_Close(unlisted, 0), 0);
  EXPECT_NE(::fcntl(unlisted, F_GETFD), -1) << "a handle outside the list stays open";
  EXPECT_EQ(Serial_Close(listed, 0), 1);
  EXPECT_FALSE(OpenHandleList::instance().contains(listed));
  EXPECT_EQ(Serial_Close(listed, 0), 0) << "closing twice fails";
  ::close(unlisted);

  // All handles of an empty list: nothing to do, still a success.
  EXPECT_EQ(Serial_Close(0, 1), 1);
}

// A handle whose close fails stays in the list; the close of all empties it.
TEST(SerialCloseTest, FailedCloseKeepsTheHandleUntilCloseAll) {
  int stale = 1000;  // Never opened: its close fails.
  OpenHandleList::instance().add(stale);
  EXPECT_EQ(Serial_Close(stale, 0), 0);
  EXPECT_TRUE(OpenHandleList::instance().contains(stale));
  EXPECT_EQ(Serial_Close(0, 1), 1);
  EXPECT_EQ(OpenHandleList::instance().size(), 0u);
}

}  // namespace
}  // namespace kantova::frame
