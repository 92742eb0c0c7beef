#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kantova::runtime {

/// Writes a file whole or not at all. `write` fills the open descriptor of a
/// new file beside `file` ("FILE.XXXXXX", created for the user alone, then
/// given the rights of the file it replaces, else the usual ones less the
/// process's mask) and answers why it failed, empty when it did not. The new
/// file is closed, its close checked (a write the system kept in its buffers
/// may fail only then), and takes the place of `file` in one step. On any
/// failure it is removed and `file` stays as it was: a full disk never
/// leaves a cut or empty file under the name a person opens, and two
/// processes writing the same file at the same moment leave one whole file
/// or the other. Empty on success, else "No se pudo escribir el archivo
/// FILE: <why>". The descriptor is the writer's to write, not to close.
std::string writeWhole(const std::string& file, const std::function<std::string(int fd)>& write);

/// writeWhole of `contents`.
std::string writeWholeFile(const std::string& file, std::string_view contents);

/// Writes every byte of `bytes` to `fd`, going on after a short write or an
/// interruption. Empty on success, else why, in the system's words
/// (systemReason).
std::string writeAll(int fd, std::string_view bytes);

}  // namespace kantova::runtime
