/*
 * Checks how resolveExportFileName turns a name template into a path, and which temporary folder
 * exportTempFolder settles on. Each test starts with an empty scratch folder and overrides TEMP or
 * TMPDIR for the length of a scope, so the functions read values the test controls. The returned
 * strings are compared exactly, and then the disk is examined for the folders the calls should
 * have made.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "reports/export/ExportFileName.h"

namespace kantova::reports {
namespace {

/// Sets an environment variable (or removes it) for the life of the object.
class EnvironmentValue {
public:
  EnvironmentValue(const char* name, std::optional<std::string> value) : name_(name) {
    // Copies the old value before changing it, because the pointer from getenv may no longer be
    // valid after setenv or unsetenv.
    if (const char* old = std::getenv(name)) previous_ = old;
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  ~EnvironmentValue() {
    if (previous_)
      ::setenv(name_, previous_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

private:
  // Kept as a pointer, so the name must outlive the object; the tests pass literals.
  const char* name_;
  // Empty when the variable did not exist, which is how the destructor tells "unset it" from "put
  // back an empty value".
  std::optional<std::string> previous_;
};

class ExportFileNameTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id and the test's name keep runs in parallel out of each other's folder.
    folder_ = std::filesystem::temp_directory_path() /
              ("kantova-nombres-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_;
};

TEST_F(ExportFileNameTest, TemplatesResolveByTheirFirstCharacter) {
  const std::string temp = folder_.string();
  EnvironmentValue exports("KANTOVA_EXPORTAR", std::string("/srv/exportes  "));
  EnvironmentValue missing("KANTOVA_NO_DEFINIDA", std::nullopt);
  EnvironmentValue tempValue("TEMP", temp);
  struct Case {
    const char* templateName;
    std::string expected;
  };
  // The leading dot gives way to the folder and the rest is joined as it stands, so ".csv" ends in
  // "QueltoSoftcsv" with no separator added.
  const Case cases[] = {
      // The variable's value is clipped; the rest follows with our separator.
      {"%KANTOVA_EXPORTAR%\\Cargos.csv", "/srv/exportes/Cargos.csv"},
      {"%KANTOVA_EXPORTAR%", "/srv/exportes"},
      // Without a second "%" the whole rest is the variable's name.
      {"%KANTOVA_EXPORTAR", "/srv/exportes"},
      {"%KANTOVA_EXPORTAR\\Cargos.csv", ""},
      {"%KANTOVA_NO_DEFINIDA%\\x.csv", "/x.csv"},
      {".\\Reporte.csv", temp + "/QueltoSoft/Reporte.csv"},
      {".\\sub\\Cbte.csv", temp + "/QueltoSoft/sub/Cbte.csv"},
      {".csv", temp + "/QueltoSoftcsv"},
      // Anything else is the caller's own name, untouched.
      {"/home/caja/EntradaSalida.csv", "/home/caja/EntradaSalida.csv"},
      {"Cbte.csv", "Cbte.csv"},
      {"C:\\datos\\x.csv", "C:\\datos\\x.csv"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(resolveExportFileName(c.templateName), c.expected) << c.templateName;
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "QueltoSoft")) << "the folder is created when missing";
}

// Without TEMP and TMPDIR the exports go to a folder of the user's own, so
// that one user's report never empties another's file.
TEST_F(ExportFileNameTest, TemporaryFolderFallsBackFromTempToTmpdirToTheUsersOwn) {
  const std::string viaTmpdir = (folder_ / "tmpdir").string();
  {
    EnvironmentValue temp("TEMP", std::nullopt);
    // The trailing slash must not show up doubled in the result.
    EnvironmentValue tmpdir("TMPDIR", viaTmpdir + "/");
    EXPECT_EQ(resolveExportFileName(".\\Reporte.csv"), viaTmpdir + "/QueltoSoft/Reporte.csv");
    EXPECT_TRUE(std::filesystem::is_directory(viaTmpdir + "/QueltoSoft")) << "missing folders above are made too";
  }
  {
    // A TEMP of blanks counts as no TEMP at all.
    EnvironmentValue temp("TEMP", std::string("   "));
    EnvironmentValue tmpdir("TMPDIR", std::nullopt);
    const std::string own = exportTempFolder();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(own.rfind("/tmp/kantova-" + std::to_string(::getuid()), 0), 0u) << own;
    struct stat seen {};
    // lstat does not follow links, so a symbolic link in the folder's place would fail the
    // directory check.
    ASSERT_EQ(::lstat(own.c_str(), &seen), 0) << own;
    EXPECT_TRUE(S_ISDIR(seen.st_mode));
    EXPECT_EQ(seen.st_uid, ::getuid());
    EXPECT_EQ(seen.st_mode & 0077, 0u) << "closed to other users";
    EXPECT_EQ(resolveExportFileName(".\\Reporte.csv"), own + "/QueltoSoft/Reporte.csv");
  }
}

}  // namespace
}  // namespace kantova::reports
