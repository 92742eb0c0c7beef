#include "platform/desktop/ListCellDelegate.h"

#include <QApplication>
#include <QBrush>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include "platform/desktop/ListModel.h"

namespace kantova::desktop {

namespace {

// Draws a cell that shows one line of text and nothing else as the style
// draws it (its background, the text within the style's margins, its focus
// frame), laying the text out once: the style lays a cell's text out again
// for each of the rectangles it works out, and a list of short cells spends
// most of its drawing there. False, having drawn nothing, for a cell the
// text does not fit (the style cuts it short) or one with more than text.
bool drawPlainText(QPainter* painter, const QStyleOptionViewItem& item) {
  constexpr auto kMore = QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator |
                         QStyleOptionViewItem::WrapText;
  if ((item.features & kMore) || (item.state & QStyle::State_Editing) || item.text.isEmpty() ||
      item.text.contains(QLatin1Char('\n')) || item.text.contains(QChar::LineSeparator))
    return false;
  const QWidget* widget = item.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  const QRect textRect = item.rect.adjusted(margin, 0, -margin, 0);
  QTextOption option;
  option.setWrapMode(QTextOption::ManualWrap);
  option.setTextDirection(item.direction);
  option.setAlignment(QStyle::visualAlignment(item.direction, item.displayAlignment));
  QTextLayout layout(item.text, item.font);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(textRect.width());
  line.setPosition(QPointF(0, 0));
  layout.endLayout();
  if (line.naturalTextWidth() > textRect.width())
    return false;
  const QRect at = QStyle::alignedRect(item.direction, item.displayAlignment & Qt::AlignVertical_Mask,
                                       QSize(textRect.width(), int(line.height())), textRect);

  painter->save();
  painter->setClipRect(item.rect);
  style->drawPrimitive(QStyle::PE_PanelItemViewItem, &item, painter, widget);
  QPalette::ColorGroup group = item.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
  if (group == QPalette::Normal && !(item.state & QStyle::State_Active))
    group = QPalette::Inactive;
  painter->setPen(item.palette.color(group, item.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                  : QPalette::Text));
  layout.draw(painter, at.topLeft());
  if (item.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(item);
    focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &item, widget);
    focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
    const QPalette::ColorGroup frameGroup = item.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    focus.backgroundColor = item.palette.color(
        frameGroup, item.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
  }
  painter->restore();
  return true;
}

}  // namespace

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
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  if (level <= 1) {
    if (!drawPlainText(painter, item))
      QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  QStyle* style = item.widget ? item.widget->style() : QApplication::style();
  // The row's background spans the whole cell; its icon and text stand in.
  style->drawPrimitive(QStyle::PE_PanelItemViewItem, &item, painter, item.widget);
  item.rect.setLeft(item.rect.left() + (level - 1) * kLevelIndent);
  item.backgroundBrush = Qt::NoBrush;
  style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
}

}  // namespace kantova::desktop
