#include "platform/runtime/base/SystemReason.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>

#include <gtest/gtest.h>

namespace kantova::runtime {
namespace {

TEST(SystemReason, TellsTheReasonInTheSystemsWords) {
  const struct {
    int number;
    const char* said;
  } cases[] = {
      {0, ""},
      {ENOENT, "no existe el archivo o la carpeta"},
      {EACCES, "permiso denegado"},
      {EBUSY, "está en uso"},
      {ENOSPC, "no queda espacio en el disco"},
      {99999, "error del sistema 99999"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(systemReason(c.number), c.said) << c.number;
    EXPECT_EQ(systemReason(std::error_code(c.number, std::generic_category())), c.said) << c.number;
  }
  // What a failed file call of the standard library leaves.
  std::error_code error;
  EXPECT_EQ(std::filesystem::file_size("/no/existe/kantova", error),
            static_cast<std::uintmax_t>(-1));
  EXPECT_EQ(systemReason(error), "no existe el archivo o la carpeta");
}

}  // namespace
}  // namespace kantova::runtime
