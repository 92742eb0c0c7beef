#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QWidget>

#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/WindowSnapshot.h"

class QScrollBar;
class QTableView;
class QTimer;

namespace kantova::desktop {

class ListModel;

/// A runtime list drawn as a table over the rows its snapshot carries: the
/// list format's columns, headers, widths and alignment, the icon column's
/// marks, cell colours and the selected row. A list that shows one page of a
/// longer source gets a scroll bar of its own: moving it, the wheel and the
/// moving keys ask the runtime for the page, and the table shows the page the
/// runtime then publishes. Such a list tells the runtime how many rows it
/// shows whole whenever that changes (its window resized, its tab brought
/// to the front), so that the page fills it and pages by what shows.
class ListView : public QWidget {
public:
  /// What a person does on the list; the window view sends each to the runtime.
  struct Handlers {
    std::function<void(int row)> row;            ///< A row was clicked (from 1).
    std::function<void()> choose;                ///< A double click.
    std::function<void(int key)> key;            ///< A moving key (runtime code).
    std::function<void(runtime::EventCode)> scroll;  ///< The scroll bar or the wheel.
    std::function<void(int row)> rightClick;     ///< Row under the mouse (from 1), 0 for none.
    std::function<void()> focus;                 ///< The list took the focus by a click.
    std::function<void(int column)> heading;     ///< A column's heading was clicked (from 1).
    /// A person dragged a column (from 1) to this width in window units.
    std::function<void(int column, int width)> columnWidth;
    /// The list, resized with its window, shows this many rows whole.
    std::function<void(int rows)> shownRows;
  };

  ListView(QWidget* parent, Handlers handlers);
  ~ListView() override;

  /// A list for `parent`: the one made ready while the Qt thread was idle,
  /// when there is one, else a new one.
  static ListView* make(QWidget* parent, Handlers handlers);
  /// Makes a list ready for the next window, kept hidden by `keeper` (and
  /// deleted with it) until a window takes it. A table and its headers take
  /// longer to make than most windows' other controls together.
  static void prepare(QWidget* keeper);

  /// The list's window closed and its widgets draw another: the next follow
  /// fills it anew, with the format's widths and the runtime's row.
  void reopen();
  /// Shows the list as the control's snapshot has it; `window` keeps it alive.
  void follow(std::shared_ptr<const runtime::WindowSnapshot> window, const runtime::ControlSnapshot& list);
  /// The row being edited in place: a row of the list (from 1), 0 for a new
  /// row shown after the others, -1 for none. The row is selected and shown.
  void editRow(int row);
  /// Where the cell of the row being edited stands in column `column` (from
  /// 1), in the coordinates of `cellHost()`; empty when no row is edited.
  QRect editedCell(int column) const;
  /// Scrolls the list so the edited row's cell of that column (from 1) shows.
  void showEditedCell(int column);
  /// What in-place editors sit in, over the cells.
  QWidget* cellHost() const;
  /// The height the list asks for as laid out; it gives rows up, down to
  /// ten lines (or that height, when less), where the room is short.
  void askHeight(int height);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  QTableView* table() const { return table_; }
  QScrollBar* pageBar() const { return bar_; }
  /// Times the table's rows were painted since the list was made.
  int paints() const { return paints_; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void showPosition();
  /// The rows the table shows whole at its height.
  int rowsShownWhole();
  /// Tells the runtime, at the toolkit's next turn (once the layout has
  /// settled), the rows a paged list shows whole when the runtime's page
  /// holds another number; `again` tells it even when it was told so
  /// already (its window may have been waiting for another then).
  void askRows(bool again = false);
  /// Widens, from the left and as far as the room the list leaves on its
  /// right allows, the columns too narrow for their heading or rows; a
  /// heading still cut stands at the left, so what shows is its beginning.
  /// Once a person widened a column the widths are theirs.
  void fitColumns();

  Handlers handlers_;
  ListModel* model_ = nullptr;
  QTableView* table_ = nullptr;
  QScrollBar* bar_ = nullptr;
  bool applying_ = false;
  bool paged_ = false;
  bool widthsSet_ = false;
  bool refill_ = false;
  bool fitting_ = false;   ///< The list itself is setting column widths.
  bool widened_ = false;   ///< A person widened a column.
  /// The columns a person is dragging and their widths in pixels, told to
  /// the runtime once the drag has rested.
  std::map<int, int> dragged_;
  QTimer* dragRest_ = nullptr;
  int rowsFitted_ = -1;    ///< The rows the columns were last fitted to.
  std::vector<int> formatWidths_;  ///< The columns' widths in pixels as the format gives them.
  std::vector<int> widthsShown_;   ///< The format's widths (its units) those came from.
  int shownChoice_ = -1;   ///< The runtime's row the table last scrolled to.
  int runtimeChoice_ = -1; ///< The runtime's selected row in the snapshot being followed.
  int editedRow_ = -1;
  int position_ = 0;
  int paints_ = 0;
  int askedHeight_ = 0;
  bool pagedSource_ = false;  ///< The runtime's list shows one page of a longer source.
  int runtimeRows_ = 0;       ///< The rows the runtime's list was last told it shows; 0: as described.
  int rowsAsked_ = 0;         ///< The rows last told to the runtime.
  bool rowsPending_ = false;  ///< A telling waits for the toolkit's next turn.
  int heightCounted_ = -1;    ///< The table's height when its rows were last counted.
  int rowsCounted_ = 0;       ///< The rows counted then.
  int rowsCap_ = 0;           ///< The most rows counted at that height; 0: no bound.
};

}  // namespace kantova::desktop
