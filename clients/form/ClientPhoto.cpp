/*
 * Finds, shows, copies and captures a client's photo, working on the client record in the CLI
 * buffer. On opening, LeerFoto looks for the picture in the database or in files, MostrarFoto puts
 * it in the region and GuardarFoto writes it to the folders. A new capture goes through take,
 * which runs an outside program, stores the resulting file when the database is in use and shows
 * it. The steps share folders_, fileName_ and loadedFrom_, so their order matters: folders are
 * read before a path is built, and a picture is loaded before it is copied.
 */
#include "clients/form/ClientPhoto.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <system_error>

#include "clients/form/ClientFormWindow.h"
#include "devices/ClientPhotoName.h"
#include "devices/ClientPhotoStore.h"
#include "dictionary/clients/ClientesFotosRecord.h"
#include "dictionary/clients/ClientesRecord.h"
#include "frame/services/DbgLog.h"
#include "frame/services/XParamClass.h"
#include "platform/classlib/support/Level.h"
#include "platform/classlib/support/SpecialFolder.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowsCommandLine.h"

namespace kantova::clients {

namespace {

namespace fs = std::filesystem;
using devices::ClientPhotoName;
using frame::Dbg_Log;
namespace Level = classlib::Level;

// Photo rows are keyed by client and number, and this code reads number 1.
constexpr int kPhotoNumber = 1;
constexpr std::string_view kCaptureProgram = "QueltoCapVideo.exe";
// The person has to pose and shoot: a generous, bounded wait.
constexpr std::chrono::minutes kCaptureWait{5};

std::string textParameter(const char* name) {
  return std::string(runtime::clip(frame::XPARAM.Get(name).toText()));
}

// The error_code form does not throw on a file system error: a path that cannot be examined counts
// as no file.
bool isFile(const std::string& path) {
  std::error_code error;
  return !path.empty() && fs::is_regular_file(path, error);
}

std::string photoPath() { return std::string(runtime::clip(CLI.Foto.get())); }

bool databaseMode() { return frame::XPARAM.Get("Cli_Fotos_Base").toLong() != 0; }

void error(const std::string& text) { runtime::message(text, "Error", runtime::MessageIcon::Exclamation); }

}  // namespace

ClientPhotoFolders clientPhotoFolders(std::string shared, std::string local) {
  ClientPhotoFolders folders{std::string(runtime::clip(shared)), std::string(runtime::clip(local))};
  // One folder is enough to skip the fallback. With only the shared one set, the local one stays
  // empty and later loops pass over it.
  if (!folders.shared.empty() || !folders.local.empty()) return folders;
  classlib::SpecialFolder special;
  const fs::path temporary = special.GetDir(classlib::SpecialFolder::Kind::Temporary);
  // Without a temporary folder both names stay empty, which clientPhotoFolderError accepts, and no
  // folder copy is made.
  if (temporary.empty()) return folders;
  const fs::path own = temporary / "QueltoSoft";
  std::error_code ignored;  // a folder that cannot be made is refused as invalid
  fs::create_directories(own, ignored);
  folders.local = own.string();
  return folders;
}

std::string clientPhotoFolderError(const ClientPhotoFolders& folders) {
  for (const std::string* folder : {&folders.shared, &folders.local}) {
    std::error_code error;
    // An empty name means the folder is not used. One that cannot be examined is refused like a
    // missing one, because is_directory then answers false.
    if (!folder->empty() && !fs::is_directory(*folder, error))
      return "La carpeta de fotos es inválida \"" + *folder + "\".";
  }
  return {};
}

bool ClientPhoto::init(runtime::Window& window) {
  // The pointer is kept, not owned, so the window must outlive this object. It is set before the
  // image control is tried, so MostrarFoto can refresh the window even when there is no image
  // region.
  window_ = &window;
  if (!image_.Init(window, "?IMAGECTRL")) return false;
  image_.Draw();  // the region stays hidden until a picture is loaded
  return true;
}

// Reads both folders, traces them and refuses an invalid one; false after
// the refusal was shown.
bool ClientPhoto::readFolders(const char* who) {
  folders_ = clientPhotoFolders(textParameter("Cli_Fotos_Dir"), textParameter("Cli_Fotos_Dir_Loc"));
  Dbg_Log(std::string(who) + ": Carpeta de fotos " + folders_.shared);
  Dbg_Log(std::string(who) + ": Carpeta de fotos local " + folders_.local);
  if (const std::string refusal = clientPhotoFolderError(folders_); !refusal.empty()) {
    error(refusal);
    // folders_ keeps the refused values, but with the name emptied no file path can be built from
    // them.
    fileName_.clear();
    return false;
  }
  return true;
}

// Uses folders_ as last filled by readFolders. While both are empty the call still serves to build
// fileName_.
void ClientPhoto::FormatoFoto() {
  Dbg_Log("FormatoFoto: Ingreso");
  const int rule = static_cast<int>(frame::XPARAM.Get("Cli_Foto_Formato").toLong());
  const std::optional<std::string> name =
      ClientPhotoName::fileName(rule, {.id = CLI.Id_Cliente.get(),
                                       .documentType = CLI.Id_Tipo_Doc.get(),
                                       .documentNumber = CLI.Doc_Nro.get().toText(0),
                                       .fileText = CLI.Legajo.get()});
  if (!name) {
    error("Debe cargar el tipo y número de documento.");
    // The old name is dropped so that it is not used for a client whose name could not be built.
    // CLI:Foto keeps its value.
    fileName_.clear();
    return;
  }
  fileName_ = *name;
  if (const std::string path = ClientPhotoName::path(folders_.shared, folders_.local, fileName_); !path.empty())
    CLI.Foto = path;
  Dbg_Log("FormatoFoto: Salida " + photoPath());
}

void ClientPhoto::fit() {
  image_.SetZoom(image_.FitZoom());
  image_.Draw();
}

// The client's stored photo row into the record buffer, and its picture into
// the region.
ClientPhoto::StoredPhoto ClientPhoto::loadStored(runtime::Long client) {
  data::FileManager& photos = data::FileManager::of(CLIENTES_FOTOS);
  // The buffer is cleared before the key is set, and again when the fetch fails, so neither an
  // earlier client's photo nor a half-filled key remains in it.
  photos.clearBuffer();
  CLIFOT.Id_Cliente = client;
  CLIFOT.Nro = kPhotoNumber;
  if (photos.tryFetch(CLIFOT.PORID) != data::ErrorCode::NoError) {
    photos.clearBuffer();
    return StoredPhoto::None;
  }
  if (!image_.LoadBytes(CLIFOT.Foto.get())) return StoredPhoto::Unreadable;
  // The picture now comes from the row and not from a file, so GuardarFoto must not skip any
  // folder.
  loadedFrom_.clear();
  return StoredPhoto::Loaded;
}

void ClientPhoto::MostrarFoto() {
  Dbg_Log("Entro a Mostrar Foto");
  if (databaseMode()) {
    // Without a stored row the region keeps the picture it had. LeerFoto relies on this when it
    // has loaded a file first.
    if (loadStored(CLI.Id_Cliente.get()) == StoredPhoto::Loaded) fit();
  } else {
    const std::string path = photoPath();
    if (isFile(path) && image_.LoadFile(path)) {
      loadedFrom_ = path;
      fit();
    } else {
      CLI.Foto = "";
    }
  }
  if (window_) window_->display();
}

void ClientPhoto::GuardarFoto() {
  runtime::Window waiting(clientPhotoWindow());
  waiting.display();
  Dbg_Log("GuardarFoto: Ingreso");
  if (!readFolders("GuardarFoto")) return;
  // Runs before the picture is examined, so the name and CLI:Foto are renewed even when nothing is
  // saved.
  FormatoFoto();
  if (image_.Width() == 0) {
    // An empty region must never replace a real photo file.
    Dbg_Log("GuardarFoto: no hay foto para guardar");
    return;
  }
  for (const std::string* folder : {&folders_.shared, &folders_.local}) {
    if (folder->empty() || fileName_.empty()) continue;
    const std::string path = ClientPhotoName::inFolder(*folder, fileName_);
    // The picture read from this very file is left as it is: encoding it
    // again would only lose quality at every opening.
    if (path == loadedFrom_) continue;
    // Each folder is tried on its own: a failure in the shared one is shown and the local one is
    // still written.
    if (image_.SaveFile(path, classlib::ImageControl::kJpeg)) {
      if (window_) window_->setStatus(1, "Se guardo la foto en el archivo \"" + path);
    } else {
      runtime::sound("exclamation");
      runtime::message("No se pudo guardar la foto en la carpeta.|Foto: " + path + "|Error: " +
                           std::to_string(image_.lastErrorCode()) + " " + image_.lastError(),
                       "Error", runtime::MessageIcon::Exclamation);
    }
  }
}

runtime::Byte ClientPhoto::LeerFoto(bool insert) {
  Dbg_Log("LeerFoto: Ingreso");
  if (insert) return Level::Benign;
  data::FileManager::of(CLIENTES_FOTOS).clearBuffer();
  const runtime::Long client = CLI.Id_Cliente.get();
  if (databaseMode()) {
    // Rows without a picture go first; otherwise loadStored would find one and the search among
    // the files would not take place.
    data::SQL.EXEC("DELETE Clientes_Fotos WHERE Id_Cliente = ? AND Foto IS NULL", {client});
    const StoredPhoto stored = loadStored(client);
    if (stored == StoredPhoto::Loaded) {
      image_.Draw();
      Dbg_Log("LeerFoto: Foto leida de la base existosamente");
      // The folder copies are written from the picture as loaded; MostrarFoto then reads the row
      // again and fits it to the region.
      GuardarFoto();
      MostrarFoto();
    } else if (stored == StoredPhoto::Unreadable) {
      // The files are not searched in this case, so the row and the folder copies stay as they
      // are.
      Dbg_Log("LeerFoto: la foto guardada en la base no es una imagen legible");
    } else {
      if (isFile(photoPath())) {
        Dbg_Log("Foto no encontrada en la base pero si en " + photoPath());
        // The file is loaded into the region first, so that the folder
        // copies below are of this photo and not of an empty picture.
        if (image_.LoadFile(photoPath())) {
          loadedFrom_ = photoPath();
          fit();
        }
        MostrarFoto();
        GuardarFoto();
      } else {
        Dbg_Log("Foto no encontrada en la base ni en " + photoPath());
        FormatoFoto();
        // Read into a local variable without the check in readFolders: a folder that does not
        // exist simply holds no file, and no refusal is shown at this point.
        const ClientPhotoFolders folders =
            clientPhotoFolders(textParameter("Cli_Fotos_Dir"), textParameter("Cli_Fotos_Dir_Loc"));
        if (!fileName_.empty()) {
          for (const std::string* folder : {&folders.shared, &folders.local}) {
            if (folder->empty()) continue;
            const std::string path = ClientPhotoName::inFolder(*folder, fileName_);
            if (!isFile(path)) continue;
            CLI.Foto = path;
            if (image_.LoadFile(path)) {
              loadedFrom_ = path;
              fit();
            }
            MostrarFoto();
            GuardarFoto();
            // The shared folder comes first, so its file wins when both folders hold one.
            break;
          }
        }
      }
      if (!photoPath().empty()) {
        MostrarFoto();
        GuardarFoto();
      }
    }
  } else if (!photoPath().empty()) {
    // Showing comes first because GuardarFoto writes what the region holds.
    MostrarFoto();
    GuardarFoto();
  }
  Dbg_Log("Salio Leer Foto");
  return Level::Benign;
}

void ClientPhoto::enlarge() {
  // Opens the file named in CLI:Foto in database mode too; the stored row is not used.
  const runtime::LaunchResult opened = runtime::openDocument(photoPath());
  if (!opened.error.empty()) error(opened.error);
}

runtime::Byte ClientPhoto::take(runtime::Long client) {
  Dbg_Log("APP: KANTOVA.app. Proc: Clientes:Ficha. Embed: TomarFoto(Button). Ingreso al procedimiento.");
  if (!readFolders("TomarFoto")) return Level::Notify;
  FormatoFoto();
  // Without a file name the capture is skipped, but a photo file already named in CLI:Foto is
  // still stored and shown below.
  if (!fileName_.empty()) {
    runtime::LaunchRequest request{.program = runtime::launcherProgramName(kCaptureProgram), .wait = true};
    std::string line(kCaptureProgram);
    for (const std::string* folder : {&folders_.shared, &folders_.local}) {
      if (folder->empty()) continue;
      // The program gets one full path per folder in use, shared first: two arguments when both
      // are set. The quoted line is built only for the filter variable and the trace.
      request.args.push_back(ClientPhotoName::inFolder(*folder, fileName_));
      line += " \"" + request.args.back() + "\"";
    }
    request.timeout = kCaptureWait;
    data::GLO.FILTRO = line;
    Dbg_Log(line);
    const runtime::LaunchResult ran = runtime::launch(request);
    if (!ran.started || !ran.error.empty()) {
      // A program that never ran took no photo: nothing below may store one.
      error("No se pudo ejecutar el programa de captura " + std::string(kCaptureProgram) + ".|" + ran.error);
      return Level::Notify;
    }
  }
  const std::string path = photoPath();
  // When the path leads to no file, the stored photo is left untouched.
  if (!path.empty() && databaseMode() && isFile(path)) {
    const devices::PhotoStoreResult stored = devices::storeClientPhoto(client, path);
    using devices::PhotoStoreStep;
    switch (stored.failed) {
      case PhotoStoreStep::None:
        break;
      case PhotoStoreStep::Delete:
        runtime::message("Error al tratar de borrar la foto anterior.");
        break;
      case PhotoStoreStep::FileRead:
        // The file is looked for again to tell one that cannot be read from one that has gone
        // since the check above.
        runtime::message(isFile(path) ? "Error al leer la foto para cargarla en la base." + stored.error
                                      : std::string("Imposible leer la foto para guardarla en la base."));
        break;
      case PhotoStoreStep::Transaction:
      case PhotoStoreStep::Insert:
      case PhotoStoreStep::Commit:
        // These three steps share one message for the user; the step's own error text goes to the
        // trace.
        Dbg_Log("TomarFoto: " + stored.error);
        runtime::message("Error al cargar la foto en la base.");
        break;
    }
  }
  // Reached after a failed store too. In database mode this reads the row back, so the region
  // shows what the database holds and not the captured file.
  MostrarFoto();
  if (window_) window_->display(window_->control("?CLI:FOTO").number());
  return Level::Benign;
}

}  // namespace kantova::clients
