// What a person sees of a window's texts and buttons: each text shows whole
// or cut where the next control starts, never under another one, and each
// button shows whole inside its window; a window fits the work area the
// navigation dock leaves on a 1366x768 screen. Geometry read back from the
// widgets.

#include <cstdlib>
#include <functional>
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
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QApplication>
#include <QCheckBox>
#include <QTextEdit>

#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/INIClass.h"
#include "platform/desktop/DialogUnits.h"
#include "platform/db/QueryResult.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/desktop/tests/DesktopFixture.h"
#include "platform/runtime/values/Text.h"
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

// A window open as the work area narrows (the navigation dock and the
// toolbar shown after it opened, at a 1366x768 screen) stays inside the
// area and is laid out again for the room it has: its buttons show whole.
TEST_F(WindowFitTest, AWindowStaysInsideTheWorkAreaAsTheAreaNarrows) {
  frame_->resize(1366, 768);
  QCoreApplication::processEvents();
  auto* area = frame_->findChild<QMdiArea*>();
  ASSERT_NE(area, nullptr);
  ASSERT_TRUE(frame_->startExport("PRECIO:FORMULADOR@FRsc"));
  WindowView* view = waitView("Precio:Formulador");
  ASSERT_NE(view, nullptr);
  auto* sub = qobject_cast<QMdiSubWindow*>(view->parentWidget());
  ASSERT_NE(sub, nullptr);
  grabWhole(sub);
  sub->move(area->viewport()->width() - sub->width(), 0);
  const int wide = area->viewport()->width();
  openDocks();
  ASSERT_TRUE(settle([&] { return area->viewport()->width() < wide; })) << "el área no se angostó";
  // Laid out again once the area stops changing (its widgets made anew).
  settle([&] {
    auto* close = child<QPushButton>(view, "?CLOSE");
    return close && view->rect().contains(inWindow(close, view));
  });
  grabWhole(sub);
  const QRect room = area->viewport()->rect();
  EXPECT_TRUE(room.contains(sub->geometry()))
      << "área " << room.width() << "x" << room.height() << ", ventana en " << sub->x() << "," << sub->y() << " "
      << sub->width() << "x" << sub->height();
  for (const char* use : {"?APFUNCION", "?APCAMPO", "?VERIFICAR", "?ACEPTAR", "?CLOSE"}) {
    auto* button = child<QPushButton>(view, use);
    ASSERT_NE(button, nullptr) << use;
    const QRect at = inWindow(button, view);
    EXPECT_TRUE(view->rect().contains(at) && button->visibleRegion().boundingRect() == button->rect())
        << use << " no se ve entero: " << at.x() << "," << at.y() << " " << at.width() << "x" << at.height()
        << " en una ventana de " << view->width() << "x" << view->height();
  }
  runtime::Runtime::postToWindow(view->windowId(), runtime::Event{runtime::EventCode::CloseWindow});
  EXPECT_TRUE(settle([&] { return frame_->view("Precio:Formulador") == nullptr; }));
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

// The print preview shows its page larger in a larger window: the page's
// picture keeps its margins to the window's edges, "&Anterior" and
// "&Siguiente" keep to the bottom-left corner, "&Imprimir" and "Cancelar"
// to the bottom-right one. So when a person maximises the window, and when
// the preview opens at the larger place it was left at.
TEST_F(WindowFitTest, ThePreviewsPageGrowsWithItsWindow) {
  fullScreen();
  // What the person's report kept of the preview check, put back however
  // the test ends, with the preview's place forgotten: later tests that
  // print a report do not stop at a preview.
  constexpr const char* kKept =
      "FROM Seg_Usuarios_Var WHERE Procedimiento = 'Reporte:Rpt' AND Nombre_Var = 'MostrarVistaPrevia'";
  db::QueryResult kept;
  onHost([&] {
    kept = db::ThreadConnection::get().query(std::string("SELECT Id_Usuario, Id_Preset, Valor ") + kKept);
    return std::string();
  });
  struct Back {
    std::function<void()> put;
    ~Back() { put(); }
  } back{[this, kept] {
    onHost([&] {
      db::Connection& connection = db::ThreadConnection::get();
      connection.execute(std::string("DELETE ") + kKept);
      for (const db::SqlRow& row : kept.rows)
        connection.execute(
            "INSERT INTO Seg_Usuarios_Var (Id_Usuario, Procedimiento, Id_Preset, Nombre_Var, Valor) "
            "VALUES (?, 'Reporte:Rpt', ?, 'MostrarVistaPrevia', ?)",
            {db::SqlValue::integer(std::stoi(row[0].value_or("0"))),
             db::SqlValue::integer(std::stoi(row[1].value_or("0"))), db::SqlValue::text(row[2].value_or(""))});
      classlib::AppIni().DeleteEntry("Reporte:Preview", "X");
      return std::string();
    });
  }};
  chooseInMenus("Texto");

  // The picture and the buttons where the anchors keep them in the
  // preview's body as it is now.
  const auto anchored = [](WindowView* preview, QWidget* page) {
    QWidget* body = page->parentWidget();
    const QRect room = body->rect();
    const QRect sheet = page->geometry();
    std::string wrong;
    const int left = sheet.left() - room.left();
    const int right = room.right() - sheet.right();
    if (std::abs(left - right) > 3)
      wrong += " page's margins " + std::to_string(left) + "/" + std::to_string(right) + ";";
    QRect first;
    for (const char* caption : {"Anterior", "Siguiente", "Imprimir", "Cancelar"}) {
      QPushButton* shown = button(preview, caption);
      if (!shown) return std::string(caption) + " missing";
      const QRect at = shown->geometry();
      if (!shown->isVisible() || !room.contains(at) || at.top() <= sheet.bottom())
        wrong += std::string(" ") + caption + " not whole under the page;";
      if (room.bottom() - at.bottom() > at.height())
        wrong += std::string(" ") + caption + " not at the bottom;";
      if (!first.isValid()) first = at;
      if (at.top() != first.top()) wrong += std::string(" ") + caption + " off the row;";
    }
    const QRect cancel = button(preview, "Cancelar")->geometry();
    if (std::abs((room.right() - cancel.right()) - (first.left() - room.left())) > 3)
      wrong += " Cancelar not at the right corner;";
    return wrong;
  };

  struct Case {
    const char* what;
    const char* savedWidth;  // the place the preview was left at; none: as designed
    const char* savedHeight;
    bool maximise;
  };
  for (const Case& c : {Case{"maximised", nullptr, nullptr, true}, Case{"at its saved place", "560", "360", false}}) {
    SCOPED_TRACE(c.what);
    host_->call([&] {
      if (!c.savedWidth) {
        classlib::AppIni().DeleteEntry("Reporte:Preview", "X");
        return;
      }
      const std::pair<const char*, const char*> place[] = {
          {"X", "0"}, {"Y", "0"}, {"Ancho", c.savedWidth}, {"Alto", c.savedHeight}};
      for (const auto& [entry, value] : place) classlib::AppIni().Update("Reporte:Preview", entry, value);
    });
    WindowView* report = openPriceReport();
    ASSERT_NE(report, nullptr);
    const int reportThread = report->snapshot().thread;
    auto* preview = child<QCheckBox>(report, "?LOC:MostrarVistaPrevia");
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(settle([&] { return preview->isVisible() && actions_.idle(); }));
    if (!preview->isChecked()) clickOn(preview);
    ASSERT_TRUE(settle([&] { return actions_.idle() && preview->isChecked(); }));
    // The price list filter takes list 1.
    ASSERT_TRUE(clickTab(report, "1) Filtros"));
    ListView* filters = nullptr;
    for (QWidget* widget : report->findChildren<QWidget*>())
      if (auto* list = dynamic_cast<ListView*>(widget);
          list && widget->objectName().compare("?ListFiltros", Qt::CaseInsensitive) == 0)
        filters = list;
    ASSERT_NE(filters, nullptr);
    QTableView* rows = filters->table();
    ASSERT_TRUE(settle([&] { return rows->isVisible() && rows->model()->rowCount() > 0 && actions_.idle(); }));
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualRect(rows->model()->index(0, 0)).center());
    ASSERT_TRUE(settle([&] { return actions_.idle() && report->snapshot().find("?ListFiltros")->choice == 1; }));
    click(report, "Cambiar");
    WindowView* fields = waitView("Campos Adicionales");
    ASSERT_NE(fields, nullptr);
    auto* value = child<QLineEdit>(fields, "?XCAMPO:1");
    ASSERT_NE(value, nullptr);
    ASSERT_TRUE(settle([&] { return value->isVisible() && actions_.idle(); }));
    value->setFocus();
    value->selectAll();
    typeKeys(value, "1");
    click(fields, "Aceptar");
    ASSERT_TRUE(settle([&] { return frame_->view("Campos Adicionales") == nullptr; }));
    click(report, "Imprimir");
    WindowView* shown = waitView("Reporte:Preview");
    ASSERT_NE(shown, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(shown->parentWidget());
    ASSERT_NE(sub, nullptr);
    QWidget* page = child<QWidget>(shown, "?Hoja");
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(settle([&] { return page->isVisible() && actions_.idle(); }));
    grabWhole(sub);
    const QSize before = page->size();
    EXPECT_EQ(anchored(shown, page), "") << "opened";
    if (c.maximise) {
      sub->showMaximized();
      EXPECT_TRUE(settle([&] {
        return page->width() >= before.width() * 3 / 2 && page->height() > before.height() * 5 / 4;
      })) << "the page stays " << page->width() << "x" << page->height() << ", first " << before.width() << "x"
          << before.height();
      grabWhole(sub);
      EXPECT_EQ(anchored(shown, page), "") << "maximised";
    } else {
      // Opened larger than designed: the page takes the room too.
      const QSize designed(shown->units().x(297), shown->units().y(210));
      EXPECT_GT(page->width(), designed.width() * 5 / 4) << page->width() << " px for " << designed.width();
    }
    click(shown, "Cancelar");
    ASSERT_TRUE(settle([&] { return frame_->view("Reporte:Preview") == nullptr; }));
    ASSERT_TRUE(settle([&] { return frame_->view("Reporte:Rpt") == nullptr; }));
    // The report keeps the person's choices as its thread ends.
    ASSERT_TRUE(settle([&] { return !runtime::Threads::running(reportThread); }));
  }
}

}  // namespace
}  // namespace kantova::desktop
