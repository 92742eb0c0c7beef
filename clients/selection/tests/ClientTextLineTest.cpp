#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clients/selection/ClientTextLine.h"
#include "platform/data/lib/AsciiFile80.h"
#include "platform/data/lib/Globals.h"

namespace kantova::clients {
namespace {

// What the marking windows read from a file: the text file cuts each line at
// 80 characters, and each line names a client number or nothing (skipped).
std::vector<std::optional<runtime::Long>> numbersOf(const std::string& text) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("kantova-lineas-" + std::to_string(::getpid()) + ".txt");
  {
    std::ofstream out(path, std::ios::binary);
    out << text;
  }
  data::GLO.ARCHIVOASCII = path.string();
  std::vector<std::optional<runtime::Long>> numbers;
  EXPECT_EQ(data::ARCHIVOASCII80.open(), 0);
  while (data::ARCHIVOASCII80.next() == 0)
    numbers.push_back(ClientTextLine::number(data::ARCHIVOASCII80.LINE));
  data::ARCHIVOASCII80.close();
  std::filesystem::remove(path);
  return numbers;
}

TEST(ClientTextLineTest, ReadsOneClientNumberPerLine) {
  using Numbers = std::vector<std::optional<runtime::Long>>;
  constexpr std::nullopt_t skipped = std::nullopt;
  struct Case {
    const char* name;
    std::string text;
    Numbers numbers;
  };
  const Case cases[] = {
      {"LF", "15\n3\n", {15, 3}},
      {"CRLF", "15\r\n3\r\n", {15, 3}},
      {"blank line", "15\n\n   \n3\n", {15, skipped, skipped, 3}},
      // The 81st character is lost: a number longer than the line is cut.
      {"81 characters", std::string(79, '0') + "42\n", {4}},
      {"longer text after the number", "7" + std::string(90, ' ') + "x\n", {7}},
      {"no final newline", "15\n3", {15, 3}},
      {"CSV line", "15;x\n", {15}},
      {"leading blanks", "   15\n\t3\n", {15, 3}},
      {"CSV line with blanks before its separator", " 15 ;x\n", {15}},
      // Only a whole number names a client: its leading digits would name
      // another one.
      {"decimal", "15.7\n", {skipped}},
      {"thousands", "1.101\n", {skipped}},
      {"exponent", "1e2\n", {skipped}},
      {"letters after the number", "107abc\n", {skipped}},
      {"number after text", "abc 12\n", {skipped}},
      {"sign alone", "-\n", {skipped}},
      {"letters", "abc\n", {skipped}},
      {"too large for a client number", "99999999999999999999\n", {skipped}},
      {"empty file", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(numbersOf(c.text), c.numbers);
  }
}

TEST(ClientTextLineTest, OldCodesAreTheFirstFourteenCharactersOfANonBlankLine) {
  EXPECT_EQ(ClientTextLine::oldCode("S-0015"), "S-0015");
  EXPECT_EQ(ClientTextLine::oldCode("ABCDEFGHIJKLMNOPQ"), "ABCDEFGHIJKLMN");
  EXPECT_EQ(ClientTextLine::oldCode(" A-1"), " A-1");
  EXPECT_EQ(ClientTextLine::oldCode("   "), std::nullopt);
  EXPECT_EQ(ClientTextLine::oldCode(""), std::nullopt);
}

}  // namespace
}  // namespace kantova::clients
