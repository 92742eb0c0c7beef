/*
 * Answers a table view's questions about a list (texts, icons, colours, tree levels, headings)
 * straight from the latest control snapshot. follow() swaps the snapshot in and resets the view
 * only when something it draws has changed. data() and headerData() then read through list_, while
 * icons_ holds the icon table already resolved, so that painting looks up no names. A row being
 * added exists only as newRow_: it is counted in rowCount() but has no cells behind it.
 */
#include "platform/desktop/ListModel.h"

#include <algorithm>

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPixmap>

#include "platform/desktop/ControlLook.h"

namespace kantova::desktop {

namespace {

// The tag column's marks are drawn rather than read from a file: a filled dot
// for a marked row, an empty ring for the others.
QIcon dot(bool filled) {
  // The circle is 9 wide from 3.5, so its centre falls at 3.5 + 4.5 = 8, the middle of the
  // 16-pixel square.
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(40, 40, 40), 1.5));
  painter.setBrush(filled ? QBrush(QColor(20, 20, 20)) : QBrush(Qt::NoBrush));
  painter.drawEllipse(QRectF(3.5, 3.5, 9, 9));
  return QIcon(pixmap);
}

// Compares what the model's answers are drawn from. A snapshot that differs only elsewhere, in its
// selected row or widths for example, causes no reset, which would cost the view its selection.
bool sameCells(const runtime::ControlSnapshot& a, const runtime::ControlSnapshot& b) {
  return a.cells == b.cells && a.headers == b.headers && a.cellIcons == b.cellIcons &&
         a.cellLevels == b.cellLevels &&
         a.alignments == b.alignments && a.iconNames == b.iconNames &&
         a.cellColors == b.cellColors;
}

}  // namespace

QIcon ListModel::iconNamed(const std::string& name) {
  QString upper = QString::fromStdString(name).toUpper();
  if (upper.contains("DOTBDOT"))
    return dot(true);
  if (upper.contains("DOTEMPTY"))
    return dot(false);
  // Cuts the folder, every tilde and the extension: "icons/~Activo.ico" becomes "activo". Without
  // a slash lastIndexOf gives -1, so mid(0) keeps the whole name.
  QString base = upper.mid(upper.lastIndexOf('/') + 1).remove('~');
  base = base.left(base.lastIndexOf('.') < 0 ? base.size() : base.lastIndexOf('.')).toLower();
  QIcon themed = QIcon::fromTheme(base);
  // Icon files named by what they show ("~Activo.ico", "Carpeta.ico") take
  // the icon the buttons take for that name.
  return themed.isNull() ? iconOf(name) : themed;
}

bool ListModel::follow(std::shared_ptr<const runtime::WindowSnapshot> window,
                       const runtime::ControlSnapshot& list, bool anew) {
  // Compared before window_ is replaced, since letting go of the older snapshot may free the list
  // that list_ still points into.
  bool changed = anew || !list_ || !sameCells(*list_, list);
  if (!changed) {
    // The same rows: keep the newer snapshot without telling the view.
    window_ = std::move(window);
    // list_ is a bare pointer that window_ keeps alive, so the two must change together even when
    // the rows are equal.
    list_ = &list;
    return false;
  }
  beginResetModel();
  window_ = std::move(window);
  list_ = &list;
  icons_.clear();
  // A name that gives no icon still takes its place here, because cells refer to icons by their
  // position in the table.
  for (const auto& name : list.iconNames)
    icons_.push_back(iconNamed(name));
  endResetModel();
  return true;
}

int ListModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() || !list_)
    return 0;
  return static_cast<int>(list_->cells.size()) + (newRow_ ? 1 : 0);
}

void ListModel::setNewRow(bool shown) {
  if (shown == newRow_)
    return;
  // The added row stands just past the real ones: with 5 rows it is row 5, and rowCount() goes
  // from 5 to 6. newRow_ changes between the begin and end calls, as Qt expects of a row count.
  const int at = list_ ? static_cast<int>(list_->cells.size()) : 0;
  if (shown)
    beginInsertRows({}, at, at);
  else
    beginRemoveRows({}, at, at);
  newRow_ = shown;
  if (shown)
    endInsertRows();
  else
    endRemoveRows();
}

int ListModel::columnCount(const QModelIndex& parent) const {
  if (parent.isValid() || !list_)
    return 0;
  int columns = static_cast<int>(list_->headers.size());
  // Only the first row is measured: 2 headings over a first row of 3 cells give 3 columns. A list
  // with neither still has one.
  if (!list_->cells.empty())
    columns = std::max(columns, static_cast<int>(list_->cells.front().size()));
  return std::max(columns, 1);
}

Qt::Alignment ListModel::alignment(int column) const {
  // A column past the end of the alignments counts as left-aligned.
  char letter = column < static_cast<int>(list_->alignments.size()) ? list_->alignments[column] : 'L';
  switch (letter) {
    case 'R':
    // Numbers a picture formatted carry the same decimals, so aligning them
    // on the right lines their decimal points up.
    case 'D': return Qt::AlignRight | Qt::AlignVCenter;
    case 'C': return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

void ListModel::setCutHeadings(std::vector<int> columns) {
  if (columns == cutHeadings_)
    return;
  cutHeadings_ = std::move(columns);
  // With no columns the last section would be -1, so nothing is announced.
  if (columnCount() > 0)
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

bool ListModel::hasIcon(std::size_t row, std::size_t column) const {
  if (row >= list_->cellIcons.size() || column >= list_->cellIcons[row].size())
    return false;
  // Icon numbers count from 1: 2 means icons_[1], and 0 means no icon. A null icon counts as none
  // here, so data() keeps showing the cell's number when its icon can't be drawn.
  const int icon = list_->cellIcons[row][column];
  return icon >= 1 && icon <= static_cast<int>(icons_.size()) && !icons_[icon - 1].isNull();
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
  if (!list_ || !index.isValid())
    return {};
  auto row = static_cast<std::size_t>(index.row());
  auto column = static_cast<std::size_t>(index.column());
  // The row being added ends here, giving nothing for any role.
  if (row >= list_->cells.size())
    return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
      const auto& cells = list_->cells[row];
      QString shown = column < cells.size() ? QString::fromStdString(cells[column]) : QString();
      // A cell whose icon shows what its number says (an active client's
      // mark) shows the icon alone; the tip still gives the number.
      if (role == Qt::DisplayRole && !shown.trimmed().isEmpty() && hasIcon(row, column)) {
        bool number = false;
        // toInt accepts only a text that is a whole number throughout: "12" gives way to its icon,
        // while "12 a" and "1.5" stay beside it.
        shown.trimmed().toInt(&number);
        if (number)
          return QString();
      }
      return shown;
    }
    case Qt::TextAlignmentRole: return QVariant::fromValue(alignment(index.column()));
    case LevelRole: {
      if (row >= list_->cellLevels.size() || column >= list_->cellLevels[row].size())
        return {};
      return list_->cellLevels[row][column];
    }
    case Qt::DecorationRole: {
      if (row >= list_->cellIcons.size() || column >= list_->cellIcons[row].size())
        return {};
      int icon = list_->cellIcons[row][column];
      if (icon < 1 || icon > static_cast<int>(icons_.size()))
        return {};
      return icons_[icon - 1];
    }
    case Qt::ForegroundRole:
    case Qt::BackgroundRole:
    case SelectedForegroundRole:
    case SelectedBackgroundRole: {
      if (row >= list_->cellColors.size() || column >= list_->cellColors[row].size())
        return {};
      const auto& colors = list_->cellColors[row][column];
      const auto& color = role == Qt::ForegroundRole     ? colors.color
                          : role == Qt::BackgroundRole   ? colors.background
                          : role == SelectedForegroundRole ? colors.selectedColor
                                                           : colors.selectedBackground;
      // A colour the cell doesn't set yields nothing, which leaves the view's own palette in
      // force. ListCellDelegate asks for the two selected roles.
      if (!color)
        return {};
      return QBrush(colorOf(*color));
    }
    default: return {};
  }
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (!list_ || orientation != Qt::Horizontal)
    return QAbstractTableModel::headerData(section, orientation, role);
  if (role == Qt::DisplayRole)
    return section < static_cast<int>(list_->headers.size())
               ? QString::fromStdString(list_->headers[section])
               : QString();
  if (role == Qt::TextAlignmentRole) {
    if (std::find(cutHeadings_.begin(), cutHeadings_.end(), section) != cutHeadings_.end())
      return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    return QVariant::fromValue(alignment(section));
  }
  return {};
}

}  // namespace kantova::desktop
