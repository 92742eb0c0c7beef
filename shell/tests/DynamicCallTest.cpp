/*
 * Checks how a library name is reduced to a key and to a file, which code a call by library and
 * procedure name answers, and that the exported form returns an empty text while the code goes to
 * the trace. The fixture writes a text file posing as a library and an installation file that
 * gives two library names a path, then points the installation values to it. Tear-down clears that
 * setting and deletes the folder.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/data/lib/InstallationValues.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/base/ExportTable.h"
#include "shell/CALL_DLL.h"
#include "shell/tests/ShellFixture.h"

namespace kantova::shell::testing {
namespace {

using runtime::DynamicCall;

TEST(LibraryNameTest, OnlyTheFilePartCountsWithoutCase) {
  const std::pair<const char*, const char*> cases[] = {
      {"KANTOVA.DLL", "KANTOVA"},         {".\\kantova.dll", "KANTOVA"},   {"kantova", "KANTOVA"},
      {"C:\\Suite\\Ventas.dll  ", "VENTAS"}, {"../lib/stock.so", "STOCK"}, {"User.DLL", "USER"},
  };
  for (const auto& [library, name] : cases) EXPECT_EQ(DynamicCall::libraryName(library), name) << library;
  // The link leads to the running test program, so the expected path follows the program's folder
  // and not the working directory.
  const std::filesystem::path beside = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  EXPECT_EQ(DynamicCall::libraryFile("C:\\Suite\\Ventas.DLL"), beside / "libventas.so");
}

class DynamicCallTest : public ShellTest {
protected:
  void SetUp() override {
    ShellTest::SetUp();
    folder_ = std::filesystem::temp_directory_path() / ("kantova-shell-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    std::ofstream(folder_ / "texto.so") << "no soy una biblioteca\n";
    // Texto leads to a file that exists but is no library, Perdida into a folder that is not
    // created. NOEXISTE gets no entry, hence its different code.
    std::ofstream(folder_ / "Instalacion.ini") << "[Librerias]\nTexto=" << (folder_ / "texto.so").string()
                                               << "\nPerdida=" << (folder_ / "no" / "existe.so").string() << "\n";
    data::InstallationValues::setFile(folder_ / "Instalacion.ini");
  }
  void TearDown() override {
    data::InstallationValues::setFile({});
    // The overload with an error code does not throw, so the base tear-down still runs when the
    // removal fails.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
    ShellTest::TearDown();
  }

  std::filesystem::path folder_;
};

struct CallCase {
  const char* library;
  const char* procedure;
  int code;
};

TEST_F(DynamicCallTest, TheCallAnswersTheLoadersCodes) {
  const CallCase cases[] = {
      {"KANTOVA.DLL", "CLIENTES:FICHA@F", DynamicCall::kDone},
      {".\\kantova.dll  ", "clientes:ficha@f  ", DynamicCall::kDone},
      {"KANTOVA.DLL", "NO:EXISTE@F", DynamicCall::kProcedureNotFound},
      {"NOEXISTE.DLL", "CLIENTES:FICHA@F", DynamicCall::kFileNotFound},
      {"Perdida.dll", "CLIENTES:FICHA@F", DynamicCall::kPathNotFound},
      {"TEXTO.DLL", "CLIENTES:FICHA@F", DynamicCall::kNotALibrary},
  };
  for (const CallCase& c : cases) {
    int code = 99;
    user_.call([&] { code = CALL_DLL(c.library, c.procedure); });
    user_.waitReturn();
    EXPECT_EQ(code, c.code) << c.library << " " << c.procedure;
  }
  // Two of the six cases end in kDone and account for both probe calls.
  EXPECT_EQ(probeCalls(2).size(), 2u);
}

TEST_F(DynamicCallTest, TheExportDropsTheCodeButTracesIt) {
  runtime::ExportTable table;
  pickers::testing::registerTestedExports(table);
  const runtime::ExportEntry* entry = table.find("CALL:DLL@Fsbsb");
  ASSERT_NE(entry, nullptr);
  // A start value that is not empty, so the empty result below proves that the export ran.
  std::string result = "sin llamar";
  user_.call([&] { result = entry->function({"NOEXISTE.DLL", "CLIENTES:FICHA@F"}); });
  user_.waitReturn();
  EXPECT_EQ(result, "");
  const std::vector<std::string> lines = trace();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Ingreso al Procedimiento:");
  EXPECT_EQ(lines[1], "Llamada dinámica a CLIENTES:FICHA@F de NOEXISTE.DLL: código 2");
  EXPECT_TRUE(user_.messages().empty());
}

}  // namespace
}  // namespace kantova::shell::testing
