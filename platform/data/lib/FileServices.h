#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::data {
class BlobField;
}

// The data library's file services: folders, and whole files copied into and
// out of a record's BLOB. Paths may use "\" as the separator, as the suite
// writes them. Each answers 0 when done and, when not, the runtime's error
// number (2 a missing file or folder, 5 access denied, 90 any other failure of
// the file system), with the reason in lastFileError(); none throws.
namespace kantova::data {

/// Creates a folder and the missing folders above it; a folder that already
/// exists is success.
runtime::Byte CREATEDIRECTORY(std::string_view path);
/// Reads a whole file into a BLOB, byte for byte (NUL bytes included).
runtime::Byte FILETOBLOB(std::string_view fileName, BlobField& blob);
/// Writes a BLOB's bytes to a file, replacing it.
runtime::Byte BLOBTOFILE(const BlobField& blob, std::string_view fileName);

/// Why this thread's last failed file service failed, in the user's words.
std::string lastFileError();

}  // namespace kantova::data
