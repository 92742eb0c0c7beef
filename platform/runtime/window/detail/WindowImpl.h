#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/DrawingLayer.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/WindowDescription.h"
#include "platform/runtime/window/detail/ThreadState.h"

namespace kantova::runtime {
struct WindowSnapshot;
}

namespace kantova::runtime::detail {

/// The inside of an open window. Lives on the window's thread; other threads
/// reach it only through posted events and tasks. The user* operations are
/// what a person does through a driver; each returns an empty text when it
/// was done, else why not. Window.cpp holds the model (controls, focus,
/// visibility, the event loop), WindowInput.cpp the user* operations, and
/// WindowSnapshot.cpp the snapshot and its publishing.
class WindowImpl {
public:
  explicit WindowImpl(const WindowDescription& description);
  ~WindowImpl();

  int id() const { return id_; }
  ThreadState& thread() { return *thread_; }
  bool closed() const { return closed_; }

  std::optional<Event> accept();
  void enqueue(const Event& event) { queue_.push_back(event); }
  void finishClose();
  /// Publishes a snapshot of the window for drivers when anything may have
  /// changed since the last one.
  void publish();
  /// Hands a driver that draws the window's state before its first
  /// publication (Window::showAhead).
  void showAhead();

  // What a person does.
  /// Types `text` into an editable control and accepts it.
  /// `acceptedWith` is the key the Accepted event tells: Tab, or the Enter
  /// that accepted what was typed.
  std::string userType(int control, const std::string& text, int acceptedWith = keys::Tab);
  /// What a person has typed so far into an editable control, not accepted
  /// yet: the control shows it and is accepted, with what it shows, when it
  /// is left. Nothing is judged or stored, and no event comes, except for an
  /// immediate control (see Control::immediate).
  std::string userEdit(int control, const std::string& text);
  std::string userPress(int control);
  std::string userCheck(int control, bool on);
  std::string userTab(int sheet, int tab);
  std::string userRow(int list, int row);
  std::string userChoose(int list);
  std::string userKey(int key);
  std::string userHeader(int list, int column);
  /// A person dragged a column's edge: the list's format keeps the width
  /// (in window units), so a format saved from it has it too.
  std::string userColumnWidth(int list, int column, int width);
  /// Drops an item dragged with `dragId` and carrying `text` on a control
  /// that accepts that drag id.
  std::string userDrop(int control, const std::string& dragId, const std::string& text);
  /// A click that moves the focus to a control (Selected, as Tab does).
  std::string userFocus(int control);
  /// The scroll bar or the wheel of a list: ScrollUp, ScrollDown, PageUp,
  /// PageDown, ScrollTop or ScrollBottom for the list to move its page.
  std::string userScroll(int list, EventCode code);
  /// A person resized the window so that a list shows `rows` rows whole:
  /// the list keeps the count (Control::shownRows) and, when it changed,
  /// the window hears Sized, once however many lists changed meanwhile.
  std::string userListRows(int list, int rows);
  /// A click inside an entry or text that puts the caret before character
  /// `position` (from 1): the control takes the focus and receives Selected.
  std::string userCaret(int control, int position);
  /// What a person left selected in an entry or text as its focus leaves it:
  /// characters `start` to `end` (from 1, both included; `end` below
  /// `start` for the caret alone before `start`). Nothing else happens: no
  /// event, no focus change.
  std::string userSelection(int control, int start, int end);

  // The model, used by Window.
  Control* find(std::string_view use);
  Control* find(int number);
  Control& create(const ControlDescription& description, int parent);
  void destroy(int number);
  void display(int number);
  void update(int number);
  void select(int number);
  /// A control was selected: its message covers the status bar's first
  /// zone, or the zone's own text comes back when it has none.
  void showMessageOf(int number);
  void setStatus(int zone, std::string text);
  /// Makes a tab the one its sheet shows; other controls are left alone.
  void bringTabToFront(const Control& tab);
  /// Each tab's place among its sheet's tabs, from 1 (see tabIndex).
  using TabIndexes = std::unordered_map<const Control*, int>;
  TabIndexes tabIndexes() const;
  bool visible(int number) const;
  /// As visible(number), with the tabs' places found once for the window.
  bool visible(int number, const TabIndexes& tabs) const;
  /// As visible(number), whichever tab a sheet holding it shows.
  bool present(int number) const;
  bool enabled(int number) const;
  std::shared_ptr<WindowSnapshot> snapshot() const;
  /// The window's own state (caption, status, placement…) without its
  /// controls: what a closing window tells the driver when it changed since
  /// it last published.
  std::shared_ptr<WindowSnapshot> frameSnapshot() const;

  std::string caption;
  std::string procedure;
  std::string resourceKey;
  std::string name;
  bool mdi = false;
  std::string icon;
  Event current;
  bool closeArmed = false;
  /// CloseWindow was handed to the procedure; at the next accept() the
  /// window either closes or its procedure kept it open.
  bool closeOffered = false;
  bool breakRequested = false;
  int focus = 0;
  std::vector<int> alerts;
  std::vector<std::string> status;
  /// The first zone's own text while a selected control's message covers it.
  std::optional<std::string> statusUnderMessage;
  /// What the procedure drew behind the controls.
  DrawingLayer drawing;
  Rect at;                       ///< As described, for drivers that draw the window.
  /// The size the controls were placed for: the description's, wherever
  /// setAt() later puts the window.
  Rect designed;
  std::vector<int> statusZones;  ///< Widths of the status bar's zones, as described.
  int timer = 0;
  int dock = 0;            ///< Docking edge of a tool window; 0 floating.
  bool minimized = false;
  bool hidden = false;     ///< Open but not shown.
  std::optional<Clock::time_point> nextTimer;
  std::vector<std::unique_ptr<Control>> controls;  ///< In control order.

  /// True when the control is of a kind that takes the focus, visible and enabled.
  bool focusable(const Control& control) const;
  /// True when Tab stops on the control: it takes the focus and a person can
  /// change it there (not read-only, nor a radio of a read-only option).
  bool tabStop(const Control& control) const;
  /// The tab stop `step` (1 or -1) after the control `from` in control
  /// order, wrapping at either end; 0 when there is none.
  int nextTabStop(int from, int step) const;
  /// Where the keyboard is when the window opens: its first tab stop that is
  /// not a button (an entry, a list, a check…); in a window where nothing
  /// can be changed, its first read-only entry, text or list; else its first
  /// button, else the first control that takes the focus at all; 0 when none
  /// does.
  int openingFocus() const;

private:
  /// Calls `each` with the control of that number (none when it is gone), or
  /// with every control when the number is 0.
  template <typename Each>
  void forControls(int number, Each each) {
    if (number != 0) {
      if (auto* control = find(number))
        each(*control);
      return;
    }
    for (auto& control : controls)
      each(*control);
  }
  void createTree(const ControlDescription& description, int parent);
  Control& add(const ControlDescription& description, int number, int parent);
  void displayControl(Control& control);
  void updateControl(Control& control);
  void queue(EventCode code, int control, int key);
  void moveFocus(int step);
  /// The focused control marked as changed is accepted as it is left, with
  /// the key that leaves it, unless the focus stays on it.
  void leaveTouched(int next, int key);
  std::string pressButton(Control& control, int key);
  std::string moveInList(Control& list, int key);
  int tabIndex(const Control& tab) const;
  /// visible(number), with the tabs' places from `tabs` when given.
  bool visibleWith(int number, const TabIndexes* tabs, bool anyTab = false) const;
  Control* defaultButton();
  Control* optionOf(const Control& radio);
  // The control a person may type into, or why not (empty when he may).
  std::string typable(int number, Control*& control);
  /// Ctrl+V on an entry or text: the clipboard inserted at the caret.
  std::string pasteAtCaret(Control& control);

  int id_ = 0;
  ThreadState* thread_ = nullptr;
  /// The focus is still the one the window opened with: the procedure has
  /// neither selected a control nor handled an event yet.
  bool openingFocus_ = true;
  std::unordered_map<int, Control*> byNumber_;
  std::unordered_map<std::string, int> byUse_;  ///< Upper-cased use-name to number.
  std::deque<Event> queue_;
  int nextNumber_ = 1;
  bool closed_ = false;
  bool dirty_ = true;
  bool shown_ = false;
  std::shared_ptr<const WindowSnapshot> published_;
  /// How many published snapshots moved the focus (WindowSnapshot::focusMoves).
  int focusMoves_ = 0;
};

}  // namespace kantova::runtime::detail
