#include "platform/desktop/DesktopDriver.h"

#include <functional>
#include <future>

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <QUrl>

#include "platform/desktop/MainFrame.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Launcher.h"

namespace kantova::desktop {

namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

// Runs a task on the Qt thread and waits for its result. The asking thread is
// a runtime thread; on the Qt thread itself the task runs at once.
template <typename T>
T onGui(QObject* gui, std::function<T()> task) {
  if (QThread::currentThread() == gui->thread())
    return task();
  auto promise = std::make_shared<std::promise<T>>();
  auto future = promise->get_future();
  QMetaObject::invokeMethod(
      gui, [promise, task = std::move(task)] { promise->set_value(task()); },
      Qt::QueuedConnection);
  return future.get();
}

// The keys typed after a box, a menu or a dialog closed go to the current
// window's own control, not wherever the box left the focus.
void giveKeyboardBack(QObject* gui) {
  if (auto* frame = dynamic_cast<MainFrame*>(gui))
    frame->focusCurrent();
}

QMessageBox::Icon iconOf(runtime::MessageIcon icon) {
  switch (icon) {
    case runtime::MessageIcon::Information: return QMessageBox::Information;
    case runtime::MessageIcon::Question: return QMessageBox::Question;
    case runtime::MessageIcon::Exclamation: return QMessageBox::Warning;
    case runtime::MessageIcon::Error: return QMessageBox::Critical;
    default: return QMessageBox::NoIcon;
  }
}

}  // namespace

DesktopDriver::DesktopDriver(QObject* gui) : gui_(gui) {}

int DesktopDriver::messageBox(const runtime::MessageRequest& request) {
  return onGui<int>(gui_, [request, gui = gui_] {
    QMessageBox box(QApplication::activeWindow());
    box.setObjectName("kantova-message");
    box.setWindowTitle(text(request.title));
    if (request.html) {
      box.setTextFormat(Qt::RichText);
      box.setText(text(request.text));
    } else {
      box.setText(text(request.text).replace('|', '\n'));
    }
    box.setIcon(iconOf(request.icon));
    std::vector<QPushButton*> buttons;
    for (const auto& caption : request.buttons)
      buttons.push_back(box.addButton(text(caption), QMessageBox::AcceptRole));
    if (buttons.empty())
      buttons.push_back(box.addButton(QStringLiteral("&Aceptar"), QMessageBox::AcceptRole));
    int preferred = request.defaultButton;
    if (preferred >= 1 && preferred <= static_cast<int>(buttons.size()))
      box.setDefaultButton(buttons[preferred - 1]);
    box.exec();
    giveKeyboardBack(gui);
    for (size_t i = 0; i < buttons.size(); ++i)
      if (box.clickedButton() == buttons[i])
        return static_cast<int>(i) + 1;
    return preferred;
  });
}

namespace {

// A popup menu that remembers the mouse button released on it, so that the
// runtime can tell a choice made with the right button. A choice made with
// the keyboard counts as the left button's.
class ButtonMenu : public QMenu {
public:
  Qt::MouseButton released = Qt::NoButton;

protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    released = event->button();
    QMenu::mouseReleaseEvent(event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    released = Qt::NoButton;
    QMenu::keyPressEvent(event);
  }
};

}  // namespace

int DesktopDriver::popupMenu(const std::vector<std::string>& items) { return popupChoice(items).item; }

runtime::PopupChoice DesktopDriver::popupChoice(const std::vector<std::string>& items) {
  return onGui<runtime::PopupChoice>(gui_, [items, gui = gui_]() -> runtime::PopupChoice {
    ButtonMenu menu;
    std::vector<QAction*> actions;
    for (const auto& item : items) {
      if (item == "-") {
        menu.addSeparator();
        continue;
      }
      // A leading "~" offers the item greyed: it shows, without the mark,
      // and cannot be chosen. Its "&" is the toolkit's mnemonic already.
      const bool greyed = !item.empty() && item.front() == '~';
      QAction* action = menu.addAction(text(greyed ? item.substr(1) : item));
      action->setEnabled(!greyed);
      actions.push_back(action);
    }
    QAction* chosen = menu.exec(QCursor::pos());
    giveKeyboardBack(gui);
    const int key = menu.released == Qt::RightButton ? runtime::keys::MouseRight : runtime::keys::MouseLeft;
    for (size_t i = 0; i < actions.size(); ++i)
      if (actions[i] == chosen)
        return {static_cast<int>(i) + 1, key};
    return {};
  });
}

std::optional<std::string> DesktopDriver::fileDialog(const runtime::FileRequest& request) {
  return onGui<std::optional<std::string>>(gui_, [request]() -> std::optional<std::string> {
    QString filter;
    // The runtime writes pairs "description|pattern|..."; Qt wants
    // "description (pattern);;...".
    QStringList parts = text(request.filter).split('|');
    for (int i = 0; i + 1 < parts.size(); i += 2)
      filter += (filter.isEmpty() ? "" : ";;") + parts[i] + " (" + parts[i + 1] + ")";
    QString start = text(request.folder);
    if (!request.name.empty())
      start += (start.isEmpty() ? "" : "/") + text(request.name);
    QString path = request.folderOnly ? QFileDialog::getExistingDirectory(nullptr, text(request.title), start)
                   : request.save     ? QFileDialog::getSaveFileName(nullptr, text(request.title), start, filter)
                                      : QFileDialog::getOpenFileName(nullptr, text(request.title), start, filter);
    if (path.isEmpty())
      return std::nullopt;
    return path.toStdString();
  });
}

namespace {

// The printers a person may choose: "PDF", which prints into a PDF file in
// the suite's folder under TEMP, and the printers CUPS knows when its
// `lpstat` is installed. A machine without a printer system still prints.
QStringList printerNames() {
  QStringList names{QStringLiteral("PDF")};
  QProcess lpstat;
  lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-e")});
  if (!lpstat.waitForFinished(3000) || lpstat.exitStatus() != QProcess::NormalExit || lpstat.exitCode() != 0)
    return names;
  for (const QString& line : QString::fromLocal8Bit(lpstat.readAllStandardOutput()).split('\n')) {
    const QString name = line.trimmed();
    if (!name.isEmpty() && !names.contains(name))
      names << name;
  }
  return names;
}

}  // namespace

std::optional<std::string> DesktopDriver::printerDialog(const std::string& current) {
  return titledPrinterDialog(current, "Elegir Impresora");
}

std::optional<std::string> DesktopDriver::titledPrinterDialog(const std::string& current, const std::string& title) {
  return onGui<std::optional<std::string>>(gui_, [current, title]() -> std::optional<std::string> {
    const QStringList names = printerNames();
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setObjectName("kantova-printer");
    dialog.setWindowTitle(text(title));
    dialog.setLabelText(QStringLiteral("Impresora:"));
    dialog.setComboBoxItems(names);
    dialog.setComboBoxEditable(false);
    if (names.contains(text(current)))
      dialog.setTextValue(text(current));
    if (dialog.exec() != QDialog::Accepted || dialog.textValue().isEmpty())
      return std::nullopt;
    return dialog.textValue().toStdString();
  });
}

runtime::LaunchResult DesktopDriver::launch(const runtime::LaunchRequest& request) {
  // A document goes to the desktop's own opener, unless the suite mapped the
  // opener to a program of its choosing. Programs start from their argument
  // vector, never through a shell, with the runtime's checks and bounded wait.
  bool opener = QString::fromStdString(request.program).compare("xdg-open", Qt::CaseInsensitive) == 0 &&
                runtime::Launcher::instance().resolve(request.program) == request.program;
  if (!opener || request.wait || request.args.size() != 1)
    return runtime::Launcher::instance().run(request);
  std::string target = request.args.front();
  return onGui<runtime::LaunchResult>(gui_, [target] {
    runtime::LaunchResult result;
    QString name = text(target);
    QUrl url(name, QUrl::StrictMode);
    // Only a web, mail or file address is taken as written; anything else is
    // a file's path.
    bool address = url.isValid() && (url.scheme() == "http" || url.scheme() == "https" ||
                                     url.scheme() == "mailto" || url.scheme() == "file");
    if (!address)
      url = QUrl::fromLocalFile(QFileInfo(name).absoluteFilePath());
    result.started = QDesktopServices::openUrl(url);
    if (!result.started)
      result.error = "No se pudo abrir \"" + target + "\"";
    return result;
  });
}

// Named sounds and sound files sound as the desktop's beep: the front plays
// no audio of its own.
void DesktopDriver::sound(const std::string&) {
  QMetaObject::invokeMethod(gui_, [] { QApplication::beep(); }, Qt::QueuedConnection);
}

void DesktopDriver::busyCursor(bool on) {
  QMetaObject::invokeMethod(
      gui_,
      [on] {
        if (on)
          QApplication::setOverrideCursor(Qt::WaitCursor);
        else
          QApplication::restoreOverrideCursor();
      },
      Qt::QueuedConnection);
}

void DesktopDriver::setClipboard(const std::string& value) {
  onGui<int>(gui_, [value] {
    QApplication::clipboard()->setText(text(value));
    return 0;
  });
}

std::string DesktopDriver::clipboard() {
  return onGui<std::string>(gui_, [] { return QApplication::clipboard()->text().toStdString(); });
}

// The main frame follows the open windows itself; nothing to do here.
void DesktopDriver::windowShown(const runtime::WindowSnapshot&) {}
void DesktopDriver::windowClosed(const runtime::WindowSnapshot&) {}

}  // namespace kantova::desktop
