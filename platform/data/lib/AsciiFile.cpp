#include "platform/data/lib/AsciiFile.h"

#include <cerrno>
#include <cstring>

#include "platform/data/lib/Globals.h"
#include "platform/runtime/base/SystemReason.h"
#include "platform/runtime/values/Text.h"

namespace kantova::data {

thread_local AsciiFile ARCHIVOASCII;

runtime::Byte AsciiFile::failed(std::string what) {
  // The stream keeps no reason of its own; the system's is still in errno.
  const int reason = errno;
  error_ = std::move(what);
  if (reason != 0) error_ += std::string(": ") + runtime::systemReason(reason);
  error_ += ".";
  return 1;
}

runtime::Byte AsciiFile::open() {
  close();
  name_ = std::string(runtime::clip(GLO.ARCHIVOASCII.get()));
  errno = 0;
  out_.open(name_, std::ios::binary | std::ios::app);
  if (!out_) return failed("No se pudo abrir el archivo " + name_);
  error_.clear();
  return 0;
}

runtime::Byte AsciiFile::add(std::string_view line) {
  if (!out_.is_open()) {
    error_ = "El archivo de exportación no está abierto.";
    return 1;
  }
  errno = 0;
  out_ << line << "\r\n";
  if (!out_) return failed("No se pudo escribir en el archivo " + name_);
  return 0;
}

runtime::Byte AsciiFile::close() {
  if (!out_.is_open()) {
    out_.clear();
    return 0;
  }
  const bool written = static_cast<bool>(out_);
  errno = 0;
  out_.close();
  const bool closed = !out_.fail();
  out_.clear();
  if (written && !closed) return failed("No se pudo escribir en el archivo " + name_);
  return written ? 0 : 1;
}

}  // namespace kantova::data
