#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/window/Driver.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/WindowSnapshot.h"

namespace kantova::runtime {

/// What the scripted user could not do, or an expectation that did not hold:
/// the message says what was asked and what was seen.
class ScriptError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// How long the scripted user, the scenarios and the tests wait for something
/// they expect to happen: a window to open or close, the windows to settle, a
/// thread to end, a future to be ready. Generous, because a loaded machine
/// running a sanitized build is many times slower than a developer's; a wait
/// still ends as soon as what it waits for holds, so a passing run takes no
/// longer for it. Waits whose point is that something does NOT happen keep
/// bounds of their own, short and explicit.
inline constexpr std::chrono::seconds kExpectedWait{30};

/// Bounds of the scripted user's waits. Nothing waits longer.
struct ScriptTimeouts {
  /// For a window to open, close or come to the front, and for a message box.
  std::chrono::milliseconds window{kExpectedWait};
  /// For the windows to settle (every thread waiting for input) after an action.
  std::chrono::milliseconds settle{kExpectedWait};
  /// How long a message box waits for an answer before it takes its default
  /// button and the scripted user records the miss as an error. A run that
  /// leaves a box unanswered on purpose waits all of it, so it stays short.
  std::chrono::milliseconds answer{10000};
  /// For the calls on thread 1 to return.
  std::chrono::milliseconds call{2 * kExpectedWait};
};

/// A person acting on the windows, for tests and scenarios. Constructing one
/// installs it as the runtime's driver (the previous driver comes back when
/// it is destroyed), so it sees every window, message box, dialog and launch.
/// Each action waits, bounded, for the windows to settle afterwards; what it
/// cannot do throws ScriptError.
///
///     ScriptedUser user;
///     user.call([] { Sample_Dialogo(); });
///     user.waitWindow("Datos del Cliente");
///     user.type("?Loc:Nombre", "Ana");
///     user.press("&Aceptar");
///     user.answer("&Si");
///     user.waitReturn();
class ScriptedUser {
public:
  explicit ScriptedUser(ScriptTimeouts timeouts = {}, std::ostream* transcript = nullptr);
  /// Closes whatever is still open, answers pending boxes with their default,
  /// joins the threads and restores the previous driver.
  ~ScriptedUser();
  ScriptedUser(const ScriptedUser&) = delete;
  ScriptedUser& operator=(const ScriptedUser&) = delete;

  const ScriptTimeouts& timeouts() const;
  void setTranscript(std::ostream* transcript);

  // Running procedures.

  /// Runs a procedure on thread 1 (started on first use) and returns at once.
  void call(std::function<void()> procedure);
  /// Waits until every call on thread 1 has returned.
  void waitReturn();
  /// True when no call on thread 1 is running.
  bool returned() const;
  /// Runs a task on thread 1 (started on first use) at its next wait and
  /// waits for it, so that per-thread state of thread 1 is what it sees.
  void runOnHost(const std::function<void()>& task);
  /// Runs a procedure on a new runtime thread; returns its number.
  int start(std::function<void()> procedure);

  // Windows.

  /// Waits until a window with that caption or procedure name (without regard
  /// to case) is open, shown and accepting input, makes it the current window
  /// and returns it as it shows.
  WindowSnapshot waitWindow(std::string_view captionOrProcedure);
  /// The current window once the windows have settled; throws when none is open.
  WindowSnapshot current();
  /// Waits until the window last worked with has closed.
  void waitClosed();
  /// True when the window last worked with is closed.
  bool closed() const;

  // Acting on the current window. Controls are named by use-name ("?OK",
  // "?TTEL:DESCRIPCION:2") or, for press(), also by caption ("&Elegir" or
  // "Elegir", without regard to "&" and case).

  /// Types a text into an entry (text, spin, combo, in-place cell) and
  /// accepts it. A text its picture refuses, or its field cannot hold, beeps
  /// and is not taken: the control shows the value kept again.
  void type(std::string_view use, std::string_view text);
  /// Types as a person who goes on typing while the window works: returns as
  /// soon as the window's thread has taken the text, without waiting for what
  /// the text set off (a search) to end. The next action is posted at once
  /// too and waits for the window to take it, so a window that does not look
  /// at its input while it works shows as a slow one.
  void typeAhead(std::string_view use, std::string_view text);
  void press(std::string_view useOrCaption);
  void check(std::string_view use, bool on);
  /// Chooses the n-th tab (from 1) of the window's first visible sheet.
  void tab(int n);
  /// Chooses a tab by caption.
  void tab(std::string_view caption);
  /// Selects row n of a list: the one named, or the focused list, or the
  /// window's first visible list.
  void row(int n, std::string_view list = {});
  /// Double-clicks the selected row of a list.
  void choose(std::string_view list = {});
  /// Presses a key ("Enter", "F5", "Ctrl+W") on the current window.
  void key(std::string_view name);
  /// Double-clicks a column header of a list.
  void header(int column, std::string_view list = {});
  /// Drags a column's edge so the column is `width` window units wide.
  void columnWidth(int column, int width, std::string_view list = {});
  /// Resizes the window, as a person does on the desktop, so that a list
  /// shows `rows` rows whole.
  void listRows(int rows, std::string_view list = {});
  /// Clicks inside an entry or text so that the caret stands before
  /// character `position` (from 1; past the end, at the end).
  void caret(std::string_view use, int position);
  /// Drags an item carrying `text` with the drag id `dragId` from elsewhere
  /// and drops it on a control; refused (ScriptError) when the control does
  /// not accept that drag id.
  void drop(std::string_view use, std::string_view dragId, std::string_view text);

  // Reading the current window.

  /// What a control shows, trimmed.
  std::string value(std::string_view use);
  int rows(std::string_view list = {});
  std::string cell(int row, int column, std::string_view list = {});

  // Message boxes and other questions.

  /// Answers the message box showing, or the next one (waiting for it), by
  /// button caption, without regard to "&" and case; the standard buttons
  /// also answer to Yes, No, OK, Cancel, Retry, Ignore and Abort.
  void answer(std::string_view button);
  /// The message box showing, or the next one, without answering it.
  MessageRequest message();
  /// Checks the text of the message box showing or the next one ("|" as written).
  void expectMessage(std::string_view text);
  /// True while a message box waits for an answer.
  bool messageShowing() const;
  /// Every message box shown so far, in order.
  std::vector<MessageRequest> messages() const;

  /// Answers for the next popup menu (an item caption), file dialog (a path)
  /// and printer dialog (a printer); nullopt cancels. Without one queued, the
  /// popup chooses nothing and the dialogs are cancelled. A popup item is
  /// chosen with the mouse button `key` (keys::MouseLeft or keys::MouseRight).
  void queuePopup(std::optional<std::string> item, int key = keys::MouseLeft);
  void queueFile(std::optional<std::string> path);
  void queuePrinter(std::optional<std::string> printer);
  /// The exit status launched programs report; they never really run.
  void setLaunchStatus(int status);
  std::vector<LaunchRequest> launches() const;
  /// The items of every popup menu shown so far ("-" a separator), in order.
  std::vector<std::vector<std::string>> popupsShown() const;
  std::vector<std::string> sounds() const;
  /// The titles of the printer dialogs shown that carried one, in order.
  std::vector<std::string> printerDialogTitles() const;
  std::string clipboard() const;

  /// What went wrong on the windows' threads (a message box nobody answered).
  std::vector<std::string> errors() const;

  struct State;

private:
  std::shared_ptr<State> state_;
};

/// Waits, bounded, until `holds` is true, looking again whenever the runtime's
/// windows or threads change and every few milliseconds; returns whether it
/// came to hold. For tests waiting on what a window's thread does.
bool eventually(const std::function<bool()>& holds, std::chrono::milliseconds timeout = kExpectedWait);

/// Whether a button caption answers to a name: "&Si" to "si", "Sí", "yes".
bool buttonMatches(std::string_view caption, std::string_view name);

}  // namespace kantova::runtime
