#include "platform/data/lib/AsciiFile.h"

#include "platform/data/lib/Globals.h"
#include "platform/runtime/values/Text.h"

namespace kantova::data {

thread_local AsciiFile ARCHIVOASCII;

runtime::Byte AsciiFile::open() {
  close();
  const std::string name(runtime::clip(GLO.ARCHIVOASCII.get()));
  out_.open(name, std::ios::binary | std::ios::app);
  if (!out_) {
    error_ = "No se pudo abrir el archivo " + name + ".";
    return 1;
  }
  error_.clear();
  return 0;
}

runtime::Byte AsciiFile::add(std::string_view line) {
  if (!out_.is_open()) {
    error_ = "El archivo de exportación no está abierto.";
    return 1;
  }
  out_ << line << "\r\n";
  out_.flush();
  if (!out_) {
    error_ = "No se pudo escribir en el archivo de exportación.";
    return 1;
  }
  return 0;
}

void AsciiFile::close() {
  if (out_.is_open()) out_.close();
  out_.clear();
}

}  // namespace kantova::data
