#include "platform/runtime/base/ExportSignature.h"

#include <gtest/gtest.h>

namespace kantova::runtime {
namespace {

using Kind = ExportParameter::Kind;

struct SignatureCase {
  const char* signature;
  std::vector<Kind> kinds;
};

TEST(ExportSignatureTest, ReadsTheParametersOfTheSuitesSignatures) {
  const SignatureCase cases[] = {
      {"F", {}},
      {"Fl", {Kind::Number}},
      {"Fsb", {Kind::Text}},
      {"FlUcUcsb", {Kind::Number, Kind::Number, Kind::Number, Kind::Text}},
      {"FBql", {Kind::Queue, Kind::Number}},
      {"Fldbd", {Kind::Number, Kind::Number, Kind::Date}},
      {"FsbOl", {Kind::Text, Kind::Number}},
      {"FsbsbUcsbRsb", {Kind::Text, Kind::Text, Kind::Number, Kind::Text, Kind::Text}},
      {"FOsbOsOsOsbOUc", {Kind::Text, Kind::Number, Kind::Number, Kind::Text, Kind::Number}},
      {"FBqbdbd", {Kind::Queue, Kind::Date, Kind::Date}},
      {"FRsc", {Kind::Text}},
      {"F10ERRORCLASS8INICLASS", {Kind::Object, Kind::Object}},
  };
  for (const SignatureCase& c : cases) {
    std::vector<Kind> kinds;
    for (const ExportParameter& parameter : exportParameters(c.signature)) kinds.push_back(parameter.kind);
    EXPECT_EQ(kinds, c.kinds) << c.signature;
  }
  std::vector<ExportParameter> marked = exportParameters("FsbOlRsb");
  ASSERT_EQ(marked.size(), 3u);
  EXPECT_FALSE(marked[0].omittable);
  EXPECT_TRUE(marked[1].omittable);
  EXPECT_TRUE(marked[2].byReference);
}

TEST(ExportSignatureTest, MissingTrailingArgumentsAreEmptyOrZeroAndExtraOnesRefused) {
  ExportEntry entry{"CONTRATO:FRACCIONAR_PRECIO@Fsbldbd", nullptr};
  ExportArgs args{"x"};
  std::string error;
  ASSERT_TRUE(completeExportArgs(entry, args, error));
  EXPECT_EQ(args, (ExportArgs{"x", "0", "0", "0"}));
  args = {"a", "1", "2", "3", "4"};
  EXPECT_FALSE(completeExportArgs(entry, args, error));
  EXPECT_EQ(error, "CONTRATO:FRACCIONAR_PRECIO@Fsbldbd lleva 4 argumentos y se dieron 5");
}

// A whole-number argument reaches the procedure only when its type holds
// it: 99999 as a SHORT would arrive as -31073.
TEST(ExportSignatureTest, WholeNumberArgumentsBeyondTheirTypeFailTheCall) {
  const struct {
    const char* signature;
    const char* given;
    bool accepted;
  } cases[] = {
      {"Fssb", "32767", true},        {"Fssb", "-32768", true},     {"Fssb", "99999", false},
      {"Fssb", "-32769", false},      {"Fl", "2147483647", true},   {"Fl", "4294967305", false},
      {"Fl", "-2147483649", false},   {"Fl", "99999999999999999999999", false},
      {"FUc", "255", true},           {"FUc", "256", false},        {"FUc", "-1", false},
      {"FUs", "65535", true},         {"FUs", "65536", false},      {"FUl", "4294967295", true},
      {"FUl", "4294967296", false},   {"Fl", "", true},             {"Fl", " 12 ", true},
      {"Fl", "12.75", true},          {"Fl", "12a34", false},       {"Fl", "abc", false},
      {"FRl", "4294967305", false},   {"Fsb", "4294967305", true},  {"Fbd", "4294967305", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.signature) + " " + c.given);
    ExportEntry entry{std::string("PRUEBA@") + c.signature, nullptr};
    ExportArgs args{c.given};
    std::string error;
    EXPECT_EQ(completeExportArgs(entry, args, error), c.accepted);
    EXPECT_EQ(error.empty(), c.accepted) << error;
  }
  ExportEntry entry{"BARRAHERR:AGREGAR@Fssb", nullptr};
  ExportArgs args{"99999"};
  std::string error;
  EXPECT_FALSE(completeExportArgs(entry, args, error));
  EXPECT_EQ(error, "BARRAHERR:AGREGAR@Fssb: el argumento 1 (\"99999\") no es un SHORT (de -32768 a 32767)");
}

// A real, decimal or date argument reaches the procedure only when all of it
// is read: "12abc" would arrive as 12, "1e999" as 1 and "abc" as 0. A written
// day arrives as its day number; `kept` is what the procedure then receives.
TEST(ExportSignatureTest, RealDecimalAndDateArgumentsTheTypeCannotReadFailTheCall) {
  const struct {
    const char* signature;
    const char* given;
    const char* kept;  ///< nullptr when the call is refused
  } cases[] = {
      {"Fsd", "-12.50", "-12.50"},
      {"Fsd", " 3. ", " 3. "},
      {"Fsd", ".5", ".5"},
      {"Fsd", "", ""},
      {"Fsd", "xyz", nullptr},
      {"Fsd", "12abc", nullptr},
      {"Fsd", "1e999", nullptr},
      {"Fsd", "1e5", nullptr},
      {"Fsd", "1.2.3", nullptr},
      {"Fsd", "-", nullptr},
      {"Fsd", "12,5", nullptr},
      {"FRd", "abc", nullptr},
      {"Fd", "0.000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
             "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
             "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
             "00000000000000000000000000000000000000001",
       "0.000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "00000000000000000000000000000000000000001"},
      {"Fd", "1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
             "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
             "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
             "0000000000",
       nullptr},
      {"Ff", "340000000000000000000000000000000000000", "340000000000000000000000000000000000000"},
      {"Ff", "350000000000000000000000000000000000000", nullptr},
      {"Ff", "2x", nullptr},
      {"Fe", "-12345678901234567890.123456789", "-12345678901234567890.123456789"},
      {"Fe", "123456789012345678901234567890123456789", nullptr},
      {"Fe", "7,00", nullptr},
      {"Fbd", "0", "0"},
      {"Fbd", "", "0"},
      {"Fbd", "80000", "80000"},
      {"Fbd", "29/02/2024", "81512"},
      {"Fbd", "2024-02-29", "81512"},
      {"Fbd", " 01/01/1801 ", "4"},
      {"Fbd", "31/12/9999", "2994626"},
      {"Fbd", "31/02/2024", nullptr},
      {"Fbd", "2023-02-29", nullptr},
      {"Fbd", "31/12/1800", nullptr},
      {"Fbd", "abc", nullptr},
      {"Fbd", "12abc", nullptr},
      {"Fbd", "3", nullptr},
      {"Fbd", "2994627", nullptr},
      {"Fbd", "-5", nullptr},
      {"Fbd", "1/2/2024", nullptr},
      {"Fbd", "2024/02/29", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.signature) + " " + c.given);
    ExportEntry entry{std::string("PRUEBA@") + c.signature, nullptr};
    ExportArgs args{c.given};
    std::string error;
    EXPECT_EQ(completeExportArgs(entry, args, error), c.kept != nullptr);
    EXPECT_EQ(error.empty(), c.kept != nullptr) << error;
    if (c.kept) {
      EXPECT_EQ(args[0], c.kept);
    }
  }
  const struct {
    const char* name;
    ExportArgs given;
    std::string error;
  } messages[] = {
      {"IGUALAR:SIGNO@Fsd", {"1", "xyz"},
       "IGUALAR:SIGNO@Fsd: el argumento 2 (\"xyz\") no es un REAL (un número como -1234.56, sin exponente)"},
      {"CONTRATO:FRACCIONAR_PRECIO@Fldbd", {"9", "3100", "abc"},
       "CONTRATO:FRACCIONAR_PRECIO@Fldbd: el argumento 3 (\"abc\") no es una DATE (dd/mm/aaaa, aaaa-mm-dd o un "
       "número de día de 4 a 2994626; 0 es ninguna)"},
      {"PRUEBA@Fe", {"1e3"}, "PRUEBA@Fe: el argumento 1 (\"1e3\") no es un DECIMAL (un número como -1234.56, de hasta 38 cifras)"},
  };
  for (const auto& m : messages) {
    ExportEntry entry{m.name, nullptr};
    ExportArgs args = m.given;
    std::string error;
    EXPECT_FALSE(completeExportArgs(entry, args, error));
    EXPECT_EQ(error, m.error);
  }
}

// A by-reference value with a line break must not add a line, or a caller
// reading the answer back would take the wrong line for a later reference.
TEST(ExportSignatureTest, AnAnswerCarriesTheResultThenEachReferenceOnItsOwnLine) {
  const struct {
    std::string result;
    std::vector<std::string> references;
    std::string answer;
    std::vector<std::string> parts;
  } cases[] = {
      {"0", {"OK"}, "0\nOK", {"0", "OK"}},
      {"1", {"Nro. de tarjeta inválido.", ""}, "1\nNro. de tarjeta inválido.\n", {"1", "Nro. de tarjeta inválido.", ""}},
      {"1", {"línea uno\r\nlínea dos"}, "1\nlínea uno  línea dos", {"1", "línea uno  línea dos"}},
      {"", {}, "", {""}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(exportAnswer(c.result, c.references), c.answer);
    EXPECT_EQ(exportAnswerParts(c.answer), c.parts) << c.answer;
  }
}

}  // namespace
}  // namespace kantova::runtime
