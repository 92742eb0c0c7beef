#pragma once

#include <map>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "platform/runtime/window/WindowSnapshot.h"

class QBoxLayout;
class QKeyEvent;
class QLabel;
class QStatusBar;
class QTimer;

namespace kantova::runtime::detail {
class WindowImpl;
}

namespace kantova::desktop {

class ActionQueue;
class DialogUnits;
class FittingScroll;
class ShapeWidget;

/// One runtime window drawn with Qt widgets. It is built from the window's
/// snapshot, follows each snapshot the window publishes, and turns what a
/// person does into the actions the scripted user performs (type, press,
/// check, tab, row, choose, key). It never waits on the window's thread.
///
/// Controls sit where the description puts them, in dialog units of the
/// window's font, inside the group, option or panel that holds them (the
/// description's positions are the window's, so a child's is taken relative
/// to its holder's); the controls of a tab sit over the sheet and show while
/// the runtime says its tab is chosen. A window whose controls give no
/// position lays them out as a form, from their order and kinds (see
/// FormLayout.h), scrolling only what the frame's work area cannot hold.
class WindowView : public QWidget {
public:
  /// `parent`, when given, is where the view will sit (an MDI frame), so the
  /// controls take its font and style as they are made rather than again on
  /// a later move.
  WindowView(ActionQueue& actions, std::shared_ptr<const runtime::WindowSnapshot> snapshot,
             QWidget* parent = nullptr);
  ~WindowView() override;

  int windowId() const { return snapshot_->id; }
  const runtime::WindowSnapshot& snapshot() const { return *snapshot_; }
  /// Follows a newer snapshot of the same window.
  void follow(std::shared_ptr<const runtime::WindowSnapshot> snapshot);
  /// The runtime closed the window: the view may close now.
  void release() { released_ = true; }
  /// A view of a window a scenario plays: it shows what the window
  /// publishes and tells the runtime nothing the front alone decides (how
  /// many rows its lists show), so that the scenario plays as on the host.
  void setShowOnly(bool showOnly) { showOnly_ = showOnly; }
  /// Hands the runtime what was typed and not sent yet, as leaving the
  /// entry would, ahead of anything queued after it.
  void sendTyped() { flushTyping(); }
  /// Whether this view's widgets, once its window closed, can draw a window
  /// opening with `next`: built from a snapshot alike in everything the
  /// widgets are made from, never moved about since, and laid out for the
  /// room the work area leaves now.
  bool canDraw(const runtime::WindowSnapshot& next) const;
  /// Draws another window with the widgets of this one, which closed: they
  /// show that window as a view made for it would, none of what a person
  /// left in them (text typed, row chosen, column widened, tab, scroll,
  /// focus).
  void reopen(std::shared_ptr<const runtime::WindowSnapshot> snapshot);
  /// The work area narrowed under the open window (a dock shown or widened
  /// beside it): a window laid out for more room than it has now is laid
  /// out again for this room, as it would open here, what was typed sent
  /// first and the keyboard kept. False when it still fits as it is.
  bool fitRoom();
  /// The widget drawing a control, or nullptr.
  QWidget* widgetOf(int control) const;
  /// Gives the keyboard's focus to the control the runtime's focus is on;
  /// false when that control has no widget that can take it (the keyboard
  /// then stays in the window, the window itself taking it if need be).
  bool takeRuntimeFocus();
  /// Notes, once the view first showed in its frame, the control that took
  /// the focus then, if any.
  void noteFirstFocus();
  /// The widget of the control that took the focus when the view first
  /// showed, or nullptr.
  QWidget* firstFocus() const { return widgetOf(firstFocus_); }
  /// Where the controls are drawn (below it, the status bar).
  QWidget* body() const { return body_; }
  /// The status bar of a window whose description gives zones, or nullptr.
  QStatusBar* statusBar() const { return statusBar_; }
  /// The dialog units of the window's font.
  const DialogUnits& units() const { return *units_; }
  QSize sizeHint() const override;

protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  void build();
  void apply();
  void applyLook(const runtime::ControlSnapshot& control, QWidget* widget);
  QWidget* make(const runtime::ControlSnapshot& control, QWidget* parent);
  void place(const runtime::ControlSnapshot& control, QWidget* widget);
  void fitPlacedToRoom();
  void holdPlaced();
  /// Lays out the containers whose controls give no positions.
  void layOut();
  /// Whether a control sits in a tab laid out as a form.
  bool insideTab(int number) const;
  void planPositions();
  void relayout();
  /// Controls placed where described that keep to the right or bottom edge
  /// follow the window's size beyond the size they were laid out for.
  void followAnchors();
  void buildStatusBar();
  /// Makes the widgets of the in-place editors the runtime opened inside a
  /// list, and drops those it closed; the rest of the window stays as it is.
  void syncEditors();
  /// Stands each in-place editor over its cell of the edited row, and gives
  /// the focus to the one the runtime gave it.
  void placeEditors();
  void startTyping(int control);
  /// Hands the runtime what is being typed, not accepted.
  void sendEdit();
  /// Tells the runtime where a rich-text editor's caret and selection stand
  /// now (nothing for another control).
  void sendCaret(int number);
  /// Accepts what was typed into the entry being edited; `forPress`: for a
  /// button's click, which a refusal then stops (see refusedByFlush_).
  void flushTyping(bool forPress = false);
  /// Presses a button once what was typed is accepted; not when it was refused.
  void pressAfterTyping(int number);
  /// A click gave a control the focus: the runtime moves its focus there too.
  void focusByMouse(int control);
  /// Hands what is typed to the runtime before the key `code`: accepted, or
  /// as typed before Enter, which accepts it itself.
  void handOverTyping(int code);
  /// Sends a window key (and Enter) to the runtime; false for a key the
  /// control keeps.
  bool sendKey(const QKeyEvent& key);
  /// Sends Tab, Shift+Tab and a key the runtime alerted on the control a
  /// widget draws (Down in an entry of a record form) to the runtime, with
  /// the control focused there first; false for any other key.
  bool sendControlKey(QObject* watched, int code);
  /// True for a key the widget with the keyboard keeps for its own editing
  /// when neither its control nor the window alerts it: Ctrl+A selects all of
  /// an entry or a text, Ctrl with an arrow, Home or End moves (with Shift,
  /// selects) by words and to the ends, Enter starts a new line in a text a
  /// person can change.
  bool editsItself(QObject* watched, int code) const;
  /// Draws what the procedure drew around a control (the focus highlight's
  /// frame) behind that control's widget, and places it again as the widget
  /// moves.
  void showDrawn();
  void placeDrawn();
  /// Keys typed after one that moves the runtime's focus wait until the
  /// runtime has moved it, then go where the keyboard followed.
  void releaseKeys();
  static bool takesOverShortcut(const QKeyEvent& key);
  /// The control a widget draws, or 0.
  int controlOf(QObject* widget) const;
  void act(std::string what, std::function<std::string(runtime::detail::WindowImpl&)> action);

  ActionQueue& actions_;
  std::shared_ptr<const runtime::WindowSnapshot> snapshot_;
  /// The snapshot the widgets were first made from; `relaid_` once they were
  /// made again or controls moved since.
  std::shared_ptr<const runtime::WindowSnapshot> built_;
  bool relaid_ = false;
  int firstFocus_ = 0;
  bool firstFocusNoted_ = false;
  std::unique_ptr<DialogUnits> units_;
  std::vector<std::pair<int, int>> shape_;  ///< (number, kind) of the controls built.
  std::map<int, QWidget*> widgets_;
  std::map<int, QWidget*> containers_;  ///< Where a control's children go.
  std::map<int, FittingScroll*> tabScrolls_;  ///< The scroll of each tab laid out as a form.
  std::map<int, int> host_;              ///< Container each control's widget sits in.
  std::set<int> positioned_;             ///< Containers whose children sit where described.
  std::map<int, runtime::Rect> rects_;   ///< Window position and size of placed controls.
  std::map<int, std::vector<int>> formItems_;  ///< The controls of each laid-out container, in order.
  std::map<int, std::string> shown_;     ///< What each control showed when last applied.
  std::set<int> editors_;                ///< The in-place editors drawn over their lists' cells.
  int editorFocused_ = 0;                ///< The editor last given the focus as the runtime asked.
  int mouseFocus_ = 0;                   ///< The control a click last asked the runtime to focus.
  QSize bound_;                          ///< The room the window was laid out to fit (see formBound).
  QSize placedFor_;                      ///< The body's size the placed controls were laid out for.
  std::string iconShown_;                ///< The window's icon as last set.
  QBoxLayout* outer_ = nullptr;
  QWidget* body_ = nullptr;
  QWidget* holder_ = nullptr;  ///< What holds the body in the window: the body, or a scroll around it.
  QStatusBar* statusBar_ = nullptr;
  std::vector<QLabel*> zones_;
  QSize preferred_;
  QTimer* typing_ = nullptr;
  int typingControl_ = 0;  ///< The control whose typing is not sent yet.
  int editing_ = 0;        ///< The control typed into and not accepted yet.
  bool applying_ = false;
  bool released_ = false;
  bool showOnly_ = false;
  /// A box drawn around a control: its shape, the control's widget, and how
  /// far beyond the widget's edges it reaches, in pixels.
  struct DrawnBox {
    QPointer<ShapeWidget> shape;
    QPointer<QWidget> around;
    int beyond = 0;
  };
  std::vector<DrawnBox> drawn_;
  /// The entry whose text the acceptance for a button's click refused (0:
  /// taken, or accepted otherwise), as the window's thread saw it; the
  /// press reads it and clears it.
  std::shared_ptr<int> refusedByFlush_ = std::make_shared<int>(0);
  bool keysHeld_ = false;
  std::vector<std::unique_ptr<QKeyEvent>> heldKeys_;
  QTimer* holdBound_ = nullptr;
};

}  // namespace kantova::desktop
