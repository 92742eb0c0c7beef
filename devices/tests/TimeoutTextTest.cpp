#include "devices/serial/TimeoutText.h"

#include <gtest/gtest.h>

namespace kantova::devices {
namespace {

struct TimeoutCase {
  const char* text;
  PortTimeouts expected;
};

TEST(TimeoutTextTest, TextsGiveTheFiveValues) {
  const TimeoutCase cases[] = {
      {"100,150,150,250,250", {100, 150, 150, 250, 250}},
      {"50", {0, 0, 0, 0, 0}},                     // no comma: nothing is read
      {"10,20", {10, 0, 0, 0, 0}},                 // a field with no comma after it stops the reading
      {"1,2,3,4,5", {1, 2, 3, 4, 5}},              // the last field counts
      {"1,2,3,4,", {1, 2, 3, 4, 0}},               // an empty fifth field
      {"1,,3,4,5", {1, 0, 0, 0, 0}},               // an empty middle field stops the reading
      {"1 000,2,3,4,5  ", {1000, 2, 3, 4, 5}},     // formatting and trailing spaces
      {"a,b,c,d,e", {0, 0, 0, 0, 0}},              // fields without digits
      {"", {0, 0, 0, 0, 0}},
  };
  for (const TimeoutCase& c : cases)
    EXPECT_EQ(parseTimeoutText(c.text), c.expected) << c.text;
}

TEST(TimeoutTextTest, OnlyTheFirstSixtyThreeCharactersAreRead) {
  std::string text = "1,2,3,4," + std::string(55, '0') + "9";  // the 9 is the 64th character
  EXPECT_EQ(clipTimeoutText(text).size(), kTimeoutTextLimit);
  EXPECT_EQ(parseTimeoutText(text).writeConstant, 0u);
  EXPECT_EQ(formatTimeoutText({100, 150, 150, 250, 250}), "100,150,150,250,250");
}

}  // namespace
}  // namespace kantova::devices
