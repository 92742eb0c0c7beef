/*
 * Puts the six editable lists of the client form through reading, saving, adding and removing
 * against a database. A table of cases supplies each list's factory, table and sample row, so the
 * same steps can run over each. A list is made, given the form with Init and loaded; AddRecord
 * then takes a row from the table's record buffer, and saveClient stores the lists named in its
 * request along with the client held in CLI. A separate connection reads the tables to check the
 * outcome, and TearDown removes what the tests stored.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "clients/form/ClientBranchesList.h"
#include "clients/form/ClientContactsList.h"
#include "clients/form/ClientExclusionsList.h"
#include "clients/form/ClientFormWindow.h"
#include "clients/form/ClientSave.h"
#include "clients/form/ClientSchedulesList.h"
#include "clients/form/ClientSellersList.h"
#include "clients/form/ClientWithholdingsList.h"
#include "clients/form/tests/ClientFormDatabase.h"
#include "dictionary/clients/ClientesAdherentesRecord.h"
#include "dictionary/clients/ClientesHorariosCobRecord.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/clients/ClientesRetenExclusionesRecord.h"
#include "dictionary/clients/ClientesRetenRecord.h"
#include "dictionary/clients/ClientesSucRecord.h"
#include "dictionary/clients/ClientesVendRecord.h"
#include "dictionary/company/CbtesRetenTiposRecord.h"
#include "platform/classlib/core/WindowManager.h"
#include "platform/data/dict/ErrorCode.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/Transactions.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/TestDatabase.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Date.h"

namespace kantova::clients {
namespace {

// One of the six lists: how to make it, its table, and a new row for it
// that sorts after the rows of the fixture.
struct ListCase {
  const char* name;
  // Gives a new list that still needs Init and load before use.
  std::function<std::unique_ptr<ClientEditedList>()> make;
  const char* table;
  // Lets a test insert the buffer's row directly, without going through a list.
  const data::FileDecl* file;
  // Fills the table's record buffer and stores nothing. It clears the buffer first, so no value of
  // an earlier row stays, and leaves Id_Cliente unset, which is how the same row can serve as an
  // orphan of client 0 or as a row of a new client. Sorting last matters as well: the removal test
  // deletes the last row and expects it to be this one.
  std::function<void()> newRow;
};

// Gives every list class a factory of the same signature, so that they fit in one table of cases.
template <class List>
std::unique_ptr<ClientEditedList> make() {
  return std::make_unique<List>();
}

const std::vector<ListCase>& listCases() {
  // Built on the first call and shared by all tests and by TearDown, so a list added here is also
  // cleaned up after each test.
  static const std::vector<ListCase> cases{
      {"branches", make<ClientBranchesList>, "CLIENTES_SUC", &CLIENTES_SUC,
       [] {
         CLIS.clear();
         CLIS.Nro = 9;
         CLIS.Descripcion.setText("Sucursal de Prueba");
         CLIS.Id_Pais.setText("ARG");
       }},
      {"withholdings", make<ClientWithholdingsList>, "CLIENTES_RETEN", &CLIENTES_RETEN,
       [] {
         CLIRET.clear();
         CLIRET.Id_Tipo_Reten.setText("SUSS");
         CLIRET.Porc.setText("1.25");
         CLIRET.Coef.setText("0.5");
       }},
      {"contacts", make<ClientContactsList>, "CLIENTES_ADHERENTES", &CLIENTES_ADHERENTES,
       [] {
         CADE.clear();
         CADE.Id_Adherente = 9;
         CADE.Razon_Social.setText("Contacto de Prueba");
         CADE.Activo = 1;
       }},
      {"collection schedules", make<ClientSchedulesList>, "CLIENTES_HORARIOS_COB", &CLIENTES_HORARIOS_COB,
       [] {
         CHC.clear();
         CHC.Item = 9;
         CHC.Martes = 1;
         CHC.Id_Mes_Tramo = 2;
       }},
      {"sellers", make<ClientSellersList>, "CLIENTES_VEND", &CLIENTES_VEND,
       [] {
         CLIV.clear();
         CLIV.Id_Vendedor.setText("VZZ");
       }},
      {"withholding exclusions", make<ClientExclusionsList>, "CLIENTES_RETEN_EXCLUSIONES", &CLIENTES_RETEN_EXCLUSIONES,
       [] {
         CRE.clear();
         CRE.Id_Tipo_Reten.setText("SUSS");
         CRE.Fecha_Desde_D = runtime::today();
         CRE.Nota.setText("Nota de prueba");
       }},
  };
  return cases;
}

class ClientEditedListsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    testing::prepareClientFormDatabase();
    // Client 3 has branches and contacts in the clients' demo; these give it
    // rows in the other four lists.
    db::Connection connection = db::TestDatabase::shared().connect();
    // Clearing first makes the counts independent of what the demo or an earlier run left: one row
    // each for client 3, and two in CLIENTES_VEND.
    for (const char* table : {"CLIENTES_RETEN", "CLIENTES_RETEN_EXCLUSIONES", "CLIENTES_HORARIOS_COB", "CLIENTES_VEND"})
      connection.execute(std::string("DELETE FROM ") + table + " WHERE Id_Cliente = 3");
    connection.execute("INSERT INTO CLIENTES_RETEN (Id_Cliente, Id_Tipo_Reten, Porc, Coef) VALUES (3, 'PIIBB-BA', 3.5, 1)");
    connection.execute(
        "INSERT INTO CLIENTES_RETEN_EXCLUSIONES (Id_Cliente, Id_Tipo_Reten, Fecha_Desde_D, Fecha_Hasta_D, Nota) "
        "VALUES (3, 'PIVA', '2026-01-01', '2026-12-31', 'Certificado de exclusión 2026')");
    connection.execute(
        "INSERT INTO CLIENTES_HORARIOS_COB (Id_Cliente, Item, Id_Mes_Tramo, Lunes, Martes, Miercoles, Jueves, "
        "Viernes, Sabado, Domingo, Desde, Hasta) "
        "VALUES (3, 1, 1, 1, 0, 1, 0, 1, 0, 0, '2026-01-01 09:00:00', '2026-12-31 13:00:00')");
    // Two sellers, so that one list is checked with more than one row. The added 'VZZ' sorts after
    // both and becomes row 3.
    connection.execute("INSERT INTO CLIENTES_VEND (Id_Cliente, Id_Vendedor) VALUES (3, 'V01')");
    connection.execute("INSERT INTO CLIENTES_VEND (Id_Cliente, Id_Vendedor) VALUES (3, 'V02')");
  }

  void TearDown() override {
    // The thread's own connection goes first, so that nothing it still holds can get in the way of
    // the deletes and the DROP made from outside.
    db::ThreadConnection::close();
    // The lists' rows must go before the client: the subquery finds their numbers through the name
    // in CLIENTES, and would find none once that row is deleted.
    for (const ListCase& list : listCases())
      outside_.execute(std::string("DELETE FROM ") + list.table +
                       " WHERE Id_Cliente = 0 OR Id_Cliente IN (SELECT Id_Cliente FROM CLIENTES WHERE Razon_Social = "
                       "'Cliente con Listas')");
    outside_.execute("DELETE FROM CLIENTES WHERE Razon_Social = 'Cliente con Listas'");
    // The trigger is there only if the refusal test stopped halfway. Otherwise the DROP fails
    // because there is nothing to drop, and that error is ignored.
    try {
      outside_.executeDefinition("DROP TRIGGER T_KANTOVA_LISTA");
    } catch (const std::exception&) {
    }
  }

  // Every column of every row of a client in a table, in key order.
  std::string rowsOf(const char* table, runtime::Long client) {
    // A table name cannot be a bound parameter, so it is joined into the text, while the client
    // number is bound. ORDER BY 2 sorts on the second column, the first one being of no use if it
    // is the client's number.
    const db::QueryResult result =
        outside_.query(std::string("SELECT * FROM ") + table + " WHERE Id_Cliente = ? ORDER BY 2",
                       {db::SqlValue::integer(client)});
    std::string text;
    for (const db::SqlRow& row : result.rows) {
      // Null and empty must differ in the comparison: a null cell gives "<null>|" and an empty one
      // "|". A save that turned one into the other would be noticed.
      for (const db::SqlCell& cell : row) text += cell.value_or("<null>") + "|";
      text += "\n";
    }
    return text;
  }

  // A null result becomes -1, which no COUNT can give, so it never passes for an expected count.
  long countOf(const std::string& sql) { return std::stol(outside_.queryValue(sql).value_or("-1")); }

  // Leaves the client in CLI, which a later saveClient works on. An ASSERT needs a function
  // returning void, and its failure ends only this helper; the calling test goes on.
  static void fetchClient(runtime::Long client) {
    data::FileManager& clients = data::FileManager::of(CLIENTES);
    clients.useFile();
    CLI.clear();
    CLI.Id_Cliente = client;
    ASSERT_EQ(clients.tryFetch(CLI.PORID), data::ErrorCode::NoError);
  }

  // Sets no Id_Cliente, as the save gives the number. The name is the mark by which TearDown finds
  // what to delete, so the two must stay the same.
  static void newClient() {
    CLI.clear();
    CLI.Razon_Social.setText("Cliente con Listas");
    CLI.Tipo_Persona.setText("F");
    CLI.Activo = 1;
  }

  // Saves CLI as a change together with one list, so CLI must already hold the client. The opening
  // e-mails are the current ones, which leaves no difference between them. The request keeps only
  // a pointer to the list, and the result is 0 on success.
  static runtime::Byte saveChange(ClientChildList& list) {
    return saveClient({.request = 2,
                       .openingEmail = CLI.Email.get(),
                       .openingEmailCob = CLI.Email_Cob.get(),
                       .lists = {&list}});
  }

  // The lists receive this window in Init. A test sets its Request to the same number as the save
  // request: 1 to insert, 2 to change, 3 to delete.
  classlib::WindowManager form_{clientFormWindow()};
  // Apart from the connection the save uses, so the checks see what was committed and not what is
  // still pending.
  db::Connection outside_ = db::TestDatabase::shared().connect();
};

// A stored client's rows are read, survive a save untouched, take a row
// added in the form, and lose it again when it is removed.
TEST_F(ClientEditedListsTest, AListReadsSavesAddsAndRemovesTheClientsRows) {
  form_.Request = 2;
  for (const ListCase& c : listCases()) {
    // Taken from the database before the list touches it; the rows are compared with this text
    // after the unchanged save and again after the removal.
    const std::string stored = rowsOf(c.table, 3);
    const long count = countOf(std::string("SELECT COUNT(*) FROM ") + c.table + " WHERE Id_Cliente = 3");
    // Without at least one row, the comparison of an unchanged list would pass while proving
    // nothing.
    ASSERT_GT(count, 0) << c.name;

    std::unique_ptr<ClientEditedList> list = c.make();
    list->Init(form_);
    ASSERT_EQ(list->load(3), 0) << c.name;
    EXPECT_EQ(list->records(), count) << c.name;
    fetchClient(3);
    ASSERT_EQ(saveChange(*list), 0) << c.name;
    EXPECT_EQ(rowsOf(c.table, 3), stored) << c.name << ": an unchanged list is saved as it was read";

    // The buffer must be filled just before AddRecord, because loading and saving use the same
    // buffer.
    c.newRow();
    list->AddRecord();
    EXPECT_TRUE(list->changed()) << c.name;
    ASSERT_EQ(saveChange(*list), 0) << c.name;
    EXPECT_EQ(countOf(std::string("SELECT COUNT(*) FROM ") + c.table + " WHERE Id_Cliente = 3"), count + 1) << c.name;

    // Read again, the new row is the last; removed and saved, the client's
    // rows are what they were.
    ASSERT_EQ(list->load(3), 0) << c.name;
    ASSERT_EQ(list->records(), count + 1) << c.name;
    // Rows are counted from 1, so records() is the position of the last one. For the sellers that
    // is row 3, 'VZZ', and two remain.
    ASSERT_EQ(list->DeleteRecord(list->records()), 0) << c.name;
    EXPECT_EQ(list->records(), count) << c.name;
    ASSERT_EQ(saveChange(*list), 0) << c.name;
    EXPECT_EQ(rowsOf(c.table, 3), stored) << c.name;
    EXPECT_EQ(data::transactionDepth(), 0) << c.name;
    list->Kill();
  }
}

// A new client's lists start empty even where rows of client 0 exist; the
// rows added are written with the number the client is given, and a delete
// of that client removes them with it.
TEST_F(ClientEditedListsTest, ANewClientsRowsTakeItsNumberAndGoWithItsDelete) {
  std::vector<std::unique_ptr<ClientEditedList>> lists;
  // Holds plain pointers to the lists, which stay owned by the vector above; the request must not
  // be used once those are destroyed.
  ClientSaveRequest insert{.request = 1, .automaticNumber = 1};
  form_.Request = 1;
  for (const ListCase& c : listCases()) {
    lists.push_back(c.make());
    lists.back()->Init(form_);
    // An orphan row: the new row's values under client 0.
    c.newRow();
    // Goes straight to the table through its file, with no client number set, so the row lands
    // under client 0, the number a new client still has while its lists load.
    ASSERT_EQ(data::FileManager::of(*c.file).tryInsert(), data::ErrorCode::NoError) << c.name;
    ASSERT_EQ(lists.back()->load(0), 0) << c.name;
    EXPECT_EQ(lists.back()->records(), 0) << c.name;
    // Fills the buffer again, since the insert and the load have used it in between.
    c.newRow();
    lists.back()->AddRecord();
    insert.lists.push_back(lists.back().get());
  }
  newClient();
  ASSERT_EQ(saveClient(insert), 0);
  // The save leaves the number it gave in CLI; nothing else in the test knows it.
  const runtime::Long client = CLI.Id_Cliente.get();
  ASSERT_GT(client, 3);
  for (const ListCase& c : listCases())
    EXPECT_EQ(countOf(std::string("SELECT COUNT(*) FROM ") + c.table + " WHERE Id_Cliente = " + std::to_string(client)),
              1)
        << c.name;
  // The orphan is still there, and still single: the save neither took it over for the new client
  // nor wrote its own rows under 0.
  for (const ListCase& c : listCases())
    EXPECT_EQ(countOf(std::string("SELECT COUNT(*) FROM ") + c.table + " WHERE Id_Cliente = 0"), 1) << c.name;

  // Fresh lists are made for the delete, so what they hold can only have come from the database.
  // From here on the pointers in `insert` are no longer valid.
  lists.clear();
  ClientSaveRequest remove{.request = 3};
  form_.Request = 3;
  for (const ListCase& c : listCases()) {
    lists.push_back(c.make());
    lists.back()->Init(form_);
    ASSERT_EQ(lists.back()->load(client), 0) << c.name;
    EXPECT_EQ(lists.back()->records(), 1) << c.name;
    remove.lists.push_back(lists.back().get());
  }
  // CLI still holds the client inserted above, which is the one this request deletes.
  ASSERT_EQ(saveClient(remove), 0);
  EXPECT_EQ(countOf("SELECT COUNT(*) FROM CLIENTES WHERE Id_Cliente = " + std::to_string(client)), 0);
  for (const ListCase& c : listCases())
    EXPECT_EQ(countOf(std::string("SELECT COUNT(*) FROM ") + c.table + " WHERE Id_Cliente = " + std::to_string(client)),
              0)
        << c.name;
}

// Whichever list the database refuses, nothing of the new client stays:
// neither its row nor the rows of the lists written before, and the thread
// holds no transaction.
TEST_F(ClientEditedListsTest, AListTheDatabaseRefusesTakesTheWholeSaveBack) {
  // Created once, as every turn's trigger raises the same exception. CREATE OR ALTER lets the test
  // run again on a database that already has it.
  outside_.executeDefinition("CREATE OR ALTER EXCEPTION E_KANTOVA_FALLA 'Fila rechazada'");
  form_.Request = 1;
  // One turn for each list that fails, with all six in the request, so a refusal is tried at each
  // place in the order.
  for (const ListCase& failing : listCases()) {
    outside_.executeDefinition(std::string("CREATE OR ALTER TRIGGER T_KANTOVA_LISTA FOR ") + failing.table +
                               " BEFORE INSERT AS BEGIN EXCEPTION E_KANTOVA_FALLA; END");
    // The refused client leaves no row to look its number up by. Rows it left behind would carry a
    // number above the highest in use before the save: with 3 as the highest, a row of client 4
    // would give it away.
    const long highest = countOf("SELECT MAX(Id_Cliente) FROM CLIENTES");
    std::vector<std::unique_ptr<ClientEditedList>> lists;
    ClientSaveRequest insert{.request = 1, .automaticNumber = 1};
    for (const ListCase& c : listCases()) {
      lists.push_back(c.make());
      lists.back()->Init(form_);
      ASSERT_EQ(lists.back()->load(0), 0);
      c.newRow();
      lists.back()->AddRecord();
      insert.lists.push_back(lists.back().get());
    }
    newClient();
    // Any value but 0 will do; which error comes back is not fixed here.
    EXPECT_NE(saveClient(insert), 0) << failing.name;
    EXPECT_EQ(data::transactionDepth(), 0) << failing.name;
    EXPECT_EQ(countOf("SELECT COUNT(*) FROM CLIENTES WHERE Razon_Social = 'Cliente con Listas'"), 0) << failing.name;
    for (const ListCase& c : listCases())
      EXPECT_EQ(countOf(std::string("SELECT COUNT(*) FROM ") + c.table +
                        " WHERE Id_Cliente > " + std::to_string(highest)),
                0)
          << failing.name << " failing, " << c.name << " written";
    // Dropped before the next turn, so that only one table refuses rows at a time.
    outside_.executeDefinition("DROP TRIGGER T_KANTOVA_LISTA");
  }
}

// A row shows the description of its code; a code without a row shows
// none, not the description of the row read before it.
TEST_F(ClientEditedListsTest, ACodeWithoutARowShowsNoDescription) {
  ClientWithholdingsList withholdings;
  withholdings.Init(form_);
  // The order matters: the unknown code stands between two known ones, so a description kept from
  // 'PIIBB-BA' would show up at 'NO-EXISTE'.
  const struct {
    const char* code;
    const char* description;
  } rows[] = {
      {"PIIBB-BA", "Percepción Ingresos Brutos Buenos Aires"},
      {"NO-EXISTE", ""},
      {"GAN", "Retención Ganancias"},
  };
  for (const auto& row : rows) {
    // Only the code is set in the buffer; no row is loaded or stored, since FetchSecondary looks
    // up the description from the current buffer.
    CLIRET.Id_Tipo_Reten.setText(row.code);
    withholdings.FetchSecondary();
    EXPECT_EQ(company::CBTRETT.DESCRIPCION.text(), row.description) << row.code;
  }
}

}  // namespace
}  // namespace kantova::clients
