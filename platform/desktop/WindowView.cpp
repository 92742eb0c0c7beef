#include "platform/desktop/WindowView.h"

#include <sys/stat.h>

#include <algorithm>
#include <utility>
#include <optional>

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QScrollBar>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QResizeEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QValidator>
#include <QFocusEvent>
#include <QIcon>
#include <QVBoxLayout>

#include "platform/desktop/ActionQueue.h"
#include "platform/desktop/ControlLook.h"
#include "platform/desktop/DialogUnits.h"
#include "platform/desktop/FormLayout.h"
#include "platform/desktop/RichTextEdit.h"
#include "platform/desktop/KeyMap.h"
#include "platform/desktop/ShapeWidget.h"
#include "platform/runtime/values/Picture.h"
#include "platform/runtime/values/Value.h"
#include "platform/desktop/ListView.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Runtime.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/detail/WindowImpl.h"

namespace kantova::desktop {

using runtime::ControlKind;
using runtime::ControlSnapshot;
using runtime::detail::WindowImpl;

namespace {

// Space in dialog units between a container's edge and a control the
// description gives no position.
constexpr int kMargin = 4;
// Spins without a described range take any value a picture can show.
constexpr int kSpinLimit = 999999999;

QString text(const std::string& s) { return QString::fromStdString(s); }

bool isEntry(ControlKind kind) {
  switch (kind) {
    case ControlKind::Entry:
    case ControlKind::Text:
    case ControlKind::RichText:
    case ControlKind::Spin:
    case ControlKind::Combo:
    case ControlKind::DropList:
    case ControlKind::DropCombo: return true;
    default: return false;
  }
}

bool hasPosition(const ControlSnapshot& control) { return control.at.x != 0 || control.at.y != 0; }

// A control drawn smaller than described still shows its line of text
// whole, and a caption its whole caption, as far as the described size
// held them.
void keepText(ControlKind kind, const runtime::Rect& at, const QWidget* widget, QRect& area,
              const DialogUnits& units) {
  bool caption = false;
  switch (kind) {
    case ControlKind::Prompt:
    case ControlKind::Button:
    case ControlKind::Check:
    case ControlKind::Radio: caption = true; break;
    case ControlKind::String:
    case ControlKind::SString:
    case ControlKind::Entry:
    case ControlKind::Spin:
    case ControlKind::Combo:
    case ControlKind::DropList:
    case ControlKind::DropCombo: break;
    default: return;
  }
  const QSize hint = widget->sizeHint();
  const QSize whole = units.unscaled(at.width, at.height);
  if (caption && whole.width() > area.width())
    area.setWidth(std::max(area.width(), std::min(hint.width(), whole.width())));
  if (whole.height() > area.height())
    area.setHeight(std::max(area.height(), std::min(hint.height(), whole.height())));
}

// Whether a control is an in-place editor of a list's cells: the runtime
// opens those inside the list they edit.
bool isCellEditor(const runtime::WindowSnapshot& window, const ControlSnapshot& control) {
  if (control.parent == 0)
    return false;
  const ControlSnapshot* holder = window.find(control.parent);
  return holder && holder->kind == ControlKind::List;
}

// The list column (from 1) an in-place editor stands over, from the name the
// class library gives it ("?EIP_3", its button "?EIP_3_Button"); 0 when the
// name says none.
int editorColumn(const std::string& use, bool& button) {
  QString name = text(use).toUpper();
  button = name.contains("_BUTTON");
  static const QRegularExpression pattern(QStringLiteral("^\\?EIP_(\\d+)"));
  const QRegularExpressionMatch match = pattern.match(name);
  return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// The shape of a window's widgets: (number, kind) of each control but the
// in-place editors, which come and go over their lists without the rest.
std::vector<std::pair<int, int>> shapeOf(const runtime::WindowSnapshot& window) {
  std::vector<std::pair<int, int>> shape;
  for (const auto& control : window.controls)
    if (!isCellEditor(window, control))
      shape.emplace_back(control.number, static_cast<int>(control.kind));
  return shape;
}

// What a person typed into an editable widget, or nothing for other widgets.
std::optional<std::string> typedText(QWidget* widget) {
  if (auto* edit = qobject_cast<QLineEdit*>(widget))
    return edit->text().toStdString();
  if (auto* edit = qobject_cast<QPlainTextEdit*>(widget))
    return edit->toPlainText().toStdString();
  if (auto* edit = dynamic_cast<RichTextEdit*>(widget))
    return edit->rtf();
  if (auto* spin = qobject_cast<QSpinBox*>(widget))
    return spin->cleanText().toStdString();
  if (auto* spin = qobject_cast<QDoubleSpinBox*>(widget))
    return spin->cleanText().toStdString();
  if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->isEditable())
    return combo->currentText().toStdString();
  return std::nullopt;
}

// The number a control shows under its picture ("1,234.50", or "1.234,50"
// with a decimal comma), for a spin's arrows to count from.
double numberShown(const std::string& contents, const std::string& picture) {
  QString shown = text(contents).trimmed();
  if (picture.find('`') != std::string::npos)
    shown.remove('.').replace(',', '.');
  else
    shown.remove(',');
  shown.remove(' ');
  return shown.toDouble();
}

// What an entry over a number or a date lets a person type: no letter its
// picture never shows, as the runtime refuses them; the runtime judges the
// rest when the entry is accepted. The entry shows only what was let in, so
// nothing the person did not see reaches the runtime.
class PictureValidator : public QValidator {
public:
  PictureValidator(runtime::Picture picture, QObject* parent)
      : QValidator(parent), picture_(std::move(picture)) {
    const runtime::Value sample =
        picture_.kind() == runtime::Picture::Kind::Date ? runtime::Value(80000) : runtime::Value(-1234);
    for (QChar c : text(picture_.format(sample)))
      if (c.isLetter())
        letters_ = true;
  }

  State validate(QString& input, int&) const override {
    if (letters_)
      return Acceptable;
    for (QChar c : input)
      if (c.isLetter())
        return Invalid;
    return picture_.deformat(input.toStdString()) ? Acceptable : Intermediate;
  }

private:
  runtime::Picture picture_;
  bool letters_ = false;  ///< The picture shows letters (a month's name): they may be typed.
};

// The height, in window units, of a text that shows one line only.
constexpr int kOneLineTextHeight = 12;

// Whether typing into an entry replaces what it shows: a number or a date is
// typed anew rather than edited a character at a time.
bool replacesOnFocus(const runtime::Picture& picture) {
  return picture.kind() == runtime::Picture::Kind::Number || picture.kind() == runtime::Picture::Kind::Date;
}

// A control laid out as a form is at least as large as described, but for
// a list's height: a list asks for it and gives rows up, down to ten lines,
// where the work area is too short to hold the window.
void sizeAsDescribed(const ControlSnapshot& control, QWidget* widget, const DialogUnits& units) {
  if (control.at.width > 0)
    widget->setMinimumWidth(units.x(control.at.width));
  if (control.at.height <= 0 || control.kind == ControlKind::Entry)
    return;
  if (auto* list = dynamic_cast<ListView*>(widget))
    list->askHeight(units.y(control.at.height));
  else
    widget->setMinimumHeight(units.y(control.at.height));
}

// A text control: a text longer than the room its control has is cut at
// the control's edge with "…", never mid-letter against the control beside it.
class ShownText : public QLabel {
 public:
  ShownText(const QString& text, QWidget* parent) : QLabel(text, parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    const QRect room = contentsRect();
    const QString whole = text();
    if (wordWrap() || whole.contains('\n') || Qt::mightBeRichText(whole) ||
        fontMetrics().horizontalAdvance(whole) <= room.width()) {
      QLabel::paintEvent(event);
      return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QString cut = fontMetrics().elidedText(whole, Qt::ElideRight, room.width());
    style()->drawItemText(&painter, room, QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), cut, foregroundRole());
  }
};

// An image control: its picture fitted to the control's area with its
// proportions (the whole picture shows, centred), or at its own size when
// the description gives the control none.
class FittedPicture : public QLabel {
 public:
  FittedPicture(bool fitted, QWidget* parent) : QLabel(parent), fitted_(fitted) {
    setAlignment(Qt::AlignCenter);
    if (fitted_) setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  }

  void setPicture(const QPixmap& picture) {
    source_ = picture;
    // A new picture is drawn even where the last one was fitted to this size.
    fittedTo_ = QSize();
    fit();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    fit();
  }

 private:
  void fit() {
    if (source_.isNull()) return;
    if (!fitted_ || size().isEmpty()) {
      setPixmap(source_);
      return;
    }
    const QSize room = contentsRect().size();
    if (room == fittedTo_)
      return;
    fittedTo_ = room;
    setPixmap(source_.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }

  bool fitted_;
  QPixmap source_;
  QSize fittedTo_;
};

// What tells one version of an image file from another: its name, its file
// (a file replaced by another is a new one) and when and how long it was
// last written. Empty when there is no such file.
QString pictureFileStamp(const QString& name) {
  struct stat status {};
  if (name.isEmpty() || ::stat(QFile::encodeName(name).constData(), &status) != 0)
    return {};
  return name + QChar('|') + QString::number(status.st_ino) + QChar('|') +
         QString::number(static_cast<qint64>(status.st_mtim.tv_sec)) + QChar('.') +
         QString::number(status.st_mtim.tv_nsec) + QChar('|') + QString::number(status.st_size);
}

}  // namespace

WindowView::WindowView(ActionQueue& actions,
                       std::shared_ptr<const runtime::WindowSnapshot> snapshot, QWidget* parent)
    : QWidget(parent), actions_(actions), snapshot_(std::move(snapshot)) {
  setObjectName(text(snapshot_->procedure));
  setWindowTitle(text(snapshot_->caption));
  setWindowIcon(windowIconOf(snapshot_->icon));
  // A window none of whose controls takes the focus holds it itself.
  setFocusPolicy(Qt::ClickFocus);
  units_ = std::make_unique<DialogUnits>(font());
  typing_ = new QTimer(this);
  typing_->setSingleShot(true);
  typing_->setInterval(250);
  connect(typing_, &QTimer::timeout, this, [this] { sendEdit(); });
  // Held keys go on even when no snapshot came to say the focus moved.
  holdBound_ = new QTimer(this);
  holdBound_->setSingleShot(true);
  holdBound_->setInterval(500);
  connect(holdBound_, &QTimer::timeout, this, [this] { releaseKeys(); });
  outer_ = new QVBoxLayout(this);
  outer_->setContentsMargins(0, 0, 0, 0);
  outer_->setSpacing(0);
  buildStatusBar();
  build();
  apply();
  resize(preferred_);
}

WindowView::~WindowView() = default;

QSize WindowView::sizeHint() const {
  return preferred_.isValid() ? preferred_ : QWidget::sizeHint();
}

QWidget* WindowView::widgetOf(int control) const {
  auto it = widgets_.find(control);
  return it == widgets_.end() ? nullptr : it->second;
}

void WindowView::follow(std::shared_ptr<const runtime::WindowSnapshot> snapshot) {
  const int focusBefore = snapshot_->focus;
  const int movesBefore = snapshot_->focusMoves;
  // A control the procedure moved or resized moves the others placed
  // around it too: the widgets are built anew, as for new controls.
  bool moved = snapshot->controls.size() != snapshot_->controls.size();
  for (std::size_t i = 0; !moved && i < snapshot->controls.size(); ++i) {
    const runtime::Rect& now = snapshot->controls[i].at;
    const runtime::Rect& before = snapshot_->controls[i].at;
    moved = now.x != before.x || now.y != before.y || now.width != before.width ||
            now.height != before.height;
  }
  snapshot_ = std::move(snapshot);
  if (shapeOf(*snapshot_) != shape_)
    build();
  else if (moved)
    relayout();
  apply();
  // The procedure moved its focus (after Enter, a refused entry, a closed
  // message): the keyboard follows, unless the person is in another window.
  // Snapshots this view skipped count: a click into the search entry, then
  // Enter taking the focus back to the list, ends where it began.
  QWidget* focused = QApplication::focusWidget();
  const bool focusMoved = snapshot_->focus != focusBefore || snapshot_->focusMoves != movesBefore;
  if (focusMoved && (focused == this || isAncestorOf(focused)))
    takeRuntimeFocus();
  if (keysHeld_ && actions_.idle()) releaseKeys();
}

void WindowView::releaseKeys() {
  keysHeld_ = false;
  holdBound_->stop();
  std::vector<std::unique_ptr<QKeyEvent>> held = std::move(heldKeys_);
  heldKeys_.clear();
  for (std::size_t i = 0; i < held.size(); ++i) {
    // A key let go moved the focus again: the rest wait for that move.
    if (keysHeld_) {
      for (; i < held.size(); ++i) heldKeys_.push_back(std::move(held[i]));
      return;
    }
    // Keys typed for this window never go to another one.
    QWidget* keyboard = QApplication::focusWidget();
    if (keyboard && (keyboard == this || isAncestorOf(keyboard)))
      QCoreApplication::sendEvent(keyboard, held[i].get());
  }
}

bool WindowView::takeRuntimeFocus() {
  QWidget* widget = widgetOf(snapshot_->focus);
  // A list takes the keys in its table, a combo's or a spin's in its entry.
  while (widget && widget->focusProxy())
    widget = widget->focusProxy();
  if (widget && widget->focusPolicy() == Qt::NoFocus)
    if (auto* entry = widget->findChild<QLineEdit*>())
      widget = entry;
  if (widget && widget->isVisibleTo(this) && widget->isEnabled() && widget->focusPolicy() != Qt::NoFocus) {
    widget->setFocus(Qt::OtherFocusReason);
    // The runtime's focus is the keyboard's: the control shows the mark of
    // the keyboard's focus as Tab would have left it (a button its focus
    // frame), not only after the toolkit's own Tab moved it.
    if (QWidget* top = window(); top && !top->testAttribute(Qt::WA_KeyboardFocusChange)) {
      top->setAttribute(Qt::WA_KeyboardFocusChange);
      widget->update();
    }
    return true;
  }
  // A control that cannot take it leaves the keyboard in the window itself,
  // not in another control: its keys (Esc, F-keys, Tab) reach the window and
  // go on from the runtime's focus, and nothing typed lands elsewhere.
  QWidget* focused = QApplication::focusWidget();
  if (focused != this)
    setFocus(Qt::OtherFocusReason);
  return false;
}

namespace {

// Whether two snapshots make the same widgets: alike in every field the view
// builds and lays out its widgets from. What apply() shows (values, rows,
// state, colours, tips) may differ.
bool sameMaking(const runtime::WindowSnapshot& a, const runtime::WindowSnapshot& b) {
  auto sameRect = [](const runtime::Rect& x, const runtime::Rect& y) {
    return x.x == y.x && x.y == y.y && x.width == y.width && x.height == y.height;
  };
  auto sameAnchors = [](const std::optional<runtime::Anchors>& x, const std::optional<runtime::Anchors>& y) {
    if (!x || !y)
      return !x && !y;
    return x->left == y->left && x->top == y->top && x->right == y->right && x->bottom == y->bottom;
  };
  if (a.procedure != b.procedure || a.mdi != b.mdi || a.dock != b.dock || !sameRect(a.at, b.at) ||
      a.statusZones != b.statusZones || a.controls.size() != b.controls.size())
    return false;
  for (std::size_t i = 0; i < a.controls.size(); ++i) {
    const ControlSnapshot& x = a.controls[i];
    const ControlSnapshot& y = b.controls[i];
    if (x.number != y.number || x.kind != y.kind || x.parent != y.parent || x.use != y.use ||
        x.text != y.text || x.label != y.label || x.tip != y.tip || x.icon != y.icon ||
        x.picture != y.picture || x.justification != y.justification || x.rangeLow != y.rangeLow ||
        x.rangeHigh != y.rangeHigh || x.step != y.step || !sameRect(x.at, y.at) ||
        !sameAnchors(x.anchors, y.anchors))
      return false;
  }
  return true;
}

}  // namespace

void WindowView::noteFirstFocus() {
  if (firstFocusNoted_)
    return;
  firstFocusNoted_ = true;
  QWidget* focus = QApplication::focusWidget();
  for (QWidget* widget = focus; widget && widget != this; widget = widget->parentWidget())
    if (int number = controlOf(widget)) {
      firstFocus_ = number;
      return;
    }
}

// Only a view whose first opening gave the focus to one of its controls: a
// frame keeping the focus itself, as a new one without a list does, cannot
// be had again around widgets that come after it in the focus order.
bool WindowView::canDraw(const runtime::WindowSnapshot& next) const {
  // Laid out for another room (a dock resized since), it would not fit.
  return released_ && !relaid_ && built_ && firstFocus_ > 0 && sameMaking(*built_, next) &&
         bound_ == formBound(this);
}

void WindowView::reopen(std::shared_ptr<const runtime::WindowSnapshot> snapshot) {
  released_ = false;
  typing_->stop();
  typingControl_ = 0;
  editing_ = 0;
  shown_.clear();
  snapshot_ = std::move(snapshot);
  // As the widgets were made: the first tab, every scroll at its start, the
  // lists to be filled anew, the buttons reading as made, no focus.
  for (auto* sheet : findChildren<QTabWidget*>()) {
    QSignalBlocker blocker(sheet);
    sheet->setCurrentIndex(0);
  }
  for (auto* scroll : findChildren<QAbstractScrollArea*>()) {
    scroll->horizontalScrollBar()->setValue(0);
    scroll->verticalScrollBar()->setValue(0);
  }
  for (const auto& control : snapshot_->controls) {
    QWidget* widget = widgetOf(control.number);
    if (auto* list = dynamic_cast<ListView*>(widget))
      list->reopen();
    else if (auto* button = qobject_cast<QPushButton*>(widget))
      button->setText(button->property("kantovaMadeText").toString());
  }
  if (QWidget* focused = focusWidget())
    focused->clearFocus();
  apply();
  resize(preferred_);
}

bool WindowView::fitRoom() {
  const QSize room = formBound(this);
  if (!built_ || released_ || room == bound_ ||
      (preferred_.width() <= room.width() && preferred_.height() <= room.height()))
    return false;
  flushTyping();
  QWidget* focused = QApplication::focusWidget();
  const bool keyboard = focused && (focused == this || isAncestorOf(focused));
  build();
  apply();
  followAnchors();
  if (keyboard)
    takeRuntimeFocus();
  return true;
}

// The controls the procedure moved or resized, and those placed around them,
// go to their new places. The widgets stay: a person may be typing into one,
// and whatever holds a widget keeps holding it.
void WindowView::relayout() {
  std::set<int> before = positioned_;
  planPositions();
  if (positioned_ != before) {
    build();
    followAnchors();
    return;
  }
  relaid_ = true;
  for (const auto& control : snapshot_->controls) {
    QWidget* widget = widgetOf(control.number);
    if (!widget || control.kind == ControlKind::Tab)
      continue;
    if (positioned_.count(host_[control.number])) {
      place(control, widget);
    } else {
      sizeAsDescribed(control, widget, *units_);
    }
  }
  holdPlaced();
  followAnchors();
}

void WindowView::act(std::string what, std::function<std::string(WindowImpl&)> action) {
  if (applying_)
    return;
  actions_.act(snapshot_->id, snapshot_->thread, std::move(what), std::move(action));
}

void WindowView::startTyping(int number) {
  if (applying_)
    return;
  if (editing_ != 0 && editing_ != number)
    flushTyping();
  editing_ = number;
  typingControl_ = number;
  typing_->start();
}

// What is typed reaches the runtime as typed after a pause, not accepted: a
// half-typed date or amount is neither judged nor written back, whatever the
// person's pace; a search that follows the typing (an immediate entry) runs.
void WindowView::sendEdit() {
  typing_->stop();
  int number = typingControl_;
  typingControl_ = 0;
  auto typed = typedText(widgetOf(number));
  if (!typed)
    return;
  shown_[number] = *typed;
  // A spin's arrows choose a value at once: it is accepted after the pause,
  // what shows staying as it is while the spin is being edited.
  if (qobject_cast<QAbstractSpinBox*>(widgetOf(number))) {
    act("escribir", [number, typed = *typed](WindowImpl& w) { return w.userType(number, typed); });
    return;
  }
  act("escribir", [number, typed = *typed](WindowImpl& w) { return w.userEdit(number, typed); });
  sendCaret(number);
}

void WindowView::sendCaret(int number) {
  auto* edit = dynamic_cast<RichTextEdit*>(widgetOf(number));
  if (!edit) return;
  const QTextCursor cursor = edit->textCursor();
  const int start = cursor.selectionStart() + 1;
  const int end = cursor.hasSelection() ? cursor.selectionEnd() : 0;
  act("seleccionar", [number, start, end](WindowImpl& w) { return w.userSelection(number, start, end); });
}

void WindowView::flushTyping(bool forPress) {
  typing_->stop();
  typingControl_ = 0;
  int number = editing_;
  editing_ = 0;
  auto typed = typedText(widgetOf(number));
  if (!typed)
    return;
  shown_[number] = *typed;
  act("aceptar", [number, typed = *typed, forPress, refused = refusedByFlush_](WindowImpl& w) {
    std::string error = w.userType(number, typed);
    const runtime::Control* entry = w.find(number);
    *refused = forPress && entry && !entry->refused().empty() ? number : 0;
    return error;
  });
  sendCaret(number);
}

// A click on a button accepts what was typed first, as Enter does: a text
// the runtime refuses then keeps the keyboard in its entry, and the press
// goes no further (a form's "Aceptar" would save without it, the person
// unaware). A text refused before, by Tab, is given up by the click as by
// the runtime: the button takes the focus and presses.
void WindowView::pressAfterTyping(int number) {
  flushTyping(true);
  act("pulsar", [number, refused = refusedByFlush_, view = QPointer<WindowView>(this)](WindowImpl& w) {
    if (std::exchange(*refused, 0) == 0) return w.userPress(number);
    // The button took the keyboard as it was clicked: it goes back.
    QMetaObject::invokeMethod(
        qApp, [view] { if (view) view->takeRuntimeFocus(); }, Qt::QueuedConnection);
    return std::string();
  });
}

// The status bar has one label per zone the description gives, as wide as
// described; a zone without a width takes the room left.
void WindowView::buildStatusBar() {
  if (snapshot_->statusZones.empty())
    return;
  statusBar_ = new QStatusBar(this);
  statusBar_->setSizeGripEnabled(false);
  for (int width : snapshot_->statusZones) {
    auto* zone = new QLabel(statusBar_);
    zone->setFrameShape(QFrame::StyledPanel);
    zone->setFrameShadow(QFrame::Sunken);
    if (width > 0)
      zone->setFixedWidth(units_->x(width));
    statusBar_->addWidget(zone, width > 0 ? 0 : 1);
    zones_.push_back(zone);
  }
  outer_->addWidget(statusBar_);
}

// Decides where each control's widget goes: into the container holding it,
// except that the controls of a tab whose sheet sits where described go over
// the sheet, in the sheet's container, as the description's positions are
// the window's. A container whose children give positions places them there;
// a child with a size but no position sits at the container's corner, and
// one with neither goes before the next placed control in its row, or under
// the one before it.
void WindowView::planPositions() {
  host_.clear();
  positioned_.clear();
  rects_.clear();
  std::map<int, const ControlSnapshot*> byNumber;
  for (const auto& control : snapshot_->controls)
    byNumber[control.number] = &control;
  auto parentOf = [&](const ControlSnapshot& control) {
    return byNumber.count(control.parent) ? control.parent : 0;
  };
  std::set<int> described;
  for (const auto& control : snapshot_->controls)
    if (hasPosition(control))
      described.insert(parentOf(control));
  if (described.count(0))
    positioned_.insert(0);
  for (const auto& control : snapshot_->controls) {
    int parent = parentOf(control);
    int host = parent;
    if (parent != 0 && byNumber[parent]->kind == ControlKind::Tab && positioned_.count(parent))
      host = host_.count(byNumber[parent]->parent) ? host_[byNumber[parent]->parent] : 0;
    host_[control.number] = host;
    switch (control.kind) {
      case ControlKind::Group:
      case ControlKind::Option:
      case ControlKind::Panel:
        if (described.count(control.number))
          positioned_.insert(control.number);
        break;
      case ControlKind::Tab:
        if (described.count(control.number) && positioned_.count(host_[parent]))
          positioned_.insert(control.number);
        break;
      default: break;
    }
  }
  std::map<int, std::vector<const ControlSnapshot*>> members;
  for (const auto& control : snapshot_->controls)
    if (control.kind != ControlKind::Tab && positioned_.count(host_[control.number]))
      members[host_[control.number]].push_back(&control);
  for (auto& [host, list] : members) {
    runtime::Rect origin = host == 0 ? runtime::Rect{}
                           : rects_.count(host) ? rects_[host]
                                                : byNumber[host]->at;
    for (std::size_t i = 0; i < list.size(); ++i) {
      const ControlSnapshot& control = *list[i];
      runtime::Rect at = control.at;
      // A control given its size but no position, among others placed, sits
      // at its holder's corner: zero is a place like any other there.
      bool sized = control.at.width > 0 && control.at.height > 0;
      if (!hasPosition(control) && sized) {
        at.x = origin.x;
        at.y = origin.y;
      } else if (!hasPosition(control)) {
        const ControlSnapshot* next = nullptr;
        for (std::size_t j = i + 1; j < list.size() && !next; ++j)
          if (hasPosition(*list[j]))
            next = list[j];
        const runtime::Rect* before = i > 0 ? &rects_[list[i - 1]->number] : nullptr;
        const int top = before ? before->y + std::max(before->height, 10) + 2 : origin.y + kMargin;
        if (next && next->at.x - 2 <= origin.x + kMargin && next->at.y - 2 - top >= 8) {
          // No room before the next one in its row, but above it: a tool bar
          // over the text it works on takes the window's width there.
          const int across = host == 0 ? snapshot_->at.width : origin.width;
          at.x = origin.x + kMargin;
          at.y = top;
          if (at.height == 0) at.height = next->at.y - 2 - top;
          if (at.width == 0) at.width = std::max(next->at.width, across - 2 * kMargin);
        } else if (next) {
          at.y = next->at.y;
          at.x = before && before->y == next->at.y ? before->x + before->width + 2
                                                   : origin.x + kMargin;
          if (at.width == 0 && next->at.x - 2 > at.x)
            at.width = next->at.x - 2 - at.x;
        } else if (before) {
          at.x = before->x;
          at.y = before->y + std::max(before->height, 10) + 2;
        } else {
          at.x = origin.x + kMargin;
          at.y = origin.y + kMargin;
        }
      }
      rects_[control.number] = at;
    }
  }
}

// Builds the widgets anew, each control in the container that holds it.
void WindowView::build() {
  if (holder_) {
    // The old widgets go when control returns to the event loop: a signal
    // being delivered may still be inside one of them.
    holder_->hide();
    outer_->removeWidget(holder_);
    holder_->deleteLater();
  }
  if (built_)
    relaid_ = true;
  else
    built_ = snapshot_;
  widgets_.clear();
  containers_.clear();
  formItems_.clear();
  tabScrolls_.clear();
  shown_.clear();
  editors_.clear();
  editorFocused_ = 0;
  shape_ = shapeOf(*snapshot_);
  // The room the work area leaves the window now, the docks as a person left them.
  bound_ = formBound(this);
  body_ = new QWidget(this);
  holder_ = body_;
  outer_->insertWidget(0, body_, 1);
  planPositions();
  fitPlacedToRoom();
  containers_[0] = body_;
  for (const auto& control : snapshot_->controls) {
    if (isCellEditor(*snapshot_, control))
      continue;
    QWidget* container = containers_.count(host_[control.number]) ? containers_[host_[control.number]]
                                                                   : body_;
    QWidget* widget = make(control, container);
    widget->setObjectName(text(control.use));
    widget->installEventFilter(this);
    for (auto* inner : widget->findChildren<QLineEdit*>())
      inner->installEventFilter(this);
    // A rich-text editor's right click reaches its viewport, never the
    // editor: the toolkit would show its own menu there, where the editor's
    // menu is the runtime's (a plain text area keeps the usual edit menu).
    if (auto* rich = dynamic_cast<RichTextEdit*>(widget))
      rich->viewport()->installEventFilter(this);
    widgets_[control.number] = widget;
    if (control.kind != ControlKind::Tab)
      place(control, widget);
  }
  holdPlaced();
  layOut();
  // What each button reads as made (its caption, or the mark the form's
  // layout gave it), for a window drawn again with these widgets.
  for (const auto& [number, widget] : widgets_)
    if (auto* button = qobject_cast<QPushButton*>(widget))
      button->setProperty("kantovaMadeText", button->text());
  // A prompt's mnemonic takes the focus to the control after it.
  const auto& controls = snapshot_->controls;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (controls[i].kind != ControlKind::Prompt)
      continue;
    auto* label = qobject_cast<QLabel*>(widgetOf(controls[i].number));
    QWidget* buddy = nullptr;
    for (std::size_t j = i + 1; j < controls.size() && !buddy; ++j) {
      if (controls[j].kind == ControlKind::Prompt)
        break;
      if (runtime::takesInput(controls[j].kind) || controls[j].kind == ControlKind::Button)
        buddy = widgetOf(controls[j].number);
    }
    if (label && buddy)
      label->setBuddy(buddy);
    else if (label)
      label->setText(text(controls[i].text));
  }
  // The window is as large as described, and at least large enough for
  // every control placed in it.
  QSize described(units_->x(snapshot_->at.width), units_->y(snapshot_->at.height));
  const int bar = statusBar_ ? statusBar_->sizeHint().height() : 0;
  QSize content;
  if (positioned_.count(0)) {
    QRect used;
    for (const auto& [number, widget] : widgets_)
      if (host_[number] == 0 && !dynamic_cast<ShapeWidget*>(widget))
        used |= widget->geometry();
    content = QSize(used.right() + units_->x(kMargin), used.bottom() + units_->y(kMargin));
    // The controls were placed for the window as described; one the
    // procedure opened larger (at a place a person left it) already has
    // room to give its anchored controls.
    const runtime::Rect& designed = snapshot_->designed;
    placedFor_ = content.expandedTo(designed.width > 0 && designed.height > 0
                                        ? QSize(units_->x(designed.width), units_->y(designed.height))
                                        : described);
    content = content.expandedTo(described);
    body_->setMinimumSize(content);
    // A window larger than the room the work area leaves it scrolls, so
    // every control can still be reached.
    const QSize room = bound_ - QSize(0, bar);
    if (content.width() > room.width() || content.height() > room.height()) {
      auto* scroll = new FittingScroll(room, this);
      outer_->removeWidget(body_);
      scroll->setWidget(body_);
      outer_->insertWidget(0, scroll, 1);
      holder_ = scroll;
      const int extent = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
      QSize shown = content;
      if (content.height() > room.height()) shown.rwidth() += extent;
      if (shown.width() > room.width()) shown.rheight() += extent;
      content = shown.boundedTo(room);
    }
  } else {
    // Laid out, the window takes what its controls ask, up to the room the
    // work area leaves it, and never less than they need.
    const QSize room = bound_ - QSize(0, bar);
    content = holder_->sizeHint().expandedTo(described.boundedTo(room)).boundedTo(room).expandedTo(
        holder_->minimumSizeHint());
  }
  preferred_ = QSize(content.width(), content.height() + bar);
  body_->show();
}

// A window whose controls sit where described, larger than the room the
// work area leaves it, is drawn smaller across or down, as far as its texts
// still show, so that it needs no scroll (see placedShares).
void WindowView::fitPlacedToRoom() {
  units_->setScale(1, 1);
  if (!positioned_.count(0))
    return;
  int right = snapshot_->at.width;
  int bottom = snapshot_->at.height;
  for (const auto& control : snapshot_->controls) {
    if (host_[control.number] != 0 || control.kind == ControlKind::Tab || !rects_.count(control.number))
      continue;
    const runtime::Rect& at = rects_[control.number];
    right = std::max(right, at.x + at.width + kMargin);
    bottom = std::max(bottom, at.y + at.height + kMargin);
  }
  const int bar = statusBar_ ? statusBar_->sizeHint().height() : 0;
  const QSizeF shares = placedShares(units_->unscaled(right, bottom), bound_ - QSize(0, bar));
  units_->setScale(shares.width(), shares.height());
}

// A group, option or panel whose controls sit where described, standing
// itself in a container laid out as a form, asks the form for the room its
// controls take: the form would otherwise give it no more than its frame.
void WindowView::holdPlaced() {
  for (int holder : positioned_) {
    if (holder == 0 || positioned_.count(host_[holder])) continue;
    const auto* control = snapshot_->find(holder);
    QWidget* container = containers_.count(holder) ? containers_[holder] : nullptr;
    if (!control || !container || control->kind == ControlKind::Tab) continue;
    QRect used;
    for (const auto& [number, widget] : widgets_)
      if (host_[number] == holder && !dynamic_cast<ShapeWidget*>(widget))
        used |= widget->geometry();
    container->setProperty("kantovaPlaced", true);
    if (used.isValid())
      container->setMinimumSize(container->minimumSize().expandedTo(
          QSize(used.right() + units_->x(kMargin), used.bottom() + units_->y(kMargin))));
  }
}

void WindowView::place(const ControlSnapshot& control, QWidget* widget) {
  int host = host_[control.number];
  if (positioned_.count(host)) {
    const runtime::Rect& at = rects_[control.number];
    runtime::Rect origin = host == 0 ? runtime::Rect{} : rects_[host];
    if (host != 0 && !rects_.count(host))
      if (const auto* holder = snapshot_->find(host))
        origin = holder->at;
    QRect area(units_->x(at.x - origin.x), units_->y(at.y - origin.y), units_->x(at.width),
               units_->y(at.height));
    bool flat = control.kind == ControlKind::Line;
    if (area.width() <= 0)
      area.setWidth(flat ? 2 : widget->sizeHint().width());
    if (area.height() <= 0)
      area.setHeight(flat ? 2 : widget->sizeHint().height());
    if (units_->scaled())
      keepText(control.kind, at, widget, area, *units_);
    widget->setGeometry(area);
    return;
  }
  // Sizes come from the description in dialog units; where the control
  // goes is decided once the container's controls are all there.
  sizeAsDescribed(control, widget, *units_);
  formItems_[host].push_back(control.number);
}

// Each container whose controls give no positions is laid out as a form; a
// window too large for the screen scrolls its body.
bool WindowView::insideTab(int number) const {
  const auto* control = snapshot_->find(number);
  for (int parent = control ? control->parent : 0; parent != 0;) {
    if (tabScrolls_.count(parent))
      return true;
    const auto* holder = snapshot_->find(parent);
    parent = holder ? holder->parent : 0;
  }
  return false;
}

void WindowView::layOut() {
  const QSize bound = bound_;
  int bar = statusBar_ ? statusBar_->sizeHint().height() : 0;
  const QSize room = bound - QSize(0, bar);
  // Inner containers first, so that each container measures the ones it holds.
  auto layAll = [&](int tabHeight, int groupHeight, bool crowded = false) {
    for (auto it = formItems_.rbegin(); it != formItems_.rend(); ++it) {
      const int host = it->first;
      QWidget* container = containers_.count(host) ? containers_[host] : body_;
      delete container->layout();
      std::vector<FormItem> items;
      for (int number : it->second)
        if (const auto* control = snapshot_->find(number))
          items.push_back({control, widgetOf(number)});
      const auto* holder = snapshot_->find(host);
      QSize within = room - QSize(20, 20);
      if (holder && holder->kind == ControlKind::Tab)
        within = QSize(room.width() - 40, tabHeight);
      else if (holder)
        within = QSize(room.width() - 40, groupHeight);
      // A container standing where described keeps its size.
      const bool keepsSize = holder && positioned_.count(host_[host]) > 0;
      layOutForm(container, items, within, keepsSize, crowded && host == 0);
    }
    // Only the outer tabs scroll: a tab inside another grows, and the outer
    // one scrolls it with the rest.
    for (auto& [tab, scroll] : tabScrolls_)
      scroll->setBound(insideTab(tab) ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)
                                      : QSize(room.width() - 30, tabHeight + 30));
    for (QLayout* layout : body_->findChildren<QLayout*>())
      layout->invalidate();
  };
  int tabHeight = room.height() - 150;
  int groupHeight = room.height() - 150;
  layAll(tabHeight, groupHeight);
  if (positioned_.count(0))
    return;
  if (!body_->layout())
    new QVBoxLayout(body_);
  body_->layout()->invalidate();
  // What the screen cannot hold goes first into columns inside the tabs and
  // groups, then into the tabs' scrolls; the body scrolls only when that is
  // not enough.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const QSize wanted = body_->sizeHint();
    if (wanted.width() <= room.width() && wanted.height() <= room.height())
      return;
    const int over = wanted.height() - room.height();
    if (over <= 0 || (tabScrolls_.empty() && attempt > 0))
      break;
    // The tallest outer tab gives up what the window has too much.
    int tallest = 0;
    for (auto& [tab, scroll] : tabScrolls_)
      if (!insideTab(tab))
        tallest = std::max(tallest, scroll->sizeHint().height() - 30);
    tabHeight = std::max(150, std::min(tabHeight, tallest) - over);
    groupHeight = room.height() / 4;
    layAll(tabHeight, groupHeight);
    body_->layout()->invalidate();
  }
  const QSize wanted = body_->sizeHint();
  if (wanted.width() <= room.width() && wanted.height() <= room.height())
    return;
  // A list gives up rows, down to its least height, before the
  // body scrolls: the window then fits the room with every control shown.
  const QSize least = body_->minimumSizeHint();
  if (least.width() <= room.width() && least.height() <= room.height())
    return;
  // Still too tall in the work area: the body's blocks stand in columns
  // side by side, the tabs and groups as tall as at first; the body scrolls
  // only for what the room holds in no way. A docked window keeps one
  // column, so that its dock stays as narrow as its controls.
  if (snapshot_->dock == 0) {
    layAll(room.height() - 150, room.height() - 150, true);
    body_->layout()->invalidate();
    const QSize crowded = body_->minimumSizeHint();
    if (crowded.width() <= room.width() && crowded.height() <= room.height())
      return;
  }
  auto* scroll = new FittingScroll(room, this);
  outer_->removeWidget(body_);
  scroll->setWidget(body_);
  outer_->insertWidget(0, scroll, 1);
  holder_ = scroll;
}

QWidget* WindowView::make(const ControlSnapshot& control, QWidget* parent) {
  int number = control.number;
  QString caption = text(control.text);
  QString label = text(control.label);
  switch (control.kind) {
    case ControlKind::Prompt: return new QLabel(label, parent);
    case ControlKind::String:
    case ControlKind::SString: return new ShownText(caption, parent);
    case ControlKind::Entry: {
      auto* edit = new QLineEdit(parent);
      if (auto picture = runtime::Picture::parse(control.picture)) {
        // The entry takes no more characters than its picture shows; numbers
        // stand to the right. The runtime judges what is typed.
        edit->setMaxLength(std::max(1, picture->width()));
        if (picture->kind() == runtime::Picture::Kind::Number)
          edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (replacesOnFocus(*picture)) {
          edit->setValidator(new PictureValidator(*picture, edit));
          edit->setProperty("kantovaSelectOnFocus", true);
          // A key refused sounds as a text the runtime refuses does.
          connect(edit, &QLineEdit::inputRejected, this, [] { runtime::sound("error"); });
        }
      }
      if (control.justification == runtime::Justification::Right ||
          control.justification == runtime::Justification::Decimal)
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      else if (control.justification == runtime::Justification::Center)
        edit->setAlignment(Qt::AlignCenter);
      connect(edit, &QLineEdit::textEdited, this, [this, number] { startTyping(number); });
      return edit;
    }
    case ControlKind::Text: {
      auto* edit = new QPlainTextEdit(parent);
      connect(edit, &QPlainTextEdit::textChanged, this, [this, number] { startTyping(number); });
      return edit;
    }
    case ControlKind::RichText: {
      // The control's value is RTF: the editor shows it formatted and gives
      // back RTF; what the person left selected reaches the runtime as the
      // keyboard leaves the editor (before a tool bar's check acts on it).
      // Where the caret goes reaches the runtime as it moves, behind what
      // was typed before it (sent with the typing), so the editor's
      // procedure follows the caret.
      auto* edit = new RichTextEdit(parent);
      connect(edit, &QTextEdit::textChanged, this, [this, number] { startTyping(number); });
      auto moved = [this, number] {
        if (typingControl_ != number) sendCaret(number);
      };
      connect(edit, &QTextEdit::cursorPositionChanged, this, moved);
      connect(edit, &QTextEdit::selectionChanged, this, moved);
      // Leaving it sends what was typed; the caret was told as it moved. A
      // caret told again here could be one the runtime has moved since (a
      // procedure placing it), and would undo that.
      edit->setOnLeave([this, number] {
        if (typingControl_ == number) flushTyping();
      });
      return edit;
    }
    case ControlKind::Spin: {
      auto picture = runtime::Picture::parse(control.picture);
      bool ranged = control.rangeLow != 0 || control.rangeHigh != 0;
      int low = ranged ? control.rangeLow : -kSpinLimit;
      int high = ranged ? control.rangeHigh : kSpinLimit;
      int step = std::max(1, control.step);
      QAbstractSpinBox* spin = nullptr;
      if (picture && picture->places() > 0) {
        auto* box = new QDoubleSpinBox(parent);
        box->setDecimals(picture->places());
        box->setRange(low, high);
        box->setSingleStep(step);
        connect(box, &QDoubleSpinBox::valueChanged, this, [this, number] { startTyping(number); });
        spin = box;
      } else {
        auto* box = new QSpinBox(parent);
        box->setRange(low, high);
        box->setSingleStep(step);
        connect(box, &QSpinBox::valueChanged, this, [this, number] { startTyping(number); });
        spin = box;
      }
      // The runtime reads numbers with a decimal point and no grouping.
      spin->setLocale(QLocale::c());
      spin->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      return spin;
    }
    case ControlKind::Combo:
    case ControlKind::DropCombo:
    case ControlKind::DropList: {
      auto* combo = new QComboBox(parent);
      if (control.kind != ControlKind::DropList) {
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        connect(combo->lineEdit(), &QLineEdit::textEdited, this,
                [this, number] { startTyping(number); });
      }
      connect(combo, &QComboBox::activated, this, [this, number](int index) {
        if (index < 0)
          return;
        // A row chosen replaces whatever was being typed into the combo.
        if (editing_ == number) {
          typing_->stop();
          typingControl_ = 0;
          editing_ = 0;
        } else {
          flushTyping();
        }
        int row = index + 1;
        act("fila", [number, row](WindowImpl& w) { return w.userRow(number, row); });
      });
      return combo;
    }
    case ControlKind::Button: {
      auto* button = new QPushButton(label, parent);
      button->setAutoDefault(false);
      if (!control.icon.empty()) {
        QIcon icon = iconOf(control.icon);
        if (!icon.isNull())
          button->setIcon(icon);
        else if (label.isEmpty())
          // No icon of the theme fits and the button has no caption: a plain
          // mark shows it is a button, never the icon file's name as text,
          // nor the toolkit's own mark.
          button->setText(QStringLiteral("…"));
      }
      connect(button, &QPushButton::clicked, this, [this, number] { pressAfterTyping(number); });
      return button;
    }
    case ControlKind::Check: {
      auto* check = new QCheckBox(label, parent);
      connect(check, &QCheckBox::clicked, this, [this, number](bool on) {
        flushTyping();
        act("marcar", [number, on](WindowImpl& w) { return w.userCheck(number, on); });
      });
      return check;
    }
    case ControlKind::Radio: {
      if (control.pushLike) {
        // A button that stays down while it is the option's choice.
        auto* button = new QPushButton(label, parent);
        button->setAutoDefault(false);
        button->setCheckable(true);
        button->setAutoExclusive(true);
        if (!control.icon.empty())
          button->setIcon(iconOf(control.icon));
        connect(button, &QPushButton::clicked, this, [this, number] { pressAfterTyping(number); });
        return button;
      }
      auto* radio = new QRadioButton(label, parent);
      connect(radio, &QRadioButton::clicked, this, [this, number] { pressAfterTyping(number); });
      return radio;
    }
    case ControlKind::Group:
    case ControlKind::Option: {
      // Laid out with the rest of the form once its controls are there.
      auto* group = new QGroupBox(label, parent);
      containers_[number] = group;
      return group;
    }
    case ControlKind::Panel: {
      auto* panel = new QFrame(parent);
      containers_[number] = panel;
      return panel;
    }
    case ControlKind::Sheet: {
      auto* sheet = new QTabWidget(parent);
      containers_[number] = sheet;
      connect(sheet, &QTabWidget::currentChanged, this, [this, number](int index) {
        // Only a tab the person chose is the runtime's news: the sheet also
        // moves by itself while the window is followed, when the tab in
        // front is hidden.
        if (applying_)
          return;
        flushTyping();
        int tab = index + 1;
        act("pestaña", [number, tab](WindowImpl& w) { return w.userTab(number, tab); });
      });
      return sheet;
    }
    case ControlKind::Tab: {
      auto* page = new QWidget(parent);
      // The controls of a tab placed where described sit over the sheet;
      // the page itself stays empty. Those of a tab laid out as a form go
      // into a scroll that scrolls only when the screen cannot hold them.
      containers_[number] = page;
      if (!positioned_.count(number)) {
        auto* column = new QVBoxLayout(page);
        column->setContentsMargins(0, 0, 0, 0);
        auto* scroll = new FittingScroll(bound_ - QSize(30, 110), page);
        tabScrolls_[number] = scroll;
        auto* content = new QWidget(scroll);
        scroll->setWidget(content);
        column->addWidget(scroll);
        containers_[number] = content;
      }
      if (auto* sheet = qobject_cast<QTabWidget*>(containers_[control.parent])) {
        QSignalBlocker blocker(sheet);
        sheet->addTab(page, label);
      }
      return page;
    }
    case ControlKind::List: {
      ListView::Handlers handlers;
      handlers.row = [this, number](int row) {
        flushTyping();
        act("fila", [number, row](WindowImpl& w) { return w.userRow(number, row); });
      };
      handlers.choose = [this, number] {
        act("elegir", [number](WindowImpl& w) { return w.userChoose(number); });
      };
      handlers.key = [this, number](int key) {
        flushTyping();
        act("tecla", [number, key](WindowImpl& w) {
          std::string error = w.focus == number ? std::string() : w.userFocus(number);
          return error.empty() ? w.userKey(key) : error;
        });
      };
      handlers.scroll = [this, number](runtime::EventCode code) {
        flushTyping();
        act("desplazar", [number, code](WindowImpl& w) { return w.userScroll(number, code); });
      };
      handlers.rightClick = [this, number](int row) {
        flushTyping();
        // The row under the mouse is chosen first, as a left click would,
        // so the list's menu acts on it.
        act("clic derecho", [number, row](WindowImpl& w) {
          std::string error = row > 0 ? w.userRow(number, row) : w.userFocus(number);
          return error.empty() ? w.userKey(runtime::keys::MouseRight) : error;
        });
      };
      handlers.focus = [this, number] { focusByMouse(number); };
      handlers.heading = [this, number](int column) {
        flushTyping();
        act("encabezado", [number, column](WindowImpl& w) { return w.userHeader(number, column); });
      };
      handlers.columnWidth = [this, number](int column, int width) {
        act("ancho de columna", [number, column, width](WindowImpl& w) {
          return w.userColumnWidth(number, column, width);
        });
      };
      handlers.shownRows = [this, number](int rows) {
        if (!showOnly_)
          act("filas a la vista", [number, rows](WindowImpl& w) { return w.userListRows(number, rows); });
      };
      auto* list = ListView::make(parent, std::move(handlers));
      list->table()->installEventFilter(this);
      if (control.at.height <= 0)
        list->setMinimumHeight(10 * QFontMetrics(list->font()).height());
      return list;
    }
    case ControlKind::Progress: {
      auto* progress = new QProgressBar(parent);
      if (control.rangeLow != 0 || control.rangeHigh != 0)
        progress->setRange(control.rangeLow, control.rangeHigh);
      return progress;
    }
    case ControlKind::Line: return new ShapeWidget(ShapeWidget::Shape::Line, parent);
    case ControlKind::Box: return new ShapeWidget(ShapeWidget::Shape::Box, parent);
    case ControlKind::Ellipse: return new ShapeWidget(ShapeWidget::Shape::Ellipse, parent);
    case ControlKind::Image:
      // An image as large as described shows its picture fitted to that size.
      return new FittedPicture(control.at.width > 0 && control.at.height > 0, parent);
    case ControlKind::Region: {
      // A region is an area of the window that only reacts, never draws.
      auto* region = new QWidget(parent);
      region->setAttribute(Qt::WA_TransparentForMouseEvents);
      return region;
    }
    case ControlKind::Custom:
    case ControlKind::MenuItem: break;
  }
  auto* frame = new QFrame(parent);
  frame->setFrameShape(QFrame::Box);
  frame->setToolTip(caption);
  return frame;
}

// The font and colours the description or the procedure set; a required
// entry without a colour of its own is tinted. Widgets keep the look they
// were given until it changes, so a snapshot that changes nothing repaints
// nothing.
void WindowView::applyLook(const ControlSnapshot& control, QWidget* widget) {
  auto rgbKey = [](const std::optional<runtime::Rgb>& rgb) {
    return rgb ? QString("%1.%2.%3").arg(rgb->red).arg(rgb->green).arg(rgb->blue) : QString("-");
  };
  QString key = QString("%1|%2|%3|%4|%5|%6|%7|%8")
                    .arg(text(control.font.name))
                    .arg(control.font.size)
                    .arg(control.font.style)
                    .arg(rgbKey(control.color ? control.color : control.font.color))
                    .arg(rgbKey(control.background))
                    .arg(control.required ? 1 : 0)
                    .arg(control.enabled ? 1 : 0)
                    .arg(control.readOnly ? 1 : 0);
  if (widget->property("kantovaLook").toString() == key)
    return;
  widget->setProperty("kantovaLook", key);
  widget->setProperty("kantovaRequired", control.required);
  widget->setFont(fontOf(body_->font(), control.font));

  auto color = control.color ? control.color : control.font.color;
  if (auto* shape = dynamic_cast<ShapeWidget*>(widget)) {
    shape->setOutline(color ? std::optional<QColor>(colorOf(*color)) : std::nullopt);
    shape->setFill(control.background ? std::optional<QColor>(colorOf(*control.background))
                                      : std::nullopt);
    return;
  }
  QPalette palette = body_->palette();
  if (color)
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      palette.setColor(role, colorOf(*color));
  if (control.background) {
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
      palette.setColor(role, colorOf(*control.background));
    widget->setAutoFillBackground(true);
  } else if (control.required && isEntry(control.kind) && control.enabled) {
    palette.setColor(QPalette::Base, requiredBackground());
  } else if (control.readOnly && isEntry(control.kind)) {
    // A field that only shows its value looks so: on the window's own
    // colour, as a view-only form shows every field.
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
  }
  widget->setPalette(palette);
}

// Shows what the snapshot says. A value is written to its widget only when the
// runtime changed it, so that what a person is typing is not overwritten.
void WindowView::apply() {
  applying_ = true;
  syncEditors();
  setWindowTitle(text(snapshot_->caption));
  if (snapshot_->icon != iconShown_) {
    iconShown_ = snapshot_->icon;
    setWindowIcon(windowIconOf(iconShown_));
  }
  for (std::size_t zone = 0; zone < zones_.size(); ++zone) {
    QString shown = zone < snapshot_->status.size() ? text(snapshot_->status[zone]) : QString();
    if (zones_[zone]->text() != shown)
      zones_[zone]->setText(shown);
  }
  for (const auto& control : snapshot_->controls) {
    QWidget* widget = widgetOf(control.number);
    if (!widget)
      continue;
    QSignalBlocker blocker(widget);
    if (control.kind != ControlKind::Tab)
      widget->setVisible(control.visible);
    widget->setEnabled(control.enabled);
    // A tip the description does not give may come from the form's layout.
    widget->setToolTip(control.tip.empty() ? widget->property("kantovaTip").toString()
                                           : text(control.tip));
    applyLook(control, widget);
    // A control not shown yet takes its value whatever it is.
    // A text the runtime refused shows as typed, for the person to correct.
    const std::string& showing = control.refused.empty() ? control.contents : control.refused;
    auto before = shown_.find(control.number);
    bool changed = before == shown_.end() || before->second != showing;
    // The entry being edited keeps what the person typed until it is
    // accepted, whatever the runtime shows meanwhile.
    bool typing = editing_ == control.number;
    QString label = text(control.label);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      edit->setReadOnly(control.readOnly);
      if (changed && !typing) {
        // The runtime's answer to what was accepted before may come after
        // the entry took the focus again and selected its text: it stays
        // selected, so what is typed next still replaces it.
        const bool wholeSelected = edit->hasFocus() && edit->hasSelectedText() &&
                                   edit->selectedText() == edit->text();
        edit->setText(text(showing));
        if (wholeSelected || !control.refused.empty())
          edit->selectAll();
      }
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
      edit->setReadOnly(control.readOnly);
      if (changed && !typing)
        edit->setPlainText(text(control.contents));
    } else if (auto* edit = dynamic_cast<RichTextEdit*>(widget)) {
      edit->setReadOnly(control.readOnly);
      if (changed && !typing)
        edit->setRtf(control.contents);
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) {
      spin->setReadOnly(control.readOnly);
      if (changed && !typing) {
        double value = numberShown(control.contents, control.picture);
        if (auto* box = qobject_cast<QSpinBox*>(spin))
          box->setValue(static_cast<int>(value));
        else if (auto* box = qobject_cast<QDoubleSpinBox*>(spin))
          box->setValue(value);
      }
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      QStringList rows;
      for (const auto& row : control.cells)
        rows << (row.empty() ? QString() : text(row.front()).trimmed());
      QStringList items;
      for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
      if (items != rows) {
        combo->clear();
        combo->addItems(rows);
        changed = true;
      }
      // A read-only combo shows its value and offers no choice.
      combo->setEnabled(control.enabled && !control.readOnly);
      if (combo->isEditable()) {
        if (changed && !typing)
          combo->setEditText(text(control.contents));
      } else {
        int index = control.choice > 0 ? control.choice - 1
                                        : combo->findText(text(control.contents).trimmed());
        combo->setCurrentIndex(index < combo->count() ? index : -1);
      }
    } else if (control.kind == ControlKind::Image) {
      // A picture read from a file is read again when the control names
      // another file or the file was written anew since.
      QString file = control.contents.empty() && !control.text.empty() ? text(control.label) : QString();
      // A picture named without a folder is the working folder's, or else
      // the one shipped beside the program.
      if (!file.isEmpty() && QFileInfo(file).isRelative() && !QFileInfo::exists(file)) {
        // Restarted through its loader, the program names its own folder.
        QString folder = qApp->property("kantovaProgramFolder").toString();
        if (folder.isEmpty()) folder = QCoreApplication::applicationDirPath();
        const QString beside = folder + '/' + file;
        if (QFileInfo::exists(beside))
          file = beside;
      }
      const QString stamp = pictureFileStamp(file);
      if (changed || !widget->property("kantovaImage").isValid() ||
          widget->property("kantovaImageFile").toString() != stamp) {
        auto* image = static_cast<FittedPicture*>(widget);
        QPixmap picture;
        // The picture's bytes when the procedure gave them, else the file
        // the description names, read from the file itself: the toolkit's
        // own loading keeps pictures by name and the second of their last
        // writing, and would show a picture written anew within it.
        if (!control.contents.empty())
          picture.loadFromData(reinterpret_cast<const uchar*>(control.contents.data()),
                               static_cast<uint>(control.contents.size()));
        else if (!file.isEmpty())
          picture = QPixmap::fromImage(QImageReader(file).read());
        widget->setProperty("kantovaImage", !picture.isNull());
        widget->setProperty("kantovaImageFile", stamp);
        if (picture.isNull()) {
          image->setPicture(QPixmap());
          image->setFrameShape(QFrame::Box);
          image->setText(text(control.text));
        } else {
          image->setFrameShape(QFrame::NoFrame);
          image->setPicture(picture);
        }
      }
    } else if (auto* caption = qobject_cast<QLabel*>(widget)) {
      if (control.kind != ControlKind::Prompt) {
        QString shown = text(control.contents.empty() ? control.text : control.contents);
        if (caption->text() != shown)
          caption->setText(shown);
      } else if (caption->buddy() && caption->text() != label) {
        caption->setText(label);
      }
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
      check->setChecked(!control.contents.empty() && control.contents != "0");
      // A read-only check shows its state and takes no click.
      check->setAttribute(Qt::WA_TransparentForMouseEvents, control.readOnly);
      check->setFocusPolicy(control.readOnly ? Qt::NoFocus : Qt::StrongFocus);
      if (check->text() != label)
        check->setText(label);
    } else if (auto* radio = control.kind == ControlKind::Radio ? qobject_cast<QAbstractButton*>(widget) : nullptr) {
      if (const auto* option = snapshot_->find(control.parent);
          option && option->kind == ControlKind::Option) {
        int index = 0;
        for (const auto& other : snapshot_->controls) {
          if (other.parent != control.parent || other.kind != ControlKind::Radio)
            continue;
          ++index;
          if (other.number == control.number)
            break;
        }
        radio->setAutoExclusive(false);
        radio->setChecked(option->choice == index);
        radio->setAutoExclusive(true);
      }
      // A read-only radio (or one of a read-only option) shows its state
      // and takes no click, as a read-only check.
      const auto* option = snapshot_->find(control.parent);
      const bool fixed = control.readOnly || (option && option->readOnly);
      radio->setAttribute(Qt::WA_TransparentForMouseEvents, fixed);
      radio->setFocusPolicy(fixed ? Qt::NoFocus : Qt::StrongFocus);
      if (radio->text() != label)
        radio->setText(label);
      // Drawn as a button, it shows the icon its window gives it as it runs.
      if (control.pushLike && !control.icon.empty() && radio->property("kantovaIcon").toString() != QString::fromStdString(control.icon)) {
        radio->setProperty("kantovaIcon", QString::fromStdString(control.icon));
        radio->setIcon(iconOf(control.icon));
      }
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
      // A small button given a caption (a favourite named at run time) is
      // as wide as its caption, no longer a sliver of it.
      if (!label.isEmpty() && button->property("kantovaSmall").toBool()) {
        button->setProperty("kantovaSmall", false);
        button->setMinimumWidth(0);
        button->setMaximumWidth(QWIDGETSIZE_MAX);
      }
      if (!label.isEmpty() && button->text() != label)
        button->setText(label);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
      if (group->title() != label)
        group->setTitle(label);
    } else if (auto* sheet = qobject_cast<QTabWidget*>(widget)) {
      if (control.choice > 0)
        sheet->setCurrentIndex(control.choice - 1);
    } else if (auto* list = dynamic_cast<ListView*>(widget)) {
      list->follow(snapshot_, control);
    } else if (auto* progress = qobject_cast<QProgressBar*>(widget)) {
      progress->setValue(QString::fromStdString(control.contents).toInt());
    }
    if (control.kind == ControlKind::Tab) {
      if (auto* sheet = qobject_cast<QTabWidget*>(containers_[control.parent])) {
        int index = sheet->indexOf(widget);
        if (index >= 0 && sheet->tabText(index) != label)
          sheet->setTabText(index, label);
        // A tab the procedure hid loses its heading too; the snapshot keeps a
        // tab visible while it is only not the chosen one.
        if (index >= 0 && sheet->isTabVisible(index) != control.visible)
          sheet->setTabVisible(index, control.visible);
      }
    }
    shown_[control.number] = showing;
  }
  // A sheet whose tab in front was hidden above moved to another by itself:
  // the tab in front is the one the runtime says.
  for (const auto& control : snapshot_->controls)
    if (control.kind == ControlKind::Sheet && control.choice > 0)
      if (auto* sheet = qobject_cast<QTabWidget*>(widgetOf(control.number)); sheet && sheet->currentIndex() != control.choice - 1)
        sheet->setCurrentIndex(control.choice - 1);
  placeEditors();
  showDrawn();
  applying_ = false;
}

void WindowView::showDrawn() {
  std::size_t used = 0;
  for (const runtime::DrawnShape& drawn : snapshot_->drawn) {
    // A box drawn where the description places controls would stand at its
    // own place; the frame draws only what it can put around a control it
    // laid out itself.
    const ControlSnapshot* control = drawn.around ? snapshot_->find(drawn.around) : nullptr;
    QWidget* widget = control ? widgetOf(control->number) : nullptr;
    if (drawn.kind != runtime::DrawnShape::Kind::Box || !widget || !widget->parentWidget())
      continue;
    if (used == drawn_.size()) drawn_.push_back({});
    DrawnBox& box = drawn_[used++];
    if (!box.shape)
      box.shape = new ShapeWidget(ShapeWidget::Shape::Box, widget->parentWidget());
    else if (box.shape->parentWidget() != widget->parentWidget())
      box.shape->setParent(widget->parentWidget());
    box.shape->setOutline(colorOf(drawn.pen));
    box.shape->setFill(colorOf(drawn.fill));
    box.around = widget;
    box.beyond = std::max(1, units_->x(std::max(0, (drawn.at.width - control->at.width) / 2)));
  }
  for (std::size_t i = used; i < drawn_.size(); ++i)
    if (drawn_[i].shape) drawn_[i].shape->hide();
  drawn_.resize(used);
  placeDrawn();
}

void WindowView::placeDrawn() {
  for (DrawnBox& box : drawn_) {
    if (!box.shape || !box.around) continue;
    const int b = box.beyond;
    box.shape->setGeometry(box.around->geometry().adjusted(-b, -b, b, b));
    box.shape->stackUnder(box.around);
    box.shape->setVisible(box.around->isVisible());
  }
}

void WindowView::syncEditors() {
  std::set<int> open;
  for (const auto& control : snapshot_->controls) {
    if (!isCellEditor(*snapshot_, control))
      continue;
    open.insert(control.number);
    if (editors_.count(control.number))
      continue;
    auto* list = dynamic_cast<ListView*>(widgetOf(control.parent));
    if (!list)
      continue;
    QWidget* widget = make(control, list->cellHost());
    widget->setObjectName(text(control.use));
    widget->installEventFilter(this);
    for (auto* inner : widget->findChildren<QLineEdit*>())
      inner->installEventFilter(this);
    widgets_[control.number] = widget;
    editors_.insert(control.number);
    // The editors follow their cells when a column is widened or the list
    // scrolled.
    if (!list->property("kantovaEditorsFollow").toBool()) {
      list->setProperty("kantovaEditorsFollow", true);
      QTableView* table = list->table();
      connect(table->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { placeEditors(); });
      connect(table->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeEditors(); });
      connect(table->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeEditors(); });
    }
  }
  for (auto it = editors_.begin(); it != editors_.end();) {
    if (open.count(*it)) {
      ++it;
      continue;
    }
    if (QWidget* widget = widgetOf(*it)) {
      widget->hide();
      widget->deleteLater();
    }
    if (editing_ == *it) {
      typing_->stop();
      typingControl_ = 0;
      editing_ = 0;
    }
    widgets_.erase(*it);
    shown_.erase(*it);
    it = editors_.erase(it);
  }
}

void WindowView::placeEditors() {
  // The row each list edits: the one its entries stand over.
  std::map<int, int> edited;
  for (int number : editors_)
    if (const ControlSnapshot* editor = snapshot_->find(number);
        editor && !runtime::showsRows(editor->kind))
      edited[editor->parent] = editor->choice;
  for (const auto& control : snapshot_->controls)
    if (control.kind == ControlKind::List)
      if (auto* list = dynamic_cast<ListView*>(widgetOf(control.number)))
        list->editRow(edited.count(control.number) ? edited[control.number] : -1);
  std::set<std::pair<int, int>> buttons;  // (list, column) of the editors with a button
  for (int number : editors_)
    if (const ControlSnapshot* editor = snapshot_->find(number)) {
      bool button = false;
      int column = editorColumn(editor->use, button);
      if (button)
        buttons.emplace(editor->parent, column);
    }
  for (int number : editors_) {
    const ControlSnapshot* editor = snapshot_->find(number);
    auto* list = editor ? dynamic_cast<ListView*>(widgetOf(editor->parent)) : nullptr;
    QWidget* widget = widgetOf(number);
    if (!list || !widget)
      continue;
    bool button = false;
    const int column = editorColumn(editor->use, button);
    QRect cell = list->editedCell(column);
    // A lookup's button stands at the right end of its cell, the entry in the rest.
    const int side = cell.height();
    if (button)
      cell.setLeft(cell.right() - side + 1);
    else if (buttons.count({editor->parent, column}))
      cell.setRight(cell.right() - side);
    widget->setVisible(editor->visible && cell.isValid());
    if (cell.isValid()) {
      widget->setGeometry(cell);
      widget->raise();
    }
  }
  // The runtime gave an editor the focus (the first when the row opened):
  // it takes the keys, unless the person is working in another window.
  const int focus = snapshot_->focus;
  if (editors_.count(focus) && focus != editorFocused_) {
    QWidget* widget = widgetOf(focus);
    QWidget* current = QApplication::focusWidget();
    if (widget && (!current || current == this || isAncestorOf(current))) {
      // The cell edited comes into view, its editor with it.
      if (const ControlSnapshot* editor = snapshot_->find(focus))
        if (auto* list = dynamic_cast<ListView*>(widgetOf(editor->parent))) {
          bool button = false;
          list->showEditedCell(editorColumn(editor->use, button));
        }
      if (widget->isVisible()) {
        editorFocused_ = focus;
        widget->setFocus(Qt::OtherFocusReason);
      }
    }
  } else if (!editors_.count(focus)) {
    editorFocused_ = 0;
  }
}

void WindowView::focusByMouse(int number) {
  // A click ends what a key moving the focus held: the keys go on into the
  // field clicked, where the person now types.
  const bool moving = keysHeld_;
  if (keysHeld_) releaseKeys();
  // The snapshot may not yet show the focus an earlier click asked for: a
  // click back on the control it still shows is sent too, or the runtime's
  // answer to the earlier click would take the keyboard away from it. So is
  // a click while a key's move is on its way (Tab, then a click back into
  // the field left): the runtime's focus ends where the person clicked.
  if (applying_ || (!moving && snapshot_->focus == number && mouseFocus_ == number))
    return;
  mouseFocus_ = number;
  // A button clicked takes the focus before its press: a text it refuses
  // keeps it, for the person to correct, and the press goes no further.
  const ControlSnapshot* clicked = snapshot_->find(number);
  const bool button = clicked && clicked->kind == ControlKind::Button;
  flushTyping(button);
  act("foco", [number, button, refused = refusedByFlush_](WindowImpl& w) {
    if (button && *refused != 0) return std::string();
    return w.userFocus(number);
  });
}

int WindowView::controlOf(QObject* watched) const {
  for (const auto& [number, widget] : widgets_)
    if (widget == watched)
      return number;
  return 0;
}

bool WindowView::eventFilter(QObject* watched, QEvent* event) {
  // A right click in a rich-text editor's viewport is the editor's.
  if (event->type() == QEvent::ContextMenu && watched->parent())
    if (auto* rich = dynamic_cast<RichTextEdit*>(watched->parent()); rich && rich->viewport() == watched)
      watched = rich;
  // An entry over a number or a date shows its text selected when it takes
  // the focus, by a click or a key, so what is typed replaces it. A click's
  // own press places the caret after the focus came, hence the wait.
  // Given the focus by a key or by the runtime, it is selected at once: keys
  // held meanwhile are let go into it straight after, and replace the text.
  if (event->type() == QEvent::FocusIn && watched->property("kantovaSelectOnFocus").toBool()) {
    if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
      if (static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason) {
        edit->selectAll();
      } else {
        QPointer<QLineEdit> guarded(edit);
        QTimer::singleShot(0, edit, [guarded] {
          if (guarded && guarded->hasFocus())
            guarded->selectAll();
        });
      }
    }
  }
  // A frame drawn around a control follows its widget.
  if (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
      event->type() == QEvent::Show || event->type() == QEvent::Hide)
    for (const DrawnBox& box : drawn_)
      if (box.around == watched) {
        placeDrawn();
        break;
      }
  // A click into the control that still has the keyboard while a key's move
  // is on its way gives no focus event, yet the person chose that control:
  // the keys typed next are its own, not the control the move reaches.
  if (event->type() == QEvent::MouseButtonPress && keysHeld_) {
    if (int number = controlOf(watched); number && static_cast<QWidget*>(watched)->hasFocus())
      focusByMouse(number);
    return QWidget::eventFilter(watched, event);
  }
  if (event->type() == QEvent::FocusIn &&
      static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
    if (int number = controlOf(watched))
      focusByMouse(number);
    return QWidget::eventFilter(watched, event);
  }
  if (event->type() == QEvent::ContextMenu) {
    // A right click on a control is the runtime's: the window's procedure
    // opens its own menu, if any, through the driver.
    int number = controlOf(watched);
    if (number == 0)
      return QWidget::eventFilter(watched, event);
    flushTyping();
    act("clic derecho", [number](WindowImpl& w) {
      auto* control = w.find(number);
      if (!control)
        return std::string("el control ya no existe");
      if (w.focus != number && w.focusable(*control))
        w.userFocus(number);
      return w.userKey(runtime::keys::MouseRight);
    });
    return true;
  }
  if (event->type() == QEvent::ShortcutOverride && takesOverShortcut(*static_cast<QKeyEvent*>(event))) {
    event->accept();
    return true;
  }
  if (event->type() != QEvent::KeyPress)
    return QWidget::eventFilter(watched, event);
  if (keysHeld_) {
    heldKeys_.emplace_back(static_cast<QKeyEvent*>(event->clone()));
    return true;
  }
  const int code = runtimeKeyCode(*static_cast<QKeyEvent*>(event));
  // Esc in a popup of the window's own (the tools "»" shows) closes that
  // popup, as it closes a list's drop-down: the window is not left, and
  // nothing typed in it is lost.
  if (code == runtime::keys::Escape)
    if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->window() != window() &&
                                                         widget->window()->windowType() == Qt::Popup) {
      widget->window()->close();
      return true;
    }
  // In a cell being edited in place, the keys that leave the cell are the
  // runtime's: Tab goes to the next cell or finishes the row, Up and Down
  // finish it; the list below never sees them.
  if (const int editor = controlOf(watched); editor && editors_.count(editor)) {
    const bool leaving = code == runtime::keys::Tab || code == (runtime::keys::Tab | runtime::keys::Shift) ||
                         code == runtime::keys::Up || code == runtime::keys::Down;
    if (leaving) {
      flushTyping();
      act("tecla", [editor, code](WindowImpl& w) {
        std::string error = w.focus == editor ? std::string() : w.userFocus(editor);
        return error.empty() ? w.userKey(code) : error;
      });
      return true;
    }
  }
  if (editsItself(watched, code))
    return QWidget::eventFilter(watched, event);
  return sendControlKey(watched, code) || sendKey(*static_cast<QKeyEvent*>(event)) ||
         QWidget::eventFilter(watched, event);
}

bool WindowView::editsItself(QObject* watched, int code) const {
  namespace keys = runtime::keys;
  // Ctrl+A, and Ctrl with an arrow, Home or End (Shift too: selecting),
  // moving by words and to either end of the text.
  const int moved = code & ~(keys::Ctrl | keys::Shift);
  const bool byWords = (code & keys::Ctrl) != 0 && (code & keys::Alt) == 0 &&
                       (moved == keys::Left || moved == keys::Right || moved == keys::Home || moved == keys::End);
  const bool caretKey = code == (keys::Ctrl | 'A') || byWords;
  const bool newLine = code == keys::Enter;
  if (!caretKey && !newLine) return false;
  int number = 0;
  for (const QObject* at = watched; at && at != this && number == 0; at = at->parent())
    number = controlOf(const_cast<QObject*>(at));
  const ControlSnapshot* control = number ? snapshot_->find(number) : nullptr;
  if (!control) return false;
  // The window's own use of the key comes first.
  if (std::find(snapshot_->alerts.begin(), snapshot_->alerts.end(), code) != snapshot_->alerts.end())
    return false;
  if (caretKey)
    return !runtime::keys::alertedAmong(control->alerts, code) &&
           (qobject_cast<const QLineEdit*>(watched) || qobject_cast<const QPlainTextEdit*>(watched) ||
            qobject_cast<const QTextEdit*>(watched));
  // A text of several lines breaks its line. The keyboard navigation alerts
  // Enter on every text only to break the line there (it answers with
  // Shift+Enter), which the editor does itself; a text one line high moves
  // on instead, as the navigation makes it.
  const bool oneLine = control->at.height > 0 && control->at.height <= kOneLineTextHeight;
  const bool lines = (control->kind == ControlKind::Text && !oneLine) || control->kind == ControlKind::RichText;
  return lines && !control->readOnly &&
         (qobject_cast<const QPlainTextEdit*>(watched) || qobject_cast<const QTextEdit*>(watched));
}

bool WindowView::sendControlKey(QObject* watched, int code) {
  if (code == 0) return false;
  // The control a widget belongs to: a list's table, a combo's entry.
  int number = 0;
  for (QObject* at = watched; at && at != this && number == 0; at = at->parent())
    number = controlOf(at);
  const ControlSnapshot* control = number ? snapshot_->find(number) : nullptr;
  if (!control) return false;
  // The runtime moves its focus, by its own order and the window's tab
  // stops, and the keyboard follows: the field left loses its highlight, the
  // one reached takes it.
  const bool tab =
      code == runtime::keys::Tab || code == (runtime::keys::Tab | runtime::keys::Shift);
  if (!tab && !runtime::keys::alertedAmong(control->alerts, code)) return false;
  handOverTyping(code);
  act("tecla", [number, code](WindowImpl& w) {
    if (w.focus != number) w.userFocus(number);
    return w.userKey(code);
  });
  // What is typed after a key that may move the focus waits for the move; a
  // character typed on a list for its locator moves nothing.
  const bool typesCharacter = runtime::keys::isCharacter(code) || (code >= '0' && code <= '9') ||
                              (code >= 'A' && code <= 'Z') || code == runtime::keys::Space ||
                              code == runtime::keys::Backspace;
  if (!typesCharacter) {
    keysHeld_ = true;
    holdBound_->start();
  }
  return true;
}

// A key with Ctrl is the window's, as the runtime gives it (Ctrl+W captures
// the window's customisation), never a shortcut of the frame around it
// (an MDI frame closes on Ctrl+W). Alt+letter stays a mnemonic.
bool WindowView::takesOverShortcut(const QKeyEvent& key) {
  const int code = runtimeKeyCode(key);
  return code != 0 && (code & runtime::keys::Ctrl) != 0 && (code & runtime::keys::Alt) == 0;
}

bool WindowView::sendKey(const QKeyEvent& key) {
  int code = runtimeKeyCode(key);
  bool enter = code == runtime::keys::Enter;
  if (code == 0 || (!isWindowKey(code) && !enter))
    return false;
  handOverTyping(code);
  act("tecla", [code](WindowImpl& w) { return w.userKey(code); });
  return true;
}

// What is typed reaches the runtime before the key: accepted, but for Enter,
// which accepts it itself: the text goes as typed, not accepted a second
// time (a text refused then stays, and the key goes no further). Esc on an
// entry that alerts it (a search that Esc clears) hands the text over
// unaccepted too: giving up a text never runs what accepting it runs.
void WindowView::handOverTyping(int code) {
  const auto alertsHere = [&] {
    const runtime::ControlSnapshot* control = snapshot_ ? snapshot_->find(editing_) : nullptr;
    return control && std::find(control->alerts.begin(), control->alerts.end(), code) != control->alerts.end();
  };
  if (editing_ != 0 && (code == runtime::keys::Enter || (code == runtime::keys::Escape && alertsHere()))) {
    typingControl_ = editing_;
    editing_ = 0;
    sendEdit();
    return;
  }
  flushTyping();
}

bool WindowView::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride && takesOverShortcut(*static_cast<QKeyEvent*>(event))) {
    event->accept();
    return true;
  }
  // Tab and Shift+Tab with the keyboard in the window itself go on from the
  // runtime's focus, in its order, as from any control; the toolkit's own
  // focus chain would take the keyboard where the runtime is not.
  if (event->type() == QEvent::KeyPress) {
    const int code = runtimeKeyCode(*static_cast<QKeyEvent*>(event));
    if (code == runtime::keys::Tab || code == (runtime::keys::Tab | runtime::keys::Shift)) {
      if (keysHeld_) {
        heldKeys_.emplace_back(static_cast<QKeyEvent*>(event->clone()));
        return true;
      }
      flushTyping();
      act("tecla", [code](WindowImpl& w) { return w.userKey(code); });
      keysHeld_ = true;
      holdBound_->start();
      return true;
    }
  }
  return QWidget::event(event);
}

// A key no control took (the window itself has the focus, or the control
// let it pass) is the window's.
void WindowView::keyPressEvent(QKeyEvent* event) {
  if (sendKey(*event))
    event->accept();
  else
    QWidget::keyPressEvent(event);
}

void WindowView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  followAnchors();
}

void WindowView::followAnchors() {
  if (!body_ || !positioned_.count(0) || !placedFor_.isValid())
    return;
  const int wider = std::max(0, body_->width() - placedFor_.width());
  const int taller = std::max(0, body_->height() - placedFor_.height());
  for (const auto& control : snapshot_->controls) {
    QWidget* widget = widgetOf(control.number);
    if (!control.anchors || !widget || host_[control.number] != 0 || control.kind == ControlKind::Tab)
      continue;
    place(control, widget);
    QRect area = widget->geometry();
    const runtime::Anchors& anchors = *control.anchors;
    if (anchors.right && anchors.left)
      area.setWidth(area.width() + wider);
    else if (anchors.right)
      area.translate(wider, 0);
    if (anchors.bottom && anchors.top)
      area.setHeight(area.height() + taller);
    else if (anchors.bottom)
      area.translate(0, taller);
    widget->setGeometry(area);
  }
}

void WindowView::closeEvent(QCloseEvent* event) {
  if (released_) {
    event->accept();
    return;
  }
  // The window's procedure decides whether it closes; the view follows.
  event->ignore();
  flushTyping();
  int id = snapshot_->id;
  actions_.run([id] {
    runtime::Runtime::postToWindow(id, runtime::Event{runtime::EventCode::CloseWindow});
  });
}

}  // namespace kantova::desktop
