// What a person sees of a window's texts and buttons: each text shows whole
// or cut where the next control starts, never under another one, and each
// button shows whole inside its window; a window fits the work area the
// navigation dock leaves on a 1366x768 screen. Geometry read back from the
// widgets.

#include <string>
#include <vector>

#include <QAbstractScrollArea>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QApplication>
#include <QTextEdit>

#include "platform/desktop/tests/DesktopFixture.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/Threads.h"

namespace kantova::desktop {
namespace {

class WindowFitTest : public DesktopFixture {
protected:
  // The rectangle a widget takes, in its window's coordinates.
  static QRect inWindow(QWidget* widget, QWidget* window) {
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
  }
};

// The client's name and its old code share a line of "Facturar Contrato":
// a long name is cut where the code starts, never drawn under it.
TEST_F(WindowFitTest, ALongNameBesideAnotherTextNeverRunsUnderIt) {
  const std::string contract =
      query("SELECT FIRST 1 Id_Contrato FROM CONTRATOS WHERE Id_Cliente = 40 ORDER BY Id_Contrato");
  ASSERT_FALSE(contract.empty()) << "el cliente 40 no tiene contratos";
  // The client as a person met it: a long name and the code it had before.
  execute("UPDATE CLIENTES SET Razon_Social = 'Club Atlético Los Álamos de San Isidro Asociación Civil', "
          "Id_Cliente_Externo = 'ANT-004711' WHERE Id_Cliente = 40");
  const auto* bill = exports_->find("CONTRATO:FACTURAR@FlUcUcsb");
  ASSERT_NE(bill, nullptr);
  host_->call([bill, contract] { bill->function({contract, "0", "0", ""}); });
  WindowView* billing = waitView("Contrato:Facturar");
  ASSERT_NE(billing, nullptr);
  auto* name = child<QLabel>(billing, "?CLI:Razon_Social");
  auto* code = child<QLabel>(billing, "?CLI:Id_Cliente_Externo");
  ASSERT_NE(name, nullptr);
  ASSERT_NE(code, nullptr);
  ASSERT_TRUE(settle([&] { return name->isVisible() && name->text().size() > 20 && !code->text().isEmpty(); }));
  QCoreApplication::processEvents();
  const QRect nameAt = inWindow(name, billing);
  const QRect codeAt = inWindow(code, billing);
  EXPECT_FALSE(nameAt.intersects(codeAt)) << "el nombre " << name->text().toStdString() << " (x "
                                          << nameAt.left() << ".." << nameAt.right() << ") pisa el código (x "
                                          << codeAt.left() << ".." << codeAt.right() << ")";
  // The name longer than its room ends in "…" short of its edge, not in a
  // letter cut against the code beside it.
  const QImage drawn = grabWhole(name);
  int inkAtEdge = 0;
  for (int x = drawn.width() - 2; x < drawn.width(); ++x)
    for (int y = 0; y < drawn.height(); ++y)
      if (qGray(drawn.pixel(x, y)) < 128)
        ++inkAtEdge;
  EXPECT_EQ(inkAtEdge, 0) << "el nombre se corta a mitad de una letra contra el código";
  // Every text of the window stands clear of the others.
  const auto labels = billing->findChildren<QLabel*>();
  for (QLabel* one : labels)
    for (QLabel* other : labels)
      if (one < other && one->isVisible() && other->isVisible() && !one->text().isEmpty() &&
          !other->text().isEmpty() && one->parentWidget() == other->parentWidget()) {
        EXPECT_FALSE(one->geometry().intersects(other->geometry()))
            << one->objectName().toStdString() << " \"" << one->text().toStdString() << "\" pisa a "
            << other->objectName().toStdString() << " \"" << other->text().toStdString() << "\"";
      }
  auto* cancel = child<QPushButton>(billing, "?Cancelar");
  ASSERT_NE(cancel, nullptr);
  QTest::mouseClick(cancel, Qt::LeftButton);
  EXPECT_TRUE(settle([&] { return frame_->view("Contrato:Facturar") == nullptr; }));
}

// The row of buttons of "Contratos del Cliente" is wider than the room a
// window has: each button still shows whole inside the window.
TEST_F(WindowFitTest, EveryButtonShowsWholeInsideItsWindow) {
  start("CONTRATOS:CLI@Fl", {"40"});
  WindowView* contracts = waitView("Contratos:Cli");
  ASSERT_NE(contracts, nullptr);
  auto* last = child<QPushButton>(contracts, "?GenerarTurnos");
  ASSERT_NE(last, nullptr);
  ASSERT_TRUE(settle([&] { return last->isVisible(); }));
  QCoreApplication::processEvents();
  QWidget* window = contracts;
  const QRect shown = window->rect();
  for (QPushButton* button : contracts->findChildren<QPushButton*>())
    if (button->isVisible()) {
      bool whole = shown.contains(inWindow(button, window));
      // Nor under the scroll bar of a part that scrolls.
      for (QWidget* up = button->parentWidget(); up && up != window; up = up->parentWidget())
        if (auto* scroll = qobject_cast<QAbstractScrollArea*>(up); scroll && scroll->viewport()->isAncestorOf(button))
          whole = whole && scroll->viewport()->rect().contains(inWindow(button, scroll->viewport()));
      EXPECT_TRUE(whole)
          << "el botón \"" << button->text().toStdString() << "\" sale de la ventana: "
          << inWindow(button, window).right() << " > " << shown.right();
    }
  auto* salir = child<QPushButton>(contracts, "?Salir");
  ASSERT_NE(salir, nullptr);
  QTest::mouseClick(salir, Qt::LeftButton);
  EXPECT_TRUE(settle([&] { return frame_->view("Contratos:Cli") == nullptr; }));
}

// On a 1366x768 screen with the navigation dock open, each window opens
// inside the work area the docks leave, nothing of it behind a scroll of its
// own (a list's or a text's scroll bars scroll their rows), and the buttons a
// person ends or works it with show whole.
TEST_F(WindowFitTest, WindowsFitTheWorkAreaBesideTheNavigationDock) {
  frame_->resize(1366, 768);
  QCoreApplication::processEvents();
  openDocks();
  const struct {
    const char* exported;
    const char* name;
    std::vector<const char*> buttons;
  } cases[] = {
      {"PRECIO:FORMULADOR@FRsc", "Precio:Formulador", {"?APFUNCION", "?APCAMPO", "?VERIFICAR", "?ACEPTAR", "?CLOSE"}},
      {"CBTES_APLICA@Fsb",
       "Cbtes_Aplica",
       {"?GrabarORIGEN", "?FiltrarORIGEN", "?GrabarDESTINO", "?FiltrarDESTINO", "?Insert", "?Change", "?Delete",
        "?Insert:2", "?Change:2", "?Delete:2"}},
      {"TEXTO:RTF@Fsb", "Texto:Rtf", {"?OKBUTTON", "?CANCELBUTTON"}},
  };
  auto* area = frame_->findChild<QMdiArea*>();
  ASSERT_NE(area, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(frame_->startExport(c.exported));
    WindowView* view = waitView(c.name);
    ASSERT_NE(view, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(view->parentWidget());
    ASSERT_NE(sub, nullptr);
    ASSERT_TRUE(settle([&] { return sub->isVisible(); }));
    QCoreApplication::processEvents();
    const QRect room = area->viewport()->rect();
    // The dock narrows the work area as it does on such a screen.
    EXPECT_LE(room.width(), 1100);
    EXPECT_TRUE(room.contains(sub->geometry()))
        << "área " << room.width() << "x" << room.height() << ", ventana " << sub->width() << "x" << sub->height();
    for (QScrollBar* bar : view->findChildren<QScrollBar*>()) {
      bool ownScroll = false;
      for (QWidget* up = bar->parentWidget(); up && up != view; up = up->parentWidget())
        ownScroll = ownScroll || dynamic_cast<ListView*>(up) || qobject_cast<QTextEdit*>(up) ||
                    qobject_cast<QPlainTextEdit*>(up);
      EXPECT_TRUE(ownScroll || !bar->isVisible())
          << "la ventana se desplaza: " << (bar->orientation() == Qt::Vertical ? "vertical " : "horizontal ")
          << bar->maximum() << " px";
    }
    for (const char* use : c.buttons) {
      auto* button = child<QPushButton>(view, use);
      ASSERT_NE(button, nullptr) << use;
      EXPECT_TRUE(button->isVisible()) << use;
      const QRect at = inWindow(button, view);
      EXPECT_TRUE(view->rect().contains(at) && !button->visibleRegion().isEmpty() &&
                  button->visibleRegion().boundingRect() == button->rect())
          << use << " no se ve entero: " << at.x() << "," << at.y() << " " << at.width() << "x" << at.height();
    }
    runtime::Runtime::postToWindow(view->windowId(), runtime::Event{runtime::EventCode::CloseWindow});
    EXPECT_TRUE(settle([&] { return frame_->view(c.name) == nullptr; }));
  }
  closeDocks();
}

// The report window, opened over a picker beside the navigation dock on a
// 1366x768 screen, opens whole in the work area, cascaded from the picker
// (a title bar lower and further right) or, where that would not hold it,
// centred: never pushed against the area's right edge.
TEST_F(WindowFitTest, TheReportWindowOpensCascadedOrCentred) {
  frame_->resize(1366, 768);
  QCoreApplication::processEvents();
  openDocks();
  auto* area = frame_->findChild<QMdiArea*>();
  ASSERT_NE(area, nullptr);
  ASSERT_TRUE(frame_->startExport("TAB_PAISES:ELEGIR@F"));
  WindowView* picker = waitView("Tab_Paises:Elegir");
  ASSERT_NE(picker, nullptr);
  auto* under = qobject_cast<QMdiSubWindow*>(picker->parentWidget());
  ASSERT_NE(under, nullptr);
  ASSERT_TRUE(settle([&] { return under->isVisible(); }));
  // The report asks where it goes with a menu: the person takes "Texto".
  // It opens with its id on a thread of its own, as the menu tree opens it.
  chooseInMenus("Texto");
  WindowView* report = openPriceReport();
  ASSERT_NE(report, nullptr);
  auto* sub = qobject_cast<QMdiSubWindow*>(report->parentWidget());
  ASSERT_NE(sub, nullptr);
  ASSERT_TRUE(settle([&] { return sub->isVisible(); }));
  QCoreApplication::processEvents();
  const QRect room = area->viewport()->rect();
  const QRect at = sub->geometry();
  const int step = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
  const QPoint cascaded = under->pos() + QPoint(step, step);
  const QPoint centred((room.width() - at.width()) / 2, (room.height() - at.height()) / 2);
  EXPECT_TRUE(room.contains(at)) << "área " << room.width() << "x" << room.height() << ", ventana en " << at.x()
                                 << "," << at.y() << " " << at.width() << "x" << at.height();
  EXPECT_TRUE(at.topLeft() == cascaded || (at.topLeft() - centred).manhattanLength() <= 2)
      << "en " << at.x() << "," << at.y() << "; en cascada " << cascaded.x() << "," << cascaded.y() << ", centrada "
      << centred.x() << "," << centred.y();
  for (WindowView* view : {report, picker}) {
    const std::string name = view->snapshot().procedure;
    runtime::Runtime::postToWindow(view->windowId(), runtime::Event{runtime::EventCode::CloseWindow});
    EXPECT_TRUE(settle([&] { return frame_->view(name) == nullptr; })) << name;
  }
  closeDocks();
}

}  // namespace
}  // namespace kantova::desktop
