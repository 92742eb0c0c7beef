#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::clients {

/// What names a client's photo file: parameter `Cli_Foto_Formato` (its text,
/// truncated to a whole number) and the client's document, `Legajo` and
/// number.
struct ClientPhotoSubject {
  std::string format;
  std::string_view documentType;
  runtime::Decimal documentNumber;
  std::string_view legajo;
  runtime::Long client = 0;
};

/// The photo file's name: format 1 "<type> <number> 1.jpg" (empty, with the
/// message in `refusal`, when the document is incomplete), 2 "<Legajo>.jpg",
/// any other "<client>.jpg".
struct ClientPhotoName {
  std::string name;
  std::string refusal;
};
ClientPhotoName clientPhotoName(const ClientPhotoSubject& subject);

/// A folder joined with a file name ("<folder>/<name>"), the folder without
/// trailing blanks.
std::string clientPhotoPath(std::string_view folder, std::string_view name);

/// The photo folders `Cli_Fotos_Dir` and `Cli_Fotos_Dir_Loc` checked before
/// a photo is taken or copied: the message that refuses them ("" when both
/// are usable). `taking` picks the wording of the capture button.
std::string clientPhotoFolderRefusal(std::string_view first, std::string_view second, bool taking);

/// The arguments of the capture program: one path per configured folder,
/// the first folder's first. They go to the program as an argument vector,
/// never through a shell.
std::vector<std::string> clientPhotoCaptureArguments(std::string_view first, std::string_view second,
                                                     std::string_view name);

/// The capture program's name in the launcher's program map.
inline constexpr std::string_view kClientPhotoCapture = "QueltoCapVideo.exe";

}  // namespace kantova::clients
