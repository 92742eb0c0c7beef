#include "platform/runtime/values/Text.h"

#include <gtest/gtest.h>

#include "platform/runtime/values/FixedText.h"

namespace kantova::runtime {
namespace {

TEST(Text, WidthsCountCharactersNotBytes) {
  EXPECT_EQ(textLength("Peña"), 4u);
  EXPECT_EQ(textLength(""), 0u);
  EXPECT_EQ(clipTo("Añañá", 3), "Aña");
  EXPECT_EQ(pad("Año", 5), "Año  ");
  EXPECT_EQ(pad("Camión largo", 6), "Camión");
  EXPECT_EQ(padLeft("ñu", 4), "  ñu");
  EXPECT_EQ(substring("Peñarol", 3, 3), "ñar");
  EXPECT_EQ(substring("Peñarol", 6, 10), "ol");
  EXPECT_EQ(substring("Peñarol", 9, 2), "");
  EXPECT_EQ(substring("Peñarol", 0, 2), "");
}

TEST(Text, BrokenUtf8NeitherCrashesNorLoopsForever) {
  const std::string broken = "a\xC3";  // a lead byte without its continuation
  EXPECT_EQ(textLength(broken), 2u);
  EXPECT_EQ(pad(broken, 3), broken + " ");
  EXPECT_EQ(upper(broken), "A\xC3");
}

TEST(Text, OnlyWellFormedTextWithoutNulIsStorable) {
  struct Case {
    std::string text;
    bool storable;
  } cases[] = {
      {"", true},
      {"Peña ñandú €", true},
      {"\xF0\x9F\x98\x80", true},        // U+1F600
      {std::string("a\0b", 3), false},  // a NUL cuts the text in the database
      {"\xFF", false},
      {"caf\xE9", false},                 // Latin-1, not UTF-8
      {"\xC3", false},                    // cut short
      {"\xC0\xAF", false},                // overlong "/"
      {"\xE0\x80\xAF", false},            // overlong "/"
      {"\xED\xA0\x80", false},            // a surrogate
      {"\xF4\x90\x80\x80", false},        // beyond U+10FFFF
      {"\xE2\x82", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(isStorableText(c.text), c.storable);
  }
}

TEST(Text, ClipAndTrimOnlyTouchBlanks) {
  EXPECT_EQ(clip("  ab  "), "  ab");
  EXPECT_EQ(leftTrim("  ab  "), "ab  ");
  EXPECT_EQ(trim("  ab  "), "ab");
  EXPECT_EQ(clip("   "), "");
  EXPECT_EQ(leftTrim("   "), "");
  EXPECT_EQ(clip("ab\t"), "ab\t");
}

TEST(Text, CaseOfSpanishLetters) {
  EXPECT_EQ(upper("áéíóú ñ ü camión"), "ÁÉÍÓÚ Ñ Ü CAMIÓN");
  EXPECT_EQ(lower("ÁÉÍÓÚ Ñ Ü CAMIÓN"), "áéíóú ñ ü camión");
  // Other two-byte letters of the same block keep their case.
  EXPECT_EQ(upper("ç"), "ç");
}

TEST(Text, ComparisonsIgnoreTrailingBlanksOnly) {
  EXPECT_TRUE(equalText("ABC   ", "ABC"));
  EXPECT_FALSE(equalText(" ABC", "ABC"));
  EXPECT_FALSE(equalText("abc", "ABC"));
  EXPECT_TRUE(equalTextNoCase("Peña  ", "PEÑA"));
  // Without regard to case means exactly as upper() writes both texts.
  const struct {
    const char* a;
    const char* b;
  } pairs[] = {
      {"CLI:Id_Cliente", "cli:ID_CLIENTE"},
      {"camión", "CAMIÓN"},
      {"ç", "Ç"},
      {"ü ", "Ü"},
      {"ab", "abc"},
      {"a b", "A  B"},
      {"", "  "},
      {"\xC3", "\xC3"},
      {"\xC3" "a", "\xC3" "A"},
      {"a\xC3", "A\xC3"},
      {"x\xC3\xB1", "X\xC3\x91"},
  };
  for (const auto& [a, b] : pairs) {
    EXPECT_EQ(equalTextNoCase(a, b), upper(clip(a)) == upper(clip(b))) << a << " / " << b;
    EXPECT_EQ(equalTextNoCase(b, a), equalTextNoCase(a, b)) << a << " / " << b;
  }
  EXPECT_EQ(compareText("AB ", "AB"), 0);
  EXPECT_LT(compareText("AB", "ABC"), 0);
  EXPECT_GT(compareText("B", "ABC"), 0);
}

TEST(FixedText, StringPadsAndClipsToItsWidth) {
  FixedText field = FixedText::string(5);
  EXPECT_EQ(field.text(), "     ");
  field = "Peñarol";
  EXPECT_EQ(field.text(), "Peñar");
  field = "ab";
  EXPECT_EQ(field.text(), "ab   ");
  EXPECT_EQ(field.clipped(), "ab");
  EXPECT_TRUE(field == "ab");
  FixedText shorter = FixedText::cstring(10);
  shorter = "ab";
  EXPECT_TRUE(field == shorter);
}

TEST(FixedText, CStringHoldsOneCharacterLessThanItsSize) {
  FixedText field = FixedText::cstring(4);
  EXPECT_EQ(field.capacity(), 3u);
  field = "ñandú";
  EXPECT_EQ(field.text(), "ñan");
  field = "ab";
  EXPECT_EQ(field.text(), "ab");
  field = std::string_view("a\0b", 3);
  EXPECT_EQ(field.text(), "a");
  EXPECT_EQ(FixedText::cstring(0).capacity(), 0u);
}

}  // namespace
}  // namespace kantova::runtime
