#include <gtest/gtest.h>

#include <atomic>
#include <iostream>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "clients/variants/LookAlikeClientForm.h"
#include "clients/variants/ReducedClientForm.h"
#include "clients/variants/tests/ClientVariantsDatabase.h"
#include "dictionary/clients/ClientesRecord.h"
#include "frame/services/XParamClass.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/Transactions.h"
#include "platform/data/lib/Validators.h"
#include "platform/db/Connection.h"
#include "platform/db/TestDatabase.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/Driver.h"
#include "platform/runtime/window/ScriptedUser.h"

namespace kantova::clients {
namespace {

constexpr const char* kReduced = "Clientes:Ficha:Red";
constexpr const char* kLookAlike = "Clientes:Ficha:BaseDatos";

// The two reduced client forms as a person works them, each opened on the
// scripted user's thread, which keeps what the form answered and whether a
// transaction was left open behind it.
class ReducedClientFormTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::prepareClientVariantsDatabase(); }

  void SetUp() override { testing::setVariantParameters(); }

  void TearDown() override {
    for (const char* drop : {"DROP TRIGGER T_KANTOVA_MAILS", "DROP TRIGGER T_KANTOVA_CONTRATOS"}) {
      try {
        outside_.executeDefinition(drop);
      } catch (const std::exception&) {
      }
    }
    outside_.execute("DELETE FROM CLIENTES_MAILS WHERE Id_Cliente > 300");
    outside_.execute("DELETE FROM CLIENTES WHERE Id_Cliente > 300");
  }

  /// Opens `form` with `request` on stored client `client` (0: none).
  void open(std::function<void()> form, runtime::Byte request, runtime::Long client) {
    response_ = 0;
    depth_ = -1;
    user_.call([this, form, request, client] {
      data::GLO.MotorDB = std::string("FIREBIRD");
      data::RelationManager& clients = data::RelationManager::of(CLIENTES);
      clients.open();
      CLI.clear();
      CLI.Id_Cliente = client;
      if (client != 0) data::FileManager::of(CLIENTES).tryFetch(CLI.PORID);
      data::GlobalRequest = request;
      form();
      response_ = data::GlobalResponse;
      depth_ = data::transactionDepth();
      clients.close();
      db::ThreadConnection::close();
    });
  }

  std::string statusText() {
    const runtime::WindowSnapshot shown = user_.current();
    for (const std::string& text : shown.status)
      if (!text.empty()) return text;
    return {};
  }
  bool enabled(const char* use) {
    const runtime::WindowSnapshot shown = user_.current();
    const runtime::ControlSnapshot* found = shown.find(use);
    return found != nullptr && found->enabled;
  }

  std::string value(const std::string& sql) { return outside_.queryValue(sql).value_or("NULL"); }
  long highest() { return std::stol(value("SELECT MAX(Id_Cliente) FROM CLIENTES")); }

  /// Adds an address to the form's e-mail list, typed in the list's cell.
  void addEmail(const std::string& address) {
    user_.press("?INSERTCHILDBUTTON");
    user_.type("?EIP_1", address);
    user_.key("Enter");
  }

  runtime::ScriptedUser user_;
  std::atomic<int> response_{0};
  std::atomic<int> depth_{-1};
  db::Connection outside_ = db::TestDatabase::shared().connect();
};

// Closing a changed client asks whether to keep the changes, Cancel first:
// Yes saves as "Aceptar" does, No closes without saving, and Cancel keeps
// the form open on what was typed.
TEST_F(ReducedClientFormTest, ClosingAChangedClientAsksWhetherToSaveIt) {
  const struct {
    const char* answer;
    bool saved;
  } cases[] = {{"&No", false}, {"&Si", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    open(Clientes_Ficha_Red, data::InsertRecord, 0);
    user_.waitWindow(kReduced);
    user_.type("?CLI:RAZON_SOCIAL", "Cerrado Con Cambios");
    user_.press("?CANCEL");
    runtime::MessageRequest question = user_.message();
    EXPECT_EQ(question.title, "Confirmación");
    EXPECT_EQ(question.buttons, (std::vector<std::string>{"&Si", "&No", "&Cancelar"}));
    EXPECT_EQ(question.defaultButton, 3);
    user_.answer("&Cancelar");
    user_.waitWindow(kReduced);
    EXPECT_EQ(user_.value("?CLI:RAZON_SOCIAL"), "Cerrado Con Cambios");
    user_.press("?CANCEL");
    user_.answer(c.answer);
    user_.waitReturn();
    EXPECT_EQ(response_, c.saved ? data::RequestCompleted : data::RequestCancelled);
    EXPECT_EQ(value("SELECT COUNT(*) FROM CLIENTES WHERE Razon_Social = 'Cerrado Con Cambios'"), c.saved ? "1" : "0");
  }
  outside_.execute("DELETE FROM CLIENTES WHERE Razon_Social = 'Cerrado Con Cambios'");
}

// A new client closed as it opened asks nothing in either form: the number
// and market the form gives it are no change of the person's.
TEST_F(ReducedClientFormTest, ANewClientClosedUntouchedAsksNothing) {
  const std::pair<void (*)(), const char*> forms[] = {{Clientes_Ficha_Red, kReduced},
                                                      {Clientes_Ficha_BaseDatos, kLookAlike}};
  for (const auto& [form, caption] : forms) {
    SCOPED_TRACE(caption);
    const long before = highest();
    open(form, data::InsertRecord, 0);
    user_.waitWindow(caption);
    user_.press("?CANCEL");
    EXPECT_FALSE(user_.messageShowing());
    if (user_.messageShowing()) user_.answer("&No");
    user_.waitReturn();
    EXPECT_EQ(response_, data::RequestCancelled);
    EXPECT_EQ(highest(), before);
  }
}

// What tells the two forms apart: the fields on the window, the number shown
// at opening, the searches with the postal code, and the loader at save.
TEST_F(ReducedClientFormTest, TheTwoFormsDifferInTheirWindowSearchesAndAddress) {
  const long next = highest() + 1;
  open(Clientes_Ficha_Red, data::InsertRecord, 0);
  runtime::WindowSnapshot shown = user_.waitWindow(kReduced);
  EXPECT_EQ(user_.value("?CLI:ID_CLIENTE"), std::to_string(next));
  EXPECT_EQ(statusText(), "Agregando un Registro a Clientes");
  EXPECT_TRUE((shown.find("?CLI:RAZON_SOCIAL") != nullptr));
  EXPECT_FALSE((shown.find("?LIST:Q") != nullptr));
  EXPECT_FALSE((shown.find("?CLI:ID_CALLE") != nullptr));
  user_.type("?CLI:APELLIDO", "Pereyra");
  user_.type("?CLI:NOMBRE", "Rosa");
  EXPECT_EQ(user_.value("?CLI:RAZON_SOCIAL"), "Pereyra Rosa");
  user_.press("?OK");
  user_.waitReturn();
  EXPECT_EQ(response_, data::RequestCompleted);
  EXPECT_EQ(value("SELECT TRIM(Razon_Social) || '|' || Mercado || '|' || Activo FROM CLIENTES WHERE Id_Cliente = " +
                  std::to_string(next)),
            "Pereyra Rosa|I|1");

  open(Clientes_Ficha_BaseDatos, data::InsertRecord, 0);
  shown = user_.waitWindow(kLookAlike);
  EXPECT_EQ(user_.value("?CLI:ID_CLIENTE"), std::to_string(next + 1));
  EXPECT_FALSE((shown.find("?CLI:RAZON_SOCIAL") != nullptr));
  EXPECT_TRUE((shown.find("?LIST:Q") != nullptr));
  user_.type("?CLI:APELLIDO", "Pereyra");
  EXPECT_GE(user_.rows("?LIST:Q"), 4) << "the name search lists the Pereyras";
  // The address search runs on the street, whatever the surname.
  user_.press("?MOSTRARNOMBRES");
  user_.type("?CLI:ID_CALLE", "1");
  user_.type("?CLI:NRO", "845");
  EXPECT_EQ(user_.rows("?LIST:Q"), 2);
  EXPECT_EQ(user_.cell(1, 3, "?LIST:Q"), "Calle 7 1020 B");
  std::string postalCode;
  user_.runOnHost([&] { postalCode = data::CP(1, 845, ""); });
  EXPECT_EQ(user_.value("?CLI:CP"), postalCode);
  user_.type("?CLI:NOMBRE", "Ana");
  user_.press("?OK");
  user_.waitReturn();
  EXPECT_EQ(response_, data::RequestCompleted);
  EXPECT_EQ(value("SELECT Direccion || '|' || Id_Provincia || '|' || Id_Localidad || '|' || TRIM(Razon_Social) "
                  "FROM CLIENTES WHERE Id_Cliente = " + std::to_string(next + 1)),
            "Calle 7 845 |BA|1|Pereyra Ana");
}

// Each form opens a stored client with the description of every code it
// shows beside the code: the type, the document type, the street and the
// address's country, province and locality.
TEST_F(ReducedClientFormTest, TheOpeningShowsTheDescriptionOfEveryCode) {
  outside_.execute("UPDATE CLIENTES SET Id_Calle = 8 WHERE Id_Cliente = 7");
  const struct {
    void (*form)();
    const char* caption;
    std::vector<std::pair<const char*, const char*>> shown;
  } forms[] = {
      {Clientes_Ficha_Red,
       kReduced,
       {{"?CLIT:DESCRIPCION", "Socio Vitalicio"},
        {"?DOCTIP:DESCRIPCION", "DNI"},
        {"?PAI:DESCRIPCION", "Argentina"},
        {"?PROV:DESCRIPCION", "Santa Fe"},
        {"?LOC:DESCRIPCION", "Rosario"}}},
      {Clientes_Ficha_BaseDatos,
       kLookAlike,
       {{"?DOCTIP:DESCRIPCION", "DNI"},
        {"?CAL:NOMBRE", "San Martín"},
        {"?PAI:DESCRIPCION", "Argentina"},
        {"?PROV:DESCRIPCION", "Santa Fe"},
        {"?LOC:DESCRIPCION", "Rosario"}}},
  };
  for (const auto& f : forms) {
    SCOPED_TRACE(f.caption);
    open(f.form, data::ChangeRecord, 7);
    user_.waitWindow(f.caption);
    for (const auto& [use, description] : f.shown) EXPECT_EQ(user_.value(use), description) << use;
    user_.press("?CANCEL");
    if (user_.messageShowing()) user_.answer("&No");
    user_.waitReturn();
  }
  outside_.execute("UPDATE CLIENTES SET Id_Calle = NULL WHERE Id_Cliente = 7");
}

// A document number is a number of at most eleven digits: letters, or more
// digits, are refused with the beep and never stored as 0 or as the digits
// before the letters.
TEST_F(ReducedClientFormTest, TheDocumentNumberTakesElevenDigitsAndNoLetters) {
  const struct {
    const char* typed;
    bool accepted;
  } typing[] = {{"abc", false}, {"12a34", false}, {"123456789012", false}, {"99999999999", true}, {"20123456", true}};
  const struct {
    void (*form)();
    const char* caption;
  } forms[] = {{Clientes_Ficha_Red, kReduced}, {Clientes_Ficha_BaseDatos, kLookAlike}};
  for (const auto& f : forms) {
    SCOPED_TRACE(f.caption);
    const long next = highest() + 1;
    open(f.form, data::InsertRecord, 0);
    user_.waitWindow(f.caption);
    user_.type("?CLI:APELLIDO", "Documento");
    user_.type("?CLI:NOMBRE", "Largo");
    for (const auto& t : typing) {
      SCOPED_TRACE(t.typed);
      const std::size_t beeps = user_.sounds().size();
      user_.type("?CLI:DOC_NRO", t.typed);
      EXPECT_EQ(user_.sounds().size(), beeps + (t.accepted ? 0 : 1));
    }
    user_.press("?OK");
    user_.waitReturn();
    EXPECT_EQ(response_, data::RequestCompleted);
    EXPECT_EQ(value("SELECT CAST(Doc_Nro AS BIGINT) FROM CLIENTES WHERE Id_Cliente = " + std::to_string(next)),
              "20123456");
  }
}

// Without a surname the address search still lists the street's clients.
TEST_F(ReducedClientFormTest, TheAddressSearchNeedsAStreetNotASurname) {
  open(Clientes_Ficha_BaseDatos, data::InsertRecord, 0);
  user_.waitWindow(kLookAlike);
  user_.type("?CLI:ID_CALLE", "8");
  EXPECT_EQ(user_.rows("?LIST:Q"), 2);
  user_.press("?MOSTRARDIRECCIONES");
  EXPECT_EQ(user_.rows("?LIST:Q"), 2);
  user_.press("?CANCEL");
  if (user_.messageShowing()) user_.answer("&No");
  user_.waitReturn();
  EXPECT_EQ(response_, data::RequestCancelled);
}

// The address search gives the postal code the street's clients hold, those
// of the same block of a hundred first; a street whose clients hold none
// keeps the client's code: a saved client never loses it. Client 205 lives
// at San Martín 1500 (street 8, code 2000), 206 at 1710 of the same street.
TEST_F(ReducedClientFormTest, TheAddressSearchGivesTheStreetsPostalCodeAndNeverBlanksOne) {
  const struct {
    const char* name;
    const char* street;  ///< typed; empty: left as stored
    const char* door;
    const char* saved;
  } cases[] = {
      {"the same block keeps the street's code", "", "1502", "2000"},
      {"another block takes its own code", "", "1720", "S2000B17"},
      {"a street whose clients hold no code keeps the client's", "12", "50", "2000"},
  };
  outside_.execute("UPDATE CLIENTES SET Cp = 'S2000B17' WHERE Id_Cliente = 206");
  outside_.execute("UPDATE CLIENTES SET Cp = '' WHERE Id_Calle = 12");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    outside_.execute("UPDATE CLIENTES SET Id_Calle = 8, Nro = 1500, Cp = '2000' WHERE Id_Cliente = 205");
    open(Clientes_Ficha_BaseDatos, data::ChangeRecord, 205);
    user_.waitWindow(kLookAlike);
    if (*c.street) user_.type("?CLI:ID_CALLE", c.street);
    user_.type("?CLI:NRO", c.door);
    EXPECT_EQ(user_.value("?CLI:CP"), c.saved);
    user_.press("?OK");
    user_.waitReturn();
    EXPECT_EQ(response_, data::RequestCompleted);
    EXPECT_EQ(value("SELECT TRIM(Cp) || '|' || Nro FROM CLIENTES WHERE Id_Cliente = 205"),
              std::string(c.saved) + "|" + c.door);
  }
  outside_.execute("UPDATE CLIENTES SET Id_Calle = 8, Nro = 1500, Cp = '2000' WHERE Id_Cliente = 205");
  outside_.execute("UPDATE CLIENTES SET Cp = '2000' WHERE Id_Cliente = 206");
  outside_.execute("UPDATE CLIENTES SET Cp = '1900' WHERE Id_Cliente = 207");
}

// The number shown at opening is the one saved. When another workstation
// saved a client with it first, "Aceptar" fails with the duplicate key: the
// transaction goes back (neither the client nor its e-mail is written, the
// other client is untouched) and the form stays open, so that the person
// gives another number and saves again.
TEST_F(ReducedClientFormTest, ANumberTakenMeanwhileFailsTheSaveAndLeavesTheFormOpen) {
  const long next = highest() + 1;
  const std::string taken = std::to_string(next);
  open(Clientes_Ficha_Red, data::InsertRecord, 0);
  user_.waitWindow(kReduced);
  EXPECT_EQ(user_.value("?CLI:ID_CLIENTE"), taken);
  user_.type("?CLI:RAZON_SOCIAL", "Este Puesto");
  user_.tab("&4) E-mails");
  user_.type("?CLI:EMAIL", "principal@correo.com.ar");
  addEmail("este@correo.com.ar");
  outside_.execute("INSERT INTO CLIENTES (Id_Cliente, Razon_Social, Activo) VALUES (" + taken +
                   ", 'Otro Puesto', 1)");
  user_.press("?OK");
  const runtime::MessageRequest refused = user_.message();
  EXPECT_EQ(refused.text,
            "No se pudo guardar el registro.|Crea una clave duplicada: ya existe un registro con la misma clave "
            "(número o código).");
  user_.answer("OK");
  user_.waitWindow(kReduced);
  EXPECT_EQ(user_.value("?CLI:ID_CLIENTE"), taken);
  EXPECT_EQ(value("SELECT TRIM(Razon_Social) FROM CLIENTES WHERE Id_Cliente = " + taken), "Otro Puesto");
  EXPECT_EQ(value("SELECT COUNT(*) FROM CLIENTES WHERE Razon_Social = 'Este Puesto'"), "0");
  EXPECT_EQ(value("SELECT COUNT(*) FROM CLIENTES_MAILS WHERE Email = 'este@correo.com.ar'"), "0");

  const std::string other = std::to_string(next + 1);
  user_.type("?CLI:ID_CLIENTE", other);
  user_.press("?OK");
  user_.waitReturn();
  EXPECT_EQ(response_, data::RequestCompleted);
  EXPECT_EQ(depth_, 0);
  EXPECT_EQ(value("SELECT TRIM(C.Razon_Social) || '|' || TRIM(M.Email) FROM CLIENTES C JOIN CLIENTES_MAILS M ON "
                  "M.Id_Cliente = C.Id_Cliente WHERE C.Id_Cliente = " + other),
            "Este Puesto|este@correo.com.ar");
  EXPECT_EQ(value("SELECT TRIM(Razon_Social) FROM CLIENTES WHERE Id_Cliente = " + taken), "Otro Puesto");
}

// Opened without a request, as a menu opens it, the reduced form is a view
// and works as one: "View Record" on the status bar, and "Aceptar" closes it
// without writing the phone or e-mail typed. It shows the stored client of
// the buffer's number, or an empty record when the buffer holds another
// client's data without a number.
TEST_F(ReducedClientFormTest, OpenedWithoutARequestTheFormOnlyShows) {
  const struct {
    const char* name;
    runtime::Long number;  // left in the buffer over client 201's data
  } cases[] = {
      {"the buffer's client", 201},
      {"another client's data without a number", 0},
  };
  const std::string storedName = value("SELECT TRIM(Razon_Social) FROM CLIENTES WHERE Id_Cliente = 201");
  const std::string email = value("SELECT TRIM(Email) FROM CLIENTES WHERE Id_Cliente = 201");
  const std::string clients = value("SELECT COUNT(*) FROM CLIENTES");
  const std::string phone = value("SELECT Telefono FROM CLIENTES WHERE Id_Cliente = 201");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    response_ = 0;
    open(
        [number = c.number] {
          CLI.Id_Cliente = number;
          Clientes_Ficha_Red();
        },
        0, 201);
    user_.waitWindow(kReduced);
    EXPECT_EQ(statusText(), "View Record");
    EXPECT_EQ(user_.value("?CLI:ID_CLIENTE"), std::to_string(c.number));
    EXPECT_EQ(user_.value("?CLI:RAZON_SOCIAL"), c.number == 0 ? std::string() : storedName);
    // A view takes no typing.
    user_.tab("&3) Tel / Fax / Web");
    EXPECT_THROW(user_.type("?CLI:TELEFONO", "0221 400-0000"), runtime::ScriptError);
    user_.tab("&4) E-mails");
    EXPECT_THROW(user_.type("?CLI:EMAIL", "desde.el.menu@correo.com.ar"), runtime::ScriptError);
    user_.press("?OK");
    user_.waitReturn();
    EXPECT_EQ(response_, data::RequestCancelled);
    EXPECT_EQ(value("SELECT TRIM(Email) FROM CLIENTES WHERE Id_Cliente = 201"), email);
    EXPECT_EQ(value("SELECT Telefono FROM CLIENTES WHERE Id_Cliente = 201"), phone);
    EXPECT_EQ(value("SELECT COUNT(*) FROM CLIENTES WHERE Email = 'desde.el.menu@correo.com.ar'"), "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CLIENTES"), clients);
  }
}

// The client numbers the contracts window was opened for.
std::mutex contractCallsLock;
std::vector<std::string> contractCalls;

std::string standInContracts(const runtime::ExportArgs& args) {
  const std::scoped_lock lock(contractCallsLock);
  contractCalls.push_back(args.empty() ? std::string("(ninguno)") : args[0]);
  return {};
}

// When the installation asks for it, a new client is offered a contract:
// "&Si" opens the client's contracts for the saved number, "&No" opens
// nothing.
TEST_F(ReducedClientFormTest, ASavedNewClientIsOfferedAContractWhenAsked) {
  testing::setVariantParameters(1);
  runtime::ExportTable contracts;
  contracts.add("CONTRATOS:CLI@Fl", standInContracts);
  runtime::DynamicCall::setOwnTable(&contracts);
  for (const char* answer : {"&Si", "&No"}) {
    {
      const std::scoped_lock lock(contractCallsLock);
      contractCalls.clear();
    }
    open(Clientes_Ficha_Red, data::InsertRecord, 0);
    user_.waitWindow(kReduced);
    const std::string number = user_.value("?CLI:ID_CLIENTE");
    user_.type("?CLI:RAZON_SOCIAL", "Con Contrato");
    user_.press("?OK");
    const runtime::MessageRequest question = user_.message();
    EXPECT_EQ(question.text, "¿Desea cargar un contrato al cliente?");
    EXPECT_EQ(question.title, "Carga de contratos");
    user_.answer(answer);
    user_.waitReturn();
    EXPECT_EQ(response_, data::RequestCompleted) << answer;
    const std::scoped_lock lock(contractCallsLock);
    EXPECT_EQ(contractCalls, std::string(answer) == "&Si" ? std::vector<std::string>{number} : std::vector<std::string>{})
        << answer;
  }
  runtime::DynamicCall::setOwnTable(nullptr);
}

// Two addresses added before one save get distinct items, numbered inside
// the save; a refused address rolls the client back too.
// The rows take the next items of all clients' addresses when the client is
// saved; a refused row takes the client back with it.
TEST_F(ReducedClientFormTest, EmailRowsAreNumberedAtTheSaveAndGoBackWithTheClient) {
  const long next = highest() + 1;
  const long top = std::stol(value("SELECT COALESCE(MAX(Item), 0) FROM CLIENTES_MAILS"));
  open(Clientes_Ficha_Red, data::InsertRecord, 0);
  user_.waitWindow(kReduced);
  user_.type("?CLI:RAZON_SOCIAL", "Con Dos Mails");
  user_.tab("&4) E-mails");
  user_.type("?CLI:EMAIL", "principal@correo.com.ar");
  addEmail("uno@correo.com.ar");
  addEmail("dos@correo.com.ar");
  EXPECT_EQ(user_.rows("?CHILDLIST"), 2);
  user_.press("?OK");
  user_.waitReturn();
  EXPECT_EQ(response_, data::RequestCompleted);
  EXPECT_EQ(value("SELECT LIST(Item || ':' || TRIM(Email), ',') FROM (SELECT Item, Email FROM CLIENTES_MAILS "
                  "WHERE Id_Cliente = " + std::to_string(next) + " ORDER BY Item)"),
            std::to_string(top + 1) + ":uno@correo.com.ar," + std::to_string(top + 2) + ":dos@correo.com.ar");

  outside_.executeDefinition("CREATE OR ALTER EXCEPTION E_KANTOVA_MAILS 'Mail rechazado'");
  outside_.executeDefinition(
      "CREATE OR ALTER TRIGGER T_KANTOVA_MAILS FOR CLIENTES_MAILS BEFORE INSERT AS BEGIN "
      "IF (NEW.Email = 'rechazado@correo.com.ar') THEN EXCEPTION E_KANTOVA_MAILS; END");
  open(Clientes_Ficha_Red, data::InsertRecord, 0);
  user_.waitWindow(kReduced);
  user_.type("?CLI:RAZON_SOCIAL", "Mail Rechazado");
  user_.tab("&4) E-mails");
  user_.type("?CLI:EMAIL", "principal@correo.com.ar");
  addEmail("rechazado@correo.com.ar");
  user_.press("?OK");
  user_.waitWindow(kReduced);
  EXPECT_EQ(value("SELECT COUNT(*) FROM CLIENTES WHERE Razon_Social = 'Mail Rechazado'"), "0");
  user_.press("?CANCEL");
  if (user_.messageShowing()) user_.answer("&No");
  user_.waitReturn();
  EXPECT_EQ(response_, data::RequestCancelled);
  EXPECT_EQ(depth_, 0);
}

// A client whose e-mail items reached the largest 16-bit number is refused
// a further one with a message, instead of a wrapped item.
TEST_F(ReducedClientFormTest, AnEmailItemPastItsLargestNumberIsRefused) {
  outside_.execute("INSERT INTO CLIENTES (Id_Cliente, Razon_Social, Activo, Email) VALUES (301, 'Muchos Mails', 1, "
                   "'a@correo.com.ar')");
  outside_.execute("INSERT INTO CLIENTES_MAILS (Id_Cliente, Item, Email) VALUES (301, 32767, 'ultimo@correo.com.ar')");
  open(Clientes_Ficha_Red, data::ChangeRecord, 301);
  user_.waitWindow(kReduced);
  user_.tab("&4) E-mails");
  addEmail("otro@correo.com.ar");
  user_.press("?OK");
  const runtime::MessageRequest message = user_.message();
  EXPECT_NE(message.text.find("32767"), std::string::npos) << message.text;
  user_.answer("&Aceptar");
  user_.waitWindow(kReduced);
  EXPECT_EQ(value("SELECT COUNT(*) FROM CLIENTES_MAILS WHERE Id_Cliente = 301"), "1");
  user_.press("?CANCEL");
  if (user_.messageShowing()) user_.answer("&No");
  user_.waitReturn();
}

// The save's checks: another client's tax number warns and the save goes on;
// a payment condition that asks for a card stops a save without card data.
TEST_F(ReducedClientFormTest, SaveChecksWarnOfADuplicateAndStopWithoutCardData) {
  outside_.execute("INSERT INTO CLIENTES (Id_Cliente, Razon_Social, Activo, Cuit, Id_Cond_Pago) VALUES (302, "
                   "'Con Tarjeta', 1, '20201234563', NULL)");
  outside_.execute("UPDATE OR INSERT INTO CBTES_COND_PAGO (Id_Cond_Pago, Descripcion, Plazo_Venc, Activo, Flag_Tarjeta) "
                   "VALUES (91, 'Contado', 0, 1, 0) MATCHING (Id_Cond_Pago)");
  outside_.execute("UPDATE OR INSERT INTO CBTES_COND_PAGO (Id_Cond_Pago, Descripcion, Plazo_Venc, Activo, Flag_Tarjeta) "
                   "VALUES (92, 'Tarjeta', 0, 1, 1) MATCHING (Id_Cond_Pago)");
  const std::string noCard = "91";
  const std::string card = "92";
  const struct {
    const char* name;
    std::string condition;
    bool saves;
  } cases[] = {{"condition without card", noCard, true}, {"condition with card", card, false}};
  for (const auto& one : cases) {
    outside_.execute("UPDATE CLIENTES SET Id_Cond_Pago = " + one.condition + ", Razon_Social = 'Con Tarjeta' "
                     "WHERE Id_Cliente = 302");
    open(Clientes_Ficha_Red, data::ChangeRecord, 302);
    user_.waitWindow(kReduced);
    user_.type("?CLI:RAZON_SOCIAL", "Guardado");
    user_.press("?OK");
    runtime::MessageRequest message = user_.message();
    EXPECT_EQ(message.text, "El Cliente que esta intentando ingresar|ya existe en la Base de Datos. Verifíquelo.")
        << one.name;
    EXPECT_EQ(message.title, "Atención, Error al Agregar") << one.name;
    user_.answer("&Aceptar");
    if (!one.saves) {
      message = user_.message();
      EXPECT_EQ(message.text, "Debe configurar los datos de la tarjeta de crédito.") << one.name;
      EXPECT_EQ(message.title, "Atención, Error al Agregar") << one.name;
      user_.answer("&Aceptar");
      user_.waitWindow(kReduced);
      user_.press("?CANCEL");
      if (user_.messageShowing()) user_.answer("&No");
    }
    user_.waitReturn();
    EXPECT_EQ(response_, one.saves ? data::RequestCompleted : data::RequestCancelled) << one.name;
    EXPECT_EQ(value("SELECT TRIM(Razon_Social) FROM CLIENTES WHERE Id_Cliente = 302"),
              one.saves ? "Guardado" : "Con Tarjeta")
        << one.name;
  }
}

// A delete's transaction ends once: committed with the completed delete,
// rolled back when the form closes otherwise.
TEST_F(ReducedClientFormTest, ADeleteClosesItsTransactionOnce) {
  for (bool confirm : {false, true}) {
    outside_.execute("INSERT INTO CLIENTES (Id_Cliente, Razon_Social, Activo) VALUES (303, 'A Borrar', 1)");
    outside_.execute("INSERT INTO CLIENTES_MAILS (Id_Cliente, Item, Email) VALUES (303, 1, 'borrar@correo.com.ar')");
    open(Clientes_Ficha_Red, data::DeleteRecord, 303);
    user_.waitWindow(kReduced);
    if (confirm) {
      user_.press("?OK");
      user_.expectMessage("¿Esta seguro que desea borrar el registro seleccionado?");
      user_.answer("&Si");
    } else {
      user_.press("?CANCEL");
    }
    user_.waitReturn();
    EXPECT_EQ(depth_, 0) << confirm;
    EXPECT_EQ(response_, confirm ? data::RequestCompleted : data::RequestCancelled) << confirm;
    EXPECT_EQ(value("SELECT COUNT(*) FROM CLIENTES WHERE Id_Cliente = 303"), confirm ? "0" : "1") << confirm;
    EXPECT_EQ(value("SELECT COUNT(*) FROM CLIENTES_MAILS WHERE Id_Cliente = 303"), confirm ? "0" : "1") << confirm;
    outside_.execute("DELETE FROM CLIENTES_MAILS WHERE Id_Cliente = 303");
    outside_.execute("DELETE FROM CLIENTES WHERE Id_Cliente = 303");
  }
}

// The new-client entry point always starts from an empty record; the mail
// button opens the address through the desktop's opener, as one argument.
TEST_F(ReducedClientFormTest, ANewClientStartsEmptyAndTheMailButtonOpensTheAddress) {
  response_ = 0;
  user_.call([this] {
    data::GLO.MotorDB = std::string("FIREBIRD");
    data::RelationManager& clients = data::RelationManager::of(CLIENTES);
    clients.open();
    CLI.Razon_Social = "Lo que dejó el llamador";
    CLI.Email = "viejo@correo.com.ar";
    data::GlobalRequest = data::ChangeRecord;
    CLIENTES_FICHA_RED_NUEVO();
    response_ = data::GlobalResponse;
    clients.close();
    db::ThreadConnection::close();
  });
  user_.waitWindow(kReduced);
  EXPECT_EQ(user_.value("?CLI:RAZON_SOCIAL"), "");
  EXPECT_EQ(statusText(), "Agregando un Registro a Clientes");
  EXPECT_FALSE(enabled("?ENVIARMAIL"));
  user_.tab("&4) E-mails");
  EXPECT_FALSE(enabled("?INSERTCHILDBUTTON"));
  user_.type("?CLI:EMAIL", "sin arroba");
  EXPECT_FALSE(enabled("?ENVIARMAIL"));
  EXPECT_TRUE(enabled("?INSERTCHILDBUTTON"));
  user_.type("?CLI:EMAIL", "nuevo@correo.com.ar");
  EXPECT_TRUE(enabled("?ENVIARMAIL"));
  user_.press("?ENVIARMAIL");
  const auto launched = user_.launches();
  ASSERT_EQ(launched.size(), 1u);
  EXPECT_EQ(launched[0].program, "xdg-open");
  EXPECT_EQ(launched[0].args, (std::vector<std::string>{"mailto:nuevo@correo.com.ar"}));
  user_.press("?CANCEL");
  if (user_.messageShowing()) user_.answer("&No");
  user_.waitReturn();
  EXPECT_EQ(response_, data::RequestCancelled);
}

// After the commit, a deactivated client's active contracts end with its
// date; a refused statement is told in the system's words, never the
// engine's, and the client stays saved.
TEST_F(ReducedClientFormTest, TheContractsOfADeactivatedClientEndAfterTheSave) {
  outside_.execute("INSERT INTO CLIENTES (Id_Cliente, Razon_Social, Activo, Fecha_Baja, Id_Motivo_Est) VALUES (304, "
                   "'De Baja', 0, '2025-06-30 00:00:00', 2)");
  outside_.executeDefinition("CREATE OR ALTER EXCEPTION E_KANTOVA_CONTRATOS 'Contratos bloqueados'");
  for (bool refused : {true, false}) {
    outside_.execute("DELETE FROM CONTRATOS WHERE Id_Contrato = 9304");
    outside_.execute("INSERT INTO CONTRATOS (Id_Contrato, Descripcion, Id_Cliente, Id_Tipo_Con, Fecha_Alta, "
                     "Fecha_Desde, Fecha_Hasta, Id_Usuario_Alta, Activo, Id_Tiempo, Id_Cond_Pago, Id_Lista_Precio) "
                     "VALUES (9304, 'Abono', 304, 1, '2024-01-01 00:00:00', '2024-01-01 00:00:00', NULL, 1, 1, "
                     "'MES', 1, 1)");
    if (refused)
      outside_.executeDefinition("CREATE OR ALTER TRIGGER T_KANTOVA_CONTRATOS FOR CONTRATOS BEFORE UPDATE AS BEGIN "
                                 "EXCEPTION E_KANTOVA_CONTRATOS; END");
    else
      outside_.executeDefinition("DROP TRIGGER T_KANTOVA_CONTRATOS");
    open(Clientes_Ficha_Red, data::ChangeRecord, 304);
    user_.waitWindow(kReduced);
    user_.type("?CLI:RAZON_SOCIAL", refused ? "De Baja Rechazado" : "De Baja Aceptado");
    user_.press("?OK");
    if (refused) {
      const runtime::MessageRequest message = user_.message();
      EXPECT_EQ(message.text,
                "No se pudieron dar de baja los contratos del cliente.|"
                "La base de datos rechazó la operación; el detalle quedó en la traza de depuración.");
      EXPECT_EQ(message.title, "Error");
      user_.answer("&Aceptar");
    }
    user_.waitReturn();
    EXPECT_EQ(response_, data::RequestCompleted) << refused;
    EXPECT_EQ(value("SELECT TRIM(Razon_Social) FROM CLIENTES WHERE Id_Cliente = 304"),
              refused ? "De Baja Rechazado" : "De Baja Aceptado");
    EXPECT_EQ(value("SELECT Activo || '|' || COALESCE(CAST(Fecha_Hasta AS DATE), '-') || '|' || "
                    "COALESCE(Id_Motivo_Est, 0) FROM CONTRATOS WHERE Id_Contrato = 9304"),
              refused ? "1|-|0" : "0|2025-06-30|2")
        << refused;
  }
  outside_.execute("DELETE FROM CONTRATOS WHERE Id_Contrato = 9304");
}

// The birth date tells in the status bar, while it has the focus, that F3
// opens the calendar; another entry brings back the form's mode.
TEST_F(ReducedClientFormTest, TheBirthDateTellsOfTheCalendarKeyInTheStatusBar) {
  open(Clientes_Ficha_Red, data::ChangeRecord, 201);
  user_.waitWindow(kReduced);
  user_.caret("?CLI:FECHA_NAC_D", 1);
  EXPECT_EQ(statusText(), "Presione F3 para ver el calendario.");
  user_.caret("?CLI:APELLIDO", 1);
  EXPECT_EQ(statusText(), "Cambiando un Registro de Clientes");
  user_.press("?CANCEL");
  if (user_.messageShowing()) user_.answer("&No");
  user_.waitReturn();
}

// The calendar closed without a choice leaves the birth date as it was; a
// form opened to view saves nothing and answers cancelled.
TEST_F(ReducedClientFormTest, ACalendarClosedWithoutAChoiceKeepsTheDateAndViewSavesNothing) {
  const std::string before = value("SELECT CAST(Fecha_Nac AS DATE) FROM CLIENTES WHERE Id_Cliente = 201");
  // The form does not write the change date: the stored one stays.
  outside_.execute("UPDATE CLIENTES SET Fecha_Modif = '2020-02-02 10:00:00' WHERE Id_Cliente = 201");
  open(Clientes_Ficha_Red, data::ChangeRecord, 201);
  user_.waitWindow(kReduced);
  const std::string shown = user_.value("?CLI:FECHA_NAC_D");
  EXPECT_FALSE(shown.empty());
  user_.press("?CALE:FNACI");
  user_.waitWindow("Calendario");
  user_.press("?Salir");
  user_.waitWindow(kReduced);
  EXPECT_EQ(user_.value("?CLI:FECHA_NAC_D"), shown);
  user_.press("?OK");
  user_.waitReturn();
  EXPECT_EQ(response_, data::RequestCompleted);
  EXPECT_EQ(value("SELECT CAST(Fecha_Nac AS DATE) FROM CLIENTES WHERE Id_Cliente = 201"), before);
  EXPECT_EQ(value("SELECT CAST(Fecha_Modif AS VARCHAR(24)) FROM CLIENTES WHERE Id_Cliente = 201"),
            "2020-02-02 10:00:00.0000");

  // Opened to view, the form takes no typing and its caption stays.
  open(Clientes_Ficha_Red, data::ViewRecord, 201);
  const std::string caption = user_.waitWindow(kReduced).caption;
  EXPECT_EQ(statusText(), "View Record");
  EXPECT_THROW(user_.type("?CLI:NOMBRE", "Otro"), runtime::ScriptError);
  EXPECT_TRUE(user_.current().find("?CLI:NOMBRE")->readOnly);
  EXPECT_EQ(user_.current().caption, caption);
  user_.press("?OK");
  user_.waitReturn();
  EXPECT_EQ(response_, data::RequestCancelled);
  EXPECT_EQ(value("SELECT CAST(Fecha_Modif AS VARCHAR(24)) FROM CLIENTES WHERE Id_Cliente = 201"),
            "2020-02-02 10:00:00.0000");
}

}  // namespace
}  // namespace kantova::clients
