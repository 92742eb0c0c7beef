#include "platform/runtime/base/OnDemandLibrary.h"

#include <dlfcn.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>

#include "platform/runtime/base/LibraryLoader.h"

namespace kantova::runtime {

namespace {

std::mutex loaderTraceMutex;

LoaderTrace& installedLoaderTrace() {
  static LoaderTrace trace;
  return trace;
}

void traceLoader(std::string_view line) {
  std::lock_guard lock(loaderTraceMutex);
  if (installedLoaderTrace()) {
    installedLoaderTrace()(line);
    return;
  }
  std::cerr << "KANTOVA: " << line << '\n';
}

// The loader's text for the failure just met, or `fallback` when it has
// none. The loader keeps the text, per thread, until it is asked once more:
// asking again lets it go, so that no thread keeps it to its end.
std::string loaderFailure(std::string_view fallback) {
  const char* why = dlerror();
  std::string text = why != nullptr ? std::string(why) : std::string(fallback);
  dlerror();
  return text;
}

}  // namespace

OnDemandLibrary::OnDemandLibrary(std::vector<std::string> files, std::string purpose)
    : files_(std::move(files)), purpose_(std::move(purpose)) {}

bool OnDemandLibrary::open() {
  std::call_once(opened_, [this] {
    std::string loaderText;
    for (const std::string& file : files_) {
      // Local: the library's names serve only the functions resolved here,
      // never another library's lookups.
      handle_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
      if (handle_ != nullptr) {
        openedFile_ = file;
        return;
      }
      if (!loaderText.empty())
        loaderText += "; ";
      loaderText += loaderFailure(file);
    }
    fail(files_.empty() ? std::string_view() : std::string_view(files_.back()), loaderText);
  });
  return handle_ != nullptr;
}

void* OnDemandLibrary::symbol(const char* name) {
  if (!open())
    return nullptr;
  dlerror();
  void* address = dlsym(handle_, name);
  if (address == nullptr) {
    const std::string why = loaderFailure(name);
    // Several threads may look for functions at once; the first failure is
    // the one told.
    static std::mutex failureMutex;
    std::lock_guard lock(failureMutex);
    if (failure_.empty())
      fail(openedFile_, why);
  }
  return address;
}

void OnDemandLibrary::fail(std::string_view file, std::string_view loaderText) {
  failure_ = "No se pudo cargar " + purpose_ + " (" + std::filesystem::path(file).filename().string() + ").";
  traceLoader(failure_ + " " + std::string(loaderText));
}

LoaderTrace setLoaderTrace(LoaderTrace trace) {
  std::lock_guard lock(loaderTraceMutex);
  return std::exchange(installedLoaderTrace(), std::move(trace));
}

std::string besideThisLibrary(std::string_view file) {
  const std::filesystem::path own = pathOfThisLibrary();
  return (own.parent_path() / file).string();
}

}  // namespace kantova::runtime
