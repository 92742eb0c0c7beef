/*
 * Builds the names and paths of client photos from text alone, without looking at the disk. A name
 * comes from fileName() and then goes to path() for the preferred location or to inFolder() for
 * one given folder.
 */
#include "devices/ClientPhotoName.h"

#include "platform/runtime/values/Text.h"

namespace kantova::devices {

std::optional<std::string> ClientPhotoName::fileName(int form, const PhotoClient& client) {
  if (form == 1) {
    const std::string type(runtime::clip(client.documentType));
    const std::string number(runtime::clip(client.documentNumber));
    if (type.empty() || number.empty() || number == "0") return std::nullopt;
    // Type "AB" and number "123" give "AB 123 1.jpg".
    return type + " " + number + " 1.jpg";
  }
  if (form == 2) return std::string(runtime::clip(client.fileText)) + ".jpg";
  return std::to_string(client.id) + ".jpg";
}

std::string ClientPhotoName::inFolder(std::string_view folder, std::string_view name) {
  std::string path(runtime::clip(folder));
  // A blank folder would give "/name", which is why path() tests each folder before coming here.
  if (path.empty() || path.back() != kSeparator) path += kSeparator;
  return path + std::string(runtime::clip(name));
}

std::string ClientPhotoName::path(std::string_view mainFolder, std::string_view secondFolder, std::string_view name) {
  if (!runtime::clip(mainFolder).empty()) return inFolder(mainFolder, name);
  if (!runtime::clip(secondFolder).empty()) return inFolder(secondFolder, name);
  return {};
}

}  // namespace kantova::devices
