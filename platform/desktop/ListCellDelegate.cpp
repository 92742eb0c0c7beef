#include "platform/desktop/ListCellDelegate.h"

#include <QBrush>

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

}  // namespace kantova::desktop
