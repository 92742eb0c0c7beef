#pragma once

#include <string>

#include "platform/classlib/image/ImageControl.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
class Window;
}

namespace kantova::clients {

/// The photo folders as read from `Cli_Fotos_Dir` and `Cli_Fotos_Dir_Loc`.
/// When both are empty the local one becomes the temporary folder's
/// "QueltoSoft", created when missing.
struct ClientPhotoFolders {
  std::string shared;
  std::string local;
};
ClientPhotoFolders clientPhotoFolders(std::string shared, std::string local);
/// The refusal of a folder that is set but does not exist (the shared one
/// first): "La carpeta de fotos es inválida \"…\"."; empty when both serve.
std::string clientPhotoFolderError(const ClientPhotoFolders& folders);

/// The client form's photo: the image region `?IMAGECTRL`, the file path in
/// `CLI:Foto`, the copies in the photo folders and, with `Cli_Fotos_Base`,
/// the database copy in `CLIENTES_FOTOS` (which the form keeps open).
class ClientPhoto {
 public:
  /// Binds the image control; false when the window has no image region.
  bool init(runtime::Window& window);

  /// The file name by `Cli_Foto_Formato` into the name kept here and, where
  /// a folder was read, the full path into `CLI:Foto`.
  void FormatoFoto();
  /// Loads the photo (the database row, or the file `CLI:Foto`) into the
  /// region and fits it; a missing or unreadable file empties `CLI:Foto`.
  void MostrarFoto();
  /// Writes the picture shown into the photo folders; nothing is written
  /// when no picture is loaded.
  void GuardarFoto();
  /// Reads and shows the photo when the form opens; `insert` does nothing.
  /// Every failure is told where it happens, so the opening goes on.
  runtime::Byte LeerFoto(bool insert);

  /// "Ampliar Foto": the photo file in the desktop's default viewer.
  void enlarge();
  /// "Tomar / Editar Foto": runs the capture program on the photo's paths,
  /// waits for it, then replaces the database copy and shows the new photo.
  /// Answers the level the event ends with.
  runtime::Byte take(runtime::Long client);

  /// The file name last built (without folder).
  const std::string& fileName() const { return fileName_; }
  const classlib::ImageControl& image() const { return image_; }

 private:
  bool readFolders(const char* who);
  void fit();
  /// What was found of the client's database photo.
  enum class StoredPhoto { None, Unreadable, Loaded };
  StoredPhoto loadStored(runtime::Long client);

  runtime::Window* window_ = nullptr;
  classlib::ImageControl image_;
  ClientPhotoFolders folders_;
  std::string fileName_;   // Loc:Foto
  std::string loadedFrom_;  // the file the picture shown was read from
};

}  // namespace kantova::clients
