/*
 * Plays a person working the program's windows, from one controlling thread, while a driver
 * installed in the runtime answers what the windows' own threads ask. An action takes a snapshot
 * of the current window, checks the control on it, writes a transcript line and then runs on the
 * window's thread, after which the windows must settle. Message boxes go the other way: the driver
 * queues the box and blocks its thread until the controlling thread answers. Menu, file and
 * printer choices are not waited for, so they must be queued before the action that opens them.
 * Both sides share one state object, whose mutex guards the queues and records.
 */
#include "platform/runtime/window/ScriptedUser.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <iostream>
#include <mutex>
#include <thread>
#include <tuple>
#include <utility>

#include "platform/runtime/window/InQuotes.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Launcher.h"
#include "platform/runtime/window/ScriptedPrograms.h"
#include "platform/runtime/base/SecretMask.h"
#include "platform/runtime/window/Runtime.h"
#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/detail/Registry.h"
#include "platform/runtime/window/detail/ThreadState.h"
#include "platform/runtime/window/detail/WindowImpl.h"

namespace kantova::runtime {

namespace {

using Clock = std::chrono::steady_clock;

// Drops each '&', doubled ones included, so "&Guardar" and "Guardar" compare alike.
std::string withoutAmpersands(std::string_view text) {
  std::string result;
  for (char c : text)
    if (c != '&')
      result += c;
  return result;
}

// The ampersands go before the trim, so a blank that stood behind a leading '&' is trimmed as
// well: "& Ok" ends as "ok".
std::string folded(std::string_view text) {
  return lower(trim(withoutAmpersands(text)));
}

// Captions of the standard buttons and the English names they answer to.
constexpr std::array<std::array<std::string_view, 4>, 7> kStandardButtons{{
    {"yes", "si", "sí", ""},
    {"no", "", "", ""},
    {"ok", "aceptar", "", ""},
    {"cancel", "cancelar", "", ""},
    {"retry", "reintentar", "", ""},
    {"ignore", "ignorar", "", ""},
    {"abort", "abortar", "anular", ""},
}};


// One message box waiting for its button. The thread showing it and the thread answering it share
// the object; `answer` is the button's number from 1, with 0 for not answered yet, and is guarded
// by the state's mutex.
struct PendingBox {
  MessageRequest request;
  int answer = 0;
};

}  // namespace

// Equal folded texts match at once; otherwise both must stand in the same group of standard names.
// "&Aceptar" and "OK" fold to "aceptar" and "ok", which share a group, so they match, while "ok"
// and "cancel" do not.
bool buttonMatches(std::string_view caption, std::string_view name) {
  auto a = folded(caption);
  auto b = folded(name);
  if (a == b)
    return true;
  for (const auto& group : kStandardButtons) {
    bool hasA = std::find(group.begin(), group.end(), a) != group.end();
    bool hasB = std::find(group.begin(), group.end(), b) != group.end();
    if (hasA && hasB && !a.empty())
      return true;
  }
  return false;
}

// Shared by the user and its driver, so a window's thread still inside a driver call keeps it
// alive after the user is gone. The mutex guards the queues, the records and the transcript;
// `host`, `lastWindow` and `typedAhead` are used without it, so the user's actions must come from
// one thread at a time.
struct ScriptedUser::State {
  ScriptTimeouts timeouts;
  mutable std::mutex mutex;
  // Not owned and may be null, which turns the transcript off; the stream must outlive its use
  // here.
  std::ostream* transcript = nullptr;
  // Boxes not answered yet, oldest first. Several threads can each have one open, and the front
  // one is answered first.
  std::deque<std::shared_ptr<PendingBox>> pending;
  // Every message asked for, in order, including those that get the default button during
  // shutdown.
  std::vector<MessageRequest> history;
  /// Each queued popup answer: the item's caption and the mouse button.
  std::deque<std::pair<std::optional<std::string>, int>> popups;
  /// The items of every popup menu shown, in order.
  std::vector<std::vector<std::string>> popupsShown;
  // A queued nullopt stands for a cancelled dialog, and an empty queue gives the same result; the
  // printers below work alike.
  std::deque<std::optional<std::string>> files;
  std::deque<std::optional<std::string>> printers;
  std::vector<std::string> printerTitles;
  std::vector<LaunchRequest> launches;
  std::vector<std::string> sounds;
  std::vector<std::string> errors;
  std::string clipboard;
  // Exit status reported for a waited launch that is only recorded, not run.
  int launchStatus = 0;
  // Set once, by the destructor, to release the threads blocked in message boxes.
  bool closing = false;
  // Id of the window last worked with, or 0 before the first; this is the window that waitClosed
  // and closed ask about.
  int lastWindow = 0;
  // Makes the next current() skip its settling, once.
  bool typedAhead = false;
  std::unique_ptr<HostThread> host;
  std::shared_ptr<Driver> previousDriver;

  // Takes the mutex itself, so a caller must not already hold it. Each write is flushed, so the
  // transcript shows how far a run that hangs has come.
  void write(const std::string& line) {
    std::lock_guard lock(mutex);
    if (transcript)
      *transcript << line << std::flush;
  }
};

namespace {

// The driver side of the scripted user: called on the windows' threads.
class ScriptedDriver final : public Driver {
public:
  // Holds the state by shared pointer rather than the ScriptedUser, whose lifetime may end before
  // the last driver call does.
  explicit ScriptedDriver(std::shared_ptr<ScriptedUser::State> state) : state_(std::move(state)) {}

  // Blocks the calling window's thread until answer() picks a button, the user shuts down or the
  // answer timeout passes. The last two give the default button, and the timeout also leaves an
  // entry in the errors. With buttons "Sí|No", answering "No" returns 2.
  int messageBox(const MessageRequest& request) override {
    auto box = std::make_shared<PendingBox>();
    box->request = request;
    std::string buttons;
    for (const auto& b : request.buttons)
      buttons += (buttons.empty() ? "" : "|") + b;
    state_->write("mensaje " + inQuotes(request.title) + ": " + inQuotes(request.text) + " [" +
                  buttons + "]\n");
    {
      std::lock_guard lock(state_->mutex);
      state_->history.push_back(request);
      // Nobody answers boxes any more at this point, so a new one gets its default at once and is
      // never queued.
      if (state_->closing)
        return request.defaultButton;
      state_->pending.push_back(box);
    }
    // Lets a controlling thread waiting for a message look again without sitting out its polling
    // interval.
    detail::Registry::instance().notify();
    // Takes the mutex on each look, so it must be called without it; `closing` ends the wait even
    // with no answer.
    auto answered = [&] {
      std::lock_guard lock(state_->mutex);
      return box->answer != 0 || state_->closing;
    };
    bool done = false;
    // A runtime thread waits through its own modal wait; a thread the runtime has no state for
    // polls every 2 ms instead.
    if (auto* thread = detail::currentThreadState()) {
      done = thread->waitModal(answered, state_->timeouts.answer);
    } else {
      auto deadline = Clock::now() + state_->timeouts.answer;
      while (!(done = answered()) && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    int answer = 0;
    {
      std::lock_guard lock(state_->mutex);
      // Leaving the queue is what answer() waits for, so the box is removed in every outcome. The
      // answer is read under the same lock; one that arrives after the wait gave up is not used.
      std::erase(state_->pending, box);
      answer = box->answer;
      if (!done || answer == 0) {
        answer = request.defaultButton;
        if (!state_->closing)
          state_->errors.push_back("Nadie respondió el mensaje " + inQuotes(request.text));
      }
    }
    detail::Registry::instance().notify();
    return answer;
  }

  // Draws on the same queue of answers as popupChoice and drops the mouse button.
  int popupMenu(const std::vector<std::string>& items) override { return popupChoice(items).item; }

  // Uses up one queued answer per menu and turns its caption into the item's number. With no
  // answer queued, or a queued nullopt, nothing is chosen and {0, 0} is returned.
  PopupChoice popupChoice(const std::vector<std::string>& items) override {
    std::optional<std::string> choice;
    int key = keys::MouseLeft;
    {
      std::lock_guard lock(state_->mutex);
      // Recorded before any choice is made, so the offered items can be checked even when the menu
      // was dismissed.
      state_->popupsShown.push_back(items);
      if (!state_->popups.empty()) {
        std::tie(choice, key) = state_->popups.front();
        state_->popups.pop_front();
      }
    }
    int number = 0;
    int chosen = 0;
    for (const auto& item : items) {
      // Separators take no number: in "Abrir", "-", "Imprimir" the last item is number 2, not 3.
      if (item == "-")
        continue;
      ++number;
      // The search goes on to the end, so of two items matching the caption the later one is
      // chosen.
      if (choice && buttonMatches(item, *choice))
        chosen = number;
    }
    const bool right = chosen && key == keys::MouseRight;
    std::string offered;
    for (const auto& item : items) offered += (offered.empty() ? "" : "|") + item;
    state_->write("menú ofrecido: " + inQuotes(offered) + "\n");
    state_->write("menú: " + (chosen ? inQuotes(*choice) : std::string("ninguna opción")) +
                  (right ? " con el botón derecho" : "") + "\n");
    // Thrown here, a failure would land in the window's code, so a caption the menu lacks is kept
    // for errors() and the menu counts as dismissed.
    if (choice && chosen == 0) {
      std::lock_guard lock(state_->mutex);
      state_->errors.push_back("El menú no tiene la opción " + inQuotes(*choice));
    }
    return {chosen, chosen ? key : 0};
  }

  // Never waits: the path must have been queued beforehand, or the dialog is cancelled.
  std::optional<std::string> fileDialog(const FileRequest& request) override {
    auto answer = next(state_->files);
    state_->write("archivo " + inQuotes(request.title) + ": " +
                  (answer ? inQuotes(*answer) : std::string("cancelado")) + "\n");
    return answer;
  }

  // Ignores the printer it is given and takes the next queued answer.
  std::optional<std::string> printerDialog(const std::string&) override {
    auto answer = next(state_->printers);
    state_->write("impresora: " + (answer ? inQuotes(*answer) : std::string("cancelado")) + "\n");
    return answer;
  }

  // Shares its answers with printerDialog, so they are used in the order the dialogs open,
  // whichever kind each one is. Only this kind records a title.
  std::optional<std::string> titledPrinterDialog(const std::string&, const std::string& title) override {
    {
      std::lock_guard lock(state_->mutex);
      state_->printerTitles.push_back(title);
    }
    auto answer = next(state_->printers);
    state_->write("impresora " + inQuotes(title) + ": " + (answer ? inQuotes(*answer) : std::string("cancelado")) +
                  "\n");
    return answer;
  }

  // Each launch is written and recorded before it is decided whether it runs, so one that fails to
  // start still appears in launches().
  LaunchResult launch(const LaunchRequest& request) override {
    // A password an outside program is given on its command line is a
    // registered secret, and each argument that holds any part of it is
    // named in the request: the transcript shows it masked.
    std::string line = "programa " + request.program;
    // Secret arguments keep their place in the line as ***, so the number of arguments stays
    // visible; the mask then covers the finished line, program name included.
    for (std::size_t i = 0; i < request.args.size(); ++i)
      line += " " + (request.secret(i) ? std::string("***") : inQuotes(request.args[i]));
    state_->write(SecretMask::mask(line) + "\n");
    {
      std::lock_guard lock(state_->mutex);
      state_->launches.push_back(request);
    }
    // A program run for real is waited for outside the lock, so the
    // windows' other calls go on meanwhile.
    if (scriptedProgramRuns(request.program))
      return Launcher::instance().run(request);
    std::lock_guard lock(state_->mutex);
    // Pretends the program started. The scripted status is filled in only when the caller waits
    // for the program, since otherwise there is no exit to report.
    LaunchResult result;
    result.started = true;
    if (request.wait)
      result.exitStatus = state_->launchStatus;
    return result;
  }

  // An empty name is the plain beep and is recorded as "beep", so sounds() has no empty entries.
  void sound(const std::string& name) override {
    state_->write("sonido " + (name.empty() ? std::string("beep") : name) + "\n");
    std::lock_guard lock(state_->mutex);
    state_->sounds.push_back(name.empty() ? "beep" : name);
  }

  void busyCursor(bool) override {}

  // The text stays in this state and never reaches the desktop's clipboard, so a run neither
  // disturbs it nor depends on it.
  void setClipboard(const std::string& text) override {
    std::lock_guard lock(state_->mutex);
    state_->clipboard = text;
  }

  std::string clipboard() override {
    std::lock_guard lock(state_->mutex);
    return state_->clipboard;
  }

  void windowShown(const WindowSnapshot& window) override { state_->write(window.describe()); }

  void windowClosed(const WindowSnapshot& window) override {
    state_->write("cerrada " + inQuotes(window.caption) + "\n");
  }

private:
  // Takes the oldest answer under the lock, so each one serves a single dialog even when two
  // threads open dialogs together.
  std::optional<std::string> next(std::deque<std::optional<std::string>>& answers) {
    std::lock_guard lock(state_->mutex);
    if (answers.empty())
      return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
  }

  std::shared_ptr<ScriptedUser::State> state_;
};

// A window accepts input when no later window of its thread is open.
bool accepting(const std::vector<std::shared_ptr<const WindowSnapshot>>& windows,
               const WindowSnapshot& window) {
  // With windows 3 and 5 on one thread and 4 on another, 4 and 5 accept input and 3 does not.
  return std::none_of(windows.begin(), windows.end(), [&](const auto& other) {
    return other->thread == window.thread && other->id > window.id;
  });
}

bool isOpen(int windowId) {
  auto& registry = detail::Registry::instance();
  // Takes the registry's mutex, so it must not be called by code that already holds it.
  std::lock_guard lock(registry.mutex);
  return registry.window(windowId) != nullptr;
}

// Waits, bounded, until `ready` holds; looks again whenever the runtime
// changes and every few milliseconds.
bool waitFor(const std::function<bool()>& ready, std::chrono::milliseconds timeout) {
  auto deadline = Clock::now() + timeout;
  auto& registry = detail::Registry::instance();
  // The condition runs with no lock held here, because predicates such as isOpen lock the registry
  // themselves. It is tried before the clock is read, so even a zero timeout gets one look.
  while (!ready()) {
    if (Clock::now() >= deadline)
      return false;
    std::unique_lock lock(registry.mutex);
    // The short limit also covers a change that happens between the look and this wait, whose
    // notification would be missed.
    registry.changed.wait_for(lock, std::chrono::milliseconds(2));
  }
  return true;
}

// Whole seconds read as seconds and the rest as milliseconds: 5000 gives "5 s", 1500 gives "1500
// ms".
std::string seconds(std::chrono::milliseconds timeout) {
  auto ms = timeout.count();
  if (ms % 1000 == 0)
    return std::to_string(ms / 1000) + " s";
  return std::to_string(ms) + " ms";
}

}  // namespace

// Returns false on timeout instead of throwing, unlike the user's own waits.
bool eventually(const std::function<bool()>& holds, std::chrono::milliseconds timeout) {
  return waitFor(holds, timeout);
}

// Installs the driver for the whole runtime and keeps the one it replaces. Users that overlap must
// therefore end in reverse order, or the wrong driver is put back.
ScriptedUser::ScriptedUser(ScriptTimeouts timeouts, std::ostream* transcript)
    : state_(std::make_shared<State>()) {
  state_->timeouts = timeouts;
  state_->transcript = transcript;
  state_->previousDriver = Runtime::setDriver(std::make_shared<ScriptedDriver>(state_));
}

// The order matters: blocked message boxes are released first, then thread 1 and the other threads
// are shut down, and only then does the previous driver return, since windows closing meanwhile
// still call this one. Threads that do not end are reported on the error stream, because a
// destructor must not throw.
ScriptedUser::~ScriptedUser() {
  {
    std::lock_guard lock(state_->mutex);
    // Without this, a thread blocked in a message box would hold up the shutdowns below until its
    // answer timeout.
    state_->closing = true;
  }
  if (state_->host && !state_->host->shutdown(state_->timeouts.settle))
    std::cerr << "El hilo 1 siguió en marcha al terminar el usuario simulado\n";
  std::string stillRunning;
  if (!Threads::shutdown(state_->timeouts.settle, &stillRunning))
    std::cerr << "Hilos que siguieron en marcha: " << stillRunning << '\n';
  Runtime::setDriver(state_->previousDriver);
}

const ScriptTimeouts& ScriptedUser::timeouts() const { return state_->timeouts; }

// Takes the lock so that a line being written by a window's thread finishes on the old stream
// before the switch.
void ScriptedUser::setTranscript(std::ostream* transcript) {
  std::lock_guard lock(state_->mutex);
  state_->transcript = transcript;
}

// The host thread is created on first use and kept for later calls. This does not wait for the
// procedure to end; waitReturn does.
void ScriptedUser::call(std::function<void()> procedure) {
  if (!state_->host)
    state_->host = std::make_unique<HostThread>();
  state_->host->call(std::move(procedure));
}

// With no call ever made there is nothing to wait for, and it returns at once.
void ScriptedUser::waitReturn() {
  if (!state_->host)
    return;
  if (!state_->host->wait(state_->timeouts.call))
    throw ScriptError("El procedimiento del hilo 1 no terminó en " + seconds(state_->timeouts.call));
}

// Also true when nothing was ever called on the host thread.
bool ScriptedUser::returned() const { return !state_->host || !state_->host->busy(); }

// Runs the task on thread 1, creating it when needed, and allows it the settle timeout rather than
// the longer-lived call's own.
void ScriptedUser::runOnHost(const std::function<void()>& task) {
  if (!state_->host)
    state_->host = std::make_unique<HostThread>();
  if (!Threads::runOn(1, task, state_->timeouts.settle))
    throw ScriptError("El hilo 1 no atendió el pedido en " + seconds(state_->timeouts.settle));
}

// The procedure takes no arguments, so whatever the new thread is started with is dropped.
int ScriptedUser::start(std::function<void()> procedure) {
  return Threads::start([procedure = std::move(procedure)](const auto&) { procedure(); });
}

namespace {

// Every action relies on this: a snapshot taken while windows still work could show a state that
// is about to change.
void settle(const ScriptTimeouts& timeouts) {
  if (!Runtime::waitQuiet(timeouts.settle))
    throw ScriptError("Las ventanas no quedaron esperando al usuario en " +
                      seconds(timeouts.settle));
}

}  // namespace

// Finds a shown window by caption or procedure name, without regard to case, that no later window
// of its thread covers. It is then brought to the front, so that the actions that follow go to it.
WindowSnapshot ScriptedUser::waitWindow(std::string_view name) {
  std::shared_ptr<const WindowSnapshot> found;
  auto matches = [&] {
    auto windows = Runtime::openWindows();
    // Goes from the back of the list, so of several windows with the same name the last listed
    // wins.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
      const auto& window = **it;
      if (!equalTextNoCase(window.caption, name) && !equalTextNoCase(window.procedure, name))
        continue;
      // A person cannot see, so cannot wait for, a window not shown yet.
      if (window.hidden || !accepting(windows, window))
        continue;
      found = *it;
      return true;
    }
    return false;
  };
  if (!waitFor(matches, state_->timeouts.window)) {
    // The failure names the window in front, which usually tells what opened instead.
    auto front = Runtime::currentWindow();
    throw ScriptError("La ventana " + inQuotes(name) + " no se abrió en " +
                      seconds(state_->timeouts.window) + "; ventana actual: " +
                      (front ? inQuotes(front->caption) : std::string("ninguna")));
  }
  Runtime::bringToFront(found->id);
  state_->lastWindow = found->id;
  state_->write("> ventana " + inQuotes(name) + "\n");
  // The snapshot that matched may be from before the window settled, so a fresh one is returned.
  return current();
}

// Starting point of the actions and of the reads: settles, then returns a copy of the front
// window's snapshot. References to controls found in it are good only while the caller keeps that
// copy.
WindowSnapshot ScriptedUser::current() {
  // After typing ahead the next action is posted while the window still
  // works, as a person's next key is.
  if (!std::exchange(state_->typedAhead, false))
    settle(state_->timeouts);
  auto window = Runtime::currentWindow();
  if (!window)
    throw ScriptError("No hay ninguna ventana abierta");
  // A remembered window that is still open is kept even when another is now in front, so
  // waitClosed goes on asking about the window last acted on.
  if (state_->lastWindow == 0 || !isOpen(state_->lastWindow))
    state_->lastWindow = window->id;
  return *window;
}

// Waits for the window last worked with, not the current one, and then for the windows left behind
// to settle.
void ScriptedUser::waitClosed() {
  int id = state_->lastWindow;
  if (id == 0)
    throw ScriptError("Todavía no se trabajó con ninguna ventana");
  if (!waitFor([&] { return !isOpen(id); }, state_->timeouts.window))
    throw ScriptError("La ventana sigue abierta después de " + seconds(state_->timeouts.window));
  settle(state_->timeouts);
}

// Looks once without waiting; false while no window has been worked with.
bool ScriptedUser::closed() const {
  return state_->lastWindow != 0 && !isOpen(state_->lastWindow);
}

namespace {

// The reference points into `window`, so the snapshot must outlive it; passing a temporary would
// leave it dangling.
const ControlSnapshot& findControl(const WindowSnapshot& window, std::string_view use) {
  if (const auto* control = window.find(use))
    return *control;
  throw ScriptError("No existe el control " + std::string(use) + " en la ventana " +
                    inQuotes(window.caption));
}

// Refuses what a person could not use, a hidden or disabled control, and otherwise hands back the
// same control. `name` is only for the message.
const ControlSnapshot& usable(const WindowSnapshot& window, const ControlSnapshot& control,
                              std::string_view name) {
  if (!control.visible)
    throw ScriptError("El control " + std::string(name) + " no está visible en " +
                      inQuotes(window.caption));
  if (!control.enabled)
    throw ScriptError("El control " + std::string(name) + " está deshabilitado en " +
                      inQuotes(window.caption));
  return control;
}

// A name given is looked up as it stands. Without one, the control with the focus is taken if it
// shows rows and is visible, and failing that the first visible list of the window.
const ControlSnapshot& findList(const WindowSnapshot& window, std::string_view use) {
  if (!use.empty())
    return findControl(window, use);
  if (const auto* focused = window.find(window.focus);
      focused && showsRows(focused->kind) && focused->visible)
    return *focused;
  for (const auto& control : window.controls)
    if (control.kind == ControlKind::List && control.visible)
      return control;
  throw ScriptError("No hay ninguna lista en la ventana " + inQuotes(window.caption));
}

}  // namespace

// Runs one action of the person on the window's own thread, then waits for
// the windows to settle so that the next step sees its effects.
static void perform(ScriptedUser::State& state, const WindowSnapshot& window,
                    const std::function<std::string(detail::WindowImpl&)>& action, bool settleAfter = true) {
  {
    std::lock_guard lock(state.mutex);
    // An open message of any thread blocks every action, as the script has to answer it first.
    if (!state.pending.empty())
      throw ScriptError("Hay un mensaje sin responder: " + inQuotes(state.pending.front()->request.text));
  }
  std::string error;
  // The snapshot is only a copy, so the live window is looked up again by id on its own thread,
  // where it may have closed in the meantime.
  int id = window.id;
  bool ran = Threads::runOn(
      window.thread,
      [&] {
        auto* thread = detail::currentThreadState();
        auto* target = thread ? thread->find(id) : nullptr;
        if (!target || target->closed()) {
          error = "La ventana " + inQuotes(window.caption) + " se cerró";
          return;
        }
        // Only the top window of a thread takes input; one waiting for a window it opened is
        // refused.
        if (thread->top() != target) {
          error = "La ventana " + inQuotes(window.caption) + " espera a otra ventana de su hilo";
          return;
        }
        // The action reports a refusal as text, empty for success, because an exception must reach
        // the controlling thread and not the window's.
        error = action(*target);
      },
      state.timeouts.settle);
  if (!ran)
    throw ScriptError("La ventana " + inQuotes(window.caption) + " no respondió");
  // Set even when the action was refused, and before settling, so a window that closes as a result
  // is the one waitClosed asks about.
  state.lastWindow = id;
  if (settleAfter)
    settle(state.timeouts);
  // Raised only after settling, so a caller that catches it finds the windows at rest.
  if (!error.empty())
    throw ScriptError(error + " (" + inQuotes(window.caption) + ")");
}

// The shape shared by most actions below: snapshot, check, transcript line, then the action on the
// window's thread. The control travels by its number, since the snapshot's control is not the live
// one.
void ScriptedUser::type(std::string_view use, std::string_view text) {
  auto window = current();
  const auto& control = usable(window, findControl(window, use), use);
  state_->write("> escribir " + std::string(use) + " " + inQuotes(text) + "\n");
  int number = control.number;
  std::string typed(text);
  perform(*state_, window, [&](detail::WindowImpl& w) { return w.userType(number, typed); });
}

// Like type, but returns without waiting for the windows to settle, so the next action reaches a
// window that may still be busy.
void ScriptedUser::typeAhead(std::string_view use, std::string_view text) {
  auto window = current();
  const auto& control = usable(window, findControl(window, use), use);
  state_->write("> escribir sin esperar " + std::string(use) + " " + inQuotes(text) + "\n");
  int number = control.number;
  std::string typed(text);
  perform(
      *state_, window, [&](detail::WindowImpl& w) { return w.userType(number, typed); }, false);
  // Set only after the text was taken; a refused one throws above, and the next action settles as
  // usual.
  state_->typedAhead = true;
}

// A name that starts with '?' is looked up as a control's use; any other is compared with the
// visible captions, without ampersands, outer blanks or case.
void ScriptedUser::press(std::string_view name) {
  auto window = current();
  const ControlSnapshot* target = nullptr;
  if (!name.empty() && name.front() == '?') {
    target = &findControl(window, name);
  } else {
    // What a person clicks by its caption is a button, check, radio, tab or
    // menu item; a prompt with the same caption only labels an entry.
    auto pressable = [](ControlKind kind) {
      return kind == ControlKind::Button || kind == ControlKind::Check ||
             kind == ControlKind::Radio || kind == ControlKind::Tab ||
             kind == ControlKind::MenuItem;
    };
    for (const auto& control : window.controls) {
      if (!control.visible || folded(control.text) != folded(name))
        continue;
      // The first match stands unless it cannot be pressed and a later one can: a prompt "Fecha"
      // gives way to a button "Fecha", but of two such buttons the first is kept.
      if (!target || (pressable(control.kind) && !pressable(target->kind)))
        target = &control;
    }
    if (!target)
      throw ScriptError("No hay ningún control " + inQuotes(name) + " en la ventana " +
                        inQuotes(window.caption));
  }
  // A caption match is already known to be visible, so for it this refuses only a disabled
  // control; one found by use gets both checks.
  usable(window, *target, name);
  state_->write("> pulsar " + std::string(name) + "\n");
  int number = target->number;
  perform(*state_, window, [&](detail::WindowImpl& w) { return w.userPress(number); });
}

// Passes on the state wanted, not a toggle.
void ScriptedUser::check(std::string_view use, bool on) {
  auto window = current();
  const auto& control = usable(window, findControl(window, use), use);
  state_->write("> marcar " + std::string(use) + (on ? " 1" : " 0") + "\n");
  int number = control.number;
  perform(*state_, window, [&](detail::WindowImpl& w) { return w.userCheck(number, on); });
}

// Works on the first visible sheet of the window and counts its tabs from 1.
void ScriptedUser::tab(int n) {
  auto window = current();
  const ControlSnapshot* sheet = nullptr;
  for (const auto& control : window.controls) {
    if (control.kind == ControlKind::Sheet && control.visible) {
      sheet = &control;
      break;
    }
  }
  if (!sheet)
    throw ScriptError("No hay ninguna hoja con pestañas en " + inQuotes(window.caption));
  int index = 0;
  for (const auto& control : window.controls) {
    // Tabs of other sheets are skipped, but hidden tabs of this one still count, so asking for a
    // hidden tab fails instead of moving on to the next.
    if (control.parent != sheet->number || control.kind != ControlKind::Tab)
      continue;
    if (++index == n)
      usable(window, control, "pestaña " + std::to_string(n));
  }
  state_->write("> pestaña " + std::to_string(n) + "\n");
  int number = sheet->number;
  perform(*state_, window, [&](detail::WindowImpl& w) { return w.userTab(number, n); });
}

// Looks through the tabs of every sheet and presses the first with that caption. If that one is
// hidden or disabled it fails there, without trying a later tab of the same caption.
void ScriptedUser::tab(std::string_view caption) {
  auto window = current();
  for (const auto& control : window.controls) {
    if (control.kind != ControlKind::Tab || folded(control.text) != folded(caption))
      continue;
    usable(window, control, caption);
    state_->write("> pestaña " + inQuotes(caption) + "\n");
    int number = control.number;
    perform(*state_, window, [&](detail::WindowImpl& w) { return w.userPress(number); });
    return;
  }
  throw ScriptError("No hay ninguna pestaña " + inQuotes(caption) + " en " + inQuotes(window.caption));
}

void ScriptedUser::row(int n, std::string_view list) {
  auto window = current();
  // With no list named, findList picks one, and "lista" stands in for its name in a failure.
  const auto& control = usable(window, findList(window, list), list.empty() ? "lista" : list);
  state_->write("> fila " + std::to_string(n) + "\n");
  int number = control.number;
  perform(*state_, window, [&](detail::WindowImpl& w) { return w.userRow(number, n); });
}

// Sends only the list, with no row number; the row has to be set beforehand with row().
void ScriptedUser::choose(std::string_view list) {
  auto window = current();
  const auto& control = usable(window, findList(window, list), list.empty() ? "lista" : list);
  state_->write("> elegir\n");
  int number = control.number;
  perform(*state_, window, [&](detail::WindowImpl& w) { return w.userChoose(number); });
}

// The name is parsed before anything else, so an unknown key fails without waiting for the windows
// or writing to the transcript.
void ScriptedUser::key(std::string_view name) {
  int code = keys::parse(name);
  if (code == 0)
    throw ScriptError("Tecla desconocida: " + std::string(name));
  auto window = current();
  state_->write("> tecla " + std::string(name) + "\n");
  perform(*state_, window, [&](detail::WindowImpl& w) { return w.userKey(code); });
}

// The column is passed on as given, without a check against the snapshot.
void ScriptedUser::header(int column, std::string_view list) {
  auto window = current();
  const auto& control = usable(window, findList(window, list), list.empty() ? "lista" : list);
  state_->write("> encabezado " + std::to_string(column) + "\n");
  int number = control.number;
  perform(*state_, window, [&](detail::WindowImpl& w) { return w.userHeader(number, column); });
}

// The width goes to the window in whatever unit userColumnWidth takes; nothing is converted here.
void ScriptedUser::columnWidth(int column, int width, std::string_view list) {
  auto window = current();
  const auto& control = usable(window, findList(window, list), list.empty() ? "lista" : list);
  state_->write("> ancho de columna " + std::to_string(column) + " " + std::to_string(width) +
                "\n");
  int number = control.number;
  perform(*state_, window,
          [&](detail::WindowImpl& w) { return w.userColumnWidth(number, column, width); });
}

// Changes how many rows the list has in view, not how many it holds, which is what rows() counts.
void ScriptedUser::listRows(int rows, std::string_view list) {
  auto window = current();
  const auto& control = usable(window, findList(window, list), list.empty() ? "lista" : list);
  state_->write("> filas a la vista " + std::to_string(rows) + "\n");
  int number = control.number;
  perform(*state_, window, [&](detail::WindowImpl& w) { return w.userListRows(number, rows); });
}

// Like typing, needs a visible and enabled control, although it only moves the caret.
void ScriptedUser::caret(std::string_view use, int position) {
  auto window = current();
  const auto& control = usable(window, findControl(window, use), use);
  state_->write("> cursor " + std::string(use) + " " + std::to_string(position) + "\n");
  int number = control.number;
  perform(*state_, window, [&](detail::WindowImpl& w) { return w.userCaret(number, position); });
}

// Only the target is checked; where the drag began plays no part, just its id and text.
void ScriptedUser::drop(std::string_view use, std::string_view dragId, std::string_view text) {
  auto window = current();
  const auto& control = usable(window, findControl(window, use), use);
  state_->write("> soltar en " + std::string(use) + " " + inQuotes(dragId) + " " + inQuotes(text) + "\n");
  int number = control.number;
  std::string id(dragId);
  std::string dropped(text);
  perform(*state_, window, [&](detail::WindowImpl& w) { return w.userDrop(number, id, dropped); });
}

// Reads without checking that the control is visible or enabled, so hidden fields can be checked
// too.
std::string ScriptedUser::value(std::string_view use) {
  auto window = current();
  return findControl(window, use).contents;
}

// Counts the rows held in the snapshot, which is taken once the windows have settled.
int ScriptedUser::rows(std::string_view list) {
  auto window = current();
  return static_cast<int>(findList(window, list).cells.size());
}

// Rows and columns count from 1, so row 2, column 1 reads cells[1][0]. Anything outside throws and
// tells the real count: row 4 of a list of 3 fails.
std::string ScriptedUser::cell(int row, int column, std::string_view list) {
  auto window = current();
  const auto& control = findList(window, list);
  if (row < 1 || row > static_cast<int>(control.cells.size()))
    throw ScriptError("La lista " + control.use + " tiene " +
                      std::to_string(control.cells.size()) + " filas, no la " +
                      std::to_string(row));
  const auto& cells = control.cells[row - 1];
  // Checked against the width of this very row, so rows of different lengths are handled.
  if (column < 1 || column > static_cast<int>(cells.size()))
    throw ScriptError("La lista " + control.use + " tiene " + std::to_string(cells.size()) +
                      " columnas, no la " + std::to_string(column));
  return cells[column - 1];
}

namespace {

// Waits for the oldest unanswered message and leaves it in the queue. The shared pointer keeps the
// box usable after its own thread has removed it.
std::shared_ptr<PendingBox> waitBox(ScriptedUser::State& state) {
  std::shared_ptr<PendingBox> box;
  bool shown = waitFor(
      [&] {
        std::lock_guard lock(state.mutex);
        if (state.pending.empty())
          return false;
        box = state.pending.front();
        return true;
      },
      state.timeouts.window);
  if (!shown)
    throw ScriptError("No apareció ningún mensaje en " + seconds(state.timeouts.window));
  return box;
}

}  // namespace

// Waits for a message, matches the button by caption or standard name, and returns only when the
// box is gone and the windows have settled.
void ScriptedUser::answer(std::string_view button) {
  auto box = waitBox(*state_);
  const auto& buttons = box->request.buttons;
  int chosen = 0;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (buttonMatches(buttons[i], button)) {
      // Numbered from 1, because 0 means unanswered: "no" against "Sí|No" matches at index 1 and
      // gives 2.
      chosen = static_cast<int>(i) + 1;
      break;
    }
  }
  // Nothing has been written or answered yet, so the box stays open and another button can be
  // tried.
  if (chosen == 0) {
    std::string names;
    for (const auto& b : buttons)
      names += (names.empty() ? "" : "|") + b;
    throw ScriptError("El mensaje " + inQuotes(box->request.text) + " no tiene el botón " +
                      inQuotes(button) + "; tiene " + names);
  }
  state_->write("> responder " + inQuotes(button) + "\n");
  {
    // Until the box's thread takes it off the queue, perform would refuse every action and waitBox
    // would return this same box, hence the wait that follows.
    std::lock_guard lock(state_->mutex);
    box->answer = chosen;
  }
  // The box's thread goes on once it sees the answer; wait until it has.
  if (!waitFor(
          [&] {
            std::lock_guard lock(state_->mutex);
            return std::find(state_->pending.begin(), state_->pending.end(), box) ==
                   state_->pending.end();
          },
          state_->timeouts.settle))
    throw ScriptError("El mensaje no se cerró después de responderlo");
  settle(state_->timeouts);
}

// Waits for a message if none is showing and leaves it unanswered, so repeated calls see the same
// one.
MessageRequest ScriptedUser::message() { return waitBox(*state_)->request; }

// The text must be equal to the letter, unlike button captions. The message still has to be
// answered afterwards.
void ScriptedUser::expectMessage(std::string_view text) {
  auto box = waitBox(*state_);
  if (box->request.text != text)
    throw ScriptError("Se esperaba el mensaje " + inQuotes(text) + " y se ve " +
                      inQuotes(box->request.text));
}

// Looks once and returns at once, where message() would wait.
bool ScriptedUser::messageShowing() const {
  std::lock_guard lock(state_->mutex);
  return !state_->pending.empty();
}

// Returns a copy, as do the other getters below, because the windows' threads may add to the
// original at any moment.
std::vector<MessageRequest> ScriptedUser::messages() const {
  std::lock_guard lock(state_->mutex);
  return state_->history;
}

// Each entry serves one menu, in order; nullopt dismisses it. `key` is the mouse button reported
// with the choice.
void ScriptedUser::queuePopup(std::optional<std::string> item, int key) {
  std::lock_guard lock(state_->mutex);
  state_->popups.emplace_back(std::move(item), key);
}

// Must come before the action that opens the dialog, which otherwise finds the queue empty and is
// cancelled.
void ScriptedUser::queueFile(std::optional<std::string> path) {
  std::lock_guard lock(state_->mutex);
  state_->files.push_back(std::move(path));
}

// Serves the plain and the titled printer dialogs from one queue.
void ScriptedUser::queuePrinter(std::optional<std::string> printer) {
  std::lock_guard lock(state_->mutex);
  state_->printers.push_back(std::move(printer));
}

// Not used up by a launch: it holds for all later waited ones until set again, and has no effect
// on programs run for real.
void ScriptedUser::setLaunchStatus(int status) {
  std::lock_guard lock(state_->mutex);
  state_->launchStatus = status;
}

// Includes the launches that also ran for real.
std::vector<LaunchRequest> ScriptedUser::launches() const {
  std::lock_guard lock(state_->mutex);
  return state_->launches;
}

// Titles of the titled dialogs only; a plain printer dialog leaves no entry.
std::vector<std::string> ScriptedUser::printerDialogTitles() const {
  std::lock_guard lock(state_->mutex);
  return state_->printerTitles;
}

// One list per menu, with the separators still in it, so positions here can differ from the item
// numbers returned.
std::vector<std::vector<std::string>> ScriptedUser::popupsShown() const {
  std::lock_guard lock(state_->mutex);
  return state_->popupsShown;
}

std::vector<std::string> ScriptedUser::sounds() const {
  std::lock_guard lock(state_->mutex);
  return state_->sounds;
}

// The text last set by the program, or empty if it set none.
std::string ScriptedUser::clipboard() const {
  std::lock_guard lock(state_->mutex);
  return state_->clipboard;
}

// Failures met on the windows' threads, such as unanswered messages and menu items not found. They
// are never thrown, so a caller has to look here to learn of them.
std::vector<std::string> ScriptedUser::errors() const {
  std::lock_guard lock(state_->mutex);
  return state_->errors;
}

}  // namespace kantova::runtime
