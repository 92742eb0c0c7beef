#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace kantova::runtime {

/// A shared library only some of the work needs (drawing PDF pages, posting
/// to a web server, reading pictures), opened the first time that work asks
/// for it instead of when the process starts: a start that never draws,
/// posts or reads a picture loads none of them, nor what they load in turn.
///
/// A library that cannot be opened, or lacks a function asked for, is a
/// failure told in the system's words (`failure()`); the loader's own text
/// goes to the loader trace. The library stays loaded for the life of the
/// process.
class OnDemandLibrary {
public:
  /// `files`: where the library is looked for, in order (a file name the
  /// loader searches for, or a path); `purpose`: what it is for, in the
  /// system's words ("la biblioteca de dibujo de informes").
  OnDemandLibrary(std::vector<std::string> files, std::string purpose);
  OnDemandLibrary(const OnDemandLibrary&) = delete;
  OnDemandLibrary& operator=(const OnDemandLibrary&) = delete;

  /// Opens the library on the first call, from any thread; true when it is
  /// open. A failure is not tried again.
  bool open();

  /// Points `function` at the library's function `name`; false (and the
  /// failure set) when the library is not open or has no such function.
  template <typename Function>
  bool resolve(Function*& function, const char* name) {
    function = reinterpret_cast<Function*>(symbol(name));
    return function != nullptr;
  }

  /// What could not be done, for a person: "No se pudo cargar <purpose>
  /// (<file>)." Empty while nothing failed.
  const std::string& failure() const { return failure_; }

private:
  void* symbol(const char* name);
  void fail(std::string_view file, std::string_view loaderText);

  std::vector<std::string> files_;
  std::string purpose_;
  std::once_flag opened_;
  void* handle_ = nullptr;
  std::string openedFile_;
  std::string failure_;
};

/// Where the loader's own text goes when a library cannot be opened. The
/// frame installs the debug trace at start-up; until then, and after an
/// empty function, standard error. Returns the trace it replaces.
using LoaderTrace = std::function<void(std::string_view line)>;
LoaderTrace setLoaderTrace(LoaderTrace trace);

/// The path of `file` beside the loaded library that holds this code
/// (libkantova.so, or the program that links the layers), where the
/// library's own modules are installed.
std::string besideThisLibrary(std::string_view file);

}  // namespace kantova::runtime
