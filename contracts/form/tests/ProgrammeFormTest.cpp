/*
 * Drives the programme form and its schedule row form as a user would, then reads the tables with
 * SQL to see what was stored. Each test opens the form through openNew or openStored, works the
 * controls through user_, and takes the form's reply with response(). Rows typed in the row form
 * reach the database when the programme itself is accepted, so the stored rows are checked after
 * that reply. The tests share one demo database, which is why TearDown deletes what they add.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "contracts/form/Contratos_Horarios_Asignar.h"
#include "dictionary/contracts/ContratosProdProgramasRecord.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/WindowSnapshot.h"

namespace kantova::contracts {
namespace {

using db::SqlValue;

constexpr const char* kCaption = "Programa de Servicios del Contrato";
constexpr const char* kRowCaption = "Programación Horarios de Contratos";

// The demo holds programme 1 (contract 4, "GIM-MES", item 1) with two rows;
// every test leaves the table as the demo made it.
class ProgrammeFormTest : public pickers::testing::PickerTest {
 protected:
  // The export table is filled before DynamicCall is pointed at it, so calls made by name find the
  // tested procedures. Assigning a new table first drops anything registered earlier.
  void SetUp() override {
    PickerTest::SetUp();
    table_ = runtime::ExportTable();
    pickers::testing::registerTestedExports(table_);
    runtime::DynamicCall::setOwnTable(&table_);
  }
  // DynamicCall lets go of table_ before the fixture that owns it is destroyed. The trigger is
  // dropped here, and only if it exists, so that a test that stops halfway does not leave it to
  // refuse rows in later tests. Schedule rows are deleted before their programmes, and programme 1
  // stays because the demo owns it.
  void TearDown() override {
    runtime::DynamicCall::setOwnTable(nullptr);
    db::Connection& c = db::ThreadConnection::get();
    c.executeDefinition("EXECUTE BLOCK AS BEGIN IF (EXISTS(SELECT 1 FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = "
                        "'T_PRUEBA_HORARIO')) THEN EXECUTE STATEMENT 'DROP TRIGGER T_PRUEBA_HORARIO'; END");
    c.execute("DELETE FROM CONTRATOS_PROD_PROGRAMAS_HOR WHERE Id_Cpp > 1");
    c.execute("DELETE FROM CONTRATOS_PROD_PROGRAMAS WHERE Id_Cpp > 1");
  }

  // The contract is captured by value because the form is still open when this helper returns and
  // its parameter is gone.
  void openNew(runtime::Long contract) {
    callWith(data::InsertRecord, [contract] { Contratos_Horarios_Asignar(contract); });
    user_.waitWindow(kCaption);
  }
  // The form finds the stored programme through the number placed in the shared CONPP record just
  // before the call. The contract is fixed at 4, so the programme given must belong to that
  // contract, as 1 and 9 do.
  void openStored(runtime::Byte request, runtime::Long programme) {
    callWith(request, [programme] {
      dictionary::CONPP.Id_Cpp = programme;
      Contratos_Horarios_Asignar(4);
    });
    user_.waitWindow(kCaption);
  }
  // A schedule row through its own form; its note tells it apart.
  void addRow(const std::string& note, bool weekend = false) {
    user_.press("Agregar");
    user_.waitWindow(kRowCaption);
    user_.check("?CPH:Lunes", true);
    // Saturday and Sunday together are the combination that the trigger of
    // ARefusedRowLeavesNoProgrammeBehind refuses; a row with Monday alone passes it.
    if (weekend) {
      user_.check("?CPH:Sabado", true);
      user_.check("?CPH:Domingo", true);
    }
    user_.type("?CPH:Nota", note);
    user_.press("Aceptar");
    // Waiting for the programme window again keeps the next press from landing on the row form.
    user_.waitWindow(kCaption);
  }

  // Values come back as text, so numbers are compared as "2" and not 2. A query that finds no
  // value gives an empty string, which fails a comparison instead of stopping the test.
  std::string query(const std::string& statement, std::vector<SqlValue> values = {}) {
    auto value = db::ThreadConnection::get().queryValue(statement, values);
    return value ? *value : "";
  }
  // "item:note" of each stored row of a programme, in item order.
  std::vector<std::string> storedRows(long long programme) {
    std::vector<std::string> rows;
    // Rows are read by item number from 1 up to the count, so a gap in the numbering shows up:
    // rows stored as 1 and 3 would give an empty note for item 2 and never show row 3.
    const std::string count =
        query("SELECT COUNT(*) FROM CONTRATOS_PROD_PROGRAMAS_HOR WHERE Id_Cpp = ?", {SqlValue::integer(programme)});
    for (int item = 1; item <= std::stoi(count); ++item)
      rows.push_back(std::to_string(item) + ":" +
                     query("SELECT CAST(Nota AS VARCHAR(100)) FROM CONTRATOS_PROD_PROGRAMAS_HOR WHERE Id_Cpp = ? "
                           "AND Item = ?",
                           {SqlValue::integer(programme), SqlValue::integer(item)}));
    return rows;
  }

  runtime::ExportTable table_;
};

// The programme number runs over the whole table; the item counts the
// programmes of the same contract and product.
TEST_F(ProgrammeFormTest, ANewProgrammeIsNumberedOverTheTableAndPerContractAndProduct) {
  // The cases build on each other and must run in this order. The demo's highest programme is 1,
  // so the four new ones become 2 to 5, while the item restarts at 1 for GIM-MES in contract 5 and
  // continues at 2 for GIM-MES in contract 4, which already holds item 1.
  const struct {
    const char* name;
    runtime::Long contract;
    const char* product;
    const char* programme;
    const char* item;
  } cases[] = {
      {"first of its contract and product", 5, "NAT-CLA", "2", "1"},
      {"second for the same product", 5, "NAT-CLA", "3", "2"},
      {"another product of the contract", 5, "GIM-MES", "4", "1"},
      {"after the demo's programme of contract 4", 4, "GIM-MES", "5", "2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    openNew(c.contract);
    user_.type("?CONPP:Id_Producto", c.product);
    user_.press("Semanal");
    user_.press("Aceptar");
    EXPECT_EQ(response(), data::RequestCompleted);
    EXPECT_EQ(query("SELECT MAX(Id_Cpp) FROM CONTRATOS_PROD_PROGRAMAS"), c.programme);
    EXPECT_EQ(query("SELECT Item FROM CONTRATOS_PROD_PROGRAMAS WHERE Id_Cpp = ?",
                    {SqlValue::integer(std::stoll(c.programme))}),
              c.item);
    EXPECT_EQ(query("SELECT Id_Contrato FROM CONTRATOS_PROD_PROGRAMAS WHERE Id_Cpp = ?",
                    {SqlValue::integer(std::stoll(c.programme))}),
              std::to_string(c.contract));
  }
}

TEST_F(ProgrammeFormTest, RowsAreStoredNumberedInListOrderWithAYearOfValidity) {
  openNew(5);
  user_.type("?CONPP:Id_Producto", "NAT-CLA");
  addRow("uno");
  addRow("dos");
  addRow("tres");
  ASSERT_EQ(user_.rows("?List"), 3);
  user_.row(2, "?List");
  user_.press("&Borrar");
  EXPECT_EQ(user_.rows("?List"), 2);
  user_.press("Aceptar");
  ASSERT_EQ(response(), data::RequestCompleted);
  // Items are numbered from the list as it stands at saving: with "dos" deleted, "tres" is stored
  // as 2 and no gap remains.
  EXPECT_EQ(storedRows(2), (std::vector<std::string>{"1:uno", "2:tres"}));
  // The row form was given no dates, so this checks the defaults: valid from today until 365 days
  // later, by the database's own date, on both remaining rows.
  EXPECT_EQ(query("SELECT COUNT(*) FROM CONTRATOS_PROD_PROGRAMAS_HOR WHERE Id_Cpp = 2 AND CAST(Desde AS DATE) = "
                  "CURRENT_DATE AND CAST(Hasta AS DATE) = CURRENT_DATE + 365"),
            "2");
}

TEST_F(ProgrammeFormTest, AChangedRowKeepsItsPlaceAndACancelledRowFormChangesNothing) {
  openStored(data::ChangeRecord, 1);
  ASSERT_EQ(user_.rows("?List"), 2);
  // The list shows descriptions looked up from the codes, not the codes the row stores.
  EXPECT_EQ(user_.cell(2, 2, "?List"), "Ana Torres") << "the technician's name";
  EXPECT_EQ(user_.cell(2, 13, "?List"), "Fin de Mes") << "the month segment's name";
  // Cancelled: the row stays as it was.
  user_.row(1, "?List");
  user_.press("Cambiar");
  user_.waitWindow(kRowCaption);
  user_.type("?CPH:Nota", "no va");
  user_.press("Cancelar");
  user_.waitWindow(kCaption);
  EXPECT_EQ(user_.cell(1, 14, "?List"), "");
  // Completed: the row takes the new note and keeps its number.
  user_.row(2, "?List");
  user_.press("Cambiar");
  user_.waitWindow(kRowCaption);
  user_.type("?CPH:Nota", "Evaluación quincenal");
  user_.press("Aceptar");
  user_.waitWindow(kCaption);
  user_.press("Aceptar");
  ASSERT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(storedRows(1), (std::vector<std::string>{"1:", "2:Evaluación quincenal"}));
  // Programme 1 belongs to the demo and TearDown does not touch it, so the changed note is put
  // back here.
  db::ThreadConnection::get().execute(
      "UPDATE CONTRATOS_PROD_PROGRAMAS_HOR SET Nota = 'Evaluación mensual' WHERE Id_Cpp = 1 AND Item = 2");
}

// A code without a row opens its picker; cancelling it keeps the focus on
// the code, and a known code shows its description.
TEST_F(ProgrammeFormTest, TheRowFormsCodesAreLookedUp) {
  openNew(5);
  user_.press("Agregar");
  user_.waitWindow(kRowCaption);
  user_.type("?CPH:Id_Mes_Tramo", "2");
  EXPECT_EQ(user_.value("?TMT:Descripcion"), "Segunda Quincena");
  // "ZZ" matches no technician, so leaving the field opens the picker on top of the row form.
  user_.type("?CPH:Id_Vendedor", "ZZ");
  user_.waitWindow("Elegir Vendedor / Cobrador");
  user_.key("Esc");
  const runtime::WindowSnapshot row = user_.waitWindow(kRowCaption);
  const runtime::ControlSnapshot* technician = row.find("?CPH:Id_Vendedor");
  // The focus is held as a control number, so the control is looked up by name first; the
  // assertion stops the test before a null pointer is read.
  ASSERT_NE(technician, nullptr);
  EXPECT_EQ(row.focus, technician->number);
  user_.type("?CPH:Id_Vendedor", "12");
  EXPECT_EQ(user_.value("?VEN:Descripcion"), "Ana Torres");
  user_.press("Cancelar");
  user_.waitWindow(kCaption);
  EXPECT_EQ(user_.rows("?List"), 0) << "a cancelled row form adds no row";
  user_.press("Cancelar");
  EXPECT_FALSE(user_.messageShowing()) << "nothing was changed, so nothing is asked";
  EXPECT_EQ(response(), data::RequestCancelled);
}

// A row the database refuses takes the programme back with it: both are
// written in one transaction, and the form stays open with what was typed.
TEST_F(ProgrammeFormTest, ARefusedRowLeavesNoProgrammeBehind) {
  // Dividing by zero makes the database raise an error inside the insert. The condition limits it
  // to weekend rows, so the failure comes from the row and not from the programme written with it.
  db::ThreadConnection::get().executeDefinition(
      "CREATE TRIGGER T_PRUEBA_HORARIO FOR CONTRATOS_PROD_PROGRAMAS_HOR BEFORE INSERT AS BEGIN "
      "IF (NEW.Sabado = 1 AND NEW.Domingo = 1) THEN NEW.Item = 1 / 0; END");
  openNew(5);
  user_.type("?CONPP:Id_Producto", "NAT-CLA");
  addRow("fin de semana", true);
  user_.press("Aceptar");
  const runtime::MessageRequest failure = user_.message();
  EXPECT_EQ(failure.title, "Error");
  // Only the start of the message is compared, since rfind with position 0 matches there or
  // nowhere; the text after it may vary.
  EXPECT_EQ(failure.text.rfind("No se pudo guardar el horario 1.", 0), 0u) << failure.text;
  user_.answer("&Aceptar");
  EXPECT_FALSE(user_.closed());
  EXPECT_EQ(query("SELECT COUNT(*) FROM CONTRATOS_PROD_PROGRAMAS WHERE Id_Cpp > 1"), "0");
  // Unlike a form left untouched, this one still holds typed data, so cancelling asks first and
  // has to be answered.
  user_.press("Cancelar");
  user_.answer("&Si");
  EXPECT_EQ(response(), data::RequestCancelled);
}

// A deletion opens its transaction only when it is confirmed: a cancel
// leaves the programme and its rows.
TEST_F(ProgrammeFormTest, ADeletionRemovesTheRowsAndTheProgrammeOnlyWhenCompleted) {
  // Programme 9 and its single row are inserted directly and serve all three cases. The confirmed
  // deletion must come last, because the first two expect to find one record left in each table.
  db::Connection& c = db::ThreadConnection::get();
  c.execute("INSERT INTO CONTRATOS_PROD_PROGRAMAS (Id_Cpp, Id_Contrato, Id_Producto, Item, Cant_Servicios, Tipo, "
            "Duracion, Nota) VALUES (9, 4, 'SPIN-PAQ', 1, 4, 'M', 45, '')");
  c.execute("INSERT INTO CONTRATOS_PROD_PROGRAMAS_HOR (Id_Cpp, Item, Lunes, Martes, Miercoles, Jueves, Viernes, "
            "Sabado, Domingo, Id_Mes_Tramo, Id_Vendedor, Nota) VALUES (9, 1, 1, 0, 0, 0, 0, 0, 0, 0, '1', '')");
  const struct {
    const char* name;
    const char* button;
    const char* answer;
    const char* left;
  } cases[] = {
      {"cancelled", "Cancelar", nullptr, "1"},
      {"not confirmed", "Aceptar", "&No", "1"},
      {"confirmed", "Aceptar", "&Si", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    openStored(data::DeleteRecord, 9);
    user_.press(c.button);
    if (c.answer != nullptr) {
      EXPECT_EQ(user_.message().text, "¿Esta seguro que desea borrar el registro seleccionado?");
      user_.answer(c.answer);
    }
    // After "&No" the form is still open and has to be cancelled before the next case opens it
    // again. The null answer of the first case is replaced by an empty text because a std::string
    // cannot be built from a null pointer.
    if (std::string(c.answer == nullptr ? "" : c.answer) == "&No")
      user_.press("Cancelar");
    response();
    EXPECT_EQ(query("SELECT COUNT(*) FROM CONTRATOS_PROD_PROGRAMAS WHERE Id_Cpp = 9"), c.left);
    EXPECT_EQ(query("SELECT COUNT(*) FROM CONTRATOS_PROD_PROGRAMAS_HOR WHERE Id_Cpp = 9"), c.left);
  }
}

}  // namespace
}  // namespace kantova::contracts
