#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/window/KeyCode.h"

namespace kantova::runtime {

struct WindowSnapshot;

/// Icons of a message box.
enum class MessageIcon { None, Information, Question, Exclamation, Error };

/// A message box to show. The text uses "|" as a line break, as written.
struct MessageRequest {
  std::string text;
  std::string title;
  MessageIcon icon = MessageIcon::None;
  /// An icon of the application ("~Aceptar.ico") the box shows in place of
  /// `icon`; a driver without it shows `icon`. Empty: `icon` alone.
  std::string iconName;
  std::vector<std::string> buttons;  ///< Captions as written ("&Si", "&No").
  int defaultButton = 1;             ///< 1-based.
  int thread = 0;                    ///< Thread that asks.
  /// The text is an HTML page (a notification): a front that can renders
  /// it, one that cannot shows it as it is; "|" is no line break in it.
  bool html = false;
};

/// A file or folder dialog.
struct FileRequest {
  std::string title;
  std::string folder;  ///< Starting folder; empty: the working folder.
  std::string name;    ///< Suggested file name.
  std::string filter;  ///< Pairs "description|pattern|..." as the runtime writes them.
  bool save = false;
  bool folderOnly = false;
};

/// A request to run an external program from an argument vector.
struct LaunchRequest {
  std::string program;             ///< A name in the launcher's map, or a path.
  std::vector<std::string> args;   ///< Arguments after the program, never through a shell.
  bool wait = false;
  std::chrono::milliseconds timeout{std::chrono::minutes(10)};  ///< Bound of a wait.
  /// The places in `args` of the arguments that hold a secret, whole or in
  /// part (a password of several words is several arguments): the program
  /// gets them as they are; whatever shows the launch shows "***" instead.
  std::vector<std::size_t> secretArgs;

  /// Whether the argument at `index` holds any part of a secret.
  bool secret(std::size_t index) const {
    for (std::size_t at : secretArgs)
      if (at == index) return true;
    return false;
  }
};

/// What came of a launch: started (and, when waited for, its exit status), or
/// a message saying why not.
struct LaunchResult {
  bool started = false;
  int exitStatus = -1;  ///< The program's exit status when waited for; -1 otherwise.
  std::string error;
};

/// The item chosen in a popup menu and the mouse button (a key code of
/// KeyCode.h) that chose it.
struct PopupChoice {
  int item = 0;  ///< From 1, counting items but not separators; 0 for none.
  int key = 0;   ///< keys::MouseLeft or keys::MouseRight; 0 when none was chosen.
};

/// Everything a person does or answers reaches the runtime through a driver:
/// the desktop front, the scripted user of tests and scenarios, or the
/// headless default. Every call comes from the thread that needs the answer
/// and blocks it until the person answers; a driver must bound each wait.
class Driver {
public:
  virtual ~Driver() = default;

  /// Shows a message box; returns the number of the button chosen, from 1.
  virtual int messageBox(const MessageRequest& request) = 0;
  /// Shows a popup menu of items ("-" a separator); returns the number of the
  /// chosen item from 1, or 0 when none was chosen.
  virtual int popupMenu(const std::vector<std::string>& items) = 0;
  /// Shows a popup menu as popupMenu does and also tells which mouse button
  /// chose the item. A driver that cannot tell says the left one.
  virtual PopupChoice popupChoice(const std::vector<std::string>& items) {
    const int item = popupMenu(items);
    return {item, item > 0 ? keys::MouseLeft : 0};
  }
  /// A file or folder dialog; the chosen path, or nullopt when cancelled.
  virtual std::optional<std::string> fileDialog(const FileRequest& request) = 0;
  /// The printer dialog; the chosen printer, or nullopt when cancelled.
  virtual std::optional<std::string> printerDialog(const std::string& current) = 0;
  /// The printer dialog under a title of the procedure's ("Elegir
  /// Impresora"). A driver that cannot title its dialog shows the plain one.
  virtual std::optional<std::string> titledPrinterDialog(const std::string& current, const std::string& title) {
    (void)title;
    return printerDialog(current);
  }
  /// Runs an external program, or the desktop's opener for a document.
  virtual LaunchResult launch(const LaunchRequest& request) = 0;

  /// A beep or a named sound ("ok", "error", or a sound file).
  virtual void sound(const std::string& name) = 0;
  virtual void busyCursor(bool on) = 0;
  virtual void setClipboard(const std::string& text) = 0;
  virtual std::string clipboard() = 0;

  /// A window showed for the first time, with its controls and values.
  virtual void windowShown(const WindowSnapshot& window) = 0;
  /// Whether this driver draws windows for a person. Such a driver may draw
  /// a window whose opening is filled while the rest of the opening only
  /// waits, for the disk mostly (Window::showAhead, Runtime::drawnWindows).
  virtual bool drawsAhead() const { return false; }
  /// A window closed; the snapshot is the last one published, or, when the
  /// window changed since, its own state as it closed, without controls.
  virtual void windowClosed(const WindowSnapshot& window) = 0;
};

}  // namespace kantova::runtime
