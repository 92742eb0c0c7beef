#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <unistd.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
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
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/base/LibraryLoader.h"
#include "platform/runtime/window/Runtime.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "platform/runtime/window/Threads.h"

namespace kantova::desktop {

using namespace std::chrono_literals;

// Lets the Qt thread work until `done` holds, at most the generous bound
  // for what is expected to happen.
template <typename Condition>
inline bool settle(Condition done) {
  auto until = std::chrono::steady_clock::now() + runtime::kExpectedWait;
  while (!done()) {
    if (std::chrono::steady_clock::now() > until)
      return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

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
    std::string error;
    exports_ = runtime::loadExportTable(runtime::pathOfThisLibrary(), error);
    ASSERT_NE(exports_, nullptr) << error;
    auto folder = std::filesystem::temp_directory_path() /
                  ("kantova-desktop-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(host::openHostDatabase((folder / "demo.fdb").string(), false, error)) << error;
    if (const auto* init = exports_->find("KANTOVA:INIT@F10ERRORCLASS8INICLASS"))
      init->function({});
  }

  void SetUp() override {
    host_ = std::make_unique<runtime::HostThread>();
    frame_ = std::make_unique<MainFrame>(*exports_, host_.get(), actions_);
    previous_ = runtime::Runtime::setDriver(std::make_shared<DesktopDriver>(frame_.get()));
    frame_->show();
  }

  void TearDown() override {
    runtime::Runtime::setDriver(previous_);
    host_->shutdown(runtime::kExpectedWait);
    host_.reset();
    frame_.reset();
  }

  WindowView* waitView(const std::string& name) {
    WindowView* view = nullptr;
    settle([&] { return (view = frame_->view(name)) != nullptr; });
    return view;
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

  static inline QApplication* app_ = nullptr;
  static inline const runtime::ExportTable* exports_ = nullptr;
  ActionQueue actions_;
  std::unique_ptr<runtime::HostThread> host_;
  std::unique_ptr<MainFrame> frame_;
  std::shared_ptr<runtime::Driver> previous_;
};

}  // namespace kantova::desktop
