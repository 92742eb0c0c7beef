#include "platform/runtime/settings/SettingsFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>

using kantova::runtime::SettingsFile;
namespace fs = std::filesystem;

namespace {

class SettingsFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("kantova-settings-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    path_ = folder_ / "Ventanas.cfg";
  }
  void TearDown() override { fs::remove_all(folder_); }

  void writeFile(const std::string& text) {
    std::ofstream out(path_, std::ios::binary);
    out << text;
  }
  std::string readFile() const {
    std::ifstream in(path_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path folder_;
  fs::path path_;
};

const char* const kSample =
    "; Ventanas del puesto\n"
    "[Tab_Provincias:Elegir]\n"
    "UltimaSeleccionTabHoja?CurrentTab=2\n"
    "\n"
    "[Clientes:Elegir]\n"
    "  UltimaSeleccionTabHoja?SBus =  4  \n"
    "Nombre=\"  con blancos  \"\n"
    "; un comentario = no es una clave\n"
    "Vacia=\n"
    "Año=2026\n"
    "\n"
    "[tab_provincias:elegir]\n"
    "UltimaSeleccionTabHoja?CurrentTab=9\n";

}  // namespace

TEST_F(SettingsFileTest, FetchesWithoutRegardToCase) {
  writeFile(kSample);
  SettingsFile file(path_);
  struct Case {
    const char* section;
    const char* key;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"Tab_Provincias:Elegir", "UltimaSeleccionTabHoja?CurrentTab", "2"},
      // The first of two sections that differ only in case is the one read.
      {"TAB_PROVINCIAS:ELEGIR", "ultimaselecciontabhoja?currenttab", "2"},
      {"clientes:elegir", "UltimaSeleccionTabHoja?SBus", "4"},
      {"Clientes:Elegir", "Nombre", "  con blancos  "},
      {"Clientes:Elegir", "Vacia", ""},
      {"Clientes:Elegir", "AÑO", "2026"},
      {"Clientes:Elegir", "; un comentario", std::nullopt},
      {"Clientes:Elegir", "CurrentTab", std::nullopt},
      {"No:Existe", "UltimaSeleccionTabHoja?CurrentTab", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(file.tryFetch(c.section, c.key), c.expected) << c.section << " / " << c.key;
  }
  EXPECT_EQ(file.fetch("No:Existe", "x", "0"), "0");
  EXPECT_EQ(file.sections(), (std::vector<std::string>{"Tab_Provincias:Elegir", "Clientes:Elegir",
                                                        "tab_provincias:elegir"}));
  EXPECT_EQ(file.keys("CLIENTES:ELEGIR"),
            (std::vector<std::string>{"UltimaSeleccionTabHoja?SBus", "Nombre", "Vacia", "Año"}));
}

TEST_F(SettingsFileTest, UpdateAndDeleteChangeOnlyTheirLines) {
  writeFile(kSample);
  SettingsFile file(path_);
  ASSERT_TRUE(file.update("TAB_PROVINCIAS:ELEGIR", "ultimaselecciontabhoja?currenttab", "3").ok());
  ASSERT_TRUE(file.update("Clientes:Elegir", "Nueva", "x y").ok());
  ASSERT_TRUE(file.update("Tab_Zonas:Elegir", "UltimaSeleccionTabHoja?CurrentTab", "1").ok());
  ASSERT_TRUE(file.deleteKey("clientes:elegir", "VACIA").ok());
  ASSERT_TRUE(file.deleteSection("Tab_Provincias:Elegir").ok());
  ASSERT_TRUE(file.deleteKey("No:Existe", "x").ok());
  ASSERT_TRUE(file.deleteSection("No:Existe").ok());

  EXPECT_EQ(readFile(),
            "; Ventanas del puesto\n"
            "[Clientes:Elegir]\n"
            "  UltimaSeleccionTabHoja?SBus =  4  \n"
            "Nombre=\"  con blancos  \"\n"
            "; un comentario = no es una clave\n"
            "Año=2026\n"
            "Nueva=x y\n"
            "\n"
            "[tab_provincias:elegir]\n"
            "UltimaSeleccionTabHoja?CurrentTab=9\n"
            "\n"
            "[Tab_Zonas:Elegir]\n"
            "UltimaSeleccionTabHoja?CurrentTab=1\n");

  // A second object over the same file reads what the first one wrote.
  SettingsFile again(path_);
  EXPECT_EQ(again.fetch("tab_zonas:elegir", "UltimaSeleccionTabHoja?CurrentTab"), "1");
  // With the first section gone, its twin of another case is the one found.
  EXPECT_EQ(again.fetch("Tab_Provincias:Elegir", "UltimaSeleccionTabHoja?CurrentTab"), "9");
}

TEST_F(SettingsFileTest, CreatesTheFileAndKeepsByteOrderMarkAndLineEnds) {
  SettingsFile created(path_);
  EXPECT_EQ(created.fetch("S", "k", "none"), "none");
  EXPECT_TRUE(created.lastError().empty());
  ASSERT_TRUE(created.update("S", "k", "v").ok());
  EXPECT_EQ(readFile(), "[S]\nk=v\n");

  writeFile("\xEF\xBB\xBF[S]\r\nk=v\r\n");
  SettingsFile windows(path_);
  ASSERT_TRUE(windows.update("s", "K", "w").ok());
  ASSERT_TRUE(windows.update("s", "otra", "z").ok());
  EXPECT_EQ(readFile(), "\xEF\xBB\xBF[S]\r\nk=w\r\notra=z\r\n");
}

TEST_F(SettingsFileTest, ValuesReadBackAsTheyWereWritten) {
  SettingsFile file(path_);
  for (const char* value : {"", "plain", "  leading", "trailing ", "\"quoted\"", "'single'", "a=b;c", "Año ñ"}) {
    ASSERT_TRUE(file.update("S", "k", value).ok()) << value;
    EXPECT_EQ(SettingsFile(path_).fetch("S", "k", "absent"), value);
  }
}

TEST_F(SettingsFileTest, ReadsAgainWhenTheFileChangesOnDisk) {
  writeFile("[S]\nk=1\n");
  SettingsFile file(path_);
  EXPECT_EQ(file.fetch("S", "k"), "1");
  writeFile("[S]\nk=22\n");
  EXPECT_EQ(file.fetch("S", "k"), "22");
}

TEST_F(SettingsFileTest, RefusesWhatCannotBeWrittenAndReportsUnreadableFiles) {
  SettingsFile file(path_);
  EXPECT_FALSE(file.update("", "k", "v").ok());
  EXPECT_FALSE(file.update("a]b", "k", "v").ok());
  EXPECT_FALSE(file.update("S", "", "v").ok());
  EXPECT_FALSE(file.update("S", "a=b", "v").ok());
  EXPECT_FALSE(file.update("S", "k", "two\nlines").ok());
  EXPECT_FALSE(fs::exists(path_));

  SettingsFile folder(folder_);
  EXPECT_EQ(folder.fetch("S", "k", "default"), "default");
  EXPECT_FALSE(folder.lastError().empty());
  const auto result = folder.update("S", "k", "v");
  EXPECT_FALSE(result.ok());

  SettingsFile nowhere(folder_ / "missing" / "Ventanas.cfg");
  const auto written = nowhere.update("S", "k", "v");
  EXPECT_FALSE(written.ok());
  EXPECT_NE(written.error.find("el archivo de configuración"), std::string::npos) << written.error;
  EXPECT_NE(written.error.find("no se puede escribir: la carpeta no existe"), std::string::npos)
      << written.error;
  for (const auto& refused : {file.update("a]b", "k", "v"), file.update("S", "k", "two\nlines"),
                              folder.update("S", "k", "v"), written})
    EXPECT_EQ(refused.error.find("cannot"), std::string::npos) << refused.error;
}

// A pipe named like the settings file would block the window thread that
// opens it until someone writes to the pipe.
TEST_F(SettingsFileTest, AnythingButARegularFileIsRefusedWithoutWaiting) {
  ASSERT_EQ(::mkfifo(path_.c_str(), 0600), 0);
  SettingsFile file(path_);
  EXPECT_EQ(file.fetch("S", "k", "default"), "default");
  EXPECT_NE(file.lastError().find("no es un archivo común"), std::string::npos) << file.lastError();
  const auto result = file.update("S", "k", "v");
  EXPECT_NE(result.error.find("no es un archivo común"), std::string::npos) << result.error;
  EXPECT_TRUE(fs::is_fifo(path_));
}

TEST_F(SettingsFileTest, ThreadsWithTheirOwnObjectsLoseNoUpdate) {
  constexpr int kThreads = 8;
  constexpr int kKeys = 25;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([this, t] {
      SettingsFile file(path_);
      for (int k = 0; k < kKeys; ++k) {
        const std::string key = "k" + std::to_string(k);
        ASSERT_TRUE(file.update("Hilo" + std::to_string(t), key, std::to_string(t * 100 + k)).ok());
        ASSERT_EQ(file.fetch("Hilo" + std::to_string(t), key), std::to_string(t * 100 + k));
      }
    });
  }
  for (std::thread& thread : threads)
    thread.join();
  SettingsFile file(path_);
  for (int t = 0; t < kThreads; ++t)
    EXPECT_EQ(file.keys("Hilo" + std::to_string(t)).size(), static_cast<std::size_t>(kKeys));
}
