/*
 * Shows one client's photo in a dialog, has an external program take a new one, and keeps copies
 * in up to two folders and in the database. Init reads the client, the window's opening event
 * loads the photo, and the button or F2 starts a capture. The steps share two things: the path in
 * CLI.Foto, which buildPath sets and show reads, and the picture held by image_, which show loads
 * and saveToFolders writes out. Their order therefore matters wherever they are called together.
 */
#include "devices/Cliente_Foto.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

#include "devices/ClientPhotoName.h"
#include "devices/ClientPhotoStore.h"
#include "dictionary/clients/ClientesFotosRecord.h"
#include "dictionary/clients/ClientesRecord.h"
#include "frame/services/DbgLog.h"
#include "frame/services/XParamClass.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/classlib/image/ImageControl.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/Level.h"
#include "platform/classlib/support/TranslatorClass.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/FileServices.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/Transactions.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "platform/runtime/window/WindowsCommandLine.h"

namespace kantova::devices {

namespace {

namespace fs = std::filesystem;
using clients::CLI;
using clients::CLIFOT;
using runtime::ControlDescription;
using runtime::ControlKind;
using runtime::MessageIcon;

constexpr int kF2 = runtime::keys::F1 + 1;
// Must equal the number storeClientPhoto writes, or loadPhoto would not find the row stored after
// a capture.
constexpr int kClienteFotoPhotoNumber = 1;
// The person has to pose and shoot: a generous, bounded wait.
constexpr std::chrono::minutes kCaptureWait{5};

ControlDescription prompt(const char* text, runtime::Rect at) {
  return {.kind = ControlKind::Prompt, .text = text, .at = at};
}

ControlDescription shown(const char* use, const char* picture, runtime::Rect at) {
  return {.kind = ControlKind::Entry, .use = use, .picture = picture, .at = at, .readOnly = true};
}

// "?Imagen" starts hidden and "?SinFoto" visible, so the placeholder stands until show() has
// loaded a picture.
const runtime::Lazy<runtime::WindowDescription> kWindow{[]() -> runtime::WindowDescription {
  return runtime::WindowDescription{
      .resourceKey = "KANTOVA$KANTOVA016",
      .name = "CLIENTE$FOTO",
      .caption = "Foto",
      .procedure = "Cliente:Foto",
      .at = {.width = 320, .height = 300},
      .statusZones = {-1},
      .alerts = {kF2},
      .controls = {
          prompt("Código:", {4, 6, 40, 10}),
          shown("?CLI:Id_Cliente", "@n_10", {60, 4, 50, 12}),
          shown("?CLI:Razon_Social", "@s100", {114, 4, 200, 12}),
          {.kind = ControlKind::Option,
           .use = "?CLI:Sexo",
           .at = {60, 18, 254, 14},
           .readOnly = true,
           .children = {{.kind = ControlKind::Radio, .text = "Masculino", .value = "M"},
                        {.kind = ControlKind::Radio, .text = "Femenino", .value = "F"},
                        {.kind = ControlKind::Radio, .text = "No Especificado", .value = "N"}}},
          prompt("Fecha Nacimiento:", {4, 36, 60, 10}),
          shown("?CLI:Fecha_Nac_D", "@d6", {70, 34, 50, 12}),
          prompt("Código Anterior:", {130, 36, 60, 10}),
          shown("?CLI:Id_Cliente_Externo", "@s15", {194, 34, 70, 12}),
          {.kind = ControlKind::Image, .use = "?Imagen", .at = {4, 52, 312, 196}, .hidden = true},
          {.kind = ControlKind::Image,
           .use = "?SinFoto",
           .text = "sin-foto.jpg",
           .at = {110, 110, 100, 80}},
          shown("?CLI:Foto", "@s255", {4, 252, 312, 12}),
          {.kind = ControlKind::Button,
           .use = "?TomarFoto",
           .text = "Tomar Foto",
           .tip = "Presione [F2] para actualizar la foto.",
           .at = {4, 270, 80, 16}},
          {.kind = ControlKind::Button,
           .use = "?Salir",
           .text = "&Salir",
           .icon = "Cerrar.ico",
           .at = {256, 270, 60, 16}},
      }};
}};

// The frame holds a pointer to the window description, so kWindow has to outlive it; both are
// constants of this namespace.
const runtime::Lazy<frame::FrameDescription> kFrame{[]() -> frame::FrameDescription {
  return frame::FrameDescription{
      .procedure = "Cliente:Foto",
      .window = &kWindow.get(),
      .primary = &clients::CLIENTES,
      .kind = frame::FrameKind::Dialog,
  };
}};

// Either folder may be empty, which means not set; one is enough to work with.
struct Folders {
  std::string main;
  std::string second;
  bool none() const { return main.empty() && second.empty(); }
};

// Clipping here lets a parameter of nothing but blanks count as not set in none() and in the
// empty() tests of the callers.
Folders readFolders() {
  return {std::string(runtime::clip(frame::XPARAM.Get("Cli_Fotos_Dir").toText())),
          std::string(runtime::clip(frame::XPARAM.Get("Cli_Fotos_Dir_Loc").toText()))};
}

bool exists(const std::string& path) {
  // The error_code overload keeps a file system failure from throwing; such a path simply counts
  // as absent, as does a directory.
  std::error_code error;
  return !path.empty() && fs::is_regular_file(path, error);
}

bool folderMissing(const std::string& folder) {
  std::error_code error;
  // A folder that is not set is not missing: only a set one that is no directory counts.
  return !folder.empty() && !fs::is_directory(folder, error);
}

void error(const std::string& text) { runtime::message(text, "Error", MessageIcon::Exclamation); }

class PhotoWindow : public frame::FrameWindowManager {
public:
  explicit PhotoWindow(runtime::Long client) : FrameWindowManager(kFrame), client_(client) {}

  Byte Init() override {
    // Any level other than zero from the base class means the window cannot go on, and it is
    // passed up before the client is read.
    if (const Byte level = FrameWindowManager::Init()) return level;
    AddItem(window().control("?Salir").number(), data::RequestCompleted);
    data::FileManager& clientFile = data::FileManager::of(clients::CLIENTES);
    clientFile.clearBuffer();
    // The key field is filled after the buffer is cleared and before the fetch, which looks the
    // row up by it.
    CLI.Id_Cliente = client_;
    // Without an image control or the client's row the window closes again. opened_ then stays
    // false, so an opening event still to come does not load a photo for a client that was not
    // read.
    if (!image_.Init(window(), "?Imagen") || clientFile.tryFetch(CLI.PORID) != data::ErrorCode::NoError) {
      window().close();
      return classlib::Level::Benign;
    }
    // A stored translation comes back clipped, so the blank before the name
    // is put back here rather than trusted to the text.
    window().setCaption(std::string(runtime::clip(classlib::AppTranslator().TranslateString("Foto de "))) + " " +
                        std::string(runtime::clip(CLI.Razon_Social.get())));
    opened_ = true;
    return classlib::Level::Benign;
  }

  Byte TakeAccepted() override {
    if (event().control == window().control("?TomarFoto").number()) {
      takePhoto();
      return classlib::Level::Benign;
    }
    return FrameWindowManager::TakeAccepted();
  }

  Byte TakeFieldEvent() override {
    // The alert key can arrive as a field event or as a window event, so both handlers ask
    // takeKey() first.
    if (takeKey()) return classlib::Level::Benign;
    return FrameWindowManager::TakeFieldEvent();
  }

  Byte TakeWindowEvent() override {
    if (takeKey()) return classlib::Level::Benign;
    // The photo is loaded once the window shows, inside its loop, so that
    // its messages and its time belong to the open window.
    if (event().code == runtime::EventCode::OpenWindow && opened_) loadPhoto();
    return FrameWindowManager::TakeWindowEvent();
  }

protected:
  Byte openFiles() override {
    if (const Byte level = FrameWindowManager::openFiles()) return level;
    if (data::FileManager::of(clients::CLIENTES_FOTOS).open() != data::ErrorCode::NoError) {
      // Undoes the base class's opening, so that a failure leaves none of the files open.
      FrameWindowManager::closeFiles();
      return classlib::Level::Fatal;
    }
    photosOpen_ = true;
    return classlib::Level::Benign;
  }

  void closeFiles() override {
    // The flag covers a close after a failed opening and a second close: the photo file is closed
    // just once per successful open.
    if (photosOpen_) data::FileManager::of(clients::CLIENTES_FOTOS).close();
    photosOpen_ = false;
    FrameWindowManager::closeFiles();
  }

private:
  bool takeKey() {
    if (event().code != runtime::EventCode::AlertKey || event().key != kF2) return false;
    // Posts the button's own event instead of calling takePhoto() directly, so that key and button
    // take the same way through TakeAccepted.
    window().post(runtime::EventCode::Accepted, window().control("?TomarFoto").number());
    return true;
  }

  // Clipped, so a blank field in the record reads as no photo path.
  std::string photoPath() const { return std::string(runtime::clip(CLI.Foto.get())); }
  std::optional<std::string> fileName() const {
    const int form = static_cast<int>(frame::XPARAM.Get("Cli_Foto_Formato").toInt64());
    return ClientPhotoName::fileName(form, {.id = CLI.Id_Cliente.get(),
                                            .documentType = CLI.Id_Tipo_Doc.get(),
                                            .documentNumber = CLI.Doc_Nro.get().toText(0),
                                            .fileText = CLI.Legajo.get()});
  }
  // The file name and the photo's path; false, after saying so, when the
  // form names files by a document the client lacks.
  bool buildPath(const Folders& folders) {
    const std::optional<std::string> name = fileName();
    if (!name) {
      // A name left over from an earlier call must not be used for this client state.
      fileName_.clear();
      error("Debe cargar el tipo y número de documento.");
      return false;
    }
    fileName_ = *name;
    const std::string path = ClientPhotoName::path(folders.main, folders.second, fileName_);
    // Changes the record buffer only, and only when a folder is set; otherwise the path already
    // there is kept.
    if (!path.empty()) CLI.Foto = path;
    return true;
  }
  // A folder that is set but absent: said for the main folder first.
  bool folderInvalid(const Folders& folders) {
    // Stops at the first bad folder, so the person gets one message and not two.
    for (const std::string* folder : {&folders.main, &folders.second})
      if (folderMissing(*folder)) {
        error("La carpeta de fotos es inválida \"" + *folder + "\".");
        return true;
      }
    return false;
  }

  void loadPhoto();
  void lookForFile();
  void show();
  void saveToFolders();
  void takePhoto();
  void storeInDatabase();

  runtime::Long client_;
  classlib::ImageControl image_;
  // The name buildPath() formed last; empty when it could not form one or no folder is set.
  std::string fileName_;
  bool photosOpen_ = false;
  // Set once Init has read the client; loadPhoto() runs only then.
  bool opened_ = false;
};

// With Cli_Fotos_Base on, the sources are tried in turn: the database row, the file at the
// client's path, then the folders. The copies are then brought up to date from whichever source
// had the photo.
void PhotoWindow::loadPhoto() {
  frame::Dbg_Log("Entro a Leer Foto");
  if (frame::XPARAM.Get("Cli_Fotos_Base").toInt64() != 0) {
    // Rows without a picture go first; otherwise the fetch below would succeed on an empty row and
    // the files would not be tried.
    data::SQL.EXEC("DELETE Clientes_Fotos WHERE Id_Cliente = ? AND Foto IS NULL", {client_});
    data::FileManager& photos = data::FileManager::of(clients::CLIENTES_FOTOS);
    photos.clearBuffer();
    CLIFOT.Id_Cliente = client_;
    CLIFOT.Nro = kClienteFotoPhotoNumber;
      if (photos.tryFetch(CLIFOT.PORID) == data::ErrorCode::NoError) {
      if (image_.LoadBytes(CLIFOT.Foto.get())) {
        frame::Dbg_Log("Foto leida de la base existosamente");
        image_.Draw();
        // Here saving comes before show(): the picture is already in image_, and saveToFolders()
        // sets CLI.Foto and writes the file that show() then loads.
        saveToFolders();
        show();
      }
    } else {
      if (exists(photoPath())) {
        frame::Dbg_Log("Foto no encontrada en la base pero si en " + photoPath());
        // The reverse order of the database case: show() must first load the file into image_,
        // since saveToFolders() writes what image_ holds.
        show();
        saveToFolders();
      } else {
        lookForFile();
      }
      if (!photoPath().empty()) {
        show();
        saveToFolders();
      }
    }
  } else if (!photoPath().empty()) {
    // With the database switched off, only the client's own path is used; the folders are not
    // searched.
    show();
    saveToFolders();
  }
  window().display(window().control("?SinFoto").number());
  frame::Dbg_Log("Salio Leer Foto");
}

// Neither the database nor the client's path has the photo: the file named
// by the form is looked for in the main folder, then in the second.
void PhotoWindow::lookForFile() {
  const Folders folders = readFolders();
  const std::optional<std::string> name = fileName();
  // Form 1 gives no name for a client without a document. The search is then skipped without a
  // message, unlike in buildPath().
  if (name)
    for (const std::string* folder : {&folders.main, &folders.second}) {
      if (folder->empty()) continue;
      const std::string path = ClientPhotoName::inFolder(*folder, *name);
      if (exists(path)) {
        // Set before show(), which takes the path from the record. The first hit ends the search,
        // so the main folder wins over the second.
        CLI.Foto = path;
        frame::Dbg_Log("Foto no encontrada en la base pero si en " + photoPath());
        show();
        saveToFolders();
        return;
      }
    }
  frame::Dbg_Log("Foto no encontrada en la base ni en " + photoPath());
}

void PhotoWindow::show() {
  frame::Dbg_Log("Entro a Mostrar Foto");
  runtime::Window& w = window();
  // Loads from the path in the record, not from the database bytes. An empty or unreadable path
  // gives false and brings back the placeholder.
  const bool loaded = image_.LoadFile(photoPath());
  if (loaded) {
    // The zoom is fitted to the picture just loaded, so this has to stand between loading and
    // drawing.
    image_.SetZoom(image_.FitZoom());
    image_.Draw();
  }
  // The two settings are opposites, so exactly one of photo and placeholder is visible.
  w.control("?Imagen").setHidden(!loaded);
  w.control("?SinFoto").setHidden(loaded);
  w.display();
}

// Writes the picture held by image_ to each folder that is set and lacks the file. On the way
// buildPath() also points CLI.Foto at the main folder, or at the second when there is no main one.
void PhotoWindow::saveToFolders() {
  frame::Dbg_Log("Entro a Guardar Foto");
  const Folders folders = readFolders();
  if (folders.none()) {
    error("Debe configurar los parámetros de carpeta para la toma de fotos.");
    fileName_.clear();
    return;
  }
  // The folders are tested first: with an invalid folder the name is not built and CLI.Foto stays
  // unchanged.
  if (folderInvalid(folders) || !buildPath(folders)) return;
  for (const std::string* folder : {&folders.main, &folders.second}) {
    if (folder->empty() || fileName_.empty()) continue;
    const std::string path = ClientPhotoName::inFolder(*folder, fileName_);
    // A file already there is left as it is. After a capture this means that only a folder still
    // without the photo gets a copy.
    if (exists(path)) continue;
    if (image_.SaveFile(path, classlib::ImageControl::kJpeg)) {
      window().setStatus(1, "Se guardo la foto en el archivo \"" + path);
    } else {
      runtime::sound("exclamation");
      // The loop goes on after this message, so a failure in one folder does not keep the other
      // from getting its copy.
      runtime::message("No se pudo guardar la foto en la carpeta.|Foto: " + path + "|Error: " +
                           std::to_string(image_.lastErrorCode()) + " " + image_.lastError(),
                       "Error", MessageIcon::Exclamation);
    }
  }
  window().display();
}

void PhotoWindow::takePhoto() {
  window().update();
  const Folders folders = readFolders();
  if (folders.none()) {
    error("Debe configurar los parámetros de la carpeta para la toma de fotos.");
    return;
  }
  // The path is built before the launch because the program is told where to write, and show()
  // reads the same path afterwards.
  if (folderInvalid(folders) || !buildPath(folders)) return;
  std::string line = "QueltoCapVideo.exe";
  // With the folders "/a" and "/b" and the name "7.jpg" the arguments are "/a/7.jpg" "/b/7.jpg".
  // The quotes keep a path with blanks as one argument; form 1 names always contain blanks.
  for (const std::string* folder : {&folders.main, &folders.second})
    if (!folder->empty()) line += " \"" + ClientPhotoName::inFolder(*folder, fileName_) + "\"";
  frame::Dbg_Log(line);
  runtime::LaunchRequest request = runtime::commandLineRequest(line);
  // The steps below need the finished file, so the launch waits for the program, for five minutes
  // at most.
  request.wait = true;
  request.timeout = kCaptureWait;
  const runtime::LaunchResult result = runtime::launch(request);
  // A program that did not start or ended with an error leaves the picture on screen and the
  // database copy as they were.
  if (!result.started || !result.error.empty()) return;
  // Brings the new file into image_, from which saveToFolders() then fills a folder that lacks it.
  show();
  window().display(window().control("?CLI:Foto").number());
  saveToFolders();
  // Without a file at the path there is nothing to store, and the database copy stays untouched.
  if (exists(photoPath())) storeInDatabase();
}

// The new photo replaces the database copy in one transaction: a copy that
// fails leaves the one stored before.
void PhotoWindow::storeInDatabase() {
  const PhotoStoreResult result = storeClientPhoto(client_, photoPath());
  // A file that cannot be read is told apart because its reason comes from the file system; the
  // other failures are the engine's and go through traceEngineFailure.
  if (result.failed == PhotoStoreStep::FileRead)
    error("Error al leer la foto para cargarla en la base." + result.error);
  else if (!result.stored())
    error(data::traceEngineFailure("No se pudo guardar la foto en la base.", result.error));
}

}  // namespace

// The response is read only after runFrameProcedure has returned, since it is the outcome of the
// finished window.
runtime::Byte Cliente_Foto(runtime::Long client) {
  PhotoWindow window(client);
  frame::runFrameProcedure(window);
  return data::GlobalResponse;
}

// The same description the frame opens, so the window catalogue and the running window cannot
// differ.
const runtime::WindowDescription& clientPhotoWindow() { return kWindow; }

}  // namespace kantova::devices
