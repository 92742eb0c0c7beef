#include "platform/data/lib/DeviceReaders.h"

#include <mutex>
#include <optional>

namespace kantova::data {

namespace {

// The readers are process-wide devices: a card read on one window's thread
// is not read again on another.
std::mutex readersMutex;
std::optional<std::string> credential;
std::optional<DocumentRead> document;

std::string takeCredential() {
  std::lock_guard lock(readersMutex);
  std::string number = credential.value_or(std::string());
  credential.reset();
  return number;
}

std::optional<DocumentRead> takeDocument() {
  std::lock_guard lock(readersMutex);
  std::optional<DocumentRead> read = std::move(document);
  document.reset();
  return read;
}

}  // namespace

void feedCredential(std::string_view number) {
  std::lock_guard lock(readersMutex);
  credential = std::string(number);
}

void feedDocument(const DocumentRead& read) {
  std::lock_guard lock(readersMutex);
  document = read;
}

std::string CREDENCIAL_LEER(runtime::Byte) { return takeCredential(); }

std::string CRENDECIAL_MIFARE_BUSCAR() { return takeCredential(); }

runtime::Byte DOC_LECTOR2D(std::string& number) {
  std::optional<DocumentRead> read = takeDocument();
  if (!read || read->number.empty()) return 1;
  number = read->number;
  return 0;
}

runtime::Byte DOC_LECTOR2D_DATOS(std::string& surname, std::string& name, std::string& sex, std::string& number,
                                 runtime::Long& birthDate) {
  std::optional<DocumentRead> read = takeDocument();
  if (!read) return 1;
  surname = read->surname;
  name = read->name;
  sex = read->sex;
  number = read->number;
  birthDate = read->birthDate;
  return 0;
}

}  // namespace kantova::data
