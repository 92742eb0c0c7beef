#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "platform/classlib/support/SpecialFolder.h"
#include "platform/classlib/support/tests/WorkingFolder.h"

namespace kantova::classlib::testing {
namespace {

using Kind = SpecialFolder::Kind;

// Sets environment variables for one test and puts the old values back.
class Environment {
public:
  void set(const char* name, std::optional<std::string> value) {
    if (!saved_.count(name)) {
      const char* old = std::getenv(name);
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    apply(name, value);
  }
  ~Environment() {
    for (const auto& [name, value] : saved_)
      apply(name.c_str(), value);
  }

private:
  static void apply(const char* name, const std::optional<std::string>& value) {
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  std::map<std::string, std::optional<std::string>> saved_;
};

struct FolderCase {
  Kind kind;
  std::map<std::string, std::optional<std::string>> environment;
  std::string expected;
};

class SpecialFolderChoice : public ::testing::TestWithParam<FolderCase> {};

TEST_P(SpecialFolderChoice, FollowsTheEnvironment) {
  Environment environment;
  for (const auto& [name, value] : GetParam().environment)
    environment.set(name.c_str(), value);
  SpecialFolder folders;
  EXPECT_EQ(folders.GetDir(GetParam().kind).string(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    SpecialFolderTest, SpecialFolderChoice,
    ::testing::Values(
        FolderCase{Kind::ApplicationData, {{"XDG_DATA_HOME", "/datos/ana"}, {"HOME", "/home/ana"}}, "/datos/ana"},
        FolderCase{Kind::ApplicationData, {{"XDG_DATA_HOME", std::nullopt}, {"HOME", "/home/ana"}},
                   "/home/ana/.local/share"},
        FolderCase{Kind::ApplicationData, {{"XDG_DATA_HOME", "relativa"}, {"HOME", "/home/ana"}},
                   "/home/ana/.local/share"},
        FolderCase{Kind::CommonApplicationData,
                   {{"KANTOVA_COMMON_DATA", std::nullopt}, {"XDG_DATA_DIRS", "/opt/share:/usr/share"}},
                   "/opt/share"},
        FolderCase{Kind::CommonApplicationData,
                   {{"KANTOVA_COMMON_DATA", std::nullopt}, {"XDG_DATA_DIRS", std::nullopt}},
                   "/usr/local/share"},
        FolderCase{Kind::Temporary, {{"TEMP", "/t1"}, {"TMPDIR", "/t2"}}, "/t1"},
        FolderCase{Kind::Temporary, {{"TEMP", std::nullopt}, {"TMPDIR", "/t2"}}, "/t2"},
        // Without either, a folder of the user's own: /tmp is every user's.
        FolderCase{Kind::Temporary, {{"TEMP", std::nullopt}, {"TMPDIR", std::nullopt}},
                   "/tmp/kantova-" + std::to_string(::getuid())}));

TEST(SpecialFolderTest, ASubFolderIsCreatedWhenAskedAndMayNotLeaveTheFolder) {
  WorkingFolder base;
  Environment environment;
  environment.set("XDG_DATA_HOME", base.path().string());
  SpecialFolder folders;

  auto created = folders.GetDir(Kind::ApplicationData, "Mirel\\Kantova", true);
  EXPECT_EQ(created, base.path() / "Mirel" / "Kantova");
  EXPECT_TRUE(std::filesystem::is_directory(created));

  EXPECT_TRUE(folders.GetDir(Kind::ApplicationData, "..\\..\\etc").empty());
  EXPECT_NE(folders.lastError().find("queda fuera"), std::string::npos);
  EXPECT_TRUE(folders.GetDir(Kind::ApplicationData, "/etc").empty());
}

TEST(SpecialFolderTest, AFolderThatCannotBeCreatedIsReported) {
  WorkingFolder base;
  std::ofstream(base.path() / "archivo") << "x";
  Environment environment;
  environment.set("XDG_DATA_HOME", (base.path() / "archivo").string());
  SpecialFolder folders;
  EXPECT_TRUE(folders.GetDir(Kind::ApplicationData, "sub", true).empty());
  EXPECT_NE(folders.lastError().find("No se pudo crear"), std::string::npos);
}

}  // namespace
}  // namespace kantova::classlib::testing
