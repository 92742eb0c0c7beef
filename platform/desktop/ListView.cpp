#include "platform/desktop/ListView.h"

#include <algorithm>
#include <utility>

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTimer>
#include <QWheelEvent>

#include "platform/desktop/KeyMap.h"
#include "platform/desktop/ListCellDelegate.h"
#include "platform/desktop/ListModel.h"
#include "platform/runtime/values/Picture.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/KeyCode.h"

namespace kantova::desktop {

using runtime::EventCode;

namespace {

// The page bar knows only where the page stands as far as the runtime read:
// at the top, at the bottom, or somewhere between.
constexpr int kTop = 0;
constexpr int kMiddle = 50;
constexpr int kBottom = 100;
// Rows a notch of the wheel moves, as the desktop's own lists do.
constexpr int kWheelRows = 3;

bool isMovingKey(int code) {
  switch (code) {
    case runtime::keys::Up:
    case runtime::keys::Down:
    case runtime::keys::PageUp:
    case runtime::keys::PageDown:
    case runtime::keys::Home:
    case runtime::keys::End: return true;
    default: return false;
  }
}

// A key typed on the list that a locator may take as a person types (a
// letter, a digit, a space, a backspace or any other character: an accented
// letter, ñ, a comma, a hyphen), as the runtime codes it; 0 for any other.
// A list has no letter case: Shift+C is the C key.
int typedKey(int code) {
  if (runtime::keys::isCharacter(code)) return code;
  if ((code & (runtime::keys::Ctrl | runtime::keys::Alt)) != 0)
    return 0;
  const int key = code & ~runtime::keys::Shift;
  const bool letter = key >= 'A' && key <= 'Z';
  const bool digit = key >= '0' && key <= '9';
  return letter || digit || key == runtime::keys::Space || key == runtime::keys::Backspace ? key : 0;
}

// A heading row that draws, above columns the format groups, the group's
// heading across them; the columns' own headings stand below it.
class GroupedHeader : public QHeaderView {
public:
  explicit GroupedHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

  void setGroups(const std::vector<runtime::HeaderGroup>& groups) {
    if (groups == groups_)
      return;
    groups_ = groups;
    updateGeometries();
    viewport()->update();
  }

  const std::vector<runtime::HeaderGroup>& groups() const { return groups_; }

  const runtime::HeaderGroup* groupOf(int section) const {
    for (const auto& group : groups_)
      if (section >= group.first && section < group.first + group.count)
        return &group;
    return nullptr;
  }

protected:
  QSize sizeHint() const override {
    QSize size = QHeaderView::sizeHint();
    if (!groups_.empty())
      size.setHeight(size.height() * 2);
    return size;
  }

  void paintSection(QPainter* painter, const QRect& rect, int section) const override {
    const runtime::HeaderGroup* group = groupOf(section);
    if (!group) {
      QHeaderView::paintSection(painter, rect, section);
      return;
    }
    const int half = rect.height() / 2;
    const int last = std::min(group->first + group->count, count()) - 1;
    const int left = sectionViewportPosition(group->first);
    const int right = sectionViewportPosition(last) + sectionSize(last);
    // Each column of the group draws its share of the heading above it.
    painter->save();
    painter->setClipRect(QRect(rect.left(), rect.top(), rect.width(), half));
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = QRect(left, rect.top(), right - left, half);
    option.section = section;
    option.text = QString::fromStdString(group->heading);
    option.textAlignment = Qt::AlignCenter;
    option.position = QStyleOptionHeader::OnlyOneSection;
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();
    painter->save();
    QHeaderView::paintSection(painter, QRect(rect.left(), rect.top() + half, rect.width(), rect.height() - half),
                              section);
    painter->restore();
  }

private:
  std::vector<runtime::HeaderGroup> groups_;
};

// The widest text a column's picture shows: a number with every digit its
// picture holds (and its sign), a date of the month whose name or digits
// draw widest, a short code in capitals. Empty for a text longer than a
// code, whose width the format alone gives.
QString widestShown(const runtime::Picture& picture, const QFontMetrics& metrics) {
  constexpr int kCodeLetters = 20;
  switch (picture.kind()) {
    case runtime::Picture::Kind::Number: {
      const int places = picture.places();
      for (int digits = picture.width(); digits > 0; --digits) {
        __int128 nines = 1;
        for (int i = 0; i < digits + places; ++i) nines *= 10;
        nines -= 1;
        for (const __int128 sign : {-1, 1}) {
          const runtime::Value value(runtime::Decimal::fromScaled(sign * nines, places));
          const QString shown = QString::fromStdString(picture.format(value)).trimmed();
          if (!shown.isEmpty() && !shown.contains('#')) return shown;
        }
      }
      return {};
    }
    case runtime::Picture::Kind::Date: {
      // The 28th of each month of a year with four digits.
      constexpr int kFirstDay = 82576;
      QString widest;
      for (int month = 0; month < 12; ++month) {
        const QString shown =
            QString::fromStdString(picture.format(runtime::Value(kFirstDay + month * 31)))
                .trimmed();
        if (metrics.horizontalAdvance(shown) > metrics.horizontalAdvance(widest)) widest = shown;
      }
      return widest;
    }
    case runtime::Picture::Kind::Time:
    case runtime::Picture::Kind::Pattern:
      return QString(picture.width(), QLatin1Char('8'));
    case runtime::Picture::Kind::String:
      return picture.width() <= kCodeLetters ? QString(picture.width(), QLatin1Char('W'))
                                             : QString();
  }
  return {};
}

// The least width of a column in pixels: its picture's widest text in the
// list's font, with the room a cell keeps around its text; 0 without one.
int leastWidth(const std::string& pictureText, const QFontMetrics& metrics) {
  auto picture = runtime::Picture::parse(pictureText);
  if (!picture) return 0;
  const QString widest = widestShown(*picture, metrics);
  if (widest.isEmpty()) return 0;
  // A code in capitals: as wide as its letters drawn on average, not as
  // wide as a row of W.
  const int text =
      picture->kind() == runtime::Picture::Kind::String
          ? metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-")) *
                static_cast<int>(widest.size()) / 37
          : metrics.horizontalAdvance(widest);
  return text + 2 * metrics.averageCharWidth() + 4;
}

}  // namespace

ListView::ListView(QWidget* parent, Handlers handlers)
    : QWidget(parent), handlers_(std::move(handlers)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  table_ = new QTableView(this);
  model_ = new ListModel(this);
  table_->setModel(model_);
  table_->setItemDelegate(new ListCellDelegate(table_));
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab leaves the list for the next control, as in every other control.
  table_->setTabKeyNavigation(false);
  table_->setShowGrid(false);
  table_->setWordWrap(false);
  table_->setHorizontalHeader(new GroupedHeader(table_));
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(QFontMetrics(table_->font()).height() + 4);
  table_->horizontalHeader()->setHighlightSections(false);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setContextMenuPolicy(Qt::PreventContextMenu);
  table_->installEventFilter(this);
  table_->viewport()->installEventFilter(this);
  layout->addWidget(table_, 1);
  bar_ = new QScrollBar(Qt::Vertical, this);
  bar_->setRange(kTop, kBottom);
  bar_->setPageStep(30);
  bar_->setSingleStep(5);
  bar_->hide();
  layout->addWidget(bar_);
  setFocusProxy(table_);

  connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            // A list nobody sees (on a tab not in front) is given a current
            // row by the toolkit, not by a person: the runtime is not told.
            if (!applying_ && current.isValid() && handlers_.row && table_->isVisible())
              handlers_.row(current.row() + 1);
          });
  // A column a person widened keeps its width: the list fits no more, and
  // the runtime's format takes the width once the drag rests, so a format
  // saved from the list keeps it. The last column takes what room is left.
  dragRest_ = new QTimer(this);
  dragRest_->setSingleShot(true);
  dragRest_->setInterval(150);
  connect(dragRest_, &QTimer::timeout, this, [this] {
    const int average = std::max(1, QFontMetrics(table_->font()).averageCharWidth());
    for (const auto& [section, pixels] : std::exchange(dragged_, {})) {
      const int units = std::max(1, (pixels * 4 + average / 2) / average);
      // The runtime's format takes the person's width: not another format.
      if (section < static_cast<int>(widthsShown_.size()))
        widthsShown_[static_cast<std::size_t>(section)] = units;
      if (handlers_.columnWidth)
        handlers_.columnWidth(section + 1, units);
    }
  });
  connect(table_->horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int section, int, int size) {
            if (fitting_ || section + 1 >= model_->columnCount()) return;
            widened_ = true;
            dragged_[section] = size;
            dragRest_->start();
          });
  // A heading click is the window's to act on (a picker sorts by it); the
  // table itself never reorders its rows.
  table_->horizontalHeader()->setSectionsClickable(true);
  connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
    if (section >= 0 && handlers_.heading)
      handlers_.heading(section + 1);
  });
  connect(table_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
    if (index.isValid() && handlers_.choose)
      handlers_.choose();
  });
  // The bar's moves are requests: the bar goes back to where the runtime's
  // page stands until the runtime publishes the page it read.
  connect(bar_, &QScrollBar::actionTriggered, this, [this](int action) {
    EventCode code{};
    switch (action) {
      case QAbstractSlider::SliderSingleStepAdd: code = EventCode::ScrollDown; break;
      case QAbstractSlider::SliderSingleStepSub: code = EventCode::ScrollUp; break;
      case QAbstractSlider::SliderPageStepAdd: code = EventCode::PageDown; break;
      case QAbstractSlider::SliderPageStepSub: code = EventCode::PageUp; break;
      case QAbstractSlider::SliderToMinimum: code = EventCode::ScrollTop; break;
      case QAbstractSlider::SliderToMaximum: code = EventCode::ScrollBottom; break;
      default: return;
    }
    bar_->setSliderPosition(position_);
    if (handlers_.scroll)
      handlers_.scroll(code);
  });
  connect(bar_, &QScrollBar::sliderReleased, this, [this] {
    int at = bar_->sliderPosition();
    bar_->setSliderPosition(position_);
    if (!handlers_.scroll)
      return;
    if (at <= kTop + 10 && position_ != kTop)
      handlers_.scroll(EventCode::ScrollTop);
    else if (at >= kBottom - 10 && position_ != kBottom)
      handlers_.scroll(EventCode::ScrollBottom);
  });
}

ListView::~ListView() = default;

namespace {

// The list made ready for the next window; the Qt thread alone makes and
// takes it.
QPointer<ListView>& spare() {
  static QPointer<ListView> list;
  return list;
}

}  // namespace

ListView* ListView::make(QWidget* parent, Handlers handlers) {
  ListView* list = spare().data();
  if (!list)
    return new ListView(parent, std::move(handlers));
  spare().clear();
  list->handlers_ = std::move(handlers);
  list->setParent(parent);
  // A widget moved to another parent is hidden; this one shows with its
  // window, as a list made there would.
  list->show();
  return list;
}

void ListView::prepare(QWidget* keeper) {
  if (spare())
    return;
  auto* list = new ListView(keeper, {});
  list->hide();
  spare() = list;
}

void ListView::reopen() {
  refill_ = true;
  widthsSet_ = false;
  widthsShown_.clear();
  widened_ = false;
  dragged_.clear();
  dragRest_->stop();
  rowsFitted_ = -1;
  shownChoice_ = -1;
  runtimeChoice_ = -1;
  pagedSource_ = false;
  runtimeRows_ = 0;
  rowsAsked_ = 0;
  heightCounted_ = -1;
  rowsCounted_ = 0;
  rowsCap_ = 0;
}

void ListView::follow(std::shared_ptr<const runtime::WindowSnapshot> window,
                    const runtime::ControlSnapshot& list) {
  applying_ = true;
  // Known before anything below moves the table: a scroll it causes places
  // the editors again, and an edit found ended there selects this row.
  runtimeChoice_ = list.choice;
  model_->follow(std::move(window), list, std::exchange(refill_, false));
  static_cast<GroupedHeader*>(table_->horizontalHeader())->setGroups(list.headerGroups);
  // Widths come from the format, and again when the runtime's format gives
  // others (another sort tab's saved widths); a person may widen a column,
  // which the runtime's format then takes.
  const bool rowsChanged = model_->rowCount() != rowsFitted_;
  const bool otherFormat = widthsSet_ && list.widths != widthsShown_ && dragged_.empty() &&
                           !dragRest_->isActive();
  if ((!widthsSet_ || otherFormat) && !list.widths.empty()) {
    widthsSet_ = true;
    widthsShown_ = list.widths;
    if (otherFormat) widened_ = false;
    formatWidths_.assign(list.widths.size(), 0);
    QFontMetrics metrics(table_->font());
    const bool wasFitting = std::exchange(fitting_, true);
    // A column is never narrower than what its picture shows.
    for (std::size_t i = 0; i < list.widths.size(); ++i)
      if (list.widths[i] > 0) {
        const int least =
            i < list.columnPictures.size() ? leastWidth(list.columnPictures[i], metrics) : 0;
        formatWidths_[i] = std::max(list.widths[i] * metrics.averageCharWidth() / 4, least);
        table_->setColumnWidth(static_cast<int>(i), formatWidths_[i]);
      }
    fitting_ = wasFitting;
    fitColumns();
  } else if (rowsChanged) {
    fitColumns();
  }
  // A row being added stays the selected one until the runtime has it.
  int row = editedRow_ == 0 ? model_->rowCount() - 1 : list.choice - 1;
  if (row >= 0 && row < model_->rowCount()) {
    QModelIndex index = model_->index(row, 0);
    if (table_->currentIndex().row() != row || !table_->selectionModel()->isRowSelected(row, {})) {
      table_->selectionModel()->setCurrentIndex(
          index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // The table follows the selection when it moves, and otherwise stays
    // where a person scrolled it.
    if (list.choice != shownChoice_)
      table_->scrollTo(index);
  } else if (list.choice == 0) {
    table_->selectionModel()->clearSelection();
  }
  shownChoice_ = list.choice;
  // A page of a longer source scrolls by asking the runtime; a list that
  // holds all its rows scrolls the table itself.
  paged_ = list.paged && (list.rowsBefore || list.rowsAfter);
  table_->setVerticalScrollBarPolicy(paged_ ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
  bar_->setVisible(paged_);
  position_ = !list.rowsBefore ? kTop : !list.rowsAfter ? kBottom : kMiddle;
  showPosition();
  pagedSource_ = list.paged;
  runtimeRows_ = list.shownRows;
  askRows(true);
  applying_ = false;
}

int ListView::rowsShownWhole() {
  const int row = table_->verticalHeader()->defaultSectionSize();
  int rows = row > 0 ? table_->viewport()->height() / row : 0;
  // A sideways scroll bar that came with the rows the list was given takes
  // a row's room, and would give it back without them: while the table keeps
  // its height, rows that fell so stay the fewer, so that the list never
  // swings between the two.
  const int height = table_->height();
  if (height != heightCounted_) {
    heightCounted_ = height;
    rowsCap_ = 0;
  } else if (rows < rowsCounted_) {
    rowsCap_ = rows;
  }
  if (rowsCap_ > 0)
    rows = std::min(rows, rowsCap_);
  rowsCounted_ = rows;
  return rows;
}

void ListView::askRows(bool again) {
  if (!pagedSource_ || !handlers_.shownRows)
    return;
  if (again)
    rowsAsked_ = 0;
  if (rowsPending_)
    return;
  rowsPending_ = true;
  QTimer::singleShot(0, this, [this] {
    rowsPending_ = false;
    if (!table_->isVisible())
      return;
    const int rows = rowsShownWhole();
    if (rows < 1 || rows == runtimeRows_ || rows == rowsAsked_)
      return;
    rowsAsked_ = rows;
    if (handlers_.shownRows)
      handlers_.shownRows(rows);
  });
}

void ListView::editRow(int row) {
  if (row == editedRow_ && model_->newRow() == (row == 0))
    return;
  const bool wasApplying = std::exchange(applying_, true);
  model_->setNewRow(row == 0);
  editedRow_ = row;
  // Once the edit ends, the runtime's selected row shows again: the row
  // it stored, or the row a person clicked meanwhile when it took that.
  const int at = row == 0 ? model_->rowCount() - 1 : row > 0 ? row - 1 : runtimeChoice_ - 1;
  if (at >= 0 && at < model_->rowCount()) {
    QModelIndex index = model_->index(at, 0);
    if (table_->currentIndex().row() != at)
      table_->selectionModel()->setCurrentIndex(index,
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    table_->scrollTo(index);
  }
  applying_ = wasApplying;
}

QRect ListView::editedCell(int column) const {
  if (editedRow_ < 0)
    return {};
  const int at = editedRow_ == 0 ? model_->rowCount() - 1 : editedRow_ - 1;
  if (at < 0 || at >= model_->rowCount() || column < 1 || column > model_->columnCount())
    return {};
  return table_->visualRect(model_->index(at, column - 1));
}

void ListView::showEditedCell(int column) {
  if (editedRow_ < 0)
    return;
  const int at = editedRow_ == 0 ? model_->rowCount() - 1 : editedRow_ - 1;
  if (at < 0 || at >= model_->rowCount() || column < 1 || column > model_->columnCount())
    return;
  table_->scrollTo(model_->index(at, column - 1), QAbstractItemView::EnsureVisible);
}

QWidget* ListView::cellHost() const { return table_->viewport(); }

void ListView::askHeight(int height) {
  askedHeight_ = height;
  updateGeometry();
}

QSize ListView::sizeHint() const {
  QSize hint = QWidget::sizeHint();
  if (askedHeight_ > 0)
    hint.setHeight(askedHeight_);
  return hint;
}

QSize ListView::minimumSizeHint() const {
  QSize least = QWidget::minimumSizeHint();
  if (askedHeight_ > 0)
    least.setHeight(std::max(least.height(), std::min(askedHeight_, 10 * QFontMetrics(font()).height())));
  return least;
}

void ListView::fitColumns() {
  const int columns = model_->columnCount();
  // An empty list fits its headings too.
  if (widened_ || !table_->isVisible() || columns < 2 ||
      static_cast<int>(formatWidths_.size()) < columns)
    return;
  rowsFitted_ = model_->rowCount();
  // The columns at the end that show nothing, neither a heading nor a text
  // in any row (a description column a list leaves empty), leave their room
  // to the columns before them: the last one that shows something is as
  // wide as what it shows, the list scrolling sideways if need be.
  auto blank = [&](int column) {
    if (!model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().trimmed().isEmpty())
      return false;
    for (int row = 0; row < model_->rowCount(); ++row)
      if (!model_->index(row, column).data(Qt::DisplayRole).toString().trimmed().isEmpty())
        return false;
    return true;
  };
  int shown = columns;
  while (shown > 1 && model_->rowCount() > 0 && blank(shown - 1))
    --shown;
  // Each time from the format's widths, so the columns come out the same
  // however often, and whenever, the list is fitted.
  int used = 0;
  for (int i = 0; i < shown; ++i)
    used += formatWidths_[i];
  int room = table_->viewport()->width() - used;
  QHeaderView* header = table_->horizontalHeader();
  const auto* view = static_cast<const QAbstractItemView*>(table_);
  std::vector<int> cut;
  const bool wasFitting = std::exchange(fitting_, true);
  // The last column takes what is left anyway.
  for (int i = 0; i + 1 < columns; ++i) {
    int width = formatWidths_[i];
    if (width <= 0)
      continue;
    const int heading = header->sectionSizeHint(i);
    const int wanted = std::max(heading, view->sizeHintForColumn(i));
    // A heading shows whole, the list scrolling sideways if need be; the
    // cells' contents widen a column only into the room left.
    if (heading > width) {
      room -= heading - width;
      width = heading;
    }
    if (i >= shown) {
      width = header->minimumSectionSize();
    } else if (wanted > width && i + 1 == shown) {
      room -= wanted - width;
      width = wanted;
    } else if (wanted > width && room > 0) {
      const int more = std::min(wanted - width, room);
      width += more;
      room -= more;
    }
    if (table_->columnWidth(i) != width)
      table_->setColumnWidth(i, width);
    if (heading > width)
      cut.push_back(i);
  }
  // A last column that shows nothing takes only the room left, if any.
  if (shown < columns && table_->columnWidth(columns - 1) != header->minimumSectionSize())
    table_->setColumnWidth(columns - 1, header->minimumSectionSize());
  // A heading over a group of columns shows whole too: the group's last
  // column takes what it lacks.
  for (const auto& group : static_cast<GroupedHeader*>(header)->groups()) {
    const int last = std::min(group.first + group.count, columns) - 1;
    if (last < group.first || last + 1 >= columns || room <= 0) continue;
    int spanned = 0;
    for (int i = group.first; i <= last; ++i) spanned += table_->columnWidth(i);
    const int wanted =
        header->fontMetrics().horizontalAdvance(QString::fromStdString(group.heading)) +
        2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 4;
    if (wanted > spanned) {
      const int more = std::min(wanted - spanned, room);
      table_->setColumnWidth(last, table_->columnWidth(last) + more);
      room -= more;
    }
  }
  fitting_ = wasFitting;
  model_->setCutHeadings(std::move(cut));
}

void ListView::showPosition() {
  if (bar_->isSliderDown())
    return;
  QSignalBlocker blocker(bar_);
  bar_->setValue(position_);
}

bool ListView::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Paint:
      if (watched == table_->viewport() && model_->rowCount() > 0)
        ++paints_;
      break;
    case QEvent::Show:
    case QEvent::Resize:
      if (watched == table_ && widthsSet_)
        fitColumns();
      // The viewport alone changes height as the sideways scroll bar
      // comes and goes.
      if (watched == table_ || watched == table_->viewport())
        askRows();
      break;
    case QEvent::KeyPress: {
      if (watched != table_)
        break;
      auto* key = static_cast<QKeyEvent*>(event);
      int code = runtimeKeyCode(*key);
      // The runtime moves the selection, and reads the page beyond it when
      // the selection stands at the edge of a page. What is typed on the
      // list is the runtime's too: a locator that positions the list as a
      // person types takes it, so the table's own search by its first
      // column, which the runtime would never see, does not run.
      if (!isMovingKey(code))
        code = typedKey(code);
      if (code == 0)
        break;
      if (handlers_.key)
        handlers_.key(code);
      return true;
    }
    case QEvent::Wheel: {
      if (watched != table_->viewport() || !paged_)
        break;
      int notches = static_cast<QWheelEvent*>(event)->angleDelta().y() / 120;
      EventCode code = notches > 0 ? EventCode::ScrollUp : EventCode::ScrollDown;
      for (int i = 0; handlers_.scroll && i < std::abs(notches) * kWheelRows; ++i)
        handlers_.scroll(code);
      return true;
    }
    case QEvent::MouseButtonPress: {
      if (watched != table_->viewport())
        break;
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::RightButton)
        break;
      QModelIndex index = table_->indexAt(mouse->position().toPoint());
      if (handlers_.rightClick)
        handlers_.rightClick(index.isValid() ? index.row() + 1 : 0);
      return true;
    }
    case QEvent::FocusIn:
      if (watched == table_ && static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason &&
          handlers_.focus)
        handlers_.focus();
      break;
    default: break;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace kantova::desktop
