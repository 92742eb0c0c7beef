#include "platform/host/LoaderRestart.h"

#include <dlfcn.h>
#include <elf.h>
#include <gnu/libc-version.h>
#include <limits.h>
#include <link.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

// This runs before the C++ library's (and every other library's) static
// initialisation: plain C calls and fixed buffers only.

namespace kantova::host {

namespace {

struct Loaded {
  const char* interpreter = nullptr;  // the program's PT_INTERP
  int count = 0;
  static constexpr int kMost = 256;
  const char* names[kMost] = {};  // the libraries loaded, as the loader opened them
};

int collect(struct dl_phdr_info* info, size_t, void* data) {
  auto* loaded = static_cast<Loaded*>(data);
  const char* name = info->dlpi_name != nullptr ? info->dlpi_name : "";
  if (name[0] == '\0') {
    // The program itself.
    for (int i = 0; i < info->dlpi_phnum; ++i) {
      if (info->dlpi_phdr[i].p_type == PT_INTERP && loaded->interpreter == nullptr)
        loaded->interpreter = reinterpret_cast<const char*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
    }
    return 0;
  }
  // A library the loader found has a path; the kernel's vDSO has only a name.
  if (std::strchr(name, '/') == nullptr)
    return 0;
  if (loaded->count == Loaded::kMost)
    return 1;
  loaded->names[loaded->count++] = name;
  return 0;
}

bool sameFile(const char* a, const char* b) {
  struct stat sa{}, sb{};
  return ::stat(a, &sa) == 0 && ::stat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// Whether every library loaded at the start is the file the loader finds
// under its name without the cache: the first one of that name in the
// folders it searches for the program (LD_LIBRARY_PATH, the program's
// RUNPATH, the system's own folders), which is where it looks for the
// libraries the engine and the toolkit load later too.
bool sameLibrariesWithoutCache(const Loaded& loaded) {
  if (loaded.count == Loaded::kMost)
    return false;
  void* self = dlopen(nullptr, RTLD_LAZY);
  if (self == nullptr)
    return false;
  Dl_serinfo size{};
  bool same = dlinfo(self, RTLD_DI_SERINFOSIZE, &size) == 0 && size.dls_size >= sizeof(Dl_serinfo);
  auto* info = same ? static_cast<Dl_serinfo*>(std::malloc(size.dls_size)) : nullptr;
  if (info != nullptr) {
    info->dls_size = size.dls_size;
    info->dls_cnt = size.dls_cnt;
    same = dlinfo(self, RTLD_DI_SERINFOSIZE, info) == 0 && dlinfo(self, RTLD_DI_SERINFO, info) == 0 &&
           info->dls_cnt > 0;
  } else {
    same = false;
  }
  for (int i = 0; same && i < loaded.count; ++i) {
    const char* name = loaded.names[i];
    if (sameFile(name, loaded.interpreter))
      continue;
    const char* file = std::strrchr(name, '/') + 1;
    bool found = false;
    for (unsigned f = 0; f < info->dls_cnt; ++f) {
      char candidate[PATH_MAX];
      const char* folder = info->dls_serpath[f].dls_name;
      const size_t folderLength = std::strlen(folder);
      const size_t fileLength = std::strlen(file);
      if (folderLength + 1 + fileLength + 1 > sizeof candidate)
        continue;
      std::memcpy(candidate, folder, folderLength);
      candidate[folderLength] = '/';
      std::memcpy(candidate + folderLength + 1, file, fileLength + 1);
      if (::access(candidate, F_OK) != 0)
        continue;
      found = sameFile(candidate, name);
      break;
    }
    same = found;
  }
  std::free(info);
  dlclose(self);
  return same;
}

// glibc's loader takes --argv0 from 2.33 on.
bool loaderTakesArgv0() {
  const char* version = gnu_get_libc_version();
  char* end = nullptr;
  const long major = std::strtol(version, &end, 10);
  if (end == nullptr || *end != '.')
    return false;
  const long minor = std::strtol(end + 1, nullptr, 10);
  return major > 2 || (major == 2 && minor >= 33);
}

void say(const char* text) {
  const ssize_t ignored = ::write(2, text, std::strlen(text));
  (void)ignored;
}

}  // namespace

void restartWithoutLoaderCache(int argc, char** argv, char** envp, const char* program) {
  if (argc < 1 || argv == nullptr || envp == nullptr)
    return;
  for (char** e = envp; *e != nullptr; ++e) {
    if (std::strcmp(*e, "KANTOVA_LOADER_CACHE=1") == 0)
      return;
  }
  Loaded loaded;
  dl_iterate_phdr(collect, &loaded);
  char file[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", file, sizeof file - 1);
  if (length <= 0 || loaded.interpreter == nullptr)
    return;
  file[length] = '\0';
  if (sameFile(file, loaded.interpreter)) {
    // Running through the loader already: the restarted process, or one
    // started through ld.so by hand. It takes the program's name back.
    const char* slash = std::strrchr(argv[0], '/');
    const char* own = slash != nullptr ? slash + 1 : argv[0];
    char name[16] = {};
    for (size_t i = 0; i + 1 < sizeof name && own[i] != '\0'; ++i) name[i] = own[i];
    if (name[0] != '\0')
      ::prctl(PR_SET_NAME, name, 0, 0, 0);
    return;
  }
  // The loader opens the program again by its path: that path must still
  // name the very file running (not one replaced or removed since).
  if (!sameFile(file, "/proc/self/exe") || !loaderTakesArgv0() || !sameLibrariesWithoutCache(loaded))
    return;

  auto** args = static_cast<char**>(std::malloc(sizeof(char*) * (static_cast<size_t>(argc) + 5)));
  if (args == nullptr)
    return;
  static char inhibit[] = "--inhibit-cache";
  static char argv0[] = "--argv0";
  int n = 0;
  args[n++] = const_cast<char*>(loaded.interpreter);
  args[n++] = inhibit;
  args[n++] = argv0;
  args[n++] = argv[0];
  args[n++] = file;
  for (int i = 1; i < argc; ++i) args[n++] = argv[i];
  args[n] = nullptr;
  ::execve(loaded.interpreter, args, envp);
  const int why = errno;
  std::free(args);
  say(program);
  say(": no se pudo reiniciar el programa por su cargador (");
  say(loaded.interpreter);
  say("): ");
  say(std::strerror(why));
  say("; sigue como se inició\n");
}

std::string programFileThroughLoader() {
  Loaded loaded;
  dl_iterate_phdr(collect, &loaded);
  Dl_info own{};
  if (loaded.interpreter == nullptr || !sameFile("/proc/self/exe", loaded.interpreter) ||
      dladdr(reinterpret_cast<void*>(&programFileThroughLoader), &own) == 0 || own.dli_fname == nullptr ||
      sameFile(own.dli_fname, loaded.interpreter))
    return {};
  return own.dli_fname;
}

}  // namespace kantova::host
