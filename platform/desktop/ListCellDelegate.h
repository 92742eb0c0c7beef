#pragma once

#include <QStyledItemDelegate>

namespace kantova::desktop {

/// Draws a list's cells with the colours their row gives for a selected row,
/// where the list format has them, and a tree's cells indented by their
/// level; other cells as the style draws them.
class ListCellDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  /// How far each level of a tree stands in from the one above it.
  static constexpr int kLevelIndent = 16;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace kantova::desktop
