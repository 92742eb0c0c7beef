#include "platform/data/lib/FileServices.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/data/dict/BlobField.h"

namespace kantova::data {

namespace {

thread_local std::string lastError;

runtime::Byte failed(std::string message) {
  lastError = std::move(message);
  return 1;
}

runtime::Byte done() {
  lastError.clear();
  return 0;
}

}  // namespace

runtime::Byte CREATEDIRECTORY(std::string_view path) {
  if (path.empty()) return failed("No se indicó la carpeta a crear.");
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path), error);
  if (error) return failed("No se pudo crear la carpeta " + std::string(path) + ": " + error.message());
  return done();
}

runtime::Byte FILETOBLOB(std::string_view fileName, BlobField& blob) {
  std::ifstream in{std::filesystem::path(fileName), std::ios::binary};
  if (!in) return failed("No se pudo abrir el archivo " + std::string(fileName) + ".");
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return failed("No se pudo leer el archivo " + std::string(fileName) + ".");
  blob.set(bytes);
  return done();
}

runtime::Byte BLOBTOFILE(const BlobField& blob, std::string_view fileName) {
  std::ofstream out{std::filesystem::path(fileName), std::ios::binary | std::ios::trunc};
  if (!out) return failed("No se pudo crear el archivo " + std::string(fileName) + ".");
  const std::string& bytes = blob.get();
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) return failed("No se pudo escribir el archivo " + std::string(fileName) + ".");
  return done();
}

std::string lastFileError() { return lastError; }

}  // namespace kantova::data
