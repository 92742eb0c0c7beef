/*
 * Checks the reading of rich text in two forms: as lines of styled runs, and as plain text.
 * Control words, groups and character codes are tried in small sources, each with the exact UTF-8
 * text expected. The plain text is reached by two overloads that differ: lines already read are
 * joined with CR LF, while a source string gives line feeds and is returned untouched if it does
 * not begin as rich text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/classlib/report/RtfText.h"

namespace kantova::classlib {
namespace {

// The last paragraph mark adds no empty line. A negative unicode number counts down from 65536:
// -3913 is 61623, or F0B7, which is EF 82 B7 in UTF-8. The "?" after the number is the replacement
// for older readers and must be skipped.
TEST(RtfText, TheExpandedSourceReadsAsLinesOfStyledText) {
  const struct {
    const char* name;
    const char* source;
    const char* plain;
  } cases[] = {
      {"plain text", "uno\r\ndos", "uno\r\ndos"},
      {"paragraphs and tables left out", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 uno\\par dos\\par}", "uno\r\ndos"},
      {"line break and tab", "{\\rtf1 a\\line b\\tab c}", "a\r\nb\tc"},
      {"code page 1252", "{\\rtf1 C\\'f3digo \\'80 \\'93x\\'94}", "Código € “x”"},
      {"unicode with its replacement", "{\\rtf1 \\u241?and\\u-3913?}", "ñand\xEF\x82\xB7"},
      {"escaped characters", "{\\rtf1 \\{a\\}\\\\}", "{a}\\"},
      {"starred destinations", "{\\rtf1 {\\*\\generator x;}texto}", "texto"},
      {"empty", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(rtfPlainText(readRtf(c.source)), c.plain) << c.name;
}

// The plain text of a stored rich text, as report headers, printouts and the
// rich-text editor's lines take it.
TEST(RtfText, AStoredRichTextGivesItsPlainText) {
  // Line breaks in the source itself are not text; only \par and \line break a line. One blank
  // after a control word belongs to that word, so "\fs24 x" gives "x". A wrong character code is
  // dropped together with its two digits, and the text after it goes on.
  const struct {
    const char* name;
    const char* source;
    const char* plain;
  } cases[] = {
      {"not rich text, kept as it is", "uno\r\ndos \\par\n", "uno\r\ndos \\par\n"},
      {"rich text after blanks, kept as it is", "  {\\rtf1 a}", "  {\\rtf1 a}"},
      {"tables and information left out",
       "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}{\\stylesheet{\\s0 Normal;}}"
       "{\\info{\\title T}}\\f0 texto}",
       "texto"},
      {"paragraphs and line breaks", "{\\rtf1\r\nuno\\par dos\\line tres}", "uno\ndos\ntres"},
      {"tabs", "{\\rtf1 a\\tab b}", "a\tb"},
      {"Latin-1 characters in UTF-8", "{\\rtf1 Se\\'f1or P\\'e9rez}", "Señor Pérez"},
      {"code page 1252 above Latin-1's controls", "{\\rtf1 \\'80 \\'96}", "€ –"},
      {"unicode with its replacement", "{\\rtf1 a\\u241?o}", "año"},
      {"escaped characters", "{\\rtf1 \\{x\\}\\\\}", "{x}\\"},
      {"starred destinations", "{\\rtf1 {\\*\\generator Riched20;}hola}", "hola"},
      {"trailing breaks and blanks dropped", "{\\rtf1 fin  \\par\\par }", "fin"},
      {"a broken character code is left out", "{\\rtf1 a\\'zzb}", "ab"},
      {"a control word's number and delimiter", "{\\rtf1\\fs24 x\\li-200 y}", "xy"},
  };
  for (const auto& c : cases) EXPECT_EQ(rtfPlainText(std::string_view(c.source)), c.plain) << c.name;
}

TEST(RtfText, StylesFollowTheirGroups) {
  const std::vector<RtfLine> lines = readRtf("{\\rtf1\\fs20 a{\\b\\fs28 b}{\\i c\\i0 d}\\ul e\\ulnone f}");
  ASSERT_EQ(lines.size(), 1u);
  const auto& runs = lines[0].runs;
  // The runs are read by index below, so a wrong count has to end the test here.
  ASSERT_EQ(runs.size(), 6u);
  EXPECT_EQ(runs[0].text, "a");
  EXPECT_TRUE(runs[1].bold);
  // \fs counts half points: 28 gives 14 points.
  EXPECT_EQ(runs[1].points, 14);
  EXPECT_TRUE(runs[2].italic);
  EXPECT_FALSE(runs[3].italic);
  EXPECT_EQ(runs[3].text, "d");
  EXPECT_TRUE(runs[4].underline);
  EXPECT_FALSE(runs[5].underline);
  EXPECT_FALSE(runs[5].bold);
}

}  // namespace
}  // namespace kantova::classlib
