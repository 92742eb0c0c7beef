#include "frame/services/Global.h"

#include <pwd.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "frame/services/DbgLog.h"
#include "frame/services/ErrorStatus.h"
#include "dictionary/frame/FrameFiles.h"
#include "frame/services/OpenHandleList.h"
#include "frame/services/SerialClose.h"
#include "frame/services/SiblingLibraries.h"
#include "frame/services/Translation.h"
#include "frame/services/UserPreset.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/ErrorClass.h"
#include "platform/classlib/support/FuzzyClass.h"
#include "platform/classlib/support/INIClass.h"
#include "platform/classlib/support/TranslatorClass.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/runtime/base/OnDemandLibrary.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::frame {

namespace {

// The names are at most 255 bytes, as the system's lookups fill them.
constexpr std::size_t NameSize = 255;

// What loading sets up and unloading releases. Allocated once and never
// destroyed: unloading runs from a static destructor, when other statics of
// the process may be gone already.
struct ProcessState {
  std::mutex mutex;
  bool loaded = false;
  std::shared_ptr<const runtime::ThreadHooks> hooks;
  std::unique_ptr<runtime::Window> startupWindow;
  std::string userName;
  std::string computerName;
  SystemNameLookup lookup;
  std::atomic<bool> initialised{false};
  std::atomic<bool> killed{false};
};

ProcessState& state() {
  static auto* process = new ProcessState;
  return *process;
}

std::optional<std::string> systemUserName() {
  std::vector<char> buffer(NameSize + 1, '\0');
  if (::getlogin_r(buffer.data(), buffer.size()) == 0 && buffer[0] != '\0')
    return std::string(buffer.data());
  // No controlling terminal (a service, a desktop session without utmp): the
  // name of the user the process runs as.
  passwd entry{};
  passwd* found = nullptr;
  std::vector<char> scratch(16384);
  if (::getpwuid_r(::geteuid(), &entry, scratch.data(), scratch.size(), &found) == 0 && found != nullptr &&
      found->pw_name != nullptr && found->pw_name[0] != '\0')
    return std::string(found->pw_name).substr(0, NameSize);
  return std::nullopt;
}

std::optional<std::string> systemComputerName() {
  std::vector<char> buffer(NameSize + 1, '\0');
  if (::gethostname(buffer.data(), NameSize) != 0 || buffer[0] == '\0')
    return std::nullopt;
  return std::string(buffer.data());
}

// Reads one name; a failure is reported and leaves the name empty.
std::string lookupName(const std::function<std::optional<std::string>()>& lookup,
                       std::optional<std::string> (*system)(), const char* failure) {
  std::optional<std::string> name = lookup ? lookup() : system();
  if (name)
    return name->substr(0, NameSize);
  runtime::message(failure, "Error", runtime::MessageIcon::Error);
  return {};
}

void openStartupWindow() {
  // The start-up window is a courtesy while the library loads; a runtime that
  // cannot show it must not keep the library from loading.
  try {
    state().startupWindow = std::make_unique<runtime::Window>(startupWindowDescription());
  } catch (...) {
    state().startupWindow.reset();
  }
}

void closeStartupWindow() { state().startupWindow.reset(); }

// Every file manager reports through the error reporter in force at the time
// of the failure, and keeps the failure as the thread's error status for the
// debug trace.
// The person reads what failed and, in the system's words, why; the
// engine's text goes to the debug trace.
void reportFileError(const data::FileError& error) {
  ErrorStatus::current().record(error);
  const std::string file = error.file != nullptr ? error.file->name : "?";
  const bool onARow = error.operation.find("registro") != std::string::npos;
  const std::string what =
      "No se pudo " + error.operation + (onARow ? " en el archivo " : " el archivo ") + file + ".";
  data::showFileFailure(what, error.code, error.engineText, error.nativeCode);
}

// Runs the library's start-up and shut-down with the library's load and
// unload: in the shared library, when the host loads and unloads it.
struct LibraryLifetime {
  LibraryLifetime() { Global_ProcessInit(); }
  ~LibraryLifetime() { Global_ProcessKill(); }
};
LibraryLifetime lifetime;

}  // namespace

const runtime::WindowDescription& startupWindowDescription() {
  static const runtime::WindowDescription window{
      .resourceKey = "KANTOVA$KANTOVA",
      .name = "$MIRELWINIT",
      .caption = "",
      .at = {0, 0, 200, 40},
      .controls = {
          {.kind = runtime::ControlKind::String, .use = "?String1",
           .text = "Iniciando Aplicación... Módulo KANTOVA"},
      }};
  return window;
}

void Global_ProcessInit() {
  ProcessState& process = state();
  {
    std::lock_guard lock(process.mutex);
    if (process.loaded)
      return;
    process.loaded = true;
    process.hooks = runtime::Threads::addHooks(
        {.attach = [](int) { Global_ThreadInit(); }, .detach = [](int) { Global_ThreadKill(); }});
  }
  classlib::AppSpecialFolder();
  openStartupWindow();
  OpenHandleList::instance();
  classlib::AppTranslator();
  classlib::AppFuzzy();
  classlib::ownAppErrors();
  classlib::ownAppIni();
  process.initialised = false;
  process.killed = false;
  resetTranslationLoad();
  Global_Init();
}

void Global_Init() {
  classlib::ownAppIni().Init(".\\Ventanas.cfg");
  classlib::bindAppIni(nullptr);
  // AppErrors stays with a reporter the host bound already.
  classlib::AppTranslator().Init();
  classlib::FuzzyClass& fuzzy = classlib::AppFuzzy();
  fuzzy.Init();
  fuzzy.SetOption(classlib::FuzzyClass::Option::IgnoreCase, true);
  fuzzy.SetOption(classlib::FuzzyClass::Option::WordOnly, false);

  ProcessState& process = state();
  SystemNameLookup lookup;
  {
    std::lock_guard lock(process.mutex);
    lookup = process.lookup;
  }
  std::string user = lookupName(lookup.user, systemUserName, "Error en GetUserNameA");
  std::string computer = lookupName(lookup.computer, systemComputerName, "Error en GetComputerNameA");
  {
    std::lock_guard lock(process.mutex);
    process.userName = std::move(user);
    process.computerName = std::move(computer);
  }
  closeStartupWindow();
}

void Global_Kill() {
  Serial_Close(0, 1);
  classlib::AppFuzzy().Kill();
  classlib::AppTranslator().Kill();
  classlib::bindAppIni(nullptr);
  classlib::bindAppErrors(nullptr);
}

void Global_ProcessKill() {
  ProcessState& process = state();
  {
    std::lock_guard lock(process.mutex);
    if (!process.loaded)
      return;
  }
  Global_Kill();
  std::shared_ptr<const runtime::ThreadHooks> hooks;
  {
    std::lock_guard lock(process.mutex);
    process.loaded = false;
    hooks = std::move(process.hooks);
  }
  if (hooks)
    runtime::Threads::removeHooks(hooks);
  closeStartupWindow();
}

void Global_ThreadInit() { ErrorStatus::current().clear(); }

void Global_ThreadKill() {
  closeThreadPresetView();
  ErrorStatus::current().clear();
}

void KANTOVA_INIT(classlib::ErrorClass* errors, classlib::INIClass* ini) {
  if (state().initialised.exchange(true))
    return;
  if (errors != nullptr)
    classlib::bindAppErrors(errors);
  if (ini != nullptr)
    classlib::bindAppIni(ini);
  registerFrameFiles();
  data::FileManager::setReporter(reportFileError);
  data::setEngineTrace([](std::string_view line) { Dbg_Log(line); });
  runtime::setLoaderTrace([](std::string_view line) { Dbg_Log(line); });
  SiblingLibraries::init(errors, ini);
}

void KANTOVA_KILL() {
  if (state().killed.exchange(true))
    return;
  SiblingLibraries::kill();
}

std::string windowsUserName() {
  std::lock_guard lock(state().mutex);
  return state().userName;
}

std::string computerName() {
  std::lock_guard lock(state().mutex);
  return state().computerName;
}

bool libraryLoaded() {
  std::lock_guard lock(state().mutex);
  return state().loaded;
}

void setSystemNameLookup(SystemNameLookup lookup) {
  std::lock_guard lock(state().mutex);
  state().lookup = std::move(lookup);
}

}  // namespace kantova::frame
