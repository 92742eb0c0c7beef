#include <string>

#include <QAction>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "platform/desktop/ListView.h"
#include "platform/desktop/tests/DesktopFixture.h"
#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/WindowSnapshot.h"

namespace kantova::desktop {
namespace {

class LeaveProgramTest : public DesktopFixture {
protected:
  // Answers the message boxes with the button `answer_` names (its "&"
  // aside), counting them and keeping what the last one said.
  void answerWith(const QString& answer) {
    answer_ = answer;
    if (person_) return;
    person_ = new QTimer(frame_.get());
    QObject::connect(person_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      for (auto* button : box->findChildren<QPushButton*>()) {
        if (button->text().remove('&') != answer_) continue;
        said_ = box->text();
        ++asked_;
        button->click();
        return;
      }
    });
    person_->start(20);
  }

  QString answer_;
  QString said_;
  int asked_ = 0;
  QTimer* person_ = nullptr;
};

// A client record with its "Apodo" typed, then Archivo > Salir: the record
// asks as its own close box does. "No" keeps the program and the record open
// with what was typed; the frame's close box then asks again, and "Si"
// closes the record and the program, nothing saved. Before, Salir ended the
// program at once and the change was lost without a question.
TEST_F(LeaveProgramTest, LeavingAsksAChangedRecordAndStaysWhenToldTo) {
  const std::string before = query("SELECT Nombre_Fantasia FROM CLIENTES WHERE Id_Cliente = 103");
  const auto* change = exports_->find("CLIENTES:CAMBIAR@Fsb");
  ASSERT_NE(change, nullptr);
  host_->call([function = change->function] { function({"103"}); });
  WindowView* record = waitView("Clientes:Ficha");
  ASSERT_NE(record, nullptr);
  auto* nickname = child<QLineEdit>(record, "?CLI:NOMBRE_FANTASIA");
  ASSERT_NE(nickname, nullptr);
  ASSERT_TRUE(settle([&] { return nickname->isVisible(); }));
  QTest::mouseClick(nickname, Qt::LeftButton, {}, QPoint(4, nickname->height() / 2));
  ASSERT_TRUE(settle([&] { return nickname->hasFocus(); }));
  nickname->selectAll();
  // Still in the entry, not yet sent to the runtime, when Salir is chosen.
  typeKeys(nickname, "Lucha");

  answerWith("No");
  auto* leave = frame_->findChild<QAction*>("salir");
  ASSERT_NE(leave, nullptr);
  leave->trigger();
  ASSERT_TRUE(settle([&] { return asked_ == 1; })) << "Salir no preguntó";
  EXPECT_EQ(said_, "Se realizaron cambios en el registro.\n¿Desea salir sin guardarlos?");
  ASSERT_TRUE(settle([&] { return !frame_->leaving(); }));
  EXPECT_TRUE(frame_->isVisible());
  ASSERT_EQ(frame_->view("Clientes:Ficha"), record);
  // The runtime's record still holds what was typed.
  EXPECT_TRUE(settle([&] {
    const runtime::ControlSnapshot* typed = record->snapshot().find("?CLI:NOMBRE_FANTASIA");
    return typed && unpadded(typed->contents) == "Lucha";
  }));

  answerWith("Si");
  frame_->close();
  ASSERT_TRUE(settle([&] { return asked_ == 2; })) << "cerrar el programa no preguntó";
  ASSERT_TRUE(settle([&] { return !frame_->isVisible(); }));
  // The program closes only once its windows have.
  EXPECT_TRUE(runtime::Runtime::openWindows().empty());
  ASSERT_TRUE(host_->wait(runtime::kExpectedWait));
  EXPECT_EQ(query("SELECT Nombre_Fantasia FROM CLIENTES WHERE Id_Cliente = 103"), before);
}

// A town or a province record being added, with a value typed and the entry
// not left yet, then Archivo > Salir: the form asks as the client record
// does, although its own "Cancelar" discards quietly; "No" keeps the
// program and the form with what was typed, and nothing is saved.
TEST_F(LeaveProgramTest, LeavingAsksEveryRecordFormHoldingTypedValues) {
  const struct {
    const char* open;
    const char* picker;
    const char* form;
    const char* use;
    const char* count;
  } cases[] = {
      {"TAB_LOCALIDADES:ELEGIR@F", "Tab_Localidades:Elegir", "Tab_Localidades:Ficha", "?LOC:DESCRIPCION",
       "SELECT COUNT(*) FROM TAB_LOCALIDADES WHERE Descripcion = 'Calma'"},
      {"TAB_PROVINCIAS:ELEGIRCONPAIS@Fsb", "Tab_Provincias:ElegirConPais", "Tab_Provincias:Ficha",
       "?PROV:DESCRIPCION", "SELECT COUNT(*) FROM TAB_PROVINCIAS WHERE Descripcion = 'Calma'"},
  };
  auto* leave = frame_->findChild<QAction*>("salir");
  ASSERT_NE(leave, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    ASSERT_TRUE(frame_->callExport(c.open, 4));
    WindowView* picker = waitView(c.picker);
    ASSERT_NE(picker, nullptr);
    click(picker, "&Agregar");
    WindowView* form = waitView(c.form);
    ASSERT_NE(form, nullptr);
    auto* entry = child<QLineEdit>(form, c.use);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(settle([&] { return entry->isVisible(); }));
    QTest::mouseClick(entry, Qt::LeftButton, {}, QPoint(4, entry->height() / 2));
    ASSERT_TRUE(settle([&] { return entry->hasFocus(); }));
    typeKeys(entry, "Calma");

    const int before = asked_;
    answerWith("No");
    leave->trigger();
    ASSERT_TRUE(settle([&] { return asked_ == before + 1; })) << "Salir no preguntó";
    EXPECT_EQ(said_, "Se realizaron cambios en el registro.\n¿Desea salir sin guardarlos?");
    ASSERT_TRUE(settle([&] { return !frame_->leaving(); }));
    EXPECT_TRUE(frame_->isVisible());
    ASSERT_EQ(frame_->view(c.form), form);
    EXPECT_EQ(entry->text(), "Calma");

    // Its own "Cancelar" still discards without a question.
    click(form, "Cancelar");
    ASSERT_TRUE(settle([&] { return frame_->view(c.form) == nullptr; }));
    EXPECT_EQ(asked_, before + 1);
    click(picker, "Cancelar");
    ASSERT_TRUE(settle([&] { return frame_->view(c.picker) == nullptr; }));
    EXPECT_EQ(query(c.count), "0");
  }
}

// Two clients changed at once: the reduced form of the client chosen in its
// menu's picker and the full form of client 102. Archivo > Salir asks both,
// front form first; "Si" in the reduced form saves it and goes on, "Si" in
// the full form leaves it unsaved, and the program ends, the menu's picker
// that came back behind the saved form closed too. Before, the saved form
// counted as one the person kept open: its picker came back and the program
// stayed.
TEST_F(LeaveProgramTest, LeavingAsksEveryChangedFormInOnePassAndEnds) {
  const std::string fullBefore = query("SELECT Nombre_Fantasia FROM CLIENTES WHERE Id_Cliente = 102");
  ASSERT_TRUE(frame_->startExport("MENU:CLIENTES_FICHA_RED@F"));
  WindowView* picker = waitView("Elegir un Cliente");
  ASSERT_NE(picker, nullptr);
  ListView* list = listIn(picker);
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(settle([&] { return list->table()->model()->rowCount() > 0; }));
  typeKeys(list->table(), "cab");
  ASSERT_TRUE(settle([&] { return actions_.idle(); }));
  click(picker, "&Elegir");
  WindowView* reduced = waitView("Clientes:Ficha:Red");
  ASSERT_NE(reduced, nullptr);
  std::string client;
  ASSERT_TRUE(settle([&] {
    const runtime::ControlSnapshot* id = reduced->snapshot().find("?CLI:ID_CLIENTE");
    client = id ? unpadded(id->contents) : std::string();
    return !client.empty() && client != "0";
  }));
  const std::string reducedBefore = query("SELECT Nombre_Fantasia FROM CLIENTES WHERE Id_Cliente = " + client);

  const auto* change = exports_->find("CLIENTES:CAMBIAR@Fsb");
  ASSERT_NE(change, nullptr);
  runtime::Threads::start([function = change->function](const std::vector<std::string>&) { function({"102"}); },
                          {}, 0);
  WindowView* full = waitView("Clientes:Ficha");
  ASSERT_NE(full, nullptr);
  for (auto [view, typed] : {std::pair{reduced, "Pochi"}, std::pair{full, "Lucha"}}) {
    auto* nickname = child<QLineEdit>(view, "?CLI:NOMBRE_FANTASIA");
    ASSERT_NE(nickname, nullptr);
    ASSERT_TRUE(settle([&] { return nickname->isVisible(); }));
    QTest::mouseClick(nickname, Qt::LeftButton, {}, QPoint(4, nickname->height() / 2));
    ASSERT_TRUE(settle([&] { return nickname->hasFocus(); }));
    nickname->selectAll();
    typeKeys(nickname, typed);
    ASSERT_TRUE(settle([&] { return actions_.idle(); }));
  }

  answerWith("Si");
  auto* leave = frame_->findChild<QAction*>("salir");
  ASSERT_NE(leave, nullptr);
  leave->trigger();
  ASSERT_TRUE(settle([&] { return !frame_->isVisible(); }))
      << "el programa quedó abierto tras " << asked_ << " preguntas";
  EXPECT_EQ(asked_, 2);
  EXPECT_TRUE(runtime::Runtime::openWindows().empty());
  ASSERT_TRUE(host_->wait(runtime::kExpectedWait));
  EXPECT_EQ(query("SELECT Nombre_Fantasia FROM CLIENTES WHERE Id_Cliente = " + client), "Pochi");
  EXPECT_EQ(query("SELECT Nombre_Fantasia FROM CLIENTES WHERE Id_Cliente = 102"), fullBefore);
  execute("UPDATE CLIENTES SET Nombre_Fantasia = '" + reducedBefore + "' WHERE Id_Cliente = " + client);
}

}  // namespace
}  // namespace kantova::desktop
