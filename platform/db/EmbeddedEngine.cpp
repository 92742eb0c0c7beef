#include "platform/db/EmbeddedEngine.h"

#include <dlfcn.h>
#include <ibase.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <system_error>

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
// shared lock folder. A process killed while it holds locks leaves them to
// the lock manager, which frees a dead owner's locks only when a waiter's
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
  fs::create_directories(folder / "lock", error);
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
  if (const char* lock = std::getenv("FIREBIRD_LOCK"); lock == nullptr || *lock == '\0')
    ::setenv("FIREBIRD_LOCK", (folder / "lock").c_str(), 1);
  return folder.string();
}

}  // namespace

std::string EmbeddedEngine::prepare() {
  static std::once_flag once;
  static std::string root;
  std::call_once(once, [] { root = prepareOnce(); });
  return root;
}

}  // namespace kantova::db
