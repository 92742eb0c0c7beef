#include "platform/runtime/settings/RuntimePath.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

namespace kantova::runtime {

namespace {

ResolvedPath refuse(std::string_view path, std::string reason) {
  ResolvedPath result;
  result.error = "la ruta \"" + std::string(path) + "\" " + reason;
  return result;
}

bool hasDriveLetter(std::string_view path) {
  if (path.size() < 2 || path[1] != ':')
    return false;
  const char c = path[0];
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

ResolvedPath RuntimePath::resolve(std::string_view path, const std::filesystem::path& workingFolder) {
  if (path.empty())
    return refuse(path, "está vacía");
  if (path.find('\0') != std::string_view::npos)
    return refuse(path, "tiene un carácter nulo");
  // A drive names a Windows volume; there is none here, and guessing one
  // would put files where nobody looks for them.
  if (hasDriveLetter(path))
    return refuse(path, "nombra una unidad, que este sistema no tiene");

  std::string text(path);
  for (char& c : text) {
    if (c == '\\')
      c = '/';
  }

  if (text.front() == '/') {
    ResolvedPath result;
    result.path = std::filesystem::path(text).lexically_normal();
    return result;
  }

  // Walk the parts ourselves rather than trusting lexically_normal(): a ".."
  // that would leave the working folder must be refused, not absorbed.
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('/', start), text.size());
    const std::string part = text.substr(start, end - start);
    start = end + 1;
    if (part.empty() || part == ".")
      continue;
    if (part == "..") {
      if (parts.empty())
        return refuse(path, "sale de la carpeta de trabajo");
      parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  ResolvedPath result;
  result.path = workingFolder;
  for (const std::string& part : parts)
    result.path /= part;
  return result;
}

ResolvedPath RuntimePath::resolve(std::string_view path) {
  std::error_code error;
  const std::filesystem::path current = std::filesystem::current_path(error);
  if (error)
    return refuse(path, "no se puede resolver: no se conoce la carpeta de trabajo");
  return resolve(path, current);
}

namespace {

// An environment variable's value without its trailing blanks; empty when
// unset or blank.
std::string environmentFolder(const char* name) {
  const char* value = std::getenv(name);
  std::string folder = value == nullptr ? std::string() : std::string(value);
  while (!folder.empty() && folder.back() == ' ')
    folder.pop_back();
  while (folder.size() > 1 && folder.back() == '/')
    folder.pop_back();
  return folder;
}

// A folder this user alone owns and may enter: a real folder, not a link
// someone else left in /tmp to catch what the user writes.
bool privateFolder(const std::string& folder) {
  struct stat seen {};
  if (::lstat(folder.c_str(), &seen) != 0)
    return false;
  return S_ISDIR(seen.st_mode) && seen.st_uid == ::getuid() && (seen.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

}  // namespace

std::filesystem::path temporaryFolder() {
  for (const char* name : {"TEMP", "TMPDIR"}) {
    std::string folder = environmentFolder(name);
    if (!folder.empty())
      return folder;
  }
  // Every user of the machine shares /tmp: one user's files must not meet
  // another's there.
  static std::mutex mutex;
  static std::string chosen;
  std::lock_guard lock(mutex);
  if (!chosen.empty() && privateFolder(chosen))
    return chosen;
  const std::string own = "/tmp/kantova-" + std::to_string(::getuid());
  ::mkdir(own.c_str(), S_IRWXU);
  if (privateFolder(own)) {
    chosen = own;
    return chosen;
  }
  std::string unforeseen = own + "-XXXXXX";
  if (::mkdtemp(unforeseen.data()) != nullptr) {
    chosen = unforeseen;
    return chosen;
  }
  // Nowhere private could be made: the caller's write fails there and says so.
  return own;
}

}  // namespace kantova::runtime
