#include "platform/desktop/WindowView.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QFocusEvent>
#include <QVBoxLayout>

#include "platform/desktop/ActionQueue.h"
#include "platform/desktop/KeyMap.h"
#include "platform/desktop/ListView.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Runtime.h"
#include "platform/runtime/window/detail/WindowImpl.h"

namespace kantova::desktop {

using runtime::ControlKind;
using runtime::ControlSnapshot;
using runtime::detail::WindowImpl;

namespace {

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

}  // namespace

WindowView::WindowView(ActionQueue& actions,
                       std::shared_ptr<const runtime::WindowSnapshot> snapshot)
    : actions_(actions), snapshot_(std::move(snapshot)) {
  setObjectName(text(snapshot_->procedure));
  setWindowTitle(text(snapshot_->caption));
  typing_ = new QTimer(this);
  typing_->setSingleShot(true);
  typing_->setInterval(250);
  connect(typing_, &QTimer::timeout, this, [this] { flushTyping(); });
  build();
  apply();
}

QWidget* WindowView::widgetOf(int control) const {
  auto it = widgets_.find(control);
  return it == widgets_.end() ? nullptr : it->second;
}

void WindowView::follow(std::shared_ptr<const runtime::WindowSnapshot> snapshot) {
  snapshot_ = std::move(snapshot);
  std::vector<std::pair<int, int>> shape;
  for (const auto& control : snapshot_->controls)
    shape.emplace_back(control.number, static_cast<int>(control.kind));
  if (shape != shape_)
    build();
  apply();
}

void WindowView::act(std::string what, std::function<std::string(WindowImpl&)> action) {
  if (applying_)
    return;
  actions_.act(snapshot_->id, snapshot_->thread, std::move(what), std::move(action));
}

void WindowView::flushTyping() {
  typing_->stop();
  int number = typingControl_;
  typingControl_ = 0;
  auto* edit = qobject_cast<QLineEdit*>(widgetOf(number));
  if (!edit)
    return;
  std::string typed = edit->text().toStdString();
  shown_[number] = typed;
  act("escribir", [number, typed](WindowImpl& w) { return w.userType(number, typed); });
}

// Builds the widgets anew: controls in order, each in its container's layout;
// a prompt and the entry after it share a row, and so do buttons in a row.
void WindowView::build() {
  for (auto& [number, widget] : widgets_)
    widget->deleteLater();
  widgets_.clear();
  containers_.clear();
  rows_.clear();
  lastKind_.clear();
  shown_.clear();
  shape_.clear();
  delete layout();
  root_ = new QVBoxLayout(this);
  containers_[0] = this;
  for (const auto& control : snapshot_->controls) {
    shape_.emplace_back(control.number, static_cast<int>(control.kind));
    QWidget* widget = make(control);
    widget->setObjectName(text(control.use));
    widget->installEventFilter(this);
    widgets_[control.number] = widget;
    if (control.kind != ControlKind::Tab)
      place(control, widget);
  }
  root_->addStretch(1);
}

void WindowView::place(const ControlSnapshot& control, QWidget* widget) {
  int parent = containers_.count(control.parent) ? control.parent : 0;
  QWidget* container = containers_[parent];
  auto* layout = qobject_cast<QBoxLayout*>(container->layout());
  if (!layout)
    layout = new QVBoxLayout(container);
  // Sizes come from the description in dialog units: a quarter of the
  // average character's width across, an eighth of its height down.
  QFontMetrics metrics(widget->font());
  if (control.at.width > 0)
    widget->setMinimumWidth(control.at.width * metrics.averageCharWidth() / 4);
  if (control.at.height > 0 && control.kind != ControlKind::Entry)
    widget->setMinimumHeight(control.at.height * metrics.height() / 8);

  int last = lastKind_.count(parent) ? lastKind_[parent] : 0;
  bool sameRow = rows_.count(parent) &&
                 ((last == static_cast<int>(ControlKind::Prompt) && isEntry(control.kind)) ||
                  (last == static_cast<int>(ControlKind::Button) &&
                   control.kind == ControlKind::Button));
  if (!sameRow) {
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    rows_[parent] = row;
  }
  rows_[parent]->addWidget(widget, isEntry(control.kind) || control.kind == ControlKind::List);
  lastKind_[parent] = static_cast<int>(control.kind);
}

QWidget* WindowView::make(const ControlSnapshot& control) {
  int number = control.number;
  QString caption = text(control.text);
  switch (control.kind) {
    case ControlKind::Prompt:
    case ControlKind::String:
    case ControlKind::SString: return new QLabel(caption, this);
    case ControlKind::Entry:
    case ControlKind::Text:
    case ControlKind::RichText:
    case ControlKind::Spin:
    case ControlKind::Combo:
    case ControlKind::DropList:
    case ControlKind::DropCombo: {
      auto* edit = new QLineEdit(this);
      connect(edit, &QLineEdit::textEdited, this, [this, number] {
        if (typingControl_ != 0 && typingControl_ != number)
          flushTyping();
        typingControl_ = number;
        typing_->start();
      });
      return edit;
    }
    case ControlKind::Button: {
      auto* button = new QPushButton(caption, this);
      button->setAutoDefault(false);
      connect(button, &QPushButton::clicked, this, [this, number] {
        flushTyping();
        act("pulsar", [number](WindowImpl& w) { return w.userPress(number); });
      });
      return button;
    }
    case ControlKind::Check: {
      auto* check = new QCheckBox(caption, this);
      connect(check, &QCheckBox::clicked, this, [this, number](bool on) {
        act("marcar", [number, on](WindowImpl& w) { return w.userCheck(number, on); });
      });
      return check;
    }
    case ControlKind::Radio: {
      auto* radio = new QRadioButton(caption, this);
      connect(radio, &QRadioButton::clicked, this, [this, number] {
        act("pulsar", [number](WindowImpl& w) { return w.userPress(number); });
      });
      return radio;
    }
    case ControlKind::Group:
    case ControlKind::Option: {
      auto* group = new QGroupBox(caption, this);
      new QVBoxLayout(group);
      containers_[number] = group;
      return group;
    }
    case ControlKind::Panel: {
      auto* panel = new QFrame(this);
      new QVBoxLayout(panel);
      containers_[number] = panel;
      return panel;
    }
    case ControlKind::Sheet: {
      auto* sheet = new QTabWidget(this);
      containers_[number] = sheet;
      connect(sheet, &QTabWidget::currentChanged, this, [this, number](int index) {
        flushTyping();
        int tab = index + 1;
        act("pestaña", [number, tab](WindowImpl& w) { return w.userTab(number, tab); });
      });
      return sheet;
    }
    case ControlKind::Tab: {
      auto* page = new QWidget(this);
      new QVBoxLayout(page);
      containers_[number] = page;
      if (auto* sheet = qobject_cast<QTabWidget*>(containers_[control.parent])) {
        QSignalBlocker blocker(sheet);
        sheet->addTab(page, caption);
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
      auto* list = new ListView(this, std::move(handlers));
      list->table()->installEventFilter(this);
      if (control.at.height <= 0)
        list->setMinimumHeight(10 * QFontMetrics(list->font()).height());
      return list;
    }
    case ControlKind::Progress: return new QProgressBar(this);
    case ControlKind::Line: {
      auto* line = new QFrame(this);
      line->setFrameShape(QFrame::HLine);
      return line;
    }
    default: {
      // Images, regions, boxes and custom controls: a plain frame for now.
      auto* frame = new QFrame(this);
      frame->setFrameShape(QFrame::Box);
      frame->setToolTip(caption);
      return frame;
    }
  }
}

// Shows what the snapshot says. A value is written to its widget only when the
// runtime changed it, so that what a person is typing is not overwritten.
void WindowView::apply() {
  applying_ = true;
  setWindowTitle(text(snapshot_->caption));
  for (const auto& control : snapshot_->controls) {
    QWidget* widget = widgetOf(control.number);
    if (!widget)
      continue;
    QSignalBlocker blocker(widget);
    if (control.kind != ControlKind::Tab)
      widget->setVisible(control.visible);
    widget->setEnabled(control.enabled);
    if (!control.tip.empty())
      widget->setToolTip(text(control.tip));
    bool changed = shown_[control.number] != control.contents;
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      edit->setReadOnly(control.readOnly);
      if (changed && typingControl_ != control.number)
        edit->setText(text(control.contents));
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
      if (control.kind != ControlKind::Prompt)
        label->setText(text(control.contents.empty() ? control.text : control.contents));
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
      check->setChecked(!control.contents.empty() && control.contents != "0");
    } else if (auto* sheet = qobject_cast<QTabWidget*>(widget)) {
      if (control.choice > 0)
        sheet->setCurrentIndex(control.choice - 1);
    } else if (auto* list = dynamic_cast<ListView*>(widget)) {
      list->follow(snapshot_, control);
    } else if (auto* progress = qobject_cast<QProgressBar*>(widget)) {
      progress->setValue(QString::fromStdString(control.contents).toInt());
    }
    shown_[control.number] = control.contents;
  }
  applying_ = false;
}

void WindowView::focusByMouse(int number) {
  if (applying_ || snapshot_->focus == number)
    return;
  flushTyping();
  act("foco", [number](WindowImpl& w) { return w.userFocus(number); });
}

int WindowView::controlOf(QObject* watched) const {
  for (const auto& [number, widget] : widgets_)
    if (widget == watched)
      return number;
  return 0;
}

bool WindowView::eventFilter(QObject* watched, QEvent* event) {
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
  if (event->type() != QEvent::KeyPress)
    return QWidget::eventFilter(watched, event);
  int code = runtimeKeyCode(*static_cast<QKeyEvent*>(event));
  bool enter = code == runtime::keys::Enter;
  if (code == 0 || (!isWindowKey(code) && !enter))
    return QWidget::eventFilter(watched, event);
  flushTyping();
  act("tecla", [code](WindowImpl& w) { return w.userKey(code); });
  return true;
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
