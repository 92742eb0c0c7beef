#include "platform/desktop/ListCellDelegate.h"

#include <QApplication>
#include <QBrush>
#include <QStyle>

#include "platform/desktop/ListModel.h"

namespace kantova::desktop {

void ListCellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  if (!(option->state & QStyle::State_Selected))
    return;
  QVariant text = index.data(ListModel::SelectedForegroundRole);
  if (text.canConvert<QBrush>())
    option->palette.setBrush(QPalette::HighlightedText, text.value<QBrush>());
  QVariant back = index.data(ListModel::SelectedBackgroundRole);
  if (back.canConvert<QBrush>())
    option->palette.setBrush(QPalette::Highlight, back.value<QBrush>());
}

void ListCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  const int level = index.data(ListModel::LevelRole).toInt();
  if (level <= 1) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  QStyle* style = item.widget ? item.widget->style() : QApplication::style();
  // The row's background spans the whole cell; its icon and text stand in.
  style->drawPrimitive(QStyle::PE_PanelItemViewItem, &item, painter, item.widget);
  item.rect.setLeft(item.rect.left() + (level - 1) * kLevelIndent);
  item.backgroundBrush = Qt::NoBrush;
  style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
}

}  // namespace kantova::desktop
