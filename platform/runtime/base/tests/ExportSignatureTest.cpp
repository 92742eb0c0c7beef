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

}  // namespace
}  // namespace kantova::runtime
