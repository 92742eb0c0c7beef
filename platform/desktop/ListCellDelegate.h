#pragma once

#include <QStyledItemDelegate>

namespace kantova::desktop {

/// Draws a list's cells with the colours their row gives for a selected row,
/// where the list format has them; other cells as the style draws them.
class ListCellDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace kantova::desktop
