// The desktop's menu bar as the demo's cashier (user 3) may use it: the
// areas and items of the menu table his profile reaches, nothing else.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <QAction>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include "platform/data/lib/SecurityClass.h"
#include "platform/desktop/tests/DesktopFixture.h"
#include "platform/host/HostFrameMenu.h"

namespace kantova::desktop {
namespace {

std::string captions(const QList<QAction*>& actions) {
  QStringList texts;
  for (QAction* action : actions)
    texts << (action->isSeparator() ? QStringLiteral("-") : QString(action->text()).remove('&'));
  return texts.join('|').toStdString();
}

QMenu* menuOf(const QList<QAction*>& actions, const QString& caption) {
  for (QAction* action : actions)
    if (QString(action->text()).remove('&') == caption) return action->menu();
  return nullptr;
}

// The frame reads its menus as it opens, for the user then working.
class CashierMenuBarTest : public DesktopFixture {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(data::Security.logIn(3, error)) << error;
    DesktopFixture::SetUp();
  }
  void TearDown() override {
    DesktopFixture::TearDown();
    data::Security.setUser(data::SSEC::SecurityClass::NoUser, "");
  }
};

TEST_F(CashierMenuBarTest, TheMenuBarOffersTheFrontDeskOnly) {
  const QList<QAction*> bar = frame_->menuBar()->actions();
  // The developer's menu, which starts any export, is not his.
  EXPECT_EQ(captions(bar), "Archivo|Ventas|Clientes|Ver|Ayuda");
  EXPECT_EQ(frame_->proceduresPanel(), nullptr);

  QMenu* clients = menuOf(bar, "Clientes");
  ASSERT_NE(clients, nullptr);
  EXPECT_EQ(captions(clients->actions()),
            "Clientes|Nuevo cliente|Contratos de un cliente|Facturar un contrato");

  QMenu* sales = menuOf(bar, "Ventas");
  ASSERT_NE(sales, nullptr);
  EXPECT_EQ(captions(sales->actions()), "Facturar un contrato|Comprobantes");
  QMenu* vouchers = menuOf(sales->actions(), "Comprobantes");
  ASSERT_NE(vouchers, nullptr);
  EXPECT_EQ(captions(vouchers->actions()),
            "Borrar un comprobante|Cambiar el estado de un comprobante|"
            "Cambiar el cliente de un comprobante|Desaplicar un comprobante");
}

// "Buscar en el Menú" offers him what his menu bar does: the corrections of
// vouchers he may make, each once, and neither the products nor the price
// lists the menu table holds for others.
TEST_F(CashierMenuBarTest, TheMenuSearchOffersWhatHisMenuBarOffers) {
  // Closed however the test ends: the next test's frame starts without it.
  HostFrame hostFrame(*frame_);
  WindowView* toolbar = nullptr;
  QLineEdit* search = nullptr;
  openMenuSearch(toolbar, search);
  ASSERT_FALSE(HasFatalFailure());
  const auto find = [&](const char* typed) {
    search->setFocus(Qt::MouseFocusReason);
    search->selectAll();
    QTest::keyClicks(search, typed);
    clickOn(child<QPushButton>(toolbar, "?BUSCAR"));
  };

  QString said;
  answerBoxes("&Aceptar", &said);
  for (const char* typed : {"precios", "productos"}) {
    SCOPED_TRACE(typed);
    said.clear();
    find(typed);
    ASSERT_TRUE(settle([&] { return !said.isEmpty() && !QApplication::activeModalWidget(); }));
    EXPECT_TRUE(said.startsWith("No se ha encontrado")) << said.toStdString();
  }

  // The popup is read and left without a choice.
  QStringList offered;
  std::unique_ptr<QTimer> person(answerPopup("", &offered));
  find("comprobante");
  ASSERT_TRUE(settle([&] { return !offered.isEmpty() && !QApplication::activePopupWidget(); }));
  EXPECT_EQ(offered.join('|').toStdString(),
            "Comprobantes|Borrar un comprobante|Cambiar el estado de un comprobante|"
            "Cambiar el cliente de un comprobante|Desaplicar un comprobante");
  clickOn(child<QPushButton>(toolbar, "?CERRAR"));
  EXPECT_TRUE(settle([&] { return frame_->view("Accesos Rápidos") == nullptr; }));
  person.reset();
}

// Started for development, the frame offers the developer's menu and panel
// whoever works.
class CashierDevelopmentTest : public CashierMenuBarTest {
 protected:
  void SetUp() override {
    development_ = true;
    CashierMenuBarTest::SetUp();
  }
};

TEST_F(CashierDevelopmentTest, TheDevelopersMenuIsOfferedForDevelopment) {
  EXPECT_EQ(captions(frame_->menuBar()->actions()), "Archivo|Ventas|Clientes|Ver|Procedimientos|Ayuda");
  EXPECT_NE(frame_->proceduresPanel(), nullptr);
}

}  // namespace
}  // namespace kantova::desktop
