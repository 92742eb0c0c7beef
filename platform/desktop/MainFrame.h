#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QMainWindow>
#include <QString>

#include "platform/desktop/SuiteMenus.h"

class QCloseEvent;
class QDockWidget;
class QLineEdit;
class QAction;
class QMenu;
class QMdiArea;
class QMdiSubWindow;
class QMenuBar;
class QTreeWidget;

namespace kantova::runtime {
class ExportTable;
struct WindowSnapshot;
class HostThread;
}

namespace kantova::desktop {

class ActionQueue;
class WindowView;

/// Sets up the application for the desktop's windows; called once, right
/// after the QApplication is made. The raster painter hands every fill taller
/// than about a hundred lines to the application's thread pool and waits for
/// it: one helper thread there draws a window as fast, and waking more costs
/// the Qt thread more than they save (see bench_desktop).
void prepareApplication();

/// The application's main window: an MDI frame whose menu bar holds the
/// suite's menus (the area menus of the menu table, whose items run on
/// threads of their own as the area menus run them, and a help menu), and,
/// as a developer's aid for the administrator or a start for development, a
/// "Procedimientos" menu and panel (closed at first) that start any export
/// as a menu item starts, on a thread of its own. It follows
/// the runtime's open windows and draws each with a WindowView: a docked
/// tool window in a dock at its edge, every other window in the frame's work
/// area, a window opened by another in front of it.
/// The property a tool window's dock takes once it has its first size (the
/// one a person left at the last run, or the one its window asks for): a
/// person's resizing before then would be undone.
inline constexpr const char* kDockFittedProperty = "kantovaDockFitted";

class MainFrame : public QMainWindow {
public:
  /// `host` may be null while a scenario runner owns thread 1; the views
  /// then only show the windows (WindowView::setShowOnly). The
  /// "Procedimientos" menu and panel are offered when the user working is
  /// the administrator, or with `development` whoever works; every other
  /// user reaches only what the menu table gives him.
  MainFrame(const runtime::ExportTable& exports, runtime::HostThread* host, ActionQueue& actions,
            bool development = false);
  ~MainFrame() override;

  /// Calls an export by name on thread 1 with GlobalRequest set to
  /// `request`, for a caller that reads its buffers there afterwards (a
  /// scenario's runner owns thread 1 instead: then false). False when there
  /// is no such export.
  bool callExport(const std::string& name, int request = 0);
  /// Starts an export as a menu item starts: on a new runtime thread, with
  /// GlobalRequest 0 and the arguments its signature takes empty or 0;
  /// false when there is no such export.
  bool startExport(const std::string& name);
  /// Makes this frame the suite's host frame for `program` (the edition the
  /// navigation windows read their modules from): the frame's globals, and
  /// its menu bar's area menus published in Q:MENU (suiteFrameMenu), so the
  /// navigation trees, the module buttons and the menu search offer what the
  /// menu bar offers, and thread 1 runs a chosen item as the menu bar runs
  /// it. host::closeHostFrame takes the menu down again.
  void openFrame(const std::string& program);
  /// Opens what a person finds with the suite: the ERP navigation bar and
  /// the quick-access toolbar with the user's favourites.
  void openShell();
  /// The view of the open window with that caption or procedure name, or nullptr.
  WindowView* view(const std::string& captionOrProcedure) const;
  /// Gives the keyboard back to the current window's own control (after a
  /// message box closed).
  void focusCurrent();
  /// Follows the runtime's windows now (a timer does it too).
  void follow();
  /// True while leaving the program asks the windows to close (closeEvent).
  bool leaving() const { return leaving_; }
  /// Keeps the docks as a person leaves them (where each stands, its size,
  /// whether it shows) in that settings file: what it holds is put back now,
  /// and each dock a window opens later takes its place from it; the frame
  /// writes it when it closes. Without a file nothing is kept.
  void setLayoutFile(const QString& file);
  /// The front's own settings file in the user's configuration folder.
  static QString defaultLayoutFile();
  /// Writes the docks as they stand to the layout file, if any.
  void saveLayout();
  /// Writes a PNG of each window when it first shows into `folder`.
  void setScreenshotFolder(const std::string& folder) { screenshots_ = folder; }
  /// The suite's menus. The frame's own menu widget is the strip that holds
  /// them, not a menu bar: QMainWindow::menuBar() would make an empty one.
  QMenuBar* menuBar() const { return menus_; }
  /// The developer's panel and its parts; nullptr when they are not offered.
  QLineEdit* searchField() const { return search_; }
  QTreeWidget* procedureTree() const { return tree_; }
  QDockWidget* proceduresPanel() const { return procedures_; }

protected:
  /// Leaving the program (Archivo > Salir, the frame's close box) first asks
  /// the open windows to close as their own close boxes do, so a form with
  /// unsaved changes asks its question; the program ends only once they have
  /// all closed, and stays as it is when the person keeps one open.
  void closeEvent(QCloseEvent* event) override;
  /// Follows the runtime's windows when the watcher asks (watch()).
  void customEvent(QEvent* event) override;
  /// Keeps a frame of the work area inside it as it grows.
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void buildFileMenu();
  /// Adds the area menus the current user may use, kept in areas_.
  void buildSuiteMenus();
  void buildProcedures();
  void buildHelpMenu();
  /// Makes the MDI frame and the list the next window will take, unless
  /// they are ready.
  void prepareNext();
  void prepareFrame();
  /// Keeps a closed MDI window's view, hidden and unlisted in a new frame,
  /// for the next window it can draw, and lets its frame go; the oldest kept
  /// goes beyond a few.
  void keepClosed(QMdiSubWindow* sub, WindowView* view);
  /// A kept frame whose view can draw that window, taken from the kept ones,
  /// or nullptr.
  QMdiSubWindow* takeKept(const runtime::WindowSnapshot& snapshot);
  /// Shows a window's frame in the work area, in front, inside the area.
  void showInArea(QMdiSubWindow* sub, WindowView& view);
  /// Lists a docked window shows after it opened (kept out of sight till
  /// then): each takes half the dock's height at least, and the dock
  /// scrolls to show it whole.
  void showInDock(QDockWidget* dock, WindowView* view, const std::vector<int>& lists);
  /// The dock that holds a view, or nullptr.
  static QDockWidget* dockOf(QWidget* view);
  /// The open dock of that procedure's window, or nullptr.
  QDockWidget* dockOfProcedure(const std::string& procedure) const;
  /// The entry of "Ver" for a dock that shows now: made the first time its
  /// window docks, then kept; it follows whether the dock shows.
  /// The name "Ver" gives a docked window: its heading, when its first
  /// control is a prompt with a text, else its caption.
  static std::string dockName(const runtime::WindowSnapshot& snapshot);
  void listDock(QDockWidget* dock, const runtime::WindowSnapshot& snapshot);
  /// What an entry of "Ver" does: shows or closes the window's dock, or,
  /// once the window closed, starts it again by its export.
  void toggleDock(const std::string& procedure, bool show);
  /// Places a frame shown anew: cascaded from the window it opens over
  /// while it is whole there, else centred in the work area; the first one
  /// at the area's corner.
  void placeInArea(QMdiSubWindow* sub, QMdiSubWindow* over);
  /// Moves (and shrinks, down to its least size) a frame into the work area.
  void keepInside(QMdiSubWindow* sub);
  /// The windows laid out for more room than the work area leaves them now
  /// are laid out again (WindowView::fitRoom), once the area stops changing.
  void fitToRoom();
  void filterProcedures(const QString& text);
  void shot(WindowView& view);
  /// The window holding that widget becomes the runtime's current window.
  void makeCurrent(QWidget* widget);
  /// The watcher thread: waits for the runtime's changes and has the Qt
  /// thread follow them.
  void watch();

  const runtime::ExportTable& exports_;
  runtime::HostThread* host_;
  ActionQueue& actions_;
  QMdiArea* area_ = nullptr;
  /// Waits for the work area to stop narrowing (a dock dragged wider)
  /// before its windows are laid out again.
  QTimer* roomChanged_ = nullptr;
  QMenuBar* menus_ = nullptr;
  /// The area menus the menu bar shows.
  std::vector<SuiteMenuArea> areas_;
  QMenu* viewMenu_ = nullptr;  ///< "Ver": the docked tool windows, shown or closed.
  /// The entry of "Ver" for each docked tool window the frame has shown, by
  /// its procedure: it stays when the window closes, and opens it again.
  std::map<std::string, QAction*> dockEntries_;
  QLineEdit* search_ = nullptr;
  QTreeWidget* tree_ = nullptr;
  QDockWidget* procedures_ = nullptr;
  /// An MDI frame made while the Qt thread had nothing to do: the next MDI
  /// window opens in it without waiting for a frame's title bar and menu.
  QMdiSubWindow* spare_ = nullptr;
  /// Closed MDI windows' views, each in a frame of its own, the last closed first.
  std::vector<QMdiSubWindow*> kept_;
  std::map<int, WindowView*> views_;
  int current_ = 0;
  bool following_ = false;
  bool keyboardLost_ = false;  ///< A window closed and the keyboard has not found another yet.  ///< Activations while following are the runtime's own.
  int frontAsked_ = 0;       ///< The window a click asked the runtime to make current.
  /// The window the runtime made current last on a click's request; set on
  /// the action thread, so shared with the task that sets it.
  std::shared_ptr<std::atomic<int>> frontDone_ = std::make_shared<std::atomic<int>>(0);
  std::atomic<bool> stopWatching_{false};
  std::atomic<bool> followPending_{false};
  std::thread watcher_;
  std::string screenshots_;
  /// Asks the windows to close while the program is being left (closeEvent).
  std::thread leaver_;
  bool leaving_ = false;        ///< The windows are being asked; a second Salir waits for them.
  bool windowsClosed_ = false;  ///< They all closed: the frame closes now.
  std::atomic<bool> abandonLeave_{false};
  QString layoutFile_;
};

}  // namespace kantova::desktop
