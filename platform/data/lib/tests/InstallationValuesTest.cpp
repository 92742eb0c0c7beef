#include "platform/data/lib/InstallationValues.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace kantova::data {
namespace {

namespace fs = std::filesystem;

class InstallationValuesTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("kantova-xsys-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    InstallationValues::setFile(folder_ / "Instalacion.ini");
  }
  void TearDown() override {
    InstallationValues::setFile({});
    InstallationValues::clearHostValues();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  fs::path folder_;
};

struct ValueCase {
  const char* section;
  const char* key;
  const char* value;
};

TEST_F(InstallationValuesTest, TheFileComesFirstThenTheHostThenTheDemo) {
  InstallationValues::setHostValue("DB", "DB", "demo");
  InstallationValues::setHostValue("DB", "Server", "localhost");
  {
    const ValueCase withoutFile[] = {
        {"DB", "DB", "demo"},          {"db", "db", "demo"},         {"DB", "Server", "localhost"},
        {"Instalar", "Cliente", "demo"}, {"INSTALAR", "Id_Clientes_Xsys", "1"}, {"DB", "Pass", ""},
    };
    for (const ValueCase& c : withoutFile) EXPECT_EQ(GETXSYS(c.section, c.key), c.value) << c.section << "/" << c.key;
  }
  std::ofstream(folder_ / "Instalacion.ini") << "[DB]\nDB=Quelto\nUser=ventas\n[Instalar]\nCliente=Ferreteria Sur\n";
  const ValueCase withFile[] = {
      {"DB", "DB", "Quelto"},       {"DB", "User", "ventas"},          {"DB", "Server", "localhost"},
      {"Instalar", "Cliente", "Ferreteria Sur"}, {"Instalar", "Id_Clientes_Xsys", "1"},
  };
  for (const ValueCase& c : withFile) EXPECT_EQ(GETXSYS(c.section, c.key), c.value) << c.section << "/" << c.key;
}

TEST(InstallationDatabaseNameTest, TheFileNameWithoutFolderAndExtension) {
  const std::pair<const char*, const char*> cases[] = {
      {"/home/ana/.local/share/kantova/demo.fdb", "demo"},
      {"Quelto.fdb", "Quelto"},
      {"servidor:/datos/Quelto.fdb", "Quelto"},
      {"127.0.0.1/3051:/datos/Ventas.FDB", "Ventas"},
      {"C:\\Datos\\Stock.fdb", "Stock"},
      {"/datos/sin_extension", "sin_extension"},
  };
  for (const auto& [path, name] : cases) EXPECT_EQ(InstallationValues::databaseName(path), name) << path;
}

}  // namespace
}  // namespace kantova::data
