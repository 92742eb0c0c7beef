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
