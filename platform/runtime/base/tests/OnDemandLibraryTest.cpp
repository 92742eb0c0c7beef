#include "platform/runtime/base/OnDemandLibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kantova::runtime {
namespace {

struct OpeningCase {
  const char* title;
  std::vector<std::string> files;
  const char* function;
  bool found;
  /// What the person is told; empty when nothing failed.
  const char* failure;
  /// A piece of the loader's own text, which goes to the trace only.
  const char* traced;
};

// Collects the loader trace for one case and puts the previous one back.
class OnDemandLibraryOpening : public testing::TestWithParam<OpeningCase> {
protected:
  void SetUp() override {
    previous_ = setLoaderTrace([this](std::string_view line) { lines_.emplace_back(line); });
  }
  void TearDown() override { setLoaderTrace(std::move(previous_)); }

  std::vector<std::string> lines_;
  LoaderTrace previous_;
};

TEST_P(OnDemandLibraryOpening, FindsTheFunctionOrSaysWhatIsMissing) {
  const OpeningCase& c = GetParam();
  OnDemandLibrary library(c.files, "la biblioteca de prueba");
  double (*function)(double) = nullptr;
  EXPECT_EQ(library.resolve(function, c.function), c.found);
  EXPECT_EQ(function != nullptr, c.found);
  if (c.found) {
    EXPECT_DOUBLE_EQ(function(4.0), 2.0);
    EXPECT_TRUE(lines_.empty());
  }
  EXPECT_EQ(library.failure(), c.failure);
  if (*c.failure == '\0')
    return;
  // One trace line: the person's words, then the loader's.
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_EQ(lines_[0].rfind(c.failure, 0), 0u) << lines_[0];
  EXPECT_NE(lines_[0].find(c.traced), std::string::npos) << lines_[0];
  EXPECT_EQ(library.failure().find(c.traced), std::string::npos) << "the loader's words stay in the trace";
  // A failure is not tried again, nor told twice.
  EXPECT_FALSE(library.resolve(function, c.function));
  EXPECT_EQ(lines_.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Libraries, OnDemandLibraryOpening,
    testing::Values(
        OpeningCase{"Present", {"libm.so.6"}, "sqrt", true, "", ""},
        // The first file missing, the next one found: where a module is
        // looked for beside the library, then in its build folder.
        OpeningCase{"FoundInTheNextPlace", {"/no/existe/libm.so.6", "libm.so.6"}, "sqrt", true, "", ""},
        OpeningCase{"Missing",
                    {"/no/existe/libprueba.so", "libprueba-que-no-existe.so.9"},
                    "sqrt",
                    false,
                    "No se pudo cargar la biblioteca de prueba (libprueba-que-no-existe.so.9).",
                    "libprueba-que-no-existe.so.9: cannot open shared object file"},
        OpeningCase{"WithoutTheFunction",
                    {"libm.so.6"},
                    "funcion_que_no_existe",
                    false,
                    "No se pudo cargar la biblioteca de prueba (libm.so.6).",
                    "funcion_que_no_existe"}),
    [](const testing::TestParamInfo<OpeningCase>& info) { return std::string(info.param.title); });

}  // namespace
}  // namespace kantova::runtime
