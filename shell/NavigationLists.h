#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/values/NumericTypes.h"
#include "platform/runtime/window/RowSource.h"
#include "platform/runtime/values/Value.h"
#include "shell/BarraHerrFavoritos.h"
#include "shell/MenuTreeClass.h"
#include "shell/NavBarra_Erp.h"

namespace kantova::runtime {
class Window;
struct Event;
}  // namespace kantova::runtime

namespace kantova::shell {

/// The opening of a navigation window's procedure (the navigation bars and
/// the ribbon): one of them runs at a time in its slot unless a select
/// request opens another, and a second call brings the running one to the
/// front instead; the claimed procedure's thread is published in
/// GLO:NAVEGACION_THREAD, its name set as the error class's procedure, the
/// translations loaded and the request globals cleared. The end gives back
/// what it changed and answers the request as cancelled.
class NavigationClaim {
public:
  NavigationClaim(std::atomic<runtime::Long>& slot, const char* procedure);
  ~NavigationClaim();
  NavigationClaim(const NavigationClaim&) = delete;
  NavigationClaim& operator=(const NavigationClaim&) = delete;

  /// False when another one runs in the slot: the procedure returns at once.
  bool claimed() const { return claimed_; }

private:
  std::atomic<runtime::Long>& slot_;
  bool single_ = false;
  bool claimed_ = false;
  std::string previousProcedure_;
};

/// A list's rows read from a vector of a window's own rows.
template <typename Row>
class VectorRows : public runtime::RowSource {
public:
  using Field = std::function<runtime::Value(const Row&, int)>;
  VectorRows(const std::vector<Row>& rows, int fields, Field field)
      : rows_(rows), fields_(fields), field_(std::move(field)) {}
  int rowCount() const override { return static_cast<int>(rows_.size()); }
  int fieldCount() const override { return fields_; }
  runtime::Value field(int row, int field) const override {
    if (row < 1 || row > rowCount() || field < 1 || field > fields_) return runtime::Value(std::string());
    return field_(rows_[static_cast<std::size_t>(row - 1)], field);
  }

private:
  const std::vector<Row>& rows_;
  int fields_;
  Field field_;
};

/// The lists the navigation bars and the ribbon share: the user's favourites
/// (`?FAVORITOS`), the other open windows (`?VENTANAS`, when the window has
/// it) and the host's whole menu as a tree (`?ARBOL`), bound to MirelMenu.
/// Double clicks run favourites and tree items on thread 1 and bring open
/// windows to the front; the tree's right button offers the quick-access
/// toolbar's add and remove when it is in use.
class NavigationLists {
public:
  /// Binds the lists and MirelMenu's tree to the window, sets their line
  /// height to 10 and alerts their keys. The window must outlive this.
  explicit NavigationLists(runtime::Window& window);
  ~NavigationLists();
  NavigationLists(const NavigationLists&) = delete;
  NavigationLists& operator=(const NavigationLists&) = delete;

  /// Reads the user's favourites of this system, sorted by their text.
  void fillFavourites();
  /// Rebuilds the open-windows list, highlighting the focused window's row
  /// when its tab shows.
  void rebuildWindows();
  /// Handles a list's alerted key; false when the event is none of the lists'.
  bool listEvent(const runtime::Event& event);

  const std::vector<Favourite>& favourites() const { return favourites_; }

private:
  template <typename Row>
  const Row* highlighted(const std::vector<Row>& rows, int list);

  runtime::Window& window_;
  int favouritesList_ = 0;
  int windowsList_ = 0;
  int tree_ = 0;
  int sheet_ = 0;
  std::vector<Favourite> favourites_;
  std::vector<NavWindowRow> windows_;
  MenuTreeIcons icons_;
  MenuTreeQueue menuTree_;
};

/// The gain-focus handling of the navigation windows: restored, made the
/// current window, and event 522 posted to the open-windows window and the
/// navigation window.
void navigationBroughtToFront(runtime::Window& window);

/// The developer keys Ctrl+1 / Ctrl+I (the procedure's name to the
/// clipboard and a message) and Ctrl+2 / Ctrl+D (the trace settings); false
/// for any other key.
bool navigationDeveloperKey(std::string_view procedure, int key);

/// The quick-access toolbar's popup on a tree item: add it, or remove it
/// after a question. True when the favourites changed.
bool toolbarPopup(const MenuTreeNode& row);

/// The first row from `start` (counted from 1) to the end whose upper-case
/// text contains `text` clipped and upper-cased; 0 when none. The search
/// does not go round to the first row.
int findInTree(const MenuTreeQueue& tree, int start, std::string_view text);

/// The row a module window's search starts from: the one after the
/// highlighted row, or the first when that is past the last.
int searchStart(int highlighted, int rows);

/// The navigation bar's height: the frame's, 30 less while the open-windows
/// window runs.
runtime::Long barHeight(runtime::Long frameHeight, runtime::Long openWindowsThread);

/// Where the module buttons end: the top of the first hidden one among the
/// first eight (18, 45 ... 207), or 234 when all eight show.
int modulesEnd(const std::vector<bool>& shown);

/// A module window's place in the host frame.
struct ModuleWindowPlace {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const ModuleWindowPlace&, const ModuleWindowPlace&) = default;
};
ModuleWindowPlace moduleWindowPlace(runtime::Long frameHeight, runtime::Long frameWidth,
                                    runtime::Long openWindowsThread, runtime::Long navigationThread);

}  // namespace kantova::shell
