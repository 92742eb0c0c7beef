#include "platform/runtime/base/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

namespace kantova::runtime {
namespace {

namespace fs = std::filesystem;

std::string contentsOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A file written whole takes the place of the one before, keeping its
// rights; one whose writing failed leaves the one before as it was. Either
// way nothing else is left in the folder.
TEST(WholeFile, ReplacesTheFileOnlyWhenWrittenWhole) {
  const fs::path folder = fs::temp_directory_path() / ("kantova_whole_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path file = folder / "Reporte.txt";
  const struct {
    const char* name;
    std::string failure;
    std::string expected;
    std::string left;
  } cases[] = {
      {"written", "", "", "nuevo"},
      {"disk full midway", "no queda espacio en el disco",
       "No se pudo escribir el archivo " + file.string() + ": no queda espacio en el disco", "viejo"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(file) << "viejo";
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const std::string why = writeWhole(file.string(), [&](int fd) {
      const std::string written = writeAll(fd, c.failure.empty() ? "nuevo" : "nue");
      return written.empty() ? c.failure : written;
    });
    EXPECT_EQ(why, c.expected);
    EXPECT_EQ(contentsOf(file), c.left);
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  }
  EXPECT_EQ(writeWholeFile((folder / "no_existe" / "Reporte.txt").string(), "x"),
            "No se pudo escribir el archivo " + (folder / "no_existe" / "Reporte.txt").string() +
                ": no existe el archivo o la carpeta");
  fs::remove_all(folder);
}

// The system's refusal of a write reaches the writer in its words.
TEST(WholeFile, AWriteTheSystemRefusesIsTold) {
  const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  if (full < 0)
    GTEST_SKIP() << "sin /dev/full";
  EXPECT_EQ(writeAll(full, "Contrato"), "no queda espacio en el disco");
  ::close(full);
}

}  // namespace
}  // namespace kantova::runtime
