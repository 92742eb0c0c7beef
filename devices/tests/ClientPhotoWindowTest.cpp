/*
 * Drives the client photo window through a scripted user and checks the files, the database row
 * and the messages that result. SetUp gives client 4 known data and two empty folders; each test
 * then sets the parameters, opens the window, acts on it and closes it. Folders and name form come
 * from those parameters, so parameters() runs before open() throughout. The row with Nro 1 for
 * client 4 is the stored copy, read back after the window has closed.
 */
#include "devices/Cliente_Foto.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "dictionary/clients/ClientesFotosRecord.h"
#include "frame/services/XParamClass.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/FileServices.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/Launcher.h"
#include "platform/runtime/window/ScriptedPrograms.h"

namespace kantova::devices {
namespace {

namespace fs = std::filesystem;

constexpr runtime::Long kClientPhotoWindowTestClient = 4;

// Comparing raw bytes makes a copy that is cut short fail, where a check for existence would pass;
// a file that can't be opened gives an empty string.
std::string bytesOf(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The photo window with the camera's stand-in program, which copies the
// fixture photo to every path it is given.
class ClientPhotoWindowTest : public pickers::testing::PickerTest {
protected:
  void SetUp() override {
    PickerTest::SetUp();
    // Folders of the working folder, named short: a text parameter holds 40
    // characters.
    main_ = "Fotos";
    local_ = "Fotos Locales";
    // Emptied for each test, so a photo left by an earlier one can't pass for one written now.
    for (const fs::path& folder : {main_, local_}) {
      fs::remove_all(folder);
      fs::create_directories(folder);
    }
    runtime::Launcher::instance().setProgram("QueltoCapVideo", KANTOVA_PHOTO_STANDIN);
    runtime::setScriptedPrograms({"QueltoCapVideo"});
    execute("DELETE FROM CLIENTES_FOTOS WHERE Id_Cliente = 4");
    // The file names expected below come from this row: "DNI 20111222 1.jpg" from the type and
    // number, "L-0004.jpg" from Legajo.
    execute("UPDATE CLIENTES SET Foto = '', Id_Tipo_Doc = 'DNI', Doc_Nro = 20111222, Legajo = 'L-0004' "
            "WHERE Id_Cliente = 4");
  }
  void TearDown() override {
    runtime::Launcher::instance().clearPrograms();
    runtime::setScriptedPrograms({});
  }

  static void execute(const std::string& sql) { db::ThreadConnection::get().execute(sql); }
  // Values go in as text, the numbers too, and Load() follows the four inserts. An ASSERT failing
  // in here ends just this helper, not the test that called it.
  void parameters(int form, const std::string& main, const std::string& local, int base = 0) {
    const std::pair<const char*, int> numbers[] = {{"Cli_Foto_Formato", form}, {"Cli_Fotos_Base", base}};
    for (const auto& [name, value] : numbers)
      ASSERT_EQ(frame::XPARAM.Insert(name, "INTEGER", "prueba", runtime::Value(std::to_string(value))), 0);
    ASSERT_EQ(frame::XPARAM.Insert("Cli_Fotos_Dir", "STRING", "prueba", runtime::Value(main)), 0);
    ASSERT_EQ(frame::XPARAM.Insert("Cli_Fotos_Dir_Loc", "STRING", "prueba", runtime::Value(local)), 0);
    ASSERT_EQ(frame::XPARAM.Load(), 0);
  }
  void open() {
    callWith(0, [] { Cliente_Foto(kClientPhotoWindowTestClient); });
    user_.waitWindow("Cliente:Foto");
  }
  void close() {
    user_.press("&Salir");
    EXPECT_EQ(response(), 1);
  }
  // Both controls are looked at, so a window showing the picture and the no-photo notice together
  // doesn't count as showing the photo.
  bool photoShown() {
    const runtime::WindowSnapshot window = user_.current();
    return window.find("?Imagen")->visible && !window.find("?SinFoto")->visible;
  }
  static std::string stored() {
    return db::ThreadConnection::get()
        .queryValue("SELECT COUNT(*) FROM CLIENTES_FOTOS WHERE Id_Cliente = 4 AND Nro = 1")
        .value_or("0");
  }
  // The buffer is cleared and both key fields are set before the fetch by PORID. When the fetch
  // fails the result is an empty string, and the file is closed either way.
  std::string storedBytes() {
    std::string bytes;
    user_.runOnHost([&] {
      data::FileManager& photos = data::FileManager::of(clients::CLIENTES_FOTOS);
      photos.open();
      photos.clearBuffer();
      clients::CLIFOT.Id_Cliente = kClientPhotoWindowTestClient;
      clients::CLIFOT.Nro = 1;
      if (photos.tryFetch(clients::CLIFOT.PORID) == data::ErrorCode::NoError) bytes = clients::CLIFOT.Foto.get();
      photos.close();
    });
    return bytes;
  }
  // A plain insert, not a replacement: SetUp has deleted client 4's rows, so the photo given here
  // is the sole one.
  void storePhoto(const std::string& bytes) {
    user_.runOnHost([&] {
      data::FileManager& photos = data::FileManager::of(clients::CLIENTES_FOTOS);
      photos.open();
      photos.clearBuffer();
      clients::CLIFOT.Id_Cliente = kClientPhotoWindowTestClient;
      clients::CLIFOT.Nro = 1;
      clients::CLIFOT.Foto = bytes;
      EXPECT_EQ(photos.tryInsert(), data::ErrorCode::NoError);
      photos.close();
    });
  }

  fs::path main_;
  fs::path local_;
};

TEST_F(ClientPhotoWindowTest, OpensWithTheClientAndNoPhoto) {
  parameters(0, main_.string(), local_.string());
  open();
  const runtime::WindowSnapshot window = user_.current();
  EXPECT_EQ(window.caption.substr(0, 8), "Foto de ");
  EXPECT_EQ(user_.value("?CLI:Id_Cliente"), "4");
  EXPECT_FALSE(window.find("?Imagen")->visible);
  EXPECT_TRUE(window.find("?SinFoto")->visible);
  EXPECT_EQ(window.find("?TomarFoto")->tip, "Presione [F2] para actualizar la foto.");
  close();
  EXPECT_TRUE(user_.launches().empty());
}

struct TakeCase {
  const char* name;
  int form;
  bool main;
  bool local;
  const char* file;
  bool byKey;  // F2 rather than the button
};

// WithParamInterface adds parameters to a fixture that is already a test class; TestWithParam
// would bring in a second Test base.
class TakeCases : public ClientPhotoWindowTest, public ::testing::WithParamInterface<TakeCase> {};

// The camera is given one path per folder set, the main one first; the photo
// is shown, found in every folder and stored in the database.
TEST_P(TakeCases, TheCameraWritesEveryFolderAndTheDatabaseKeepsACopy) {
  const TakeCase& c = GetParam();
  parameters(c.form, c.main ? main_.string() : "", c.local ? local_.string() : "");
  open();
  if (c.byKey)
    user_.key("F2");
  else
    user_.press("Tomar Foto");
  // Built in the order main, local and compared as a whole, so a swapped pair of arguments fails.
  // With just the second folder set, its path is also the front one, which the window must show.
  std::vector<std::string> paths;
  for (const fs::path* folder : {&main_, &local_})
    if ((folder == &main_ && c.main) || (folder == &local_ && c.local)) paths.push_back((*folder / c.file).string());
  const std::vector<runtime::LaunchRequest> launches = user_.launches();
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].program, "QueltoCapVideo");
  EXPECT_EQ(launches[0].args, paths);
  EXPECT_TRUE(photoShown());
  EXPECT_EQ(user_.value("?CLI:Foto"), paths.front());
  for (const std::string& path : paths) EXPECT_EQ(bytesOf(path), bytesOf(KANTOVA_FIXTURE_JPEG)) << path;
  close();
  EXPECT_EQ(storedBytes(), bytesOf(KANTOVA_FIXTURE_JPEG));
}

// SecondFolderOnly is the case that goes through F2; the other three press the button.
INSTANTIATE_TEST_SUITE_P(
    Forms, TakeCases,
    ::testing::Values(TakeCase{"BothFolders", 0, true, true, "4.jpg", false},
                    TakeCase{"SecondFolderOnly", 0, false, true, "4.jpg", true},
                    TakeCase{"ByDocument", 1, true, false, "DNI 20111222 1.jpg", false},
                    TakeCase{"ByFileText", 2, false, true, "L-0004.jpg", false}),
    [](const ::testing::TestParamInfo<TakeCase>& info) { return std::string(info.param.name); });

// The camera wrote only the main folder's file: the photo is copied into
// the folder that lacks it, and the status bar says so.
TEST_F(ClientPhotoWindowTest, ThePhotoIsCopiedIntoTheFolderThatLacksIt) {
  parameters(0, main_.string(), local_.string());
  runtime::setScriptedPrograms({});
  // Placed by hand as the camera's output for the main folder, while the second folder stays empty
  // for the window to fill.
  fs::copy_file(KANTOVA_FIXTURE_JPEG, main_ / "4.jpg");
  open();
  user_.press("Tomar Foto");
  EXPECT_TRUE(photoShown());
  ASSERT_TRUE(fs::exists(local_ / "4.jpg"));
  EXPECT_EQ(user_.launches().size(), 1u);
  ASSERT_FALSE(user_.current().status.empty());
  EXPECT_EQ(user_.current().status[0], "Se guardo la foto en el archivo \"" + (local_ / "4.jpg").string());
  close();
  EXPECT_EQ(stored(), "1");
}

// An empty message stands for the invalid-folder text, which the test builds around the missing
// folder's name.
struct RefusalCase {
  const char* name;
  int form;
  const char* main;   // "ok" the test's main folder, "missing" one that is not there
  const char* local;
  const char* message;
};

class RefusalCases : public ClientPhotoWindowTest, public ::testing::WithParamInterface<RefusalCase> {
protected:
  std::string folder(const std::string& kind, const fs::path& good) {
    if (kind == "ok") return good.string();
    if (kind == "missing") return "No Existe";
    return "";
  }
};

TEST_P(RefusalCases, NothingIsTakenAndTheReasonIsSaid) {
  const RefusalCase& c = GetParam();
  // A number of 0 matters to form 1, which puts the document in the file name; the form 0 cases
  // name the file by id, so they are still refused for their folders.
  execute("UPDATE CLIENTES SET Doc_Nro = 0 WHERE Id_Cliente = 4");
  parameters(c.form, folder(c.main, main_), folder(c.local, local_));
  open();
  user_.press("Tomar Foto");
  const std::string missing = "No Existe";
  std::string expected = c.message;
  if (expected.empty()) expected = "La carpeta de fotos es inválida \"" + missing + "\".";
  const runtime::MessageRequest box = user_.message();
  EXPECT_EQ(box.text, expected);
  EXPECT_EQ(box.title, "Error");
  EXPECT_EQ(box.icon, runtime::MessageIcon::Exclamation);
  user_.answer("&Aceptar");
  close();
  EXPECT_TRUE(user_.launches().empty());
  EXPECT_EQ(stored(), "0");
}

// One missing folder is enough to refuse, even when the other is usable. NoDocumentNumber has both
// folders in place, so the number is what stops it.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusalCases,
    ::testing::Values(
        RefusalCase{"NoFolder", 0, "", "", "Debe configurar los parámetros de la carpeta para la toma de fotos."},
        RefusalCase{"MainFolderMissing", 0, "missing", "ok", ""},
        RefusalCase{"SecondFolderMissing", 0, "ok", "missing", ""},
        RefusalCase{"NoDocumentNumber", 1, "ok", "ok", "Debe cargar el tipo y número de documento."}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// With the database as the master, a stored photo and no files: opening
// writes the files into both folders and shows the photo.
TEST_F(ClientPhotoWindowTest, TheDatabasePhotoWritesTheFilesOnOpening) {
  // The last argument sets Cli_Fotos_Base to 1; the other tests leave it at 0.
  parameters(0, main_.string(), local_.string(), 1);
  storePhoto(bytesOf(KANTOVA_FIXTURE_JPEG));
  open();
  EXPECT_TRUE(photoShown());
  EXPECT_EQ(user_.value("?CLI:Foto"), (main_ / "4.jpg").string());
  EXPECT_TRUE(fs::exists(main_ / "4.jpg"));
  EXPECT_TRUE(fs::exists(local_ / "4.jpg"));
  close();
  EXPECT_TRUE(user_.messages().empty()) << (user_.messages().empty() ? "" : user_.messages()[0].text);
}

// The old copy goes only together with the new one's arrival: an insert the
// database refuses leaves the photo stored before, and says so in the
// system's words.
TEST_F(ClientPhotoWindowTest, ARefusedCopyKeepsThePhotoStoredBefore) {
  parameters(0, main_.string(), "");
  // Stored before the trigger exists, since the trigger would refuse this insert as well. The
  // plain text can't be mistaken for the camera's JPEG bytes in the last check.
  storePhoto("foto anterior");
  db::Connection& connection = db::ThreadConnection::get();
  // The exception is created first because the trigger names it, and dropped last for the same
  // reason.
  connection.executeDefinition("CREATE EXCEPTION E_FOTO_PRUEBA 'Foto rechazada'");
  connection.executeDefinition(
      "CREATE TRIGGER T_FOTO_PRUEBA FOR CLIENTES_FOTOS BEFORE INSERT AS BEGIN EXCEPTION E_FOTO_PRUEBA; END");
  open();
  user_.press("Tomar Foto");
  const runtime::MessageRequest box = user_.message();
  EXPECT_EQ(box.text,
            "No se pudo guardar la foto en la base.|"
            "La base de datos rechazó la operación; el detalle quedó en la traza de depuración.");
  user_.answer("&Aceptar");
  close();
  // A trigger belongs to the database, not to the test, so leaving it behind would make later
  // photo inserts fail.
  connection.executeDefinition("DROP TRIGGER T_FOTO_PRUEBA");
  connection.executeDefinition("DROP EXCEPTION E_FOTO_PRUEBA");
  EXPECT_EQ(storedBytes(), "foto anterior");
}

}  // namespace
}  // namespace kantova::devices
