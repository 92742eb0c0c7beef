#include "platform/data/lib/FileServices.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/data/dict/BlobField.h"
#include "platform/data/dict/ErrorCode.h"
#include "platform/runtime/base/SystemReason.h"

namespace kantova::data {

namespace {

thread_local std::string fileServicesError;

// The runtime's error number for a failure of the file system: the callers
// show it beside the message.
runtime::Byte failed(std::string message, ErrorCode code = ErrorCode::FileSystemError) {
  fileServicesError = std::move(message);
  return static_cast<runtime::Byte>(errorNumber(code));
}

ErrorCode codeOf(const std::error_code& error) {
  if (error == std::errc::no_such_file_or_directory) return ErrorCode::FileNotFound;
  if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
    return ErrorCode::AccessDenied;
  return ErrorCode::FileSystemError;
}

// The suite writes folders with backslashes (".\Temp\Export"); on this
// system the separator is "/".
std::filesystem::path localPath(std::string_view path) {
  std::string text(path);
  for (char& c : text)
    if (c == '\\') c = '/';
  return std::filesystem::path(text);
}

// Why a file could not be opened, as the runtime numbers it.
ErrorCode openFailure(const std::filesystem::path& path, bool forWriting) {
  std::error_code error;
  const bool exists = std::filesystem::exists(path, error);
  if (!forWriting && !exists) return ErrorCode::FileNotFound;
  if (forWriting && !std::filesystem::exists(path.parent_path().empty() ? "." : path.parent_path(), error))
    return ErrorCode::FileNotFound;
  return ErrorCode::AccessDenied;
}

runtime::Byte done() {
  fileServicesError.clear();
  return 0;
}

}  // namespace

runtime::Byte CREATEDIRECTORY(std::string_view path) {
  if (path.empty()) return failed("No se indicó la carpeta a crear.");
  std::error_code error;
  std::filesystem::create_directories(localPath(path), error);
  if (error)
    return failed(
        "No se pudo crear la carpeta " + std::string(path) + ": " + runtime::systemReason(error),
        codeOf(error));
  return done();
}

runtime::Byte FILETOBLOB(std::string_view fileName, BlobField& blob) {
  const std::filesystem::path path = localPath(fileName);
  // A folder opens as a stream on this system and throws at the first read;
  // it is no file to store.
  std::error_code error;
  if (std::filesystem::is_directory(path, error))
    return failed("No se pudo abrir el archivo " + std::string(fileName) + ": es una carpeta.", ErrorCode::AccessDenied);
  std::ifstream in{path, std::ios::binary};
  if (!in) return failed("No se pudo abrir el archivo " + std::string(fileName) + ".", openFailure(path, false));
  std::string bytes;
  try {
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::exception& readError) {
    return failed("No se pudo leer el archivo " + std::string(fileName) + ": " + readError.what());
  }
  if (in.bad()) return failed("No se pudo leer el archivo " + std::string(fileName) + ".");
  blob.set(bytes);
  return done();
}

runtime::Byte BLOBTOFILE(const BlobField& blob, std::string_view fileName) {
  const std::filesystem::path path = localPath(fileName);
  std::ofstream out{path, std::ios::binary | std::ios::trunc};
  if (!out) return failed("No se pudo crear el archivo " + std::string(fileName) + ".", openFailure(path, true));
  const std::string& bytes = blob.get();
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) return failed("No se pudo escribir el archivo " + std::string(fileName) + ".");
  return done();
}

std::string lastFileError() { return fileServicesError; }

}  // namespace kantova::data
