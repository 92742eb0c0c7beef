#include "platform/runtime/settings/RuntimePath.h"

#include <gtest/gtest.h>

using kantova::runtime::RuntimePath;

TEST(RuntimePath, ResolvesTheSystemsPathsUnderTheWorkingFolder) {
  struct Case {
    const char* path;
    const char* expected;
  };
  const Case cases[] = {
      {".\\Ventanas.cfg", "/work/app/Ventanas.cfg"},
      {"Ventanas.cfg", "/work/app/Ventanas.cfg"},
      {"./Ventanas.cfg", "/work/app/Ventanas.cfg"},
      {".\\QueltoSoft\\FingerPrint\\FingerPrint.INI", "/work/app/QueltoSoft/FingerPrint/FingerPrint.INI"},
      {"Fotos\\..\\rp.ini", "/work/app/rp.ini"},
      {"a\\\\b\\.\\c", "/work/app/a/b/c"},
      {".\\", "/work/app"},
      {"\\var\\tmp\\x.ini", "/var/tmp/x.ini"},
      {"/var/tmp/../x.ini", "/var/x.ini"},
  };
  for (const Case& c : cases) {
    const auto resolved = RuntimePath::resolve(c.path, "/work/app");
    ASSERT_TRUE(resolved.ok()) << c.path << ": " << resolved.error;
    EXPECT_EQ(resolved.path.string(), c.expected) << c.path;
  }
}

TEST(RuntimePath, RefusesPathsThatLeaveTheWorkingFolderOrCannotExist) {
  struct Case {
    const char* path;
    const char* reason;
  };
  const Case cases[] = {
      {"..\\Ventanas.cfg", "sale de la carpeta de trabajo"},
      {".\\a\\..\\..\\b", "sale de la carpeta de trabajo"},
      {"a/../../etc/passwd", "sale de la carpeta de trabajo"},
      {"C:\\Windows\\win.ini", "nombra una unidad"},
      {"", "está vacía"},
  };
  for (const Case& c : cases) {
    const auto resolved = RuntimePath::resolve(c.path, "/work/app");
    ASSERT_FALSE(resolved.ok()) << c.path;
    EXPECT_NE(resolved.error.find(c.reason), std::string::npos) << resolved.error;
  }
}
