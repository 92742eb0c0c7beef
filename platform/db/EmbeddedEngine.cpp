#include "platform/db/EmbeddedEngine.h"

#include <dlfcn.h>
#include <ibase.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <system_error>

#include "platform/runtime/base/SystemReason.h"

namespace kantova::db {

namespace {

namespace fs = std::filesystem;

// The installed engine's root: beside the client library Debian installs it
// in "<libdir>/firebird/3.0".
fs::path installedRoot() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&isc_attach_database), &info) == 0 || info.dli_fname == nullptr)
    return {};
  std::error_code error;
  fs::path library = fs::canonical(info.dli_fname, error);
  if (error)
    return {};
  fs::path root = library.parent_path() / "firebird" / "3.0";
  if (!fs::exists(root / "plugins", error))
    return {};
  return root;
}

// The engine's settings. Several processes share a database file through the
// machine's shared lock folder. A process killed while it holds locks leaves
// them to the lock manager, which frees a dead owner's locks only when a waiter's
// deadlock scan finds it: the scan comes after DeadlockTimeout seconds of
// waiting (10 by default), so the others would stand still that long. A
// scan costs little and never breaks a live owner's lock, so it comes after
// one second.
std::string configuration() {
  return "# The library's own engine configuration: several processes share a\n"
         "# database file through the shared lock folder.\n"
         "ServerMode = SuperClassic\n"
         "DeadlockTimeout = " + std::to_string(EmbeddedEngine::kDeadlockTimeoutSeconds) + "\n";
}

// Writes the folder's files; a half-written folder of an earlier process is
// completed, an existing complete one left as it is.
bool makeRoot(const fs::path& folder, const fs::path& installed) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error)
    return false;
  for (const char* name : {"plugins", "intl", "firebird.msg", "plugins.conf", "UDF"}) {
    fs::path link = folder / name;
    if (fs::exists(installed / name, error) && !fs::is_symlink(link, error))
      fs::create_symlink(installed / name, link, error);
  }
  fs::path conf = folder / "firebird.conf";
  const std::string wanted = configuration();
  {
    // A folder an earlier version of the library wrote keeps working, but
    // gets this version's settings.
    std::ifstream in(conf);
    std::stringstream present;
    present << in.rdbuf();
    if (in && present.str() == wanted)
      return true;
  }
  // Written aside and moved into place, so that a process starting at the
  // same time never reads half a file.
  fs::path partial = folder / ("firebird.conf." + std::to_string(::getpid()));
  {
    std::ofstream out(partial);
    out << wanted;
    if (!out)
      return false;
  }
  fs::rename(partial, conf, error);
  return !error;
}

// Why the process may not open embedded databases; set once, by prepareOnce.
std::string refused;

std::string prepareOnce() {
  if (const char* root = std::getenv("FIREBIRD"); root != nullptr && *root != '\0')
    return root;
  fs::path installed = installedRoot();
  if (installed.empty())
    return {};
  std::error_code error;
  fs::path folder = fs::temp_directory_path(error);
  if (error)
    folder = "/tmp";
  folder /= "kantova-firebird-" + std::to_string(::getuid());
  if (!makeRoot(folder, installed))
    return {};
  ::setenv("FIREBIRD", folder.c_str(), 1);
  // The temporary folder differs between users and sessions; the lock folder
  // must not.
  if (const char* lock = std::getenv("FIREBIRD_LOCK"); lock == nullptr || *lock == '\0') {
    refused = EmbeddedEngine::checkLockFolder(EmbeddedEngine::kSharedLockFolder);
    if (refused.empty())
      ::setenv("FIREBIRD_LOCK", EmbeddedEngine::kSharedLockFolder, 1);
  }
  return folder.string();
}

std::string systemReason() { return runtime::systemReason(errno); }

}  // namespace

std::string EmbeddedEngine::prepare() {
  static std::once_flag once;
  static std::string root;
  std::call_once(once, [] { root = prepareOnce(); });
  return root;
}

std::string EmbeddedEngine::refusal() {
  prepare();
  return refused;
}

std::string EmbeddedEngine::checkLockFolder(const std::string& folder) {
  const std::string which = "la carpeta de bloqueos compartida " + folder;
  constexpr mode_t kShared = S_ISVTX | S_IRWXU | S_IRWXG | S_IRWXO;
  // Made for every user of the machine; mkdir's mode passes through the
  // umask, so the folder's maker sets it again.
  if (::mkdir(folder.c_str(), kShared) == 0) {
    if (::chmod(folder.c_str(), kShared) != 0)
      return "No se pudo preparar " + which + ": " + systemReason();
  } else if (errno != EEXIST) {
    return "No se pudo crear " + which + ": " + systemReason();
  }
  struct stat status{};
  if (::lstat(folder.c_str(), &status) != 0)
    return "No se pudo leer " + which + ": " + systemReason();
  if (!S_ISDIR(status.st_mode))
    return "No se puede usar " + which + ": no es una carpeta";
  // One we made before under a tighter umask is opened up; anyone else's
  // must already be shared and sticky, so that no user can remove the lock
  // tables of another.
  if ((status.st_mode & kShared) != kShared && status.st_uid == ::geteuid() &&
      ::chmod(folder.c_str(), kShared) == 0)
    status.st_mode |= kShared;
  if ((status.st_mode & S_ISVTX) == 0 || (status.st_mode & S_IRWXO) != S_IRWXO)
    return "No se puede usar " + which + ": no está abierta a todos los usuarios con el bit de permanencia";
  if (::access(folder.c_str(), W_OK | X_OK) != 0)
    return "No se puede usar " + which + ": " + systemReason();
  return {};
}

}  // namespace kantova::db
