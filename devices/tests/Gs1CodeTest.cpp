/*
 * Checks that decodeGs1 splits a scanned text into product, expiry, serial and batch, and that it
 * refuses malformed texts.
 */
#include "devices/Gs1Code.h"

#include <gtest/gtest.h>

namespace kantova::devices {
namespace {

TEST(Gs1CodeTest, CodesDecodeIntoTheirElements) {
  struct Gs1Case {
    std::string text;
    bool ok;
    Gs1Code expected;
  };
  // The group separator ends a variable-length element such as 10 or 21; the fixed-length 01 and
  // 17 need none. It is a string of its own because a hex escape would swallow hex digits written
  // right after it.
  const std::string gs = "\x1D";
  const Gs1Case cases[] = {
      {"]d20107791234567890" "17261231" "10L001" + gs + "21SER9", true, {"07791234567890", "261231", "SER9", "L001"}},
      {"01077912345678902112345" + gs + "10B7\r\n", true, {"07791234567890", "", "12345", "B7"}},
      {"0107791234567890", true, {"07791234567890", "", "", ""}},
      {"21SER" + gs + "0107791234567890", false, {}},  // must start with the product
      {"01123", false, {}},                           // a short GTIN
      {"0107791234567890" "17ABCDEF", false, {}},
      {"0107791234567890" "99XX", false, {}},
      {"7791234567890", false, {}},
  };
  for (const Gs1Case& c : cases) {
    Gs1Code code;
    ASSERT_EQ(decodeGs1(c.text, code), c.ok) << c.text;
    // For a refused text only the return value counts, not what the fields hold.
    if (!c.ok)
      continue;
    EXPECT_EQ(code.gtin, c.expected.gtin) << c.text;
    EXPECT_EQ(code.expiry, c.expected.expiry) << c.text;
    EXPECT_EQ(code.serial, c.expected.serial) << c.text;
    EXPECT_EQ(code.batch, c.expected.batch) << c.text;
  }
}

TEST(Gs1CodeTest, VariableFieldsKeepThirtyTwoCharacters) {
  Gs1Code code;
  // 40 characters go in and the first 32 stay; the excess is no error.
  ASSERT_TRUE(decodeGs1("0107791234567890" "21" + std::string(40, 'S'), code));
  EXPECT_EQ(code.serial, std::string(32, 'S'));
}

}  // namespace
}  // namespace kantova::devices
