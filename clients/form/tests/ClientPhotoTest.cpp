#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "clients/form/ClientPhoto.h"
#include "clients/form/tests/ClientFormFixture.h"
#include "devices/ClientPhotoStore.h"
#include "dictionary/clients/ClientesFotosRecord.h"
#include "platform/runtime/window/Launcher.h"
#include "platform/runtime/window/ScriptedPrograms.h"

namespace kantova::clients::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kClientPhotoTestForm = "Clientes:Ficha";
constexpr runtime::Long kClientPhotoTestClient = 3;

std::string bytesOf(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << bytes;
}

// The photo folders of these tests live in the working folder, named short:
// a text parameter holds 40 characters. TEMP points at a folder of their own,
// so the fallback folder is theirs too.
class ClientPhotoTest : public ClientFormFixture {
 protected:
  void SetUp() override {
    ClientFormFixture::SetUp();
    setParameter("Cli_Mot_Pend_Aprob", "INTEGER", "0");
    setParameter("Cli_Mot_Pend_Clave", "STRING", "");
    ASSERT_EQ(frame::XPARAM.Load(), 0);
    for (const fs::path& folder : {shared_, local_, elsewhere_, temporary_}) {
      fs::remove_all(folder);
      fs::create_directories(folder);
    }
    const char* temp = std::getenv("TEMP");
    if (temp) savedTemp_ = temp;
    setenv("TEMP", fs::absolute(temporary_).c_str(), 1);
    fixture_ = bytesOf(KANTOVA_FIXTURE_JPEG);
    ASSERT_FALSE(fixture_.empty());
    runtime::Launcher::instance().setProgram("QueltoCapVideo", KANTOVA_PHOTO_STANDIN);
    runtime::setScriptedPrograms({"QueltoCapVideo"});
    outside_.execute("DELETE FROM CLIENTES_FOTOS WHERE Id_Cliente = 3");
    setFoto("");
  }

  void TearDown() override {
    runtime::Launcher::instance().clearPrograms();
    runtime::setScriptedPrograms({});
    if (savedTemp_) setenv("TEMP", savedTemp_->c_str(), 1);
    else unsetenv("TEMP");
    outside_.execute("DELETE FROM CLIENTES_FOTOS WHERE Id_Cliente = 3");
    setFoto("");
    // Client 3's document as the demo gives it: a type that names a row.
    outside_.execute(
        "UPDATE CLIENTES SET Id_Tipo_Doc = '1', Doc_Nro = 20123456 WHERE Id_Cliente = 3");
    ClientFormFixture::TearDown();
  }

  // The fixture seeds every parameter the form reads; these are set anew.
  void replaceParameter(const char* name, const char* type, const std::string& value) {
    outside_.execute("DELETE FROM XPARAMETROS WHERE UPPER(IdParametro) = UPPER(?)", {db::SqlValue::text(name)});
    frame::XPARAM.clear();
    setParameter(name, type, value.c_str());
  }
  void photoParameters(int rule, const std::string& shared, const std::string& local, int base) {
    replaceParameter("Cli_Foto_Formato", "INTEGER", std::to_string(rule));
    replaceParameter("Cli_Fotos_Base", "INTEGER", std::to_string(base));
    replaceParameter("Cli_Fotos_Dir", "STRING", shared);
    replaceParameter("Cli_Fotos_Dir_Loc", "STRING", local);
    ASSERT_EQ(frame::XPARAM.Load(), 0);
  }

  void setFoto(const std::string& path) {
    outside_.execute("UPDATE CLIENTES SET Foto = ? WHERE Id_Cliente = 3", {db::SqlValue::text(path)});
  }

  // Stores a photo row through the routine the form itself uses.
  void storeRow(const std::string& bytes) {
    const fs::path file = elsewhere_ / "guardada.jpg";
    writeBytes(file, bytes);
    data::FileManager& photos = data::FileManager::of(CLIENTES_FOTOS);
    ASSERT_EQ(photos.open(), data::ErrorCode::NoError);
    EXPECT_TRUE(devices::storeClientPhoto(kClientPhotoTestClient, file.string()).stored());
    photos.close();
    db::ThreadConnection::close();
    fs::remove(file);
  }

  std::string storedBytes() {
    return outside_.queryValue("SELECT Foto FROM CLIENTES_FOTOS WHERE Id_Cliente = 3 AND Nro = 1").value_or("");
  }

  std::string storedCount() {
    return value("SELECT COUNT(*) FROM CLIENTES_FOTOS WHERE Id_Cliente = 3");
  }

  void openChange() {
    open(data::ChangeRecord, kClientPhotoTestClient);
    user_.waitWindow(kClientPhotoTestForm);
    user_.tab("&1 - General");
  }

  void closeForm() {
    user_.press("?CANCEL");
    while (user_.messageShowing()) user_.answer("&Si");
  }

  bool regionShown() { return user_.current().find("?IMAGECTRL")->visible; }

  const fs::path shared_ = "FotosFicha";
  const fs::path local_ = "FotosFichaLoc";
  const fs::path elsewhere_ = "FotosFichaOtra";
  const fs::path temporary_ = "FotosFichaTemp";
  std::optional<std::string> savedTemp_;
  std::string fixture_;
};

// The folder rules: the shared folder is tested before the local one, and
// with neither set the temporary folder's "QueltoSoft" is made.
TEST_F(ClientPhotoTest, FoldersAreCheckedAndFallBackToTheTemporaryFolder) {
  const std::string own = (fs::absolute(temporary_) / "QueltoSoft").string();
  const struct {
    const char* shared;
    const char* local;
    std::string sharedRead;
    std::string localRead;
    std::string error;
  } cases[] = {
      {"", "", "", own, ""},
      {"  ", " ", "", own, ""},
      {"FotosFicha", "", "FotosFicha", "", ""},
      {"", "FotosFichaLoc ", "", "FotosFichaLoc", ""},
      {"FotosFicha", "FotosFichaLoc", "FotosFicha", "FotosFichaLoc", ""},
      {"NoHay", "", "NoHay", "", "La carpeta de fotos es inválida \"NoHay\"."},
      {"FotosFicha", "NoHayLoc", "FotosFicha", "NoHayLoc", "La carpeta de fotos es inválida \"NoHayLoc\"."},
      {"NoHay", "NoHayLoc", "NoHay", "NoHayLoc", "La carpeta de fotos es inválida \"NoHay\"."},
  };
  for (const auto& c : cases) {
    fs::remove_all(temporary_ / "QueltoSoft");
    const ClientPhotoFolders folders = clientPhotoFolders(c.shared, c.local);
    EXPECT_EQ(folders.shared, c.sharedRead) << c.shared << "|" << c.local;
    EXPECT_EQ(folders.local, c.localRead) << c.shared << "|" << c.local;
    EXPECT_EQ(clientPhotoFolderError(folders), c.error) << c.shared << "|" << c.local;
    EXPECT_EQ(fs::is_directory(temporary_ / "QueltoSoft"), c.localRead == own) << c.shared << "|" << c.local;
  }
}

// The file-name rule of Cli_Foto_Formato over the client's data; with no
// folder read, CLI:Foto keeps what it held.
TEST_F(ClientPhotoTest, TheFileNameFollowsTheRule) {
  const struct {
    const char* rule;
    const char* type;
    const char* number;
    const char* legajo;
    runtime::Long client;
    std::string name;
  } cases[] = {
      {"1", "DNI", "12345678", "", 9, "DNI 12345678 1.jpg"},
      {"1", "LE  ", "400", "", 9, "LE 400 1.jpg"},
      {"2", "DNI", "12345678", "L-0042   ", 9, "L-0042.jpg"},
      {"0", "DNI", "12345678", "L-0042", 1234, "1234.jpg"},
      {"7", "", "0", "", 55, "55.jpg"},
  };
  for (const auto& c : cases) {
    replaceParameter("Cli_Foto_Formato", "INTEGER", c.rule);
    ASSERT_EQ(frame::XPARAM.Load(), 0);
    CLI.clear();
    CLI.Id_Cliente = c.client;
    CLI.Id_Tipo_Doc = c.type;
    CLI.Doc_Nro = runtime::Decimal::fromText(c.number);
    CLI.Legajo = c.legajo;
    CLI.Foto = "antes.jpg";
    ClientPhoto photo;
    photo.FormatoFoto();
    EXPECT_EQ(photo.fileName(), c.name) << c.rule << " " << c.type;
    EXPECT_EQ(std::string(runtime::clip(CLI.Foto.get())), "antes.jpg");
  }
}

// What the opening finds: the database row, the file the client names, or
// the standard file in a folder; the copies it leaves in the shared folder.
TEST_F(ClientPhotoTest, TheOpeningReadsThePhotoFromTheDatabaseOrTheFiles) {
  const std::string standard = (shared_ / "3.jpg").string();
  const std::string named = (elsewhere_ / "cara.jpg").string();
  const std::string inLocal = (local_ / "3.jpg").string();
  enum class Setup { Nothing, Row, NamedFile, LocalFile, MissingNamed, UnreadableRow };
  const struct {
    const char* label;
    int base;
    Setup setup;
    std::string foto;        // CLI:Foto shown after the opening
    bool shown;              // the picture in the region
    bool sharedCopy;         // the standard file written in the shared folder
  } cases[] = {
      {"file mode, no photo", 0, Setup::Nothing, "", false, false},
      {"file mode, named file", 0, Setup::NamedFile, standard, true, true},
      {"file mode, named file missing", 0, Setup::MissingNamed, standard, false, false},
      {"database row", 1, Setup::Row, standard, true, true},
      {"database, no row, named file", 1, Setup::NamedFile, standard, true, true},
      {"database, no row, file in the local folder", 1, Setup::LocalFile, standard, true, true},
      {"database, nothing anywhere", 1, Setup::Nothing, "", false, false},
      // A stored row that is no picture is the photo found: the named file
      // is neither shown nor copied in its place.
      {"database row that is no picture", 1, Setup::UnreadableRow, named, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove(standard);
    fs::remove(inLocal);
    fs::remove(named);
    outside_.execute("DELETE FROM CLIENTES_FOTOS WHERE Id_Cliente = 3");
    setFoto("");
    if (c.setup == Setup::Row) storeRow(fixture_);
    if (c.setup == Setup::UnreadableRow) storeRow("no es una foto");
    if (c.setup == Setup::NamedFile || c.setup == Setup::UnreadableRow) {
      writeBytes(named, fixture_);
      setFoto(named);
    }
    if (c.setup == Setup::MissingNamed) setFoto(named);
    if (c.setup == Setup::LocalFile) writeBytes(inLocal, fixture_);
    photoParameters(0, shared_.string(), local_.string(), c.base);
    openChange();
    EXPECT_EQ(user_.value("?CLI:FOTO"), c.foto);
    EXPECT_EQ(regionShown(), c.shown);
    EXPECT_EQ(fs::exists(standard), c.sharedCopy);
    if (c.sharedCopy) {
      EXPECT_GT(fs::file_size(standard), 0u);
    }
    EXPECT_EQ(user_.value("?CLIFOT:FECHA_D").empty(), c.setup != Setup::Row && c.setup != Setup::UnreadableRow);
    closeForm();
  }
}

// A client whose named file is gone, with a real photo under the standard
// name: the empty region must not overwrite it.
TEST_F(ClientPhotoTest, AnEmptyPictureNeverOverwritesAPhoto) {
  for (int base : {0, 1}) {
    const fs::path standard = shared_ / "3.jpg";
    writeBytes(standard, "no es una foto");
    outside_.execute("DELETE FROM CLIENTES_FOTOS WHERE Id_Cliente = 3");
    setFoto((elsewhere_ / "perdida.jpg").string());
    photoParameters(0, shared_.string(), "", base);
    openChange();
    EXPECT_EQ(bytesOf(standard), "no es una foto") << base;
    closeForm();
  }
}

// The capture program gets one path per folder; the picture it leaves
// replaces the database copy and is shown.
TEST_F(ClientPhotoTest, ATakenPhotoIsStoredAndShown) {
  storeRow("viejo");
  photoParameters(0, shared_.string(), local_.string(), 1);
  openChange();
  EXPECT_TRUE(user_.current().find("?TOMARFOTO")->enabled);
  user_.press("?TOMARFOTO");
  ASSERT_FALSE(user_.launches().empty());
  const runtime::LaunchRequest ran = user_.launches().back();
  EXPECT_EQ(ran.program, "QueltoCapVideo");
  EXPECT_EQ(ran.args, (std::vector<std::string>{(shared_ / "3.jpg").string(), (local_ / "3.jpg").string()}));
  EXPECT_TRUE(ran.wait);
  EXPECT_EQ(std::string(runtime::clip(data::GLO.FILTRO.get())),
            "QueltoCapVideo.exe \"" + (shared_ / "3.jpg").string() + "\" \"" + (local_ / "3.jpg").string() + "\"");
  EXPECT_EQ(user_.value("?CLI:FOTO"), (shared_ / "3.jpg").string());
  EXPECT_EQ(storedCount(), "1");
  EXPECT_EQ(storedBytes(), fixture_);
  EXPECT_TRUE(regionShown());
  EXPECT_FALSE(user_.messageShowing());
  closeForm();
}

// With neither folder set the photo goes to the temporary folder's own
// subfolder: the capture program gets that one path.
TEST_F(ClientPhotoTest, WithoutFoldersThePhotoGoesToTheTemporaryFolder) {
  photoParameters(0, "", "", 0);
  openChange();
  user_.press("?TOMARFOTO");
  ASSERT_FALSE(user_.launches().empty());
  const std::string path = (fs::absolute(temporary_) / "QueltoSoft" / "3.jpg").string();
  EXPECT_EQ(user_.launches().back().args, std::vector<std::string>{path});
  EXPECT_EQ(bytesOf(path), fixture_);
  EXPECT_EQ(user_.value("?CLI:FOTO"), path);
  closeForm();
}

// A refused database copy keeps the photo stored before and says so; a
// program that does not start is told and nothing is stored; a missing
// document or an invalid folder stops before the program runs.
TEST_F(ClientPhotoTest, ACaptureThatFailsKeepsTheStoredPhoto) {
  storeRow("viejo");
  photoParameters(0, shared_.string(), "", 1);
  outside_.executeDefinition("CREATE OR ALTER EXCEPTION E_KANTOVA_FALLA 'Foto rechazada'");
  outside_.executeDefinition(
      "CREATE OR ALTER TRIGGER T_KANTOVA_FALLA FOR CLIENTES_FOTOS BEFORE INSERT AS BEGIN EXCEPTION E_KANTOVA_FALLA; END");
  openChange();
  user_.press("?TOMARFOTO");
  const runtime::MessageRequest refused = user_.message();
  EXPECT_EQ(refused.text, "Error al cargar la foto en la base.");
  EXPECT_EQ(refused.title, "");
  user_.answer("&Aceptar");
  EXPECT_EQ(storedBytes(), "viejo");
  closeForm();
  outside_.executeDefinition("DROP TRIGGER T_KANTOVA_FALLA");

  runtime::Launcher::instance().setProgram("QueltoCapVideo", "/nonexistent/QueltoCapVideo");
  fs::remove(shared_ / "3.jpg");
  openChange();
  user_.press("?TOMARFOTO");
  const runtime::MessageRequest notRun = user_.message();
  EXPECT_EQ(notRun.text.rfind("No se pudo ejecutar el programa de captura QueltoCapVideo.exe.", 0), 0u) << notRun.text;
  user_.answer("&Aceptar");
  EXPECT_EQ(storedBytes(), "viejo");
  closeForm();

  const struct {
    int rule;
    const char* shared;
    std::string message;
  } stops[] = {
      {1, "FotosFicha", "Debe cargar el tipo y número de documento."},
      {0, "NoHayFotos", "La carpeta de fotos es inválida \"NoHayFotos\"."},
  };
  outside_.execute("UPDATE CLIENTES SET Id_Tipo_Doc = '', Doc_Nro = 0 WHERE Id_Cliente = 3");
  for (const auto& stop : stops) {
    photoParameters(stop.rule, stop.shared, "", 0);
    openChange();
    const std::size_t launched = user_.launches().size();
    user_.press("?TOMARFOTO");
    const runtime::MessageRequest said = user_.message();
    EXPECT_EQ(said.text, stop.message);
    EXPECT_EQ(said.title, "Error");
    user_.answer("&Aceptar");
    EXPECT_EQ(user_.launches().size(), launched) << stop.message;
    closeForm();
  }
}

// "Ampliar Foto" hands the photo's file to the desktop's opener; the capture
// button works only while a client is changed.
TEST_F(ClientPhotoTest, TheEnlargedPhotoOpensInTheDesktopViewer) {
  const std::string named = (shared_ / "3.jpg").string();
  writeBytes(named, fixture_);
  setFoto(named);
  photoParameters(0, shared_.string(), "", 0);
  openChange();
  user_.press("?AMPLIARFOTO");
  ASSERT_FALSE(user_.launches().empty());
  EXPECT_EQ(user_.launches().back().program, "xdg-open");
  EXPECT_EQ(user_.launches().back().args, std::vector<std::string>{named});
  closeForm();

  open(data::ViewRecord, kClientPhotoTestClient);
  user_.waitWindow(kClientPhotoTestForm);
  user_.tab("&1 - General");
  EXPECT_FALSE(user_.current().find("?TOMARFOTO")->enabled);
  EXPECT_TRUE(user_.current().find("?AMPLIARFOTO")->enabled);
  user_.press("?CANCEL");
}

}  // namespace
}  // namespace kantova::clients::testing
