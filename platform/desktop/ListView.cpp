#include "platform/desktop/ListView.h"

#include <utility>

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QWheelEvent>

#include "platform/desktop/KeyMap.h"
#include "platform/desktop/ListCellDelegate.h"
#include "platform/desktop/ListModel.h"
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
            if (!applying_ && current.isValid() && handlers_.row)
              handlers_.row(current.row() + 1);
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
  shownChoice_ = -1;
}

void ListView::follow(std::shared_ptr<const runtime::WindowSnapshot> window,
                    const runtime::ControlSnapshot& list) {
  applying_ = true;
  model_->follow(std::move(window), list, std::exchange(refill_, false));
  // Widths come from the format once; a person may then widen a column.
  if (!widthsSet_ && !list.widths.empty()) {
    widthsSet_ = true;
    QFontMetrics metrics(table_->font());
    for (std::size_t i = 0; i < list.widths.size(); ++i)
      if (list.widths[i] > 0)
        table_->setColumnWidth(static_cast<int>(i), list.widths[i] * metrics.averageCharWidth() / 4);
  }
  int row = list.choice - 1;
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
  applying_ = false;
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
    case QEvent::KeyPress: {
      if (watched != table_)
        break;
      auto* key = static_cast<QKeyEvent*>(event);
      int code = runtimeKeyCode(*key);
      if (!isMovingKey(code))
        break;
      // The runtime moves the selection, and reads the page beyond it when
      // the selection stands at the edge of a page.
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
