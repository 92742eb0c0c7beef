#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "clients/form/tests/ClientFormFixture.h"

namespace kantova::clients {
namespace {

constexpr const char* kClientRowFormsTestForm = "Clientes:Ficha";
constexpr const char* kSchedule = "Clientes_Horarios_Cob:Ficha";
constexpr const char* kContact = "Clientes_Adherentes:Ficha";

class ClientRowFormsTest : public testing::ClientFormFixture {
 protected:
  // Client 3's record, on its e-mails' tab.
  void openEmails() {
    open(data::ChangeRecord, 3);
    user_.waitWindow(kClientRowFormsTestForm);
    user_.tab("&4 - Tel. / E-mails");
    user_.tab("&Emails");
  }
  void SetUp() override {
    ClientFormFixture::SetUp();
    setParameter("Cli_Mot_Pend_Aprob", "INTEGER", "0");
    setParameter("Cli_Mot_Pend_Clave", "STRING", "");
    ASSERT_EQ(frame::XPARAM.Load(), 0);
    // The demo's CUIT has a wrong check digit; a right one lets the saves of
    // client 3 reach what each test checks. The CUIT found goes back after.
    cuit_ = outside_.queryValue("SELECT Cuit FROM CLIENTES WHERE Id_Cliente = 3");
    outside_.execute("UPDATE CLIENTES SET Cuit = '20201234566' WHERE Id_Cliente = 3");
  }

  void TearDown() override {
    outside_.execute("UPDATE CLIENTES SET Cuit = ? WHERE Id_Cliente = 3",
                     {cuit_ ? db::SqlValue::text(*cuit_) : db::SqlValue::null()});
    ClientFormFixture::TearDown();
  }

  db::SqlCell cuit_;

  // Every row of a query, one line each, its columns joined by "|".
  std::string rowsOf(const std::string& sql) {
    std::string text;
    for (const db::SqlRow& row : outside_.query(sql).rows) {
      for (std::size_t i = 0; i < row.size(); ++i) text += (i ? "|" : "") + row[i].value_or("<null>");
      text += "\n";
    }
    return text;
  }

  void closeWithoutSaving() {
    user_.waitWindow(kClientRowFormsTestForm);
    user_.press("?CANCEL");
    user_.answer("&Si");
    user_.waitReturn();
  }
};

// A new schedule row starts on weekdays at midnight; what it holds joins the
// list, and neither it nor a cancelled one is written before the client is.
TEST_F(ClientRowFormsTest, AScheduleRowStartsOnWeekdaysAndIsNotWritten) {
  const std::string stored = value("SELECT COUNT(*) FROM CLIENTES_HORARIOS_COB WHERE Id_Cliente = 3");
  open(data::ChangeRecord, 3);
  user_.waitWindow(kClientRowFormsTestForm);
  user_.tab("&5 - Cobranza");
  const int rows = user_.rows("?CHILDLIST:5");
  for (const char* close : {"&Cancelar", "&Aceptar"}) {
    user_.press("?AGRHOR");
    user_.waitWindow(kSchedule);
    EXPECT_EQ(user_.current().caption, "Horarios de Cobranza");
    for (const char* day : {"?CHC:LUNES", "?CHC:MARTES", "?CHC:MIERCOLES", "?CHC:JUEVES", "?CHC:VIERNES"})
      EXPECT_EQ(user_.value(day), "1") << day;
    EXPECT_EQ(user_.value("?CHC:SABADO"), "0");
    EXPECT_EQ(user_.value("?CHC:DOMINGO"), "0");
    EXPECT_EQ(user_.value("?CHC:DESDE_T"), user_.value("?CHC:HASTA_T"));
    user_.check("?CHC:SABADO", true);
    user_.press(close);
    user_.waitWindow(kClientRowFormsTestForm);
  }
  EXPECT_EQ(user_.rows("?CHILDLIST:5"), rows + 1);
  EXPECT_EQ(value("SELECT COUNT(*) FROM CLIENTES_HORARIOS_COB WHERE Id_Cliente = 3"), stored);
  closeWithoutSaving();
}

// Rows added in one sitting each get an item of their own, so the client
// saves with all of them.
TEST_F(ClientRowFormsTest, ScheduleRowsAddedTogetherAreAllSaved) {
  const long stored = std::stol(value("SELECT COUNT(*) FROM CLIENTES_HORARIOS_COB WHERE Id_Cliente = 3"));
  open(data::ChangeRecord, 3);
  user_.waitWindow(kClientRowFormsTestForm);
  user_.tab("&5 - Cobranza");
  for (int added = 0; added < 2; ++added) {
    user_.press("?AGRHOR");
    user_.waitWindow(kSchedule);
    user_.press("&Aceptar");
    user_.waitWindow(kClientRowFormsTestForm);
  }
  user_.tab("&3 - Configuración");
  user_.type("?CLI:CUIT", "20-20123456-6");
  user_.press("?OK");
  user_.waitReturn();
  EXPECT_EQ(response_, data::RequestCompleted);
  EXPECT_EQ(std::stol(value("SELECT COUNT(*) FROM CLIENTES_HORARIOS_COB WHERE Id_Cliente = 3")), stored + 2);
  outside_.execute("DELETE FROM CLIENTES_HORARIOS_COB WHERE Id_Cliente = 3 AND Item > 1");
}

// The first contact of a new client is the client; later ones are numbered
// after the highest in the list, even after one in the middle was removed,
// and a contact with neither surname nor display name is refused.
TEST_F(ClientRowFormsTest, ContactsAreNumberedAfterTheHighest) {
  open(data::InsertRecord, 0);
  user_.waitWindow(kClientRowFormsTestForm);
  user_.type("?CLI:APELLIDO:2", "Perez");
  user_.type("?CLI:NOMBRE:2", "Ana");
  user_.tab("&8 - Contactos");

  user_.press("?AGRE_ADHE");
  user_.waitWindow(kContact);
  EXPECT_EQ(user_.current().caption, "Ficha de Contactos");
  EXPECT_EQ(user_.value("?CADE:ID_ADHERENTE"), "1");
  EXPECT_EQ(user_.value("?CADE:APELLIDO"), "Perez");
  EXPECT_EQ(user_.value("?CADE:NOMBRE"), "Ana");
  EXPECT_EQ(user_.value("?CADE:RAZON_SOCIAL"), "Perez Ana");
  EXPECT_EQ(user_.value("?CADE:ACTIVO"), "1");
  user_.press("?OK:2");
  user_.waitWindow(kClientRowFormsTestForm);

  const struct {
    const char* surname;
    const char* number;
  } added[] = {{"Gomez", "2"}, {"Diaz", "3"}};
  for (const auto& one : added) {
    user_.press("?AGRE_ADHE");
    user_.waitWindow(kContact);
    EXPECT_EQ(user_.value("?CADE:ID_ADHERENTE"), one.number);
    EXPECT_EQ(user_.value("?CADE:APELLIDO"), "");
    // The name alone makes a display name; emptied again, nothing names
    // the contact.
    user_.type("?CADE:NOMBRE", "Solo Nombre");
    EXPECT_EQ(user_.value("?CADE:RAZON_SOCIAL"), "Solo Nombre");
    user_.type("?CADE:RAZON_SOCIAL", "");
    user_.press("?OK:2");
    const runtime::MessageRequest refusal = user_.message();
    EXPECT_EQ(refusal.text, "Debe ingresar un apellido o razón social.");
    EXPECT_EQ(refusal.title, "Error");
    user_.answer("&Aceptar");
    user_.waitWindow(kContact);
    user_.type("?CADE:APELLIDO", one.surname);
    user_.press("?OK:2");
    user_.waitWindow(kClientRowFormsTestForm);
  }
  ASSERT_EQ(user_.rows("?CHILDLIST:4"), 3);

  // Contact 2 goes: two rows are left, and the next number is still 4, not
  // the 3 in use that counting the rows would give.
  for (int row = 1; row <= 3; ++row)
    if (user_.cell(row, 1, "?CHILDLIST:4") == "2") user_.row(row, "?CHILDLIST:4");
  user_.press("?DELETECHILDBUTTON:4");
  user_.answer("Yes");
  user_.waitWindow(kClientRowFormsTestForm);
  ASSERT_EQ(user_.rows("?CHILDLIST:4"), 2);
  user_.press("?AGRE_ADHE");
  user_.waitWindow(kContact);
  EXPECT_EQ(user_.value("?CADE:ID_ADHERENTE"), "4");
  user_.press("Cancelar");
  user_.waitWindow(kClientRowFormsTestForm);
  EXPECT_EQ(user_.rows("?CHILDLIST:4"), 2);
  closeWithoutSaving();
}

// A contact's texts reach the database as long as their columns hold them;
// a longer one is refused in its entry with the beep. The document number
// is a 32-bit number, though its column holds wider ones.
TEST_F(ClientRowFormsTest, AContactKeepsTextsAsLongAsItsColumnsAndRefusesLonger) {
  const struct {
    const char* use;
    std::string typed;
    bool accepted;
  } cases[] = {
      {"?CADE:ID_CLIENTE_EXTERNO", std::string(26, 'e'), false},
      {"?CADE:ID_CLIENTE_EXTERNO", std::string(25, 'E'), true},
      {"?CADE:TEL", std::string(301, 't'), false},
      {"?CADE:TEL", std::string(300, 'T'), true},
      {"?CADE:OBSERVACION", std::string(5001, 'o'), false},
      {"?CADE:OBSERVACION", std::string(5000, 'O'), true},
      {"?CADE:DOC_NRO", "99999999999", false},
      {"?CADE:DOC_NRO", "2147483648", false},
      {"?CADE:DOC_NRO", "2147483647", true},
  };
  const std::string before = value("SELECT COALESCE(MAX(Id_Adherente), 0) FROM CLIENTES_ADHERENTES WHERE Id_Cliente = 3");
  open(data::ChangeRecord, 3);
  user_.waitWindow(kClientRowFormsTestForm);
  user_.tab("&8 - Contactos");
  user_.press("?AGRE_ADHE");
  user_.waitWindow(kContact);
  user_.type("?CADE:APELLIDO", "Largo");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.use) + " " + std::to_string(c.typed.size()));
    const std::size_t beeps = user_.sounds().size();
    user_.type(c.use, c.typed);
    EXPECT_EQ(user_.sounds().size(), beeps + (c.accepted ? 0 : 1));
  }
  user_.press("?OK:2");
  user_.waitWindow(kClientRowFormsTestForm);
  user_.press("?OK");
  user_.waitReturn();
  const std::string added = "WHERE Id_Cliente = 3 AND Id_Adherente > " + before;
  EXPECT_EQ(value("SELECT CHAR_LENGTH(Id_Cliente_Externo) || '/' || SUBSTRING(Id_Cliente_Externo FROM 1 FOR 1) || '/' || "
                  "CHAR_LENGTH(Tel) || '/' || CHAR_LENGTH(Observacion) || '/' || SUBSTRING(Observacion FROM 1 FOR 1) "
                  "|| '/' || CAST(Doc_Nro AS BIGINT) FROM CLIENTES_ADHERENTES " + added),
            "25/E/300/5000/O/2147483647");
  outside_.execute("DELETE FROM CLIENTES_ADHERENTES " + added);
}

// F3 in any date entry of a contact opens the calendar on it, as the button
// beside the entry does; leaving the calendar keeps a date the entry held.
TEST_F(ClientRowFormsTest, F3InAContactDateEntryOpensTheCalendar) {
  open(data::InsertRecord, 0);
  user_.waitWindow(kClientRowFormsTestForm);
  user_.type("?CLI:APELLIDO:2", "Perez");
  user_.tab("&8 - Contactos");
  user_.press("?AGRE_ADHE");
  user_.waitWindow(kContact);
  for (const char* entry : {"?CADE:FECHA_NAC_D", "?CADE:FECHA_ALTA_D", "?CADE:FECHA_BAJA_D"}) {
    const std::string before = user_.value(entry);
    runtime::WindowSnapshot shown = user_.current();
    for (int step = 0; step < 60 && shown.focus != shown.find(entry)->number; ++step) {
      user_.key("Tab");
      shown = user_.current();
    }
    ASSERT_EQ(shown.focus, shown.find(entry)->number) << entry;
    user_.key("F3");
    user_.waitWindow("Calendario");
    user_.press("?Salir");
    user_.waitWindow(kContact);
    if (!before.empty()) {
      EXPECT_EQ(user_.value(entry), before) << entry;
    }
  }
  user_.press("Cancelar");
  user_.waitWindow(kClientRowFormsTestForm);
  closeWithoutSaving();
}

// The client's other e-mails show on their sub-tab; an address added there
// and one changed are written with the client, and the rows read back.
TEST_F(ClientRowFormsTest, TheEmailListShowsAndSavesTheClientsAddresses) {
  const std::string stored = rowsOf("SELECT TRIM(Email) FROM CLIENTES_MAILS WHERE Id_Cliente = 3 ORDER BY Item");
  ASSERT_FALSE(stored.empty());
  const std::string mainEmail = value("SELECT COALESCE(TRIM(Email), '') FROM CLIENTES WHERE Id_Cliente = 3");
  openEmails();
  // The other e-mails are offered once the client has a main one.
  user_.type("?CLI:EMAIL", "ricardo.gomez@example.com");
  const int shown = user_.rows("?CHILDLIST");
  ASSERT_EQ(shown, static_cast<int>(std::count(stored.begin(), stored.end(), '\n')));
  EXPECT_EQ(user_.cell(1, 1, "?CHILDLIST") + "\n", stored.substr(0, stored.find('\n') + 1));

  // The address is typed in the list's own cell; no other window opens.
  user_.press("?INSERTCHILDBUTTON");
  EXPECT_EQ(user_.current().procedure, kClientRowFormsTestForm);
  user_.type("?EIP_1", "ricardo.nuevo@example.com");
  user_.key("Enter");
  ASSERT_EQ(user_.rows("?CHILDLIST"), shown + 1);
  EXPECT_EQ(user_.cell(shown + 1, 1, "?CHILDLIST"), "ricardo.nuevo@example.com");
  user_.row(1, "?CHILDLIST");
  user_.press("?CHANGECHILDBUTTON");
  EXPECT_EQ(user_.value("?EIP_1"), stored.substr(0, stored.find('\n')));
  user_.type("?EIP_1", "ricardo.cambiado@example.com");
  user_.key("Enter");
  EXPECT_EQ(user_.cell(1, 1, "?CHILDLIST"), "ricardo.cambiado@example.com");
  // A row abandoned with Esc leaves the list as it was.
  user_.press("?INSERTCHILDBUTTON");
  user_.type("?EIP_1", "ricardo.abandonado@example.com");
  user_.key("Esc");
  EXPECT_EQ(user_.rows("?CHILDLIST"), shown + 1);

  user_.tab("&3 - Configuración");
  user_.type("?CLI:CUIT", "20-20123456-6");
  user_.press("?OK");
  user_.waitReturn();
  EXPECT_EQ(response_, data::RequestCompleted);
  const std::string saved = rowsOf("SELECT TRIM(Email) FROM CLIENTES_MAILS WHERE Id_Cliente = 3 ORDER BY Item");
  std::string expected = "ricardo.cambiado@example.com\n" + stored.substr(stored.find('\n') + 1);
  expected += "ricardo.nuevo@example.com\n";
  EXPECT_EQ(saved, expected);
  outside_.execute("DELETE FROM CLIENTES_MAILS WHERE Id_Cliente = 3 AND Email = 'ricardo.nuevo@example.com'");
  outside_.execute("UPDATE CLIENTES_MAILS SET Email = ? WHERE Id_Cliente = 3 AND Email = 'ricardo.cambiado@example.com'",
                   {db::SqlValue::text(stored.substr(0, stored.find('\n')))});
  outside_.execute("UPDATE CLIENTES SET Email = ? WHERE Id_Cliente = 3", {db::SqlValue::text(mainEmail)});
}

// A click on another address while one is typed keeps the typed one and
// selects the clicked one, so "Borrar" right after removes the clicked
// address; the rows written with the client say so.
TEST_F(ClientRowFormsTest, AClickOnAnotherAddressWhileOneIsTypedSelectsIt) {
  const std::string stored = rowsOf("SELECT TRIM(Email) FROM CLIENTES_MAILS WHERE Id_Cliente = 3 ORDER BY Item");
  ASSERT_FALSE(stored.empty());
  const std::string first = stored.substr(0, stored.find('\n'));
  const std::string firstItem = value("SELECT MIN(Item) FROM CLIENTES_MAILS WHERE Id_Cliente = 3");
  const std::string mainEmail = value("SELECT COALESCE(TRIM(Email), '') FROM CLIENTES WHERE Id_Cliente = 3");
  openEmails();
  user_.type("?CLI:EMAIL", "ricardo.gomez@example.com");
  const int shown = user_.rows("?CHILDLIST");
  user_.press("?INSERTCHILDBUTTON");
  user_.type("?EIP_1", "ricardo.clic@example.com");
  user_.row(1, "?CHILDLIST");
  EXPECT_EQ(user_.current().find("?EIP_1"), nullptr) << "the typed address is still open";
  ASSERT_EQ(user_.rows("?CHILDLIST"), shown + 1);
  EXPECT_EQ(user_.current().find("?CHILDLIST")->choice, 1);
  user_.press("?DELETECHILDBUTTON");
  ASSERT_EQ(user_.rows("?CHILDLIST"), shown);
  EXPECT_EQ(user_.cell(shown, 1, "?CHILDLIST"), "ricardo.clic@example.com");

  user_.tab("&3 - Configuración");
  user_.type("?CLI:CUIT", "20-20123456-6");
  user_.press("?OK");
  user_.waitReturn();
  EXPECT_EQ(response_, data::RequestCompleted);
  EXPECT_EQ(rowsOf("SELECT TRIM(Email) FROM CLIENTES_MAILS WHERE Id_Cliente = 3 ORDER BY Item"),
            stored.substr(stored.find('\n') + 1) + "ricardo.clic@example.com\n");
  outside_.execute("DELETE FROM CLIENTES_MAILS WHERE Id_Cliente = 3 AND Email = 'ricardo.clic@example.com'");
  outside_.execute("INSERT INTO CLIENTES_MAILS (Id_Cliente, Item, Email) VALUES (3, ?, ?)",
                   {db::SqlValue::integer(std::stoi(firstItem)), db::SqlValue::text(first)});
  outside_.execute("UPDATE CLIENTES SET Email = ? WHERE Id_Cliente = 3", {db::SqlValue::text(mainEmail)});
}

// An address takes a hundred characters in its cell; a longer one is
// refused with the beep. A new address takes the next item of all clients'
// addresses, not only of this client's.
TEST_F(ClientRowFormsTest, AnEmailTakesAHundredCharactersAndTheNextItemOfAllClients) {
  outside_.execute("INSERT INTO CLIENTES_MAILS (Id_Cliente, Item, Email) VALUES (5, 900, 'otro.cliente@example.com')");
  const std::string mainEmail = value("SELECT COALESCE(TRIM(Email), '') FROM CLIENTES WHERE Id_Cliente = 3");
  const std::string address = std::string(88, 'a') + "@example.com";
  ASSERT_EQ(address.size(), 100u);
  openEmails();
  user_.type("?CLI:EMAIL", "ricardo.gomez@example.com");
  const int rows = user_.rows("?CHILDLIST");
  user_.press("?INSERTCHILDBUTTON");
  std::size_t beeps = user_.sounds().size();
  user_.type("?EIP_1", std::string(108, 'b') + "@example.com");
  EXPECT_EQ(user_.sounds().size(), beeps + 1);
  beeps = user_.sounds().size();
  user_.type("?EIP_1", address);
  EXPECT_EQ(user_.sounds().size(), beeps);
  user_.key("Enter");
  EXPECT_EQ(user_.current().find("?EIP_1"), nullptr);
  EXPECT_EQ(user_.rows("?CHILDLIST"), rows + 1);
  user_.tab("&3 - Configuración");
  user_.type("?CLI:CUIT", "20-20123456-6");
  user_.press("?OK");
  user_.waitReturn();
  EXPECT_EQ(response_, data::RequestCompleted);
  EXPECT_EQ(value("SELECT Item || '/' || CHAR_LENGTH(Email) FROM CLIENTES_MAILS WHERE Id_Cliente = 3 AND Email = '" +
                  address + "'"),
            "901/100");
  outside_.execute("DELETE FROM CLIENTES_MAILS WHERE Item >= 900");
  outside_.execute("UPDATE CLIENTES SET Email = ? WHERE Id_Cliente = 3", {db::SqlValue::text(mainEmail)});
}

// "&Cambiar" on the contacts and on the collection schedules opens the row's
// own form on the selected row; what it completes replaces the row and is
// written with the client, what it cancels leaves the row alone.
TEST_F(ClientRowFormsTest, ChangeOpensTheRowsFormOnTheSelectedRow) {
  struct Case {
    const char* tab;
    const char* list;
    const char* button;
    const char* form;
    const char* entry;  // shows the selected row in the form
    const char* shownValue;
    const char* edit;   // changed in the form: a check is ticked, an entry typed
    const char* typed;
    const char* readBack;  // the changed row as saved
  };
  outside_.execute("DELETE FROM CLIENTES_HORARIOS_COB WHERE Id_Cliente = 3");
  outside_.execute("INSERT INTO CLIENTES_HORARIOS_COB (Id_Cliente, Item, Id_Mes_Tramo, Lunes, Martes, Miercoles, "
                   "Jueves, Viernes, Sabado, Domingo, Desde, Hasta) "
                   "VALUES (3, 1, 1, 1, 0, 1, 0, 1, 0, 0, '2026-01-01 09:00:00', '2026-12-31 13:00:00')");
  const Case cases[] = {
      {"&8 - Contactos", "?CHILDLIST:4", "?CHILDWINDOWBUTTON", kContact, "?CADE:APELLIDO", "Gómez", "?CADE:EMAIL",
       "marta.nueva@example.com", "SELECT TRIM(Email) FROM CLIENTES_ADHERENTES WHERE Id_Cliente = 3 AND Id_Adherente = 1"},
      {"&5 - Cobranza", "?CHILDLIST:5", "?CHILDWINDOWBUTTON:2", kSchedule, "?CHC:MIERCOLES", "1", "?CHC:SABADO", "1",
       "SELECT Sabado FROM CLIENTES_HORARIOS_COB WHERE Id_Cliente = 3 AND Item = 1"},
  };
  const std::string contactEmail =
      value("SELECT Email FROM CLIENTES_ADHERENTES WHERE Id_Cliente = 3 AND Id_Adherente = 1");
  open(data::ChangeRecord, 3);
  user_.waitWindow(kClientRowFormsTestForm);
  for (const Case& c : cases) {
    const auto edit = [&] {
      if (std::string(c.edit) == "?CHC:SABADO") user_.check(c.edit, true);
      else user_.type(c.edit, c.typed);
    };
    user_.tab(c.tab);
    const int rows = user_.rows(c.list);
    user_.row(1, c.list);
    user_.press(c.button);
    user_.waitWindow(c.form);
    EXPECT_EQ(user_.value(c.entry), c.shownValue) << c.form;
    edit();
    user_.press("Cancelar");
    user_.waitWindow(kClientRowFormsTestForm);
    user_.row(1, c.list);
    user_.press(c.button);
    user_.waitWindow(c.form);
    EXPECT_NE(user_.value(c.edit), c.typed) << c.form << ": a cancelled form changed the row";
    edit();
    user_.press("?OK:2");
    user_.waitWindow(kClientRowFormsTestForm);
    EXPECT_EQ(user_.rows(c.list), rows) << c.form;
  }
  user_.tab("&3 - Configuración");
  user_.type("?CLI:CUIT", "20-20123456-6");
  user_.press("?OK");
  user_.waitReturn();
  EXPECT_EQ(response_, data::RequestCompleted);
  for (const Case& c : cases) EXPECT_EQ(value(c.readBack), c.typed) << c.form;
  outside_.execute("UPDATE CLIENTES_ADHERENTES SET Email = ? WHERE Id_Cliente = 3 AND Id_Adherente = 1",
                   {db::SqlValue::text(contactEmail)});
  outside_.execute("DELETE FROM CLIENTES_HORARIOS_COB WHERE Id_Cliente = 3");
}

}  // namespace
}  // namespace kantova::clients
