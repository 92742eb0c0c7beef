/*
 * Works out the name and paths of a client's photo and checks the folders meant to hold it. Only
 * the folder check looks at the disk; the rest is text work on trimmed values. Problems come back
 * as message text, empty when there is none. The capture arguments are built without checking the
 * folders, so clientPhotoFolderRefusal has to be asked first.
 */
#include "clients/variants/ClientPhotoFiles.h"

#include <cmath>
#include <filesystem>
#include <optional>

#include "clients/form/BlankTrim.h"
#include "devices/ClientPhotoName.h"

namespace kantova::clients {

namespace {

// Decimals are cut, so "2.9" gives 2. Text that does not start with a number makes std::stod throw
// and gives 0.
long long wholePart(const std::string& text) {
  try {
    return static_cast<long long>(std::trunc(std::stod(text)));
  } catch (const std::exception&) {
    return 0;
  }
}

// The error_code form gives false for a missing or unreadable path, where the other overload could
// throw.
bool folderExists(const std::string& folder) {
  std::error_code error;
  return std::filesystem::is_directory(folder, error);
}

std::string invalidFolder(const std::string& folder) {
  return "La carpeta de fotos es inválida \"" + folder + "\".";
}

}  // namespace

// The naming is the photo window's; this form takes the format from its
// text and trims its fields on both sides.
ClientPhotoName clientPhotoName(const ClientPhotoSubject& subject) {
  const long long format = wholePart(trimmedText(subject.format));
  // Formats other than 1 and 2 become 0, so "7" names the file by client. A document number of
  // zero is passed as empty text, which makes it count as missing.
  const std::optional<std::string> name = devices::ClientPhotoName::fileName(
      format == 1 || format == 2 ? static_cast<int>(format) : 0,
      {.id = subject.client,
       .documentType = trimmedText(subject.documentType),
       .documentNumber = subject.documentNumber.isZero() ? std::string() : subject.documentNumber.toText(0),
       .fileText = trimmedText(subject.legajo)});
  if (!name) return {{}, "Debe cargar el tipo y número de documento."};
  return {*name, {}};
}

std::string clientPhotoPath(std::string_view folder, std::string_view name) {
  const std::string path = trimmedText(folder);
  // A blank folder gives the bare name, with no separator in front.
  return path.empty() ? trimmedText(name) : devices::ClientPhotoName::inFolder(path, trimmedText(name));
}

std::string clientPhotoFolderRefusal(std::string_view first, std::string_view second, bool taking) {
  const std::string one = trimmedText(first);
  const std::string two = trimmedText(second);
  if (one.empty() && two.empty())
    return taking ? "Debe configurar los parámetros de la carpeta para la toma de fotos."
                  : "Debe configurar los parámetros de carpeta para la toma de fotos.";
  // One configured folder is enough, as a blank one is skipped. When both are invalid, only the
  // first is named.
  if (!one.empty() && !folderExists(one)) return invalidFolder(one);
  if (!two.empty() && !folderExists(two)) return invalidFolder(two);
  return {};
}

std::vector<std::string> clientPhotoCaptureArguments(std::string_view first, std::string_view second,
                                                     std::string_view name) {
  std::vector<std::string> arguments;
  // Blank folders add no argument: with only the second set to "fotos", the name "15.jpg" gives
  // the single path "fotos/15.jpg". Two blank folders give an empty list.
  for (std::string_view folder : {first, second})
    if (!trimmedText(folder).empty()) arguments.push_back(clientPhotoPath(folder, name));
  return arguments;
}

}  // namespace kantova::clients
