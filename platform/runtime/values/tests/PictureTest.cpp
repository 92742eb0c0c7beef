#include "platform/runtime/values/Picture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"

namespace kantova::runtime {
namespace {

const std::int32_t k5March2024 = dateFromYmd(2024, 3, 5);

struct FormatCase {
  const char* picture;
  Value value;
  const char* expected;
};

void expectFormats(const std::vector<FormatCase>& cases) {
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(std::string(c.picture) + " of " + c.value.toText());
    Picture picture(c.picture);
    std::string text = picture.format(c.value);
    EXPECT_EQ(text, c.expected);
    EXPECT_EQ(static_cast<int>(textLength(text)), picture.width());
  }
}

TEST(Picture, FormatsTexts) {
  expectFormats({
      {"@s10", "Peña", "Peña      "},
      {"@s3", "Camión", "Cam"},
      {"@s5", 12.5, "12.5 "},
      {"@S1", "", " "},
  });
}

TEST(Picture, FormatsNumbers) {
  expectFormats({
      // Default grouping, leading minus.
      {"@n-14", 1234567, "     1,234,567"},
      {"@n-14", -1234567, "    -1,234,567"},
      {"@n-14", 0, "             0"},
      {"@n14", 1234567, "     1,234,567"},
      {"@n5", 1234, "1,234"},
      {"@n-7", -12345, "-12,345"},
      {"@n-10", -5, "        -5"},
      {"@n9", 20123, "   20,123"},
      // A fill drops the grouping.
      {"@n_5", 42, "   42"},
      {"@n_14", 12345678901234LL, "12345678901234"},
      {"@n_8", 1234567, " 1234567"},
      {"@n09", 4550, "000004550"},
      {"@n-09", -45, "-00000045"},
      {"@n*9", 4550, "*****4550"},
      // No sign in the picture: the magnitude.
      {"@n3", -5, "  5"},
      {"@n10.2", -3, "      3.00"},
      // Places, rounded half away from zero.
      {"@n10.2", Decimal::fromText("0.5"), "      0.50"},
      {"@n-17.2", Decimal::fromText("-1234.5"), "        -1,234.50"},
      {"@n-16.2", Decimal::fromText("1234567.125"), "    1,234,567.13"},
      {"@n-16.2", Decimal::fromText("-1234567.125"), "   -1,234,567.13"},
      {"@n-13.4", Decimal::fromText("1.23456"), "       1.2346"},
      {"@n-13.4", Decimal::fromText("-0.00004"), "       0.0000"},
      {"@n-12.8", Decimal::fromText("0.123456789"), "  0.12345679"},
      {"@n-27.0", 20123456789LL, "             20,123,456,789"},
      {"@n-7.2", "12.345", "  12.35"},
      // Blank when zero.
      {"@n3B", 0, "   "},
      {"@n3B", 1, "  1"},
      {"@n1B", 0, " "},
      {"@n1B", 1, "1"},
      {"@n-10.2B", Decimal::fromText("0.001"), "          "},
      // Other groupings and a decimal comma.
      {"@N20_", 1234567, "           1 234 567"},
      {"@n12.", 1234567, "   1.234.567"},
      {"N-20`4", Decimal::fromText("1234.5"), "          1.234,5000"},
      {"N-20`4", Decimal::fromText("-1234.5"), "         -1.234,5000"},
      {"@n_9`2", Decimal::fromText("4550.75"), "  4550,75"},
      // Trailing sign, parentheses, currency, implied point.
      {"@n9.2-", Decimal::fromText("-2347.25"), "2,347.25-"},
      {"@n9.2-", Decimal::fromText("2347.25"), "2,347.25 "},
      {"@n(10.2)", Decimal::fromText("-2347.25"), "(2,347.25)"},
      {"@n$10.2", Decimal::fromText("1234.5"), " $1,234.50"},
      {"@n_6v2", Decimal::fromText("12.34"), "  1234"},
      // Texts convert by their numeric prefix.
      {"@n_5", "  17abc", "   17"},
      {"@n_5", "abc", "    0"},
  });
}

TEST(Picture, NumbersThatDoNotFitShowHashes) {
  expectFormats({
      {"@n3", 1000, "###"},
      {"@n_5", 123456, "#####"},
      {"@n-7", -123456, "#######"},
      {"@n-7.2", 12345, "#######"},
      {"@n1B", 10, "#"},
      {"@n_5", 1e300, "#####"},
  });
}

TEST(Picture, ShowsEveryPlaceADecimalKeeps) {
  expectFormats({
      // A large whole part with the most places a decimal keeps: 38 digits
      // in all, more than the decimal can scale at once.
      {"@n50.31", 12345678901LL, "    12,345,678,901.0000000000000000000000000000000"},
      {"@n_40.31", Value("0.5"), "       0.5000000000000000000000000000000"},
      {"@n_33.31", Value("-1.25"), "1.2500000000000000000000000000000"},
  });
}

TEST(Picture, FormatsDates) {
  expectFormats({
      {"@d6", k5March2024, " 5/03/2024"},
      {"@d06", k5March2024, "05/03/2024"},
      {"@D6", dateFromYmd(2024, 12, 31), "31/12/2024"},
      {"@d5", k5March2024, " 5/03/24"},
      {"@d1", k5March2024, " 3/05/24"},
      {"@d2", k5March2024, " 3/05/2024"},
      {"@d9", k5March2024, "24/03/05"},
      {"@d10-", k5March2024, "2024-03-05"},
      {"@d11", k5March2024, "240305"},
      {"@d12", k5March2024, "20240305"},
      {"@D12", kFirstDate, "18010101"},
      {"@d13", k5March2024, " 3/24"},
      {"@d14", k5March2024, " 3/2024"},
      {"@d16", k5March2024, "2024/03"},
      {"@d17", k5March2024, "05/03/2024"},
      {"@d6.", k5March2024, " 5.03.2024"},
      {"@d6_", k5March2024, " 5 03 2024"},
      {"@d6`", k5March2024, " 5,03,2024"},
      {"@d6", kLastDate, "31/12/9999"},
      {"@d6", 0, "          "},
      {"@D14B", 0, "       "},
      {"@d6", 3, "##########"},
      {"@d6", "81512", "29/02/2024"},
  });
}

TEST(Picture, FormatsTimes) {
  const std::int32_t t173005 = timeFromHms(17, 30, 5, 99);
  const std::int32_t t0905 = timeFromHms(9, 5);
  expectFormats({
      {"@t1", t173005, "17:30"},
      {"@t4", t173005, "17:30:05"},
      {"@T4", t173005, "17:30:05"},
      {"@t1", t0905, " 9:05"},
      {"@t01", t0905, "09:05"},
      {"@t2", t173005, "1730"},
      {"@t5", t173005, "173005"},
      {"@t3", t173005, " 5:30PM"},
      {"@t6", kMidnight, "12:00:00AM"},
      {"@t7", t0905, "09:05"},
      {"@t8", t0905, "09:05:00"},
      {"@t4.", t173005, "17.30.05"},
      {"@t1", kMidnight, " 0:00"},
      {"@t4", 0, "        "},
      {"@t1", kLastTime + 1, "#####"},
  });
}

// A value read from the database arrives as the text the database writes:
// a date, a time, a timestamp, a decimal or a floating-point number. Each
// picture shows the value that text writes, whatever the picture's kind,
// and a day number kept as a number is still a day number.
TEST(Picture, TextsAsTheDatabaseWritesThemShowTheirValues) {
  const std::int32_t d12May2026 = dateFromYmd(2026, 5, 12);
  expectFormats({
      // Dates: a DATE, a TIMESTAMP's date, the day number as a number or a
      // numeric text; a time alone is no date.
      {"@d6", "2026-05-12", "12/05/2026"},
      {"@d06", "2026-05-12 14:30:05.2500", "12/05/2026"},
      {"@d10-", "2026-05-12T14:30:05", "2026-05-12"},
      {"@d6", d12May2026, "12/05/2026"},
      {"@d6", Value(std::to_string(d12May2026)), "12/05/2026"},
      {"@d6", "14:30:00.0000", "          "},
      {"@d6", "2026-02-30", "          "},
      // Times: a TIME, a TIMESTAMP's time; a date alone is no time.
      {"@t1", "14:30:05.0000", "14:30"},
      {"@t4", "2026-05-12 09:05:07.5000", " 9:05:07"},
      {"@t04", "9:05", "09:05:00"},
      {"@t1", "2026-05-12", "     "},
      // Numbers: a NUMERIC, a DOUBLE PRECISION in scientific notation, a
      // date or a time as the runtime's number for it.
      {"@n-14.2", "1234.5000", "      1,234.50"},
      {"@n-14`2", "-1234.5000", "     -1.234,50"},
      {"@n-14.4", "1.5e-05", "        0.0000"},
      {"@n-14.6", "1.5e-05", "      0.000015"},
      {"@n-14", "2.5E+6", "     2,500,000"},
      {"@n_8", "2026-05-12", "   82315"},
      {"@n_8", "14:30:00", " 5220001"},
      // Text and pattern pictures keep the text.
      {"@s10", "2026-05-12", "2026-05-12"},
      {"@p##-########-#p", "30-71234567-1", "30-71234567-1"},
  });
}

TEST(Picture, FormatsPatterns) {
  expectFormats({
      {"@P##-########-#PB", 20123456789LL, "20-12345678-9"},
      {"@P##-########-#PB", "20-12345678-9", "20-12345678-9"},
      {"@P##-########-#PB", "20123456789  ", "20-12345678-9"},
      {"@P##-########-#PB", 123, "00-00000012-3"},
      {"@P##-########-#PB", -20123456789LL, "20-12345678-9"},
      {"@P##-########-#PB", 1e300, "#############"},
      {"@P##-########-#PB", 0, "             "},
      {"@P##-########-#PB", "", "             "},
      {"@P##-########-#P", 0, "00-00000000-0"},
      {"@P##-########-#PB", 123456789012LL, "#############"},
      {"@p(###)###-####p", 5551234, "(000)555-1234"},
      {"@P<#:##P", 930, " 9:30"},
  });
}

struct DeformatCase {
  const char* picture;
  const char* text;
  const char* expected;  // the value's text; nullptr when the entry is invalid
};

void expectDeformats(const std::vector<DeformatCase>& cases) {
  for (const DeformatCase& c : cases) {
    SCOPED_TRACE(std::string(c.picture) + " reading '" + c.text + "'");
    auto value = Picture(c.picture).deformat(c.text);
    if (!c.expected) {
      EXPECT_FALSE(value.has_value()) << value->toText();
      continue;
    }
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->toText(), c.expected);
  }
}

TEST(Picture, DeformatsNumbers) {
  expectDeformats({
      {"@n-14", "1,234,567", "1234567"},
      {"@n-14", "  -42 ", "-42"},
      {"@n-14", "42-", "-42"},
      {"@n-14", "", "0"},
      {"@n-14", "   ", "0"},
      {"@n-14", "12a", nullptr},
      {"@n-14", "1-2", nullptr},
      {"@n-14", "--5", nullptr},
      {"@n_5", "42", "42"},
      {"@n_5", "-5", nullptr},
      {"@n_5", "1,234", nullptr},
      {"@n-13.4", "-1.5", "-1.5"},
      {"@n10.2", "1,234.56", "1234.56"},
      // With a decimal point, commas group thousands; a lone comma that
      // groups nothing is a decimal comma, never dropped as a grouping (a
      // hundred times the amount); a mixture that says no one number is
      // refused.
      {"@n10.2", "1,5", "1.5"},
      {"@n-14.2", "1500,50", "1500.5"},
      {"@n-14.2", "-1500,50", "-1500.5"},
      {"@n-14.2", "1,500", "1500"},
      {"@n-14.2", "12,345,678.25", "12345678.25"},
      {"@n-14", "1500,50", "1500.5"},
      {"@n-14.2", "1,50.5", nullptr},
      {"@n-14.2", "1.500,25", nullptr},
      {"@n-14.2", "1,500,5", nullptr},
      {"@n-14.2", "1500.5.0", nullptr},
      {"N-20`4", "-1.234,5", "-1234.5"},
      // A decimal comma reads a number as an Argentine person writes it:
      // periods group thousands, "1.500" among them; a lone period that
      // groups nothing is the decimal point; a mixture that says no one
      // number is refused, never read as another.
      {"@n-21`4", "1500,50", "1500.5"},
      {"@n-21`4", "1.500,50", "1500.5"},
      {"@n-21`4", "1.500", "1500"},
      {"@n-21`4", "12.345.678", "12345678"},
      {"@n-21`4", "-1.500", "-1500"},
      {"@n-21`4", "6500.5", "6500.5"},
      {"@n-21`4", "1.5", "1.5"},
      {"@n-21`4", "0", "0"},
      {"@n-21`4", "1,500.25", nullptr},
      {"@n-21`4", "1.500.5", nullptr},
      {"@n-21`4", "15.00,5", nullptr},
      {"@n-21`4", "1,5,0", nullptr},
      {"@n_9`2", "4.550,75", "4550.75"},
      {"@n9.2-", "2,347.25-", "-2347.25"},
      {"@n(10.2)", "(2,347.25)", "-2347.25"},
      {"@n$10.2", "$1,234.50", "1234.5"},
      {"@n_6v2", "1234", "12.34"},
      {"@n_6v2", "12.34", nullptr},
      {"@n*9", "*****4550", "4550"},
      {"@N20_", "1 234 567", "1234567"},
      {"@n3B", "", "0"},
      {"@s5", " ab ", " ab "},
      // A text longer than the entry is the part the entry shows.
      {"@s3", "zzqzz", "zzq"},
      {"@s3", "Peñasco", "Peñ"},
  });
}

TEST(Picture, DeformatsDates) {
  expectDeformats({
      {"@d6", "05/03/2024", "81517"},
      {"@d6", " 5/03/2024", "81517"},
      {"@d6", "5/3/2024", "81517"},
      {"@d6", "5-3-2024", "81517"},
      {"@d6", "05032024", "81517"},
      {"@d6", "050324", "81517"},
      {"@d6", "", "0"},
      {"@d6", "31/02/2024", nullptr},
      {"@d6", "29/02/2023", nullptr},
      {"@d6", "ab/03/2024", nullptr},
      {"@d6", "5/3", nullptr},
      {"@d6", "1/1/1800", nullptr},
      {"@d6", "0503202", nullptr},
      {"@d5", "05/03/24", "81517"},
      {"@d5", "05/03/2024", "81517"},
      {"@d12", "20240305", "81517"},
      {"@D12", "2024035", nullptr},
      {"@d1", "03/05/2024", "81517"},
      {"@d10-", "2024-03-05", "81517"},
      {"@d14", "03/2024", "81513"},
      {"@D14B", "", "0"},
  });
}

TEST(Picture, TwoDigitYearsFallInTheRuntimesCenturyWindow) {
  int current = ymdFromDate(today()).year;
  auto yearOf = [](const char* picture, int twoDigits) {
    std::string text = "01/01/" + std::string(twoDigits < 10 ? "0" : "") + std::to_string(twoDigits);
    auto value = Picture(picture).deformat(text);
    return value ? ymdFromDate(value->toLong()).year : 0;
  };
  EXPECT_EQ(yearOf("@d5", (current + 19) % 100), current + 19);
  EXPECT_EQ(yearOf("@d5", (current + 20) % 100), current + 20 - 100);
  EXPECT_EQ(yearOf("@d5", current % 100), current);
  // ">10": at most ten years ahead.
  EXPECT_EQ(yearOf("@d5>10", (current + 11) % 100), current + 11 - 100);
  EXPECT_EQ(yearOf("@d5>10", (current + 10) % 100), current + 10);
}

TEST(Picture, DeformatsTimes) {
  expectDeformats({
      {"@t1", "17:30", "6300001"},
      {"@t1", "1730", "6300001"},
      {"@t1", " 9:05", "3270001"},
      {"@t1", "905", "3270001"},
      {"@t1", "9", "3240001"},
      {"@t1", "0:00", "1"},
      {"@t1", "", "0"},
      {"@t1", "25:00", nullptr},
      {"@t1", "10:60", nullptr},
      {"@t1", "ab", nullptr},
      {"@t1", "1234567", nullptr},
      {"@t4", "17:30:05", "6300501"},
      {"@t4", "173005", "6300501"},
      {"@t3", " 5:30PM", "6300001"},
      {"@t3", "12:00AM", "1"},
      {"@t3", "12:15 pm", "4410001"},
      {"@t3", "13:00PM", nullptr},
      {"@t3", "5:30XM", nullptr},
  });
}

TEST(Picture, DeformatsPatterns) {
  expectDeformats({
      {"@P##-########-#PB", "20-12345678-9", "20123456789"},
      {"@P##-########-#PB", "20123456789", "20123456789"},
      {"@P##-########-#PB", "", "0"},
      {"@P##-########-#PB", "20-1234567x-9", nullptr},
      {"@P##-########-#PB", "123456789012", nullptr},
      {"@p(###)###-####p", "(011)555-1234", "115551234"},
  });
}

// A pattern with "x" positions holds characters: a mobile number with its
// plus sign, kept as text with the pattern's literals.
TEST(Picture, PatternsOfCharacters) {
  const char* mobile = "@P+xxxxxxxxxxxxxxxPB";
  expectFormats({
      {mobile, "+54 11 2222 2222", "+54 11 2222 2222"},
      {mobile, "5491122222222", "+5491122222222  "},
      {mobile, "+5491122222222", "+5491122222222  "},
      {mobile, "", "                "},
      {"@P+xxxP", "", "+   "},
      {mobile, "+54 9 11 2222 22222", "################"},
      {"@Px-##P", "a12", "a-12"},
      {"@Px-##P", "ab12", "####"},
  });
  expectDeformats({
      {mobile, "+54 11 2222 2222", "+54 11 2222 2222"},
      {mobile, "54 11 2222 2222 ", "+54 11 2222 2222"},
      {mobile, "  +5491122222222  ", "+5491122222222"},
      {mobile, "", ""},
      {mobile, "+1234567890123456", nullptr},
      {"@Px-##P", "a-1b", nullptr},
      {"@Px-##P", "z-07", "z-07"},
  });
  Picture picture(mobile);
  EXPECT_EQ(picture.width(), 16);
  auto back = picture.deformat(picture.format(Value("+54 11 5555")));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->toText(), "+54 11 5555");
}

TEST(Picture, FormattedValuesReadBack) {
  struct Case {
    const char* picture;
    Value value;
  };
  const Case cases[] = {
      {"@n-14", -1234567},        {"@n-17.2", Decimal::fromText("-98765.43")},
      {"N-20`4", Decimal::fromText("1234.5678")}, {"@n9.2-", Decimal::fromText("-0.5")},
      {"@d6", k5March2024},       {"@d5", k5March2024},
      {"@d12", kLastDate},        {"@d17", kFirstDate},
      {"@t4", timeFromHms(23, 59, 59)}, {"@t3", timeFromHms(0, 1)},
      {"@P##-########-#PB", 30712345671LL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.picture) + " of " + c.value.toText());
    Picture picture(c.picture);
    auto back = picture.deformat(picture.format(c.value));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->compare(c.value), 0) << back->toText();
  }
}

TEST(Picture, RejectsWhatIsNoPicture) {
  const char* invalid[] = {"",       "@",      "@x5",   "@s",      "@s10x",  "@n",       "@n-",   "@n2.2",
                           "@n5.2.1", "@n(5.2", "@d3",  "@d99",    "@d",     "@d6x",     "@t9",   "@t",
                           "@P##",   "@P#P#",  "@PabP", "@n~$5.2", "@s0",    "@s1234567",
                           // More places than an exact decimal keeps.
                           "@n99.98", "@n40.32", "@n-60.32-"};
  for (const char* text : invalid) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(Picture::parse(text).has_value());
  }
  // Literal texts that are not UTF-8 or hold a NUL: a fuzz input once showed
  // such a picture formatting to another width than it declared.
  const std::string notText[] = {std::string("@n~0-#\0\0\0\0P4\0\0\x01##\xAB\xC0\xAB\xAB#\xEB\xA3~051", 28),
                                 "@n~\xFF~5.2", "@P\xC3#P"};
  for (const std::string& text : notText)
    EXPECT_FALSE(Picture::parse(text).has_value());
  EXPECT_THROW(Picture("@q5"), std::invalid_argument);
  try {
    Picture("@q5");
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Máscara inválida: @q5");
  }
}

TEST(Picture, DescribesItself) {
  Picture money("@n-17.2");
  EXPECT_EQ(money.kind(), Picture::Kind::Number);
  EXPECT_EQ(money.width(), 17);
  EXPECT_EQ(money.places(), 2);
  EXPECT_EQ(money.text(), "@n-17.2");
  EXPECT_EQ(Picture("@d6").width(), 10);
  EXPECT_EQ(Picture("@d6").kind(), Picture::Kind::Date);
  EXPECT_EQ(Picture("@t4").width(), 8);
  EXPECT_EQ(Picture("@t4").kind(), Picture::Kind::Time);
  EXPECT_EQ(Picture("@P##-########-#PB").width(), 13);
  EXPECT_EQ(Picture("@s50").kind(), Picture::Kind::String);
}

}  // namespace
}  // namespace kantova::runtime
