#pragma once

#include <QScrollArea>
#include <QSize>
#include <QSizeF>
#include <vector>

#include "platform/runtime/window/WindowSnapshot.h"

class QWidget;

namespace kantova::desktop {

/// The largest room a window's body or a tab's content takes before its
/// controls go into columns or scroll: what the frame's work area leaves
/// `view` inside its MDI frame, title bar and borders aside (the docks a
/// person keeps open narrow it), and never more than a 1366×768 screen
/// leaves a window. A view outside a work area gets the screen's.
QSize formBound(const QWidget* view = nullptr);

/// The shares, across and down, of its described size at which a window
/// whose controls sit where described is drawn so that it fits `room`: 1
/// where it fits, else what the room holds of it, never less than
/// `kLeastPlacedShare` (smaller, its texts would no longer show; it then
/// scrolls for the rest).
constexpr double kLeastPlacedShare = 0.75;
QSizeF placedShares(QSize described, QSize room);

/// One control of a container whose description gives no positions, with
/// the widget drawing it, in the description's order.
struct FormItem {
  const runtime::ControlSnapshot* control = nullptr;
  QWidget* widget = nullptr;
};

/// Lays out the controls of one container (the window's body, a group, an
/// option group, a panel or a tab) as a person would draw the form, from
/// the controls' order and kinds:
///  - a prompt and what it prompts for share a line, the prompts of a
///    column aligned; a code entry is followed on its line by its small
///    picker button and the description it brings, a date entry by its
///    calendar button;
///  - a check box that switches a criterion leads the criterion's line;
///  - an option group of a few short choices lays them out across;
///  - buttons in a row share a line (as many lines as `bound`'s width
///    needs), and a search entry alone on its line
///    takes its button beside it; lists, texts, sheets and groups of their
///    own stand on lines of their own, a group whose controls sit where
///    described always (the widget's "kantovaPlaced" property), and a group
///    of icon buttons alone at the right of the block before it;
///  - lines go into two or three columns when one column would be taller
///    than `bound` and the columns still fit its width.
/// Anchors, when the procedure gave them, still say how a control follows
/// the container's size. A small button without a caption or an icon of its
/// own shows "…"; its tip names what it opens when the description gives
/// none (the widget's "kantovaTip" property).
/// A container that keeps the size its description gives (`keepsSize`: it
/// stands where described) lays a tool bar out in one row, the tools it
/// cannot hold opening from the bar's end.
/// A `crowded` container, one the room holds in no other way, puts its
/// lines and blocks (lists, sheets, groups) in two or three columns side by
/// side when one column of them is taller than `bound` and the columns fit
/// its width; a column of lists or sheets takes the width the others leave.
void layOutForm(QWidget* container, const std::vector<FormItem>& items, QSize bound,
                bool keepsSize = false, bool crowded = false);

/// A scroll area that asks for its content's size up to a bound, so it
/// scrolls only when the content does not fit.
class FittingScroll : public QScrollArea {
public:
  FittingScroll(QSize bound, QWidget* parent);
  void setBound(QSize bound);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

private:
  QSize bound_;
};

}  // namespace kantova::desktop
