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
      {"FRl", "4294967305", false},   {"Fsb", "4294967305", true},  {"Fbd", "4294967305", true},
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
