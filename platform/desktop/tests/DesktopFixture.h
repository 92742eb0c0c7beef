#pragma once

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include <unistd.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "platform/desktop/ActionQueue.h"
#include "platform/desktop/DesktopDriver.h"
#include "platform/desktop/ListView.h"
#include "platform/desktop/MainFrame.h"
#include "platform/desktop/WindowView.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/host/HostDatabase.h"
#include "platform/host/HostFrameMenu.h"
#include "platform/host/HostOptions.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/base/LibraryLoader.h"
#include "platform/runtime/window/Runtime.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "platform/runtime/window/Threads.h"

namespace kantova::desktop {

using namespace std::chrono_literals;

/// What a question the front has open says: a message box's title, text
/// and buttons, a popup menu's items, a dialog's title; "" when none is open.
inline QString openQuestion() {
  QWidget* open = QApplication::activePopupWidget();
  if (!open)
    open = QApplication::activeModalWidget();
  if (!open)
    return {};
  QString said = QString::fromLatin1(open->metaObject()->className()) + " \"" + open->windowTitle() + "\"";
  if (auto* box = qobject_cast<QMessageBox*>(open)) {
    said += ": " + box->text() + " [";
    for (auto* button : box->buttons())
      said += button->text() + " ";
    said += "]";
  } else if (auto* menu = qobject_cast<QMenu*>(open)) {
    said += ":";
    for (auto* action : menu->actions())
      said += " [" + action->text() + "]";
  }
  return said;
}

/// Lets the Qt thread work until `done` holds, at most the generous bound
/// for what is expected to happen. A wait that runs out says on the error
/// stream which question stood open, if any (the caller's assertion says
/// what it waited for).
template <typename Condition>
inline bool settle(Condition done) {
  auto until = std::chrono::steady_clock::now() + runtime::kExpectedWait;
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) {
      const QString open = openQuestion();
      std::cerr << "test_desktop: waited " << runtime::kExpectedWait.count() << " s in vain; "
                << (open.isEmpty() ? std::string("no question open") : "open: " + open.toStdString()) << '\n';
      return false;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

/// The person a test leaves no question to unanswered: a message box,
/// popup menu or dialog that stays open longer than the bound fails the
/// test, saying what it asked, and is closed without a choice. A question
/// runs a nested event loop on the Qt thread, under whatever the test was
/// waiting in: left open, it would hold that wait, bounded or not, forever.
class QuestionWatch {
public:
  explicit QuestionWatch(QObject* owner, std::chrono::milliseconds bound = runtime::kExpectedWait) : bound_(bound) {
    auto* timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, [this] { check(); });
    timer->start(100);
  }

private:
  void check() {
    QWidget* open = QApplication::activePopupWidget();
    if (!open)
      open = QApplication::activeModalWidget();
    const auto now = std::chrono::steady_clock::now();
    if (open != open_.data()) {
      open_ = open;
      since_ = now;
      return;
    }
    if (!open || now - since_ < bound_)
      return;
    ADD_FAILURE() << "a question stood open unanswered for " << bound_.count() / 1000 << " s: "
                  << openQuestion().toStdString();
    open_.clear();
    if (auto* menu = qobject_cast<QMenu*>(open))
      menu->close();
    else if (auto* dialog = qobject_cast<QDialog*>(open))
      dialog->reject();
    else
      open->close();
  }

  std::chrono::milliseconds bound_;
  QPointer<QWidget> open_;
  std::chrono::steady_clock::time_point since_;
};

/// The first list of a window. The front's own widget classes carry no
/// meta-object of their own, so `findChild` cannot tell them from a plain
/// widget: they are found by their C++ type.
inline ListView* listIn(QWidget* parent) {
  for (QWidget* widget : parent->findChildren<QWidget*>())
    if (auto* list = dynamic_cast<ListView*>(widget))
      return list;
  return nullptr;
}

/// A text without the blanks a fixed-width column pads it with.
inline std::string unpadded(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

template <typename T>
inline T* child(QWidget* parent, const QString& use) {
  for (T* widget : parent->findChildren<T*>())
    if (widget->objectName().compare(use, Qt::CaseInsensitive) == 0)
      return widget;
  return nullptr;
}

/// The desktop front over the demo database, with thread 1 as the host's: each
/// test gets a new main frame and the desktop driver; the application, the
/// library and the database are opened once for the program.
class DesktopFixture : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    if (app_)
      return;
    static int argc = 1;
    static char name[] = "test_desktop";
    static char* argv[] = {name, nullptr};
    app_ = new QApplication(argc, argv);
    prepareApplication();
    std::string error;
    exports_ = runtime::loadExportTable(runtime::pathOfThisLibrary(), error);
    ASSERT_NE(exports_, nullptr) << error;
    folder_ = std::filesystem::temp_directory_path() / ("kantova-desktop-" + std::to_string(::getpid()));
    const std::filesystem::path& folder = folder_;
    std::filesystem::create_directories(folder);
    // The demo database and the settings go with the program.
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(folder_, ignored);
    });
    // The program works in that folder too: the window settings it keeps
    // in its working folder (a picker's last tab, a window's place) start
    // empty, as on a desk that never ran it, and are no other program's.
    // The build folder is shared by the programs that run beside it and
    // keeps what earlier runs left.
    std::filesystem::current_path(folder);
    ASSERT_TRUE(host::openHostDatabase((folder / "demo.fdb").string(), error)) << error;
    if (const auto* init = exports_->find("KANTOVA:INIT@F10ERRORCLASS8INICLASS"))
      init->function({});
  }

  void SetUp() override {
    host_ = std::make_unique<runtime::HostThread>();
    frame_ = std::make_unique<MainFrame>(*exports_, host_.get(), actions_, development_);
    previous_ = runtime::Runtime::setDriver(std::make_shared<DesktopDriver>(frame_.get()));
    questions_ = std::make_unique<QuestionWatch>(frame_.get());
    frame_->show();
  }

  void TearDown() override {
    // The windows a test left open on threads of their own (menus start
    // their windows so) go too: the next test's frame would draw them. They
    // are asked from another thread, so that the Qt thread stays free for
    // whatever a closing window asks.
    std::atomic<bool> closed{false}, done{false};
    std::string stillRunning;
    std::thread closer([&] {
      closed = runtime::Threads::shutdown(runtime::kExpectedWait, &stillRunning);
      done = true;
    });
    settle([&] { return done.load(); });
    closer.join();
    EXPECT_TRUE(closed.load()) << "the windows of threads " << stillRunning << " did not close";
    runtime::Runtime::setDriver(previous_);
    host_->shutdown(runtime::kExpectedWait);
    host_.reset();
    frame_.reset();
    questions_.reset();
  }

  /// What `widget` (a window's frame or view, or a control inside one)
  /// shows once its window is whole: every runtime thread waits for input
  /// with nothing posted, every action a person queued has run, the window's
  /// view follows the runtime's latest snapshot of it, and two grabs a turn
  /// of the toolkit apart agree. A comparison of two drawings takes both
  /// from here: on a busy machine a grab taken after a fixed pause may catch
  /// a window between a snapshot and its painting. Waits at most the bound
  /// for what is expected to happen; after that the test fails, saying what
  /// it waited for, and gets the last grab.
  QImage grabWhole(QWidget* widget) {
    WindowView* view = viewHolding(widget);
    const auto followed = [&] { return !view || followsLatest(*view); };
    const auto whole = [&] { return runtime::Runtime::quiet() && actions_.idle() && followed(); };
    const auto turn = [] {
      for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      }
    };
    const auto until = std::chrono::steady_clock::now() + runtime::kExpectedWait;
    QImage last;
    while (std::chrono::steady_clock::now() < until) {
      if (!whole()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(5ms);
        continue;
      }
      turn();
      QImage first = widget->grab().toImage();
      std::this_thread::sleep_for(20ms);
      turn();
      last = widget->grab().toImage();
      if (whole() && last == first)
        return last;
    }
    ADD_FAILURE() << "the window was not whole within " << runtime::kExpectedWait.count()
                  << " s: runtime quiet " << runtime::Runtime::quiet() << ", actions idle " << actions_.idle()
                  << ", latest snapshot followed " << followed();
    return last;
  }

  /// Whether a view draws the runtime's latest snapshot of its window.
  static bool followsLatest(const WindowView& view) {
    for (const auto& snapshot : runtime::Runtime::drawnWindows())
      if (snapshot->id == view.windowId())
        return snapshot.get() == &view.snapshot();
    return false;
  }

  /// The view of the window a widget belongs to (the frame a window's view
  /// sits in, the view, or a control inside it), or nullptr.
  static WindowView* viewHolding(QWidget* widget) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(widget))
      widget = sub->widget();
    for (QWidget* w = widget; w; w = w->parentWidget())
      if (auto* view = dynamic_cast<WindowView*>(w))
        return view;
    return nullptr;
  }

  // The frame's work area as large as a 1366×768 screen leaves it: a window
  // opens there at its described size.
  void fullScreen() {
    frame_->resize(frame_->screen()->availableGeometry().size().expandedTo(QSize(1366, 768)));
    QCoreApplication::processEvents();
  }

  WindowView* waitView(const std::string& name) {
    WindowView* view = nullptr;
    settle([&] { return (view = frame_->view(name)) != nullptr; });
    return view;
  }

  // The supplier price report, opened with its id on a thread of its own as
  // the menu tree opens it; null when its window does not show.
  WindowView* openPriceReport() {
    const auto* entry = exports_->find("REPORTE:RPT@Fsb");
    if (!entry)
      return nullptr;
    runtime::Threads::start([entry](const std::vector<std::string>&) { entry->function({"RPT_PRECIOS_PROVEEDORES"}); },
                            {}, 25000);
    return waitView("Reporte:Rpt");
  }

  // Clicks the tab of that caption (its "&" aside) on the window's sheets, as
  // a person does; false while no such tab shows.
  static bool clickTab(WindowView* view, const QString& wanted) {
    for (auto* sheet : view->findChildren<QTabWidget*>())
      for (int i = 0; i < sheet->count(); ++i)
        if (sheet->tabBar()->tabText(i).remove('&').trimmed() == wanted && sheet->tabBar()->isTabVisible(i)) {
          QTest::mouseClick(sheet->tabBar(), Qt::LeftButton, {}, sheet->tabBar()->tabRect(i).center());
          return true;
        }
    return false;
  }

  // Starts an export on thread 1 with its arguments, as a menu item does.
  void start(const char* name, std::vector<std::string> arguments) {
    const auto* entry = exports_->find(name);
    ASSERT_NE(entry, nullptr) << name;
    auto function = entry->function;
    host_->call([function, arguments] { function(arguments); });
  }

  // Reads on thread 1, where the called procedures left their buffers.
  std::string onHost(std::function<std::string()> read) {
    std::string value;
    host_->call([&] { value = read(); });
    EXPECT_TRUE(host_->wait(runtime::kExpectedWait));
    return value;
  }

  // A value read by SQL on thread 1, without its padding.
  std::string query(const std::string& sql) {
    return onHost([sql] { return unpadded(db::ThreadConnection::get().queryValue(sql).value_or("")); });
  }
  void execute(const std::string& sql) {
    onHost([sql] {
      db::ThreadConnection::get().execute(sql);
      return std::string();
    });
  }

  // Accepts a new contract of client 101 in its record form and leaves the
  // client's contract list ("Contratos:Cli"): the number the contract was
  // saved under, later than `before`; empty, with a failure, when none was.
  std::string acceptNewContractOf101(WindowView* form, WindowView* contracts, const std::string& before) {
    click(form, "Aceptar");
    EXPECT_TRUE(settle([&] { return frame_->view("Ficha del Contrato") == nullptr; })) << "the form stays open";
    click(contracts, "Salir");
    EXPECT_TRUE(settle([&] { return frame_->view("Contratos:Cli") == nullptr; }));
    EXPECT_TRUE(host_->wait(runtime::kExpectedWait));
    const std::string saved =
        query("SELECT Id_Contrato FROM CONTRATOS WHERE Id_Cliente = 101 AND Id_Contrato > " + before);
    EXPECT_FALSE(saved.empty()) << "the contract was not saved";
    return saved;
  }
  // Removes a contract a test saved, with the rows its save brought.
  void removeContract(const std::string& saved) {
    for (const char* table : {"CLIENTES_HIST", "CONTRATOS_PROD_HORARIOS", "CONTRATOS_PROD", "CRM_TURNOS", "CONTRATOS"})
      execute(std::string("DELETE FROM ") + table + " WHERE Id_Contrato = " + saved);
  }

  // Answers every message box with the button of that caption (its "&"
  // aside) from now until the test ends; what the last one said is kept.
  void answerBoxes(const QString& caption, QString* said = nullptr) {
    auto* person = new QTimer(frame_.get());
    QObject::connect(person, &QTimer::timeout, [caption = QString(caption).remove('&'), said] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible())
        return;
      if (said)
        *said = box->text();
      for (auto* button : box->findChildren<QPushButton*>())
        if (button->text().remove('&') == caption)
          button->click();
    });
    person->start(20);
  }

  // Chooses the item of that caption in each popup menu that offers it, from
  // now until the test ends, with the keyboard as a person does. A menu that
  // has not taken the choice yet (still opening, on a busy machine) is
  // answered again at the next turn; one without the item stays open for
  // the question watch to report. The items of each menu seen are added to
  // `offered`, and `menus` counts the menus.
  void chooseInMenus(const QString& caption, QStringList* offered = nullptr, int* menus = nullptr) {
    auto* person = new QTimer(frame_.get());
    auto seen = std::make_shared<QPointer<QMenu>>();
    QObject::connect(person, &QTimer::timeout, [caption = QString(caption).remove('&'), offered, menus, seen] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu || !menu->isVisible())
        return;
      if (menu != seen->data()) {
        *seen = menu;
        if (menus)
          ++*menus;
        if (offered)
          for (QAction* action : menu->actions())
            *offered << QString(action->text()).remove('&');
      }
      chooseInMenu(menu, caption);
    });
    person->start(20);
  }

  // Answers the next popup menu as a person does: its items (their "&"
  // aside) go to `offered`, then the item of that caption is chosen with
  // the keyboard, or the menu is left with Esc when the caption is empty.
  // The returned timer plays the person until it is deleted.
  QTimer* answerPopup(const QString& caption, QStringList* offered) {
    auto* person = new QTimer(frame_.get());
    QObject::connect(person, &QTimer::timeout, [caption = QString(caption).remove('&'), offered] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu || !menu->isVisible())
        return;
      if (offered->isEmpty())
        for (QAction* action : menu->actions())
          *offered << QString(action->text()).remove('&');
      if (caption.isEmpty()) {
        QTest::keyClick(menu, Qt::Key_Escape);
        return;
      }
      chooseInMenu(menu, caption);
    });
    person->start(20);
    return person;
  }

  // Chooses the item of that caption (its "&" aside) in an open menu with
  // the keyboard; nothing when the menu has none.
  static void chooseInMenu(QMenu* menu, const QString& caption) {
    for (QAction* action : menu->actions())
      if (QString(action->text()).remove('&') == caption) {
        menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
        return;
      }
  }

  // The host's frame, open while this lives, closed however the test ends.
  struct HostFrame {
    explicit HostFrame(MainFrame& frame) { frame.openFrame("test_desktop"); }
    ~HostFrame() { host::closeHostFrame(); }
    HostFrame(const HostFrame&) = delete;
    HostFrame& operator=(const HostFrame&) = delete;
  };

  // The quick-access toolbar ("Accesos Rápidos") opened over the host's
  // frame, and its menu search entry, shown.
  void openMenuSearch(WindowView*& toolbar, QLineEdit*& search) {
    ASSERT_TRUE(frame_->startExport("BARRAHERR@F"));
    toolbar = waitView("Accesos Rápidos");
    ASSERT_NE(toolbar, nullptr);
    search = child<QLineEdit>(toolbar, "?LOC:BUSCAR");
    ASSERT_NE(search, nullptr);
    ASSERT_TRUE(settle([&] { return search->isVisible(); }));
  }

  // The button with that caption (its "&" aside) once the view shows it enabled.
  static QPushButton* button(QWidget* view, QString caption) {
    caption.remove('&');
    QPushButton* found = nullptr;
    settle([&] {
      for (auto* b : view->findChildren<QPushButton*>())
        if (b->text().remove('&') == caption && b->isVisibleTo(view) && b->isEnabled())
          found = b;
      return found != nullptr;
    });
    if (!found) {
      QStringList shown;
      for (auto* b : view->findChildren<QPushButton*>())
        shown << b->text() + (b->isVisibleTo(view) ? "" : " (oculto)") + (b->isEnabled() ? "" : " (deshabilitado)");
      ADD_FAILURE() << "no button " << caption.toStdString() << " among " << shown.join(", ").toStdString();
    }
    return found;
  }
  // A left click on a widget the test looked for: one not found fails the
  // test, not the whole program (the toolkit's own check would abort it).
  static void clickOn(QWidget* widget) {
    if (!widget) {
      ADD_FAILURE() << "nothing to click: the widget was not found";
      return;
    }
    QTest::mouseClick(widget, Qt::LeftButton);
  }
  static void click(QWidget* view, const char* caption) {
    if (QPushButton* b = button(view, caption))
      QTest::mouseClick(b, Qt::LeftButton);
  }
  // Types key by key into a widget; letters beyond ASCII arrive as the
  // keyboard sends them: as text.
  static void typeKeys(QWidget* widget, const QString& text) {
    for (QChar c : text) {
      if (c.unicode() < 128)
        QTest::keyClick(widget, c.toLatin1());
      else
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }

  // The frame as a person finds it: the navigation bar and the quick-access
  // toolbar docked at their default size, which narrow the work area, one of
  // them holding the keyboard before any other window opens.
  void openDocks() {
    std::string error;
    ASSERT_TRUE(host::logInHostUser("", error)) << error;
    frame_->openFrame("test_desktop");
    frame_->openShell();
    ASSERT_NE(waitView("NavBarra:Erp"), nullptr);
    ASSERT_NE(waitView("Accesos Rápidos"), nullptr);
  }
  void closeDocks() {
    for (const auto& dockAndButton : {std::pair{"NavBarra:Erp", "?CLOSE"}, std::pair{"Accesos Rápidos", "?CERRAR"}}) {
      const char* name = dockAndButton.first;
      const char* use = dockAndButton.second;
      WindowView* dock = frame_->view(name);
      auto* close = dock ? child<QPushButton>(dock, use) : nullptr;
      if (close && settle([&] { return close->isVisible(); }))
        QTest::mouseClick(close, Qt::LeftButton);
      EXPECT_TRUE(settle([&] { return frame_->view(name) == nullptr; })) << name;
    }
    host::closeHostFrame();
  }

  /// The frame opens as a start for development (--desarrollo) does.
  bool development_ = false;
  static inline QApplication* app_ = nullptr;
  static inline std::filesystem::path folder_;
  static inline const runtime::ExportTable* exports_ = nullptr;
  ActionQueue actions_;
  std::unique_ptr<runtime::HostThread> host_;
  std::unique_ptr<MainFrame> frame_;
  std::unique_ptr<QuestionWatch> questions_;
  std::shared_ptr<runtime::Driver> previous_;
};

}  // namespace kantova::desktop
