#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/runtime/window/Event.h"

namespace kantova::runtime {

class DrawingLayer;

class Control;
struct ControlDescription;
struct WindowDescription;

namespace detail {
class WindowImpl;
}

/// An open window. Constructing one opens it on the calling thread, on top
/// of the windows that thread runs already; the procedure then runs its loop
/// until the window closes:
///
///     Window window(kDescription);
///     while (auto event = window.accept()) { ... }
///
/// or window.run(handler). Controls are bound to variables with bindControl()
/// (Binding.h) and lists to queues with bindRows() (QueueRows.h). A nested
/// window (a picker opened from a form) runs its own loop on the same thread
/// while the outer window waits. Everything here is for the window's own
/// thread; other threads reach a window by posting to it (Threads::post,
/// Runtime::postToWindow).
class Window {
public:
  /// Opens a window from its description. Throws std::invalid_argument when
  /// a control's picture or list format does not parse. A thread the runtime
  /// did not start becomes a runtime thread, under a new number, for as long
  /// as it has windows open.
  explicit Window(const WindowDescription& description);
  /// Closes the window if it is still open.
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// A number that identifies the window in the process while it is open.
  int id() const;
  /// The runtime thread the window lives on.
  int thread() const;
  const std::string& caption() const;
  void setCaption(std::string caption);
  const std::string& procedure() const;
  const std::string& resourceKey() const;
  const std::string& name() const;

  // The event loop.

  /// Waits for the next event and returns it; nullopt once the window has
  /// closed. The first events are OpenWindow, then GainFocus. A CloseWindow
  /// event closes the window at the next call unless the procedure called
  /// cancelClose() while handling it.
  std::optional<Event> accept();
  /// Runs the loop, calling the handler for every event, until the window
  /// closes. A handler that stops on an arithmetic fault leaves the window
  /// open (Threads::handleEvent).
  template <typename Handler>
  void run(Handler&& handler) {
    while (auto event = accept())
      handleEvent(
          [](void* taken, const Event& e) {
            (*static_cast<std::remove_reference_t<Handler>*>(taken))(e);
          },
          const_cast<void*>(static_cast<const void*>(&handler)), *event);
  }
  /// The event accept() returned last.
  const Event& event() const;
  /// Asks the window to close: posts CloseWindow to it.
  void close();
  /// While handling CloseWindow: keeps the window open.
  void cancelClose();
  /// Ends the loop at the next accept() without a CloseWindow event.
  void breakLoop();
  bool isOpen() const;

  /// Posts an event to this window (or to one of its controls).
  void post(EventCode code, int control = 0);
  void post(const Event& event);

  // Controls.

  /// The control with that use-name (without regard to case; "?X:2" is the
  /// second use of X), or nullptr.
  Control* find(std::string_view use);
  Control* find(int number);
  /// As find(), but a missing control throws std::out_of_range naming it.
  Control& control(std::string_view use);
  Control& control(int number);
  /// The lowest and highest control numbers (0 when the window has none).
  int firstControl() const;
  int lastControl() const;
  /// The controls in order, first to last. Creating or destroying controls
  /// invalidates the list.
  std::vector<Control*> controls();

  /// Creates a control while the window runs, inside `parent` (0: the window),
  /// numbered after the last unless the description gives a number. Returns it.
  Control& create(const ControlDescription& description, int parent = 0);
  /// Destroys a control and the controls inside it; events for them are dropped.
  void destroy(int number);

  /// The window is filled (its controls display their values) and what is
  /// left of its opening only waits (its reads and audit row committing): a
  /// driver that draws windows (Driver::drawsAhead) may show it as it is. It is published to every driver,
  /// as always, when it first waits for input; nothing else changes. Does
  /// nothing once it was published.
  void showAhead();

  /// Refreshes what controls show from their bound variables: one control,
  /// or all when `control` is 0. The loop also does this before every event.
  void display(int control = 0);
  /// Writes what entries show back into their bound variables: one control,
  /// or all when `control` is 0.
  void update(int control = 0);

  /// The control with the focus; 0 for none.
  int focus() const;
  /// Gives a control the focus; it receives a Selected event. The tab it is
  /// (or the tabs that hold it) is brought to the front of its sheet, which
  /// receives a NewSelection event when the tab shown changes.
  void select(int control);
  /// The first required entry that shows nothing, or a number or numeric
  /// code of 0, in window order, or 0 when there is none. Every tab is
  /// asked, the ones the sheet does not show included; an entry the window
  /// hides or disables (itself or a control holding it) is not.
  int incomplete() const;
  /// True when the control and every control holding it are visible and,
  /// inside a sheet, on the tab chosen.
  bool visible(int control) const;
  /// As visible(), whichever tab a sheet holding the control shows.
  bool present(int control) const;
  bool enabled(int control) const;
  /// True when the control can take the focus: a kind a person can type in,
  /// choose or press, visible and enabled.
  bool focusable(int control) const;
  /// True when Tab stops on the control: it takes the focus and a person can
  /// change it there (read-only controls are passed over).
  bool tabStop(int control) const;
  /// The tab stop `step` (1 forward, -1 back) after the control `from`, as
  /// Tab and Shift+Tab walk them: control order, wrapping at either end; 0
  /// when the window has none.
  int nextTabStop(int from, int step) const;

  // Keys, timer and status bar.

  /// Presses a key as a person would, on the control with the focus (the
  /// runtime's PRESSKEY): an alerted key comes back as an AlertKey event, and
  /// Ctrl+V on an entry or text pastes the clipboard at its caret.
  void pressKey(int key);

  /// Alerts a key on the window: pressing it gives an AlertKey event.
  void alert(int key);
  void unalert(int key);
  bool alerted(int key) const;
  /// Sets the timer period in hundredths of a second; 0 stops it.
  void setTimer(int centiseconds);
  int timer() const;
  void setStatus(int zone, std::string text);
  std::string status(int zone) const;
  /// What the procedure draws on the window behind its controls (the focus
  /// highlight's frame); it shows from the next event on.
  DrawingLayer& drawing();

  // Tool windows.

  /// Where a tool window is docked at the edge of the application frame: 0
  /// floating, then the runtime's dock values 1 left, 2 top, 4 right, 8
  /// bottom. Drivers read it from the snapshot.
  void setDock(int dock);
  int dock() const;
  /// A minimised window stays open but is not shown; restore() shows it again.
  void setMinimized(bool minimized);
  bool minimized() const;
  void restore() { setMinimized(false); }

  // Place and visibility.

  /// Moves and sizes the window (window units); drivers read it from the
  /// snapshot. A zero width or height leaves that size to the front.
  void setAt(int x, int y, int width, int height);
  /// The window's place and size: as described until setAt() moves it.
  int x() const;
  int y() const;
  int width() const;
  int height() const;
  /// A hidden window stays open and runs its loop but is not shown.
  void setHidden(bool hidden);
  bool hidden() const;

private:
  // One event of run()'s loop through Threads::handleEvent.
  static void handleEvent(void (*call)(void*, const Event&), void* handler, const Event& event);
  // A plain pointer rather than a smart one keeps <memory> out of a header
  // that every window includes.
  detail::WindowImpl* impl_;
};

}  // namespace kantova::runtime
