#include "platform/desktop/MainFrame.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <utility>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDataStream>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QThreadPool>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTextStream>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/data/lib/Globals.h"
#include "platform/data/lib/InstallationValues.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/desktop/ActionQueue.h"
#include "platform/desktop/ControlLook.h"
#include "platform/host/HostFrameMenu.h"
#include "platform/desktop/ListView.h"
#include "platform/desktop/SuiteMenus.h"
#include "platform/desktop/WindowView.h"
#include "platform/runtime/base/ExportSignature.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Runtime.h"
#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/detail/Registry.h"

namespace kantova::desktop {

void prepareApplication() { QThreadPool::globalInstance()->setMaxThreadCount(1); }

namespace {

// The group of an export in the menu: its name up to the first "_" or ":"
// ("TAB" for "TAB_PAISES:ELEGIR@F").
QString groupOf(const std::string& name) {
  auto end = name.find_first_of("_:@");
  return QString::fromStdString(name.substr(0, end));
}

// The frame's edge for a window's docking edge (1 left, 2 top, 4 right, 8
// bottom).
Qt::DockWidgetArea dockAreaOf(int dock) {
  switch (dock) {
    case 2:
      return Qt::TopDockWidgetArea;
    case 4:
      return Qt::RightDockWidgetArea;
    case 8:
      return Qt::BottomDockWidgetArea;
    default:
      return Qt::LeftDockWidgetArea;
  }
}

// Closed MDI windows' views kept for the next opening of a window alike:
// enough for a picker, the form it opens and a window behind them.
constexpr std::size_t kKeptWindows = 4;

// The event that has the Qt thread follow the runtime's windows.
const QEvent::Type kFollowEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// How long leaving the program waits for one window to close or to stay
// (its question may wait for the person): a window that takes longer keeps
// the program open, as staying loses nothing.
constexpr std::chrono::minutes kLeavePatience{30};

// The stack the area menus give an item's thread.
constexpr std::size_t kMenuItemStack = 25000;

}  // namespace

MainFrame::MainFrame(const runtime::ExportTable& exports, runtime::HostThread* host,
                     ActionQueue& actions, bool development)
    : exports_(exports), host_(host), actions_(actions) {
  setWindowTitle(QStringLiteral("KANTOVA"));
  // The frames of the work area draw the application's icon for a window
  // that has none: the suite's, not the toolkit's logo.
  if (QApplication::windowIcon().isNull()) QApplication::setWindowIcon(windowIconOf({}));
  area_ = new QMdiArea(this);
  setCentralWidget(area_);
  // The work area narrows as a dock opens or widens beside it, or as the
  // frame shrinks: the windows in it keep inside it (eventFilter).
  area_->viewport()->installEventFilter(this);
  roomChanged_ = new QTimer(this);
  roomChanged_->setSingleShot(true);
  roomChanged_->setInterval(150);
  connect(roomChanged_, &QTimer::timeout, this, [this] { fitToRoom(); });
  // The menu bar stands in a strip of its own rather than as the frame's
  // menu bar: an MDI frame has the frame's menu bar repaint whenever it is
  // placed, hidden, closed or deleted (to take back the buttons a maximized
  // window would have put there), so each window that opened or closed
  // painted the whole menu bar again though nothing in it changed. A
  // maximized window keeps its own title bar and buttons instead.
  auto* strip = new QWidget(this);
  auto* stripLayout = new QVBoxLayout(strip);
  stripLayout->setContentsMargins(0, 0, 0, 0);
  stripLayout->setSpacing(0);
  menus_ = new QMenuBar(strip);
  stripLayout->addWidget(menus_);
  setMenuWidget(strip);
  buildFileMenu();
  buildSuiteMenus();
  viewMenu_ = menus_->addMenu(QStringLiteral("&Ver"));
  viewMenu_->setObjectName("ver");
  // The developer's aid starts any export, past the rights the menu table
  // gives: the administrator has it, another user only in a start for
  // development.
  if (development || data::Security.userId() == data::SSEC::SecurityClass::NoUser)
    buildProcedures();
  buildHelpMenu();
  auto* timer = new QTimer(this);
  connect(timer, &QTimer::timeout, this, [this] { follow(); });
  timer->start(30);
  // A person who clicks another window makes it the runtime's current one.
  connect(area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
    if (sub)
      makeCurrent(sub->widget());
  });
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { makeCurrent(now); });
  // Whatever a window publishes is followed as soon as the Qt thread is
  // free, not at the timer's next tick: a thread of the frame waits for the
  // runtime's changes and asks the Qt thread to follow, once per batch.
  watcher_ = std::thread([this] { watch(); });
  // The frame takes the screen it opens on, and no less than 1024x700.
  resize(QSize(1024, 700).expandedTo(screen()->availableGeometry().size()));
  prepareNext();
}

MainFrame::~MainFrame() {
  abandonLeave_ = true;
  if (leaver_.joinable()) leaver_.join();
  stopWatching_ = true;
  runtime::detail::Registry::instance().notify();
  watcher_.join();
  for (auto& [id, view] : views_)
    view->release();
}

namespace {

// The version of the docks' layout the frame writes and reads. Version 1
// was written while a dock could open narrower than its window's buttons:
// a layout of it is left unread, and each dock opens fitted to its window.
constexpr int kLayoutVersion = 2;

// How far into a docked window its buttons reach, across the dock (to the
// right for a dock at a side edge, down for one at the top or the bottom),
// with the margin the form leaves after them: a dock narrower than that
// cuts a button.
int buttonsReach(QWidget* view, Qt::Orientation across) {
  int reach = 0;
  for (QAbstractButton* button : view->findChildren<QAbstractButton*>()) {
    if (!button->isVisibleTo(view) || button->size().isEmpty()) continue;
    const QRect at(button->mapTo(view, QPoint(0, 0)), button->size());
    reach = std::max(reach, across == Qt::Horizontal ? at.right() + 1 : at.bottom() + 1);
  }
  return reach == 0 ? 0 : reach + 4;
}

}  // namespace

QString MainFrame::defaultLayoutFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/KANTOVA/escritorio.ini");
}

void MainFrame::setLayoutFile(const QString& file) {
  layoutFile_ = file;
  if (file.isEmpty()) return;
  QSettings settings(file, QSettings::IniFormat);
  const QByteArray state = settings.value(QStringLiteral("ventana/docks")).toByteArray();
  if (state.isEmpty()) return;
  // The layout's version follows its first word: one an earlier version
  // wrote is left unread, without a word.
  QDataStream header(state);
  qint32 marker = 0, version = 0;
  header >> marker >> version;
  if (header.status() == QDataStream::Ok && version < kLayoutVersion) return;
  if (!restoreState(state, kLayoutVersion))
    std::cerr << "kantova-desktop: no se pudo leer la disposición guardada en "
              << file.toStdString() << '\n';
}

void MainFrame::saveLayout() {
  if (layoutFile_.isEmpty()) return;
  QSettings settings(layoutFile_, QSettings::IniFormat);
  settings.setValue(QStringLiteral("ventana/docks"), saveState(kLayoutVersion));
  settings.sync();
  if (settings.status() != QSettings::NoError)
    std::cerr << "kantova-desktop: no se pudo guardar la disposición en "
              << layoutFile_.toStdString() << '\n';
}

void MainFrame::keepClosed(QMdiSubWindow* sub, WindowView* view) {
  // The frame goes as a closed one does; the view waits, hidden and
  // unlisted, in a new frame made ready as the spare one is (placed, sized
  // and focused as new when it shows), for the next window it can draw.
  sub->setWidget(nullptr);
  sub->close();
  sub->deleteLater();
  auto* frame = new QMdiSubWindow(area_->viewport());
  frame->setAttribute(Qt::WA_DeleteOnClose);
  frame->hide();
  frame->setWidget(view);
  frame->ensurePolished();
  kept_.insert(kept_.begin(), frame);
  if (kept_.size() > kKeptWindows) {
    kept_.back()->deleteLater();
    kept_.pop_back();
  }
}

QMdiSubWindow* MainFrame::takeKept(const runtime::WindowSnapshot& snapshot) {
  for (auto it = kept_.begin(); it != kept_.end(); ++it) {
    if (static_cast<WindowView*>((*it)->widget())->canDraw(snapshot)) {
      QMdiSubWindow* frame = *it;
      kept_.erase(it);
      return frame;
    }
  }
  return nullptr;
}

void MainFrame::prepareNext() {
  prepareFrame();
  ListView::prepare(this);
}

void MainFrame::prepareFrame() {
  if (spare_)
    return;
  // As QMdiArea makes the frames it wraps around a widget: closing the window
  // deletes the frame.
  spare_ = new QMdiSubWindow(area_->viewport());
  spare_->setAttribute(Qt::WA_DeleteOnClose);
  spare_->hide();
  spare_->ensurePolished();
}

void MainFrame::customEvent(QEvent* event) {
  if (event->type() != kFollowEvent)
    return QMainWindow::customEvent(event);
  followPending_ = false;
  follow();
}

void MainFrame::watch() {
  auto& registry = runtime::detail::Registry::instance();
  std::unique_lock lock(registry.mutex);
  while (!stopWatching_) {
    registry.changed.wait_for(lock, std::chrono::milliseconds(100));
    if (stopWatching_)
      return;
    if (followPending_.exchange(true))
      continue;
    lock.unlock();
    // Behind the paints already asked for, as the toolkit posts those: a
    // window drawn ahead paints before it follows its publication.
    QCoreApplication::postEvent(this, new QEvent(kFollowEvent), Qt::LowEventPriority);
    lock.lock();
  }
}

void MainFrame::buildSuiteMenus() {
  // The areas as the current user may see them; read once, on the thread
  // that opened the database.
  std::string error;
  // A failure stays in the status bar: the menus a person expects are missing.
  if (!readSuiteMenus(data::Security.userId(), data::GETXSYS("DB", "DB"), areas_, error))
    statusBar()->addWidget(new QLabel(QString::fromStdString(error), statusBar()));
  addSuiteMenus(menus_, areas_, [this](long number) { runSuiteMenuItem(exports_, number); });
}

void MainFrame::openFrame(const std::string& program) {
  host::setFrameGlobals(program);
  SuiteFrameMenu menu = suiteFrameMenu(areas_);
  // The handler may outlive the frame (thread 1 ends after it): it keeps
  // the export table, which outlives both.
  host::installFrameMenu(std::move(menu.rows),
                         [&exports = exports_, items = std::move(menu.items)](runtime::Long control) {
                           if (auto item = items.find(control); item != items.end())
                             runSuiteMenuItem(exports, item->second);
                         });
}

void MainFrame::buildFileMenu() {
  auto* menu = menus_->addMenu(QStringLiteral("&Archivo"));
  menu->setObjectName("archivo");
  // Closing the main window ends the program once its windows have closed
  // (closeEvent).
  QAction* quit = menu->addAction(QStringLiteral("&Salir"));
  quit->setObjectName("salir");
  connect(quit, &QAction::triggered, this, [this] { close(); });
}

void MainFrame::closeEvent(QCloseEvent* event) {
  // A scenario's runner plays the person and ends the program itself.
  if (windowsClosed_ || !host_) {
    if (!windowsClosed_)
      saveLayout();
    QMainWindow::closeEvent(event);
    return;
  }
  event->ignore();
  if (leaving_) return;
  // The docks as the person leaves them, kept before their windows close.
  saveLayout();
  leaving_ = true;
  // What was typed reaches the windows before they are asked, as their own
  // close boxes send it first.
  for (auto& [id, view] : views_) view->sendTyped();
  auto delivered = std::make_shared<std::atomic<bool>>(false);
  actions_.run([delivered] { *delivered = true; });
  if (leaver_.joinable()) leaver_.join();
  // Asked from a thread of its own: the windows' questions are shown by the
  // Qt thread, which must stay free for them.
  leaver_ = std::thread([this, delivered] {
    const auto until = std::chrono::steady_clock::now() + kLeavePatience;
    while (!*delivered && !abandonLeave_ && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const bool closed =
        *delivered && runtime::Runtime::askToCloseAll(kLeavePatience, &abandonLeave_);
    QMetaObject::invokeMethod(
        this,
        [this, closed] {
          leaving_ = false;
          if (!closed) return;
          windowsClosed_ = true;
          close();
        },
        Qt::QueuedConnection);
  });
}

void MainFrame::buildHelpMenu() {
  auto* menu = menus_->addMenu(QStringLiteral("A&yuda"));
  menu->setObjectName("ayuda");
  connect(menu->addAction(QStringLiteral("&Ayuda")), &QAction::triggered, this, [this] { startExport("AYUDA@F"); });
  connect(menu->addAction(QStringLiteral("Acerca &de...")), &QAction::triggered, this,
          [this] { startExport("ACERCADE@F"); });
}

bool MainFrame::startExport(const std::string& name) {
  const auto* entry = exports_.find(name);
  if (!entry) {
    std::cerr << "kantova-desktop: no existe la exportación " << name << '\n';
    return false;
  }
  // The arguments a menu passes: as many as the signature has, empty or 0.
  runtime::ExportArgs args;
  std::string error;
  if (!runtime::completeExportArgs(*entry, args, error)) {
    std::cerr << "kantova-desktop: " << error << '\n';
    return false;
  }
  runtime::Threads::start(
      [function = entry->function](const std::vector<std::string>& given) {
        data::GLO.set("GlobalRequest", runtime::Value(0));
        function(given);
      },
      args, kMenuItemStack);
  return true;
}

void MainFrame::openShell() {
  // The ERP navigation bar and the quick-access toolbar, each on a thread of
  // its own as the suite's host starts them; each keeps to one instance.
  startExport("NAVBARRA:ERP@F");
  startExport("BARRAHERR@F");
}

void MainFrame::buildProcedures() {
  auto* menu = menus_->addMenu(QStringLiteral("&Procedimientos"));
  menu->setObjectName("procedimientos");
  auto* panel = new QWidget;
  auto* layout = new QVBoxLayout(panel);
  search_ = new QLineEdit(panel);
  search_->setObjectName("buscar");
  search_->setPlaceholderText(QStringLiteral("Buscar"));
  tree_ = new QTreeWidget(panel);
  tree_->setHeaderHidden(true);
  layout->addWidget(search_);
  layout->addWidget(tree_);

  std::vector<std::string> names;
  for (const auto& entry : exports_.entries())
    names.push_back(entry.name);
  std::sort(names.begin(), names.end());
  std::map<QString, std::pair<QMenu*, QTreeWidgetItem*>> groups;
  for (const auto& name : names) {
    QString group = groupOf(name);
    auto& [submenu, item] = groups[group];
    if (!submenu) {
      submenu = menu->addMenu(group);
      item = new QTreeWidgetItem(tree_, QStringList{group});
    }
    QString label = QString::fromStdString(name);
    connect(submenu->addAction(label), &QAction::triggered, this, [this, name] { startExport(name); });
    new QTreeWidgetItem(item, QStringList{label});
  }
  connect(tree_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
    if (item->parent())
      startExport(item->text(0).toStdString());
  });
  connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) { filterProcedures(text); });

  // A developer's aid, closed until asked for from its menu.
  auto* dock = new QDockWidget(QStringLiteral("Procedimientos"), this);
  dock->setObjectName("procedimientos");
  dock->setWidget(panel);
  addDockWidget(Qt::LeftDockWidgetArea, dock);
  dock->hide();
  QAction* toggle = dock->toggleViewAction();
  toggle->setText(QStringLiteral("&Panel de procedimientos"));
  menu->insertAction(menu->actions().value(0), toggle);
  menu->insertSeparator(menu->actions().value(1));
  procedures_ = dock;
}

void MainFrame::filterProcedures(const QString& text) {
  for (int g = 0; g < tree_->topLevelItemCount(); ++g) {
    auto* group = tree_->topLevelItem(g);
    int shown = 0;
    for (int i = 0; i < group->childCount(); ++i) {
      bool match = group->child(i)->text(0).contains(text, Qt::CaseInsensitive);
      group->child(i)->setHidden(!match);
      shown += match;
    }
    group->setHidden(shown == 0);
    group->setExpanded(!text.isEmpty());
  }
}

bool MainFrame::callExport(const std::string& name, int request) {
  const auto* entry = exports_.find(name);
  if (!entry) {
    std::cerr << "kantova-desktop: no existe la exportación " << name << '\n';
    return false;
  }
  if (!host_) {
    std::cerr << "kantova-desktop: el escenario ocupa el hilo 1; no se llama " << name << '\n';
    return false;
  }
  auto function = entry->function;
  host_->call([function, request] {
    data::GLO.set("GlobalRequest", runtime::Value(request));
    function({});
  });
  return true;
}

void MainFrame::makeCurrent(QWidget* widget) {
  if (following_)
    return;
  WindowView* view = nullptr;
  for (QWidget* w = widget; w && !view; w = w->parentWidget())
    view = dynamic_cast<WindowView*>(w);
  if (!view || !views_.count(view->windowId()) || view->windowId() == current_)
    return;
  int id = view->windowId();
  current_ = id;
  frontAsked_ = id;
  actions_.run([id, done = frontDone_] {
    runtime::Runtime::bringToFront(id);
    *done = id;
  });
}

void MainFrame::focusCurrent() {
  if (isVisible() && !isActiveWindow())
    activateWindow();
  if (auto it = views_.find(current_); it != views_.end())
    it->second->takeRuntimeFocus();
}

WindowView* MainFrame::view(const std::string& name) const {
  QString wanted = QString::fromStdString(name);
  for (const auto& [id, view] : views_) {
    const auto& snap = view->snapshot();
    if (QString::fromStdString(snap.caption).compare(wanted, Qt::CaseInsensitive) == 0 ||
        QString::fromStdString(snap.procedure).compare(wanted, Qt::CaseInsensitive) == 0)
      return view;
  }
  return nullptr;
}

// Compares the runtime's open windows with the views: new windows get a view,
// newer snapshots are followed, closed windows' views go.
void MainFrame::follow() {
  following_ = true;
  // A window shows as soon as it is filled, while its opening commits.
  auto windows = runtime::Runtime::drawnWindows();
  std::map<int, std::shared_ptr<const runtime::WindowSnapshot>> open;
  for (auto& window : windows)
    open[window->id] = window;
  int returnTo = 0;
  for (auto it = views_.begin(); it != views_.end();) {
    if (open.count(it->first)) {
      ++it;
      continue;
    }
    WindowView* view = it->second;
    // A window that held the keyboard gives it back to the window that
    // opened it: the newest window left open on its own thread, whatever
    // other thread opened a window since.
    QWidget* focus = QApplication::focusWidget();
    const bool held = (focus && (focus == view || view->isAncestorOf(focus) || focus == view->parentWidget())) ||
                      (area_->activeSubWindow() && area_->activeSubWindow() == view->parentWidget()) ||
                      it->first == current_;
    if (held) {
      returnTo = 0;
      for (const auto& [otherId, other] : open)
        if (other->thread == view->snapshot().thread && otherId < it->first && views_.count(otherId))
          returnTo = otherId;
    }
    view->release();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(view->parentWidget()))
      keepClosed(sub, view);
    else if (QDockWidget* dock = dockOf(view)) {
      // Its entry in "Ver" stays, to open the window again.
      if (auto entry = dockEntries_.find(dock->objectName().toStdString()); entry != dockEntries_.end()) {
        const QSignalBlocker quiet(entry->second);
        entry->second->setChecked(false);
      }
      dock->toggleViewAction()->disconnect(this);
      removeDockWidget(dock);
      dock->deleteLater();
    }
    else
      view->close(), view->deleteLater();
    it = views_.erase(it);
    keyboardLost_ = true;
  }
  for (auto& [id, snapshot] : open) {
    auto found = views_.find(id);
    if (found != views_.end()) {
      if (&found->second->snapshot() != snapshot.get()) {
        // The lists the window hid until now (a bar's menu tree, shown by
        // its key): in a dock, each is given room and brought into sight.
        // (A list on a tab shows as its tab is chosen: that is not it.)
        std::vector<int> shown;
        const auto& now = *snapshot;
        auto onTab = [&now](const runtime::ControlSnapshot& control) {
          for (const runtime::ControlSnapshot* up = now.find(control.parent); up; up = now.find(up->parent))
            if (up->kind == runtime::ControlKind::Tab) return true;
          return false;
        };
        for (const runtime::ControlSnapshot& control : snapshot->controls)
          if (control.kind == runtime::ControlKind::List && control.visible && !onTab(control))
            if (const runtime::ControlSnapshot* before = found->second->snapshot().find(control.number);
                before && !before->visible)
              shown.push_back(control.number);
        found->second->follow(snapshot);
        if (QDockWidget* dock = dockOf(found->second); dock && !shown.empty())
          showInDock(dock, found->second, shown);
      }
      // A tool window docked at another edge moves there.
      if (QDockWidget* dock = dockOf(found->second);
          dock && snapshot->dock != 0 && dockWidgetArea(dock) != dockAreaOf(snapshot->dock))
        addDockWidget(dockAreaOf(snapshot->dock), dock);
      continue;
    }
    // A window opening now takes the keyboard itself.
    returnTo = 0;
    // Every window but a docked tool window opens in the frame's work area,
    // in front of the window that opened it, as the suite's MDI windows and
    // dialogs do: a picker called from a form is never hidden behind it.
    if (QMdiSubWindow* sub = snapshot->dock == 0 ? takeKept(*snapshot) : nullptr) {
      auto* view = static_cast<WindowView*>(sub->widget());
      view->reopen(snapshot);
      views_[id] = view;
      showInArea(sub, *view);
      // The focus goes where it went when the view first showed.
      if (QWidget* focus = view->firstFocus())
        focus->setFocus(Qt::OtherFocusReason);
      shot(*view);
    } else if (snapshot->dock == 0) {
      prepareFrame();
      QMdiSubWindow* sub = std::exchange(spare_, nullptr);
      auto* view = new WindowView(actions_, snapshot, sub);
      view->setShowOnly(host_ == nullptr);
      views_[id] = view;
      sub->setWidget(view);
      showInArea(sub, *view);
      view->noteFirstFocus();
      shot(*view);
    } else if (snapshot->dock != 0) {
      // A tool window docked at an edge of the frame, as its window asks.
      // A person may narrow it (it scrolls what no longer fits), move it,
      // float it or close it, and show it again from "Ver": the window
      // itself stays open.
      auto* dock = new QDockWidget(QString::fromStdString(snapshot->caption), this);
      dock->setObjectName(QString::fromStdString(snapshot->procedure));
      dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                        QDockWidget::DockWidgetFloatable | QDockWidget::DockWidgetVerticalTitleBar);
      auto* scroll = new QScrollArea(dock);
      scroll->setFrameShape(QFrame::NoFrame);
      scroll->setWidgetResizable(true);
      auto* view = new WindowView(actions_, snapshot, scroll);
      view->setShowOnly(host_ == nullptr);
      views_[id] = view;
      scroll->setWidget(view);
      dock->setWidget(scroll);
      // Where and as large as a person left it at the last run, else at
      // the edge the window asks for, as small as its controls let it be.
      if (!restoreDockWidget(dock)) {
        const Qt::DockWidgetArea edge = dockAreaOf(snapshot->dock);
        const Qt::Orientation across =
            snapshot->dock == 2 || snapshot->dock == 8 ? Qt::Vertical : Qt::Horizontal;
        // A second tool window at an edge that holds one stands beside it,
        // each as long as the edge: stacked, each would get half and
        // scroll what its window lays out for the frame's whole height.
        QDockWidget* beside = nullptr;
        for (QDockWidget* other : findChildren<QDockWidget*>())
          if (other != dock && other != procedures_ && !other->isHidden() && !other->isFloating() &&
              dockWidgetArea(other) == edge)
            beside = other;
        const int kept = beside ? (across == Qt::Vertical ? beside->height() : beside->width()) : 0;
        addDockWidget(edge, dock);
        if (beside) splitDockWidget(beside, dock, across);
        const QSize least = view->sizeHint();
        resizeDocks({dock}, {across == Qt::Vertical ? least.height() : least.width()}, across);
        // Once laid out, the dock grows by what its title bar and a scroll
        // bar take, so that the window itself gets the room it asks for.
        // The one beside it keeps its own width.
        QTimer::singleShot(0, dock, [this, dock, scroll, least, across, beside = QPointer<QDockWidget>(beside), kept] {
          const int wanted = across == Qt::Vertical
                                 ? least.height() + dock->height() - scroll->viewport()->height()
                                 : least.width() + dock->width() - scroll->viewport()->width();
          if (beside)
            resizeDocks({beside, dock}, {kept, wanted}, across);
          else
            resizeDocks({dock}, {wanted}, across);
          dock->setProperty(kDockFittedProperty, true);
        });
      } else {
        // As large as a person left it, but never narrower than its
        // window's buttons reach: a narrower dock would cut them.
        const Qt::Orientation across =
            snapshot->dock == 2 || snapshot->dock == 8 ? Qt::Vertical : Qt::Horizontal;
        QTimer::singleShot(0, dock, [this, dock, scroll, view, across] {
          const int reach = buttonsReach(view, across);
          const int least = across == Qt::Vertical ? reach + dock->height() - scroll->viewport()->height()
                                                   : reach + dock->width() - scroll->viewport()->width();
          const int now = across == Qt::Vertical ? dock->height() : dock->width();
          if (reach > 0 && now < least) resizeDocks({dock}, {least}, across);
          dock->setProperty(kDockFittedProperty, true);
        });
      }
      dock->show();
      listDock(dock, *snapshot);
      shot(*view);
    }
    // What the next window takes is made once the Qt thread has drawn this one.
    QTimer::singleShot(0, this, [this] { prepareNext(); });
  }
  // The runtime's current window comes to the front when it changes, but
  // not while the window a person clicked waits to become the current one.
  int current = windows.empty() ? 0 : windows.back()->id;
  bool asked = frontAsked_ != 0 && *frontDone_ != frontAsked_ && open.count(frontAsked_);
  if (!asked)
    frontAsked_ = 0;
  if (!asked && current != current_) {
    current_ = current;
    if (auto it = views_.find(current); it != views_.end()) {
      if (auto* sub = qobject_cast<QMdiSubWindow*>(it->second->parentWidget())) {
        area_->setActiveSubWindow(sub);
        it->second->takeRuntimeFocus();
      }
    }
  }
  if (auto it = views_.find(returnTo); it != views_.end()) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(it->second->parentWidget())) {
      area_->setActiveSubWindow(sub);
      it->second->takeRuntimeFocus();
      keyboardLost_ = false;
      if (current_ != returnTo) {
        current_ = returnTo;
        frontAsked_ = returnTo;
        actions_.run([returnTo, done = frontDone_] {
          runtime::Runtime::bringToFront(returnTo);
          *done = returnTo;
        });
      }
    }
  }
  // The keyboard left nowhere (a box or a window closed under it) goes to
  // the current window's own control.
  if (QApplication::focusWidget())
    keyboardLost_ = false;
  else if (!QApplication::activeModalWidget() && !QApplication::activePopupWidget()) {
    if (keyboardLost_)
      focusCurrent();
    else if (auto it = views_.find(current_); it != views_.end())
      it->second->takeRuntimeFocus();
  }
  following_ = false;
}

void MainFrame::showInDock(QDockWidget* dock, WindowView* view, const std::vector<int>& lists) {
  auto* scroll = qobject_cast<QScrollArea*>(dock->widget());
  if (!scroll) return;
  for (int number : lists) {
    QPointer<QWidget> list = view->widgetOf(number);
    if (!list) continue;
    // Half the dock's height, at least, so that it shows a good part of
    // its rows; the dock then scrolls to it.
    list->setMinimumHeight(std::max(list->minimumHeight(), scroll->viewport()->height() / 2));
    QTimer::singleShot(0, scroll, [scroll, list] {
      if (!list) return;
      // The view has grown for it first (its layouts and the scroll's
      // range follow the larger list), then it is scrolled to.
      for (int pass = 0; pass < 3; ++pass) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      // The view may scroll its body itself, inside the dock's scroll.
      for (QWidget* up = list->parentWidget(); up; up = up->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(up)) area->ensureWidgetVisible(list, 0, 0);
        if (up == scroll) break;
      }
    });
  }
}

QDockWidget* MainFrame::dockOf(QWidget* view) {
  for (QWidget* w = view ? view->parentWidget() : nullptr; w; w = w->parentWidget())
    if (auto* dock = qobject_cast<QDockWidget*>(w))
      return dock;
  return nullptr;
}

QDockWidget* MainFrame::dockOfProcedure(const std::string& procedure) const {
  for (const auto& [id, view] : views_)
    if (view->snapshot().procedure == procedure)
      if (QDockWidget* dock = dockOf(view))
        return dock;
  return nullptr;
}

std::string MainFrame::dockName(const runtime::WindowSnapshot& snapshot) {
  // Tool windows of one family share a caption ("Navegación" for either
  // navigation bar); the heading each shows over its controls tells them
  // apart in "Ver".
  if (!snapshot.controls.empty()) {
    const runtime::ControlSnapshot& first = snapshot.controls.front();
    if (first.kind == runtime::ControlKind::Prompt && !first.text.empty())
      return first.text;
  }
  return snapshot.caption;
}

void MainFrame::listDock(QDockWidget* dock, const runtime::WindowSnapshot& snapshot) {
  const std::string procedure = snapshot.procedure;
  QAction*& entry = dockEntries_[procedure];
  if (!entry) {
    entry = viewMenu_->addAction(QString::fromStdString(dockName(snapshot)));
    entry->setObjectName(QString::fromStdString(procedure));
    entry->setCheckable(true);
    connect(entry, &QAction::triggered, this, [this, procedure](bool show) { toggleDock(procedure, show); });
  }
  entry->setChecked(dock->isVisibleTo(this));
  // The dock's close box, or the layout put back, shows or closes it.
  connect(dock->toggleViewAction(), &QAction::toggled, this, [entry](bool shown) {
    const QSignalBlocker quiet(entry);
    entry->setChecked(shown);
  });
}

void MainFrame::toggleDock(const std::string& procedure, bool show) {
  if (QDockWidget* dock = dockOfProcedure(procedure)) {
    dock->setVisible(show);
    if (show) dock->raise();
    return;
  }
  QAction* entry = dockEntries_[procedure];
  {
    // It shows checked once its window has docked again.
    const QSignalBlocker quiet(entry);
    entry->setChecked(false);
  }
  if (!show) return;
  // The window closed: it opens again by the export of its procedure's name
  // ("NavBarra:Erp" by NAVBARRA:ERP@F), as the frame started it.
  const std::string wanted = QString::fromStdString(procedure).toUpper().toStdString();
  for (const auto& candidate : exports_.entries()) {
    const std::string& name = candidate.name;
    if (name.compare(0, name.find('@'), wanted) == 0) {
      startExport(name);
      return;
    }
  }
  std::cerr << "kantova-desktop: ninguna exportación abre " << procedure << '\n';
}

void MainFrame::showInArea(QMdiSubWindow* sub, WindowView& view) {
  // A frame works out its title bar again for each of the score of events
  // that placing and showing it sends, shaping and eliding its caption each
  // time: it takes the caption once it shows, and draws it once.
  const QString caption = sub->windowTitle();
  sub->setWindowTitle(QString());
  // The window it opens over, before it takes the front.
  QMdiSubWindow* over = area_->activeSubWindow();
  area_->addSubWindow(sub);
  sub->show();
  sub->setWindowTitle(caption);
  placeInArea(sub, over != sub ? over : nullptr);
  // Grown later (its rows or tabs laid out), it stays inside the area too.
  sub->installEventFilter(this);
  // The keyboard goes to the control the runtime gave the focus; a window
  // with no control to take it takes it itself, so its keys (Esc, an
  // alerted key) reach it rather than the frame.
  view.takeRuntimeFocus();
}

void MainFrame::placeInArea(QMdiSubWindow* sub, QMdiSubWindow* over) {
  const QRect room(QPoint(0, 0), area_->viewport()->size());
  if (room.isEmpty() || sub->isMaximized() || sub->isMinimized()) return;
  // Cascaded from the window it opens over, a title bar lower and further
  // right, while it is whole there; else centred in the area; the first
  // window at the area's corner.
  const int step = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
  const QSize size = sub->size().boundedTo(room.size());
  QPoint at(0, 0);
  if (over && over->isVisible() && !over->isMinimized() && !over->isMaximized()) {
    at = over->pos() + QPoint(step, step);
    if (!room.contains(QRect(at, size)))
      at = QPoint(std::max(0, (room.width() - size.width()) / 2), std::max(0, (room.height() - size.height()) / 2));
  }
  sub->move(at);
  keepInside(sub);
}

bool MainFrame::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize && watched == area_->viewport()) {
    for (QMdiSubWindow* sub : area_->subWindowList())
      if (sub->isVisible() && !sub->isMaximized() && !sub->isMinimized())
        keepInside(sub);
    roomChanged_->start();
  }
  if (event->type() == QEvent::Resize)
    if (auto* sub = qobject_cast<QMdiSubWindow*>(watched); sub && sub->mdiArea() == area_ && sub->isVisible() &&
                                                            !sub->isMaximized() && !sub->isMinimized())
      keepInside(sub);
  return QMainWindow::eventFilter(watched, event);
}

void MainFrame::fitToRoom() {
  for (QMdiSubWindow* sub : area_->subWindowList()) {
    auto* view = dynamic_cast<WindowView*>(sub->widget());
    if (!view || !sub->isVisible() || sub->isMaximized() || sub->isMinimized() || !view->fitRoom())
      continue;
    sub->resize(sub->sizeHint());
    keepInside(sub);
  }
}

void MainFrame::keepInside(QMdiSubWindow* sub) {
  const QRect room(QPoint(0, 0), area_->viewport()->size());
  if (room.isEmpty())
    return;
  QRect at = sub->geometry();
  at.setSize(at.size().boundedTo(room.size()).expandedTo(sub->minimumSize()));
  if (at.right() > room.right())
    at.moveRight(room.right());
  if (at.bottom() > room.bottom())
    at.moveBottom(room.bottom());
  at.moveTopLeft(QPoint(std::max(0, at.left()), std::max(0, at.top())));
  if (at != sub->geometry())
    sub->setGeometry(at);
}

void MainFrame::shot(WindowView& view) {
  if (screenshots_.empty())
    return;
  QWidget* target = view.parentWidget() && view.isWindow() == false ? view.parentWidget() : &view;
  QString file = QString::fromStdString(screenshots_) + "/" +
                 QString::number(view.windowId()) + "-" +
                 QString::fromStdString(view.snapshot().procedure).replace(':', '_') + ".png";
  if (!target->grab().save(file)) {
    std::cerr << "kantova-desktop: no se pudo guardar " << file.toStdString() << '\n';
    return;
  }
  // Beside the pictures, an index of what each one should be: its procedure
  // and the window's size in pixels when it was taken, so a check can tell a
  // picture of the whole window from a cut or blank one.
  QFile index(QString::fromStdString(screenshots_) + "/index.tsv");
  if (!index.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
    std::cerr << "kantova-desktop: no se pudo escribir " << index.fileName().toStdString() << '\n';
    return;
  }
  const qreal ratio = target->devicePixelRatioF();
  QTextStream(&index) << QFileInfo(file).fileName() << '\t'
                      << QString::fromStdString(view.snapshot().procedure) << '\t'
                      << qRound(target->width() * ratio) << '\t'
                      << qRound(target->height() * ratio) << '\n';
  // And what each button of the picture reads beside the caption and the
  // icon its description gives, so a check can tell a caption from an icon
  // file's name shown as text.
  QFile buttons(QString::fromStdString(screenshots_) + "/buttons.tsv");
  if (!buttons.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
    std::cerr << "kantova-desktop: no se pudo escribir " << buttons.fileName().toStdString() << '\n';
    return;
  }
  QTextStream out(&buttons);
  for (const auto& control : view.snapshot().controls) {
    auto* button = qobject_cast<QPushButton*>(view.widgetOf(control.number));
    if (!button)
      continue;
    out << QFileInfo(file).fileName() << '\t' << QString::fromStdString(control.use) << '\t'
        << button->text().simplified() << '\t' << QString::fromStdString(control.label).simplified() << '\t'
        << QString::fromStdString(control.icon) << '\n';
  }
}

}  // namespace kantova::desktop
