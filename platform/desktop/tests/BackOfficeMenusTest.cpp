// The menus reach the back office's windows on the row they work on: a
// client form on the client chosen in the picker, in change mode, and a
// voucher's detail on the voucher chosen among the client's.
#include <string>

#include <QApplication>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "platform/desktop/ListView.h"
#include "platform/desktop/tests/DesktopFixture.h"

namespace kantova::desktop {
namespace {

class BackOfficeMenusTest : public DesktopFixture {};

TEST_F(BackOfficeMenusTest, AMenuItemOpensItsWindowOnTheRowChosen) {
  const struct {
    const char* item;
    QString typed;       // On the client picker's list.
    const char* window;  // The window the item opens on the row.
    const char* use;     // A control that shows the row...
    const char* shown;   // ...as this.
    bool changes;        // A form that changes the client, not one that only shows.
    const char* closeBy;
    bool pickerAgain;  // The picker comes back for the next client.
  } cases[] = {
      {"MENU:CLIENTES_FICHA_RED@F", "cab", "Clientes:Ficha:Red", "?CLI:RAZON_SOCIAL", "Cabrera Lucía", true,
       "Cancelar", true},
      {"MENU:CLIENTES_FICHA_ANT@F", "ben", "Clientes:Ficha:Ant", "?CLI:ID_CLIENTE", "130", true,
       "Cancelar", true},
      // The first of Gómez Ricardo's vouchers by date: FA 1235.
      {"MENU:CBTE_DETALLE@F", QString::fromUtf8("gómez r"), "Detalle_Items_Pago",
       "?CBT2:COMPROBANTE_NRO", "1,235", false, "&Salir", false},
  };
  // The person takes the first voucher the popup offers.
  QTimer person;
  QObject::connect(&person, &QTimer::timeout, [] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu && !menu->actions().isEmpty())
      QTest::mouseClick(menu, Qt::LeftButton, {},
                        menu->actionGeometry(menu->actions().front()).center());
  });
  person.start(20);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    ASSERT_TRUE(frame_->startExport(c.item));
    WindowView* picker = waitView("Elegir un Cliente");
    ASSERT_NE(picker, nullptr);
    ListView* list = listIn(picker);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(settle([&] { return list->table()->model()->rowCount() > 0; }));
    typeKeys(list->table(), c.typed);
    ASSERT_TRUE(settle([&] { return actions_.idle(); }));
    click(picker, "&Elegir");
    WindowView* shown = waitView(c.window);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(settle([&] {
      const runtime::ControlSnapshot* control = shown->snapshot().find(c.use);
      return control && control->contents == c.shown;
    })) << c.shown << "\n" << shown->snapshot().describe();
    if (c.changes) {
      EXPECT_NE(button(shown, "Aceptar"), nullptr) << "la ficha se abrió para ver, no para cambiar";
    }
    click(shown, c.closeBy);
    ASSERT_TRUE(settle([&] { return frame_->view(c.window) == nullptr; }));
    if (!c.pickerAgain) continue;
    picker = waitView("Elegir un Cliente");
    ASSERT_NE(picker, nullptr);
    QTest::keyClick(listIn(picker)->table(), Qt::Key_Escape);
    ASSERT_TRUE(settle([&] { return frame_->view("Elegir un Cliente") == nullptr; }));
  }
}

}  // namespace
}  // namespace kantova::desktop
