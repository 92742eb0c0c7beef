#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::devices {

/// What names a client's photo file.
struct PhotoClient {
  runtime::Long id = 0;
  std::string documentType;    ///< `Id_Tipo_Doc`.
  std::string documentNumber;  ///< `Doc_Nro` in decimal, "0" when none.
  std::string fileText;        ///< The 30-character text the second form names files by.
};

/// The client photo's file name and where it lies.
class ClientPhotoName {
public:
  /// The path separator of this platform's folders.
  static constexpr char kSeparator = '/';

  /// The file name by the form `Cli_Foto_Formato` gives: 1 the document type,
  /// a blank, the number and " 1.jpg"; 2 the 30-character text and ".jpg";
  /// any other the client's number and ".jpg". Nothing for form 1 when the
  /// client has no document type or number.
  static std::optional<std::string> fileName(int form, const PhotoClient& client);
  /// The photo's path: the main folder, or the second when the main one is
  /// not set, then the separator and the file name; empty when no folder is
  /// set. Folders are taken clipped.
  static std::string path(std::string_view mainFolder, std::string_view secondFolder, std::string_view name);
  /// A file of `folder`: the clipped folder, the separator (unless the folder
  /// already ends with it) and the name.
  static std::string inFolder(std::string_view folder, std::string_view name);
};

}  // namespace kantova::devices
