/*
 * Checks the change of a client's category at three levels: the plain rules for age, sex and
 * function name, the save called directly, and the form worked by a scripted user. Both database
 * fixtures put client 232 back to category 1 and old code "S-0232" before a test and read the
 * stored row through a connection of their own. The save works from the CLI buffer, so the row
 * must be fetched into it first. The form takes its request from GlobalRequest and leaves its
 * result in GlobalResponse, both handled on the scripted user's thread.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "clients/variants/ClientCategoryRules.h"
#include "clients/variants/Clientes_Ficha_Tipo.h"
#include "clients/variants/tests/ClientVariantsDatabase.h"
#include "dictionary/clients/ClientesRecord.h"
#include "frame/services/XParamClass.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/Transactions.h"
#include "platform/db/Connection.h"
#include "platform/db/TestDatabase.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/ScriptedUser.h"

namespace kantova::clients {
namespace {

// Compared character for character with what categoryRefusal returns, and kSex also with the
// form's message, so a change of wording there has to be made here too.
constexpr const char* kAge = "La edad esta fuera del rango del la categoría seleccionada.";
constexpr const char* kSex = "El sexo no corresponde a la categoría seleccionada.";

TEST(ClientCategoryChecks, AgeAndSexAgainstTheCategory) {
  const struct {
    bool restricts;
    const char* categorySex;
    int age;
    const char* clientSex;
    // An empty text means the category is accepted.
    const char* refusal;
  } cases[] = {
      {false, "M", 5, "F", ""},     // the flag off checks nothing
      {true, "", 15, "F", kAge},    // below the minimum
      {true, "", 16, "F", ""},      // at the minimum
      {true, "", 70, "F", ""},      // at the maximum
      {true, "", 71, "F", kAge},    // above it
      {true, "", 0, "F", kAge},     // no birth date gives age 0
      {true, "", 30, "X", ""},      // an empty sex code takes any sex
      {true, "M", 30, "M", ""},     // the same sex
      {true, "M ", 30, "M", ""},    // blanks do not count
      {true, "M", 30, "F", kSex},   // another sex
      {true, "M", 90, "F", kAge},   // the age is told first
  };
  for (const auto& c : cases) {
    // The cases share one range, closed at both ends: 16 and 70 pass, 15 and 71 are refused.
    const CategoryLimits limits{.restricts = c.restricts, .sex = c.categorySex, .minimum = 16, .maximum = 70};
    EXPECT_EQ(categoryRefusal(limits, c.age, c.clientSex), c.refusal)
        << c.restricts << " '" << c.categorySex << "' " << c.age << " " << c.clientSex;
  }
}

// The name becomes part of the statement text, as in "SELECT dbo.SF_CLI_CODIGO_NUEVO(21,232)", so
// it has to be a bare identifier. The one qualifier accepted here is a single "dbo."; "x.y" and
// "dbo.dbo.F" are refused.
TEST(ClientCategoryChecks, OnlyAnIdentifierNamesTheOldCodeFunction) {
  for (const char* good : {"F_CODIGO", "dbo.SF_Cli_Codigo", "f1", "_x"}) EXPECT_TRUE(validFunctionName(good)) << good;
  for (const char* bad : {"", "dbo.", "1F", "F(1,2) --", "F;DROP TABLE CLIENTES", "x.y", "F G", "F'", "dbo.dbo.F"})
    EXPECT_FALSE(validFunctionName(bad)) << bad;
}

// The save of a category change on client 232 (category 1, old code
// "S-0232"), against stand-in functions of the test database.
class ClientCategorySaveTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    testing::prepareClientVariantsDatabase();
    db::Connection outside = db::TestDatabase::shared().connect();
    // Returns both arguments in its result, so swapped arguments would show. For category 21 and
    // client 232 it gives "CAT21-CLIENTE-232", 17 characters, of which the save test expects the
    // first 14, "CAT21-CLIENTE-", in the old code.
    outside.executeDefinition(
        "CREATE OR ALTER FUNCTION SF_CLI_CODIGO_NUEVO (CATEGORIA INTEGER, CLIENTE INTEGER) RETURNS VARCHAR(40) AS "
        "BEGIN RETURN 'CAT' || CATEGORIA || '-CLIENTE-' || CLIENTE; END");
    // CLIENTE - CLIENTE is 0, so the function can be created but fails with a division by zero
    // when it runs.
    outside.executeDefinition(
        "CREATE OR ALTER FUNCTION SF_CLI_CODIGO_ROTO (CATEGORIA INTEGER, CLIENTE INTEGER) RETURNS VARCHAR(40) AS "
        "BEGIN RETURN CAST(CATEGORIA / (CLIENTE - CLIENTE) AS VARCHAR(40)); END");
  }
  void SetUp() override {
    data::GLO.MotorDB = std::string("FIREBIRD");
    // The row is reset before the fetch below; the other way round CLI would hold what the
    // previous case stored.
    outside_.execute(
        "UPDATE CLIENTES SET Id_Tipo_Cli = 1, Id_Cliente_Externo = 'S-0232', Nombre_Fantasia = NULL "
        "WHERE Id_Cliente = 232");
    data::FileManager::of(CLIENTES).open();
    CLI.clear();
    CLI.Id_Cliente = 232;
    ASSERT_EQ(data::FileManager::of(CLIENTES).fetch(CLI.PORID), data::ErrorCode::NoError);
  }
  void TearDown() override {
    data::FileManager::of(CLIENTES).close();
    db::ThreadConnection::close();
  }
  // A null column comes back as the text "NULL", which the refused save expects for
  // Nombre_Fantasia. The column is pasted into the SQL, so an expression works as well as a name.
  std::string stored(const char* column) {
    return outside_.queryValue(std::string("SELECT ") + column + " FROM CLIENTES WHERE Id_Cliente = 232")
        .value_or("NULL");
  }

  db::Connection outside_ = db::TestDatabase::shared().connect();
};

TEST_F(ClientCategorySaveTest, TheOldCodeFunctionRunsWithTheWrite) {
  const struct {
    // With the category unchanged the parameter is not even checked: a name that is refused on a
    // change lets this save through.
    bool changed;
    const char* parameter;
    // Empty when no function is called: the category is unchanged, no function is configured, or
    // its name is refused.
    const char* statement;
    const char* oldCode;
    bool saved;
  } cases[] = {
      {false, "", "", "S-0232", true},
      {false, "SF_CLI_CODIGO_NUEVO", "", "S-0232", true},
      {false, "SF_CLI_CODIGO_ROTO", "", "S-0232", true},
      {false, "F;DELETE FROM CLIENTES", "", "S-0232", true},
      {true, "", "", "S-0232", true},
      {true, "SF_CLI_CODIGO_NUEVO", "SELECT SF_CLI_CODIGO_NUEVO(21,232)", "CAT21-CLIENTE-", true},
      {true, "dbo.SF_CLI_CODIGO_NUEVO", "SELECT dbo.SF_CLI_CODIGO_NUEVO(21,232)", "CAT21-CLIENTE-", true},
      // A function that fails leaves the old code; the category is saved.
      {true, "SF_CLI_CODIGO_ROTO", "SELECT SF_CLI_CODIGO_ROTO(21,232)", "S-0232", true},
      {true, "F;DELETE FROM CLIENTES", "", "S-0232", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.parameter + std::string(c.changed ? " (changed)" : " (unchanged)"));
    // The cases share one test, so the fixture is run by hand around each to restore the row and
    // CLI. The framework has already called SetUp once and calls TearDown again at the end, so
    // both must bear being repeated.
    SetUp();
    const runtime::Short category = c.changed ? 21 : 1;
    CLI.Id_Tipo_Cli = category;
    // A field that has nothing to do with the category: it shows that a save writes the other
    // edits too and that a refused one writes none of them.
    CLI.Nombre_Fantasia = "Sofi";
    // The 1 is the category before the edit; the function runs only when CLI.Id_Tipo_Cli differs
    // from it.
    const CategorySave outcome = saveCategoryChange(1, c.parameter);
    EXPECT_EQ(outcome.saved, c.saved) << outcome.message;
    EXPECT_EQ(outcome.statement, c.statement);
    EXPECT_EQ(outcome.message.empty(), c.saved);
    // No path may leave a transaction open, neither the failing function nor the refused name.
    EXPECT_EQ(data::transactionDepth(), 0);
    // The buffer and the row must agree, so code that goes on using CLI after the save sees the
    // stored old code.
    EXPECT_EQ(std::string(CLI.Id_Cliente_Externo.clipped()), c.oldCode);
    EXPECT_EQ(stored("Id_Cliente_Externo"), c.oldCode);
    EXPECT_EQ(stored("Id_Tipo_Cli"), std::to_string(c.saved ? category : 1));
    EXPECT_EQ(stored("Nombre_Fantasia"), c.saved ? "Sofi" : "NULL");
    TearDown();
  }
}

// The form as a person works it, on the scripted user's thread.
class ClientCategoryFormTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::prepareClientVariantsDatabase(); }
  void SetUp() override {
    testing::setVariantParameters();
    outside_.execute(
        "UPDATE CLIENTES SET Id_Tipo_Cli = 1, Id_Cliente_Externo = 'S-0232', Sexo = 'F' WHERE Id_Cliente = 232");
  }

  void open(runtime::Byte request, runtime::Long client) {
    response_ = 0;
    // The form is still running when open() returns, so request and client are captured by value.
    // Tests read response_ only after waitReturn().
    user_.call([this, request, client] {
      data::GLO.MotorDB = std::string("FIREBIRD");
      data::RelationManager& clients = data::RelationManager::of(CLIENTES);
      clients.open();
      CLI.clear();
      CLI.Id_Cliente = client;
      data::FileManager::of(CLIENTES).tryFetch(CLI.PORID);
      // The request must be set before the form is called, and the response is copied as soon as
      // it returns, before the files are closed.
      data::GlobalRequest = request;
      Clientes_Ficha_Tipo();
      response_ = data::GlobalResponse;
      clients.close();
      db::ThreadConnection::close();
    });
  }
  std::string stored(const char* column) {
    return outside_.queryValue(std::string("SELECT ") + column + " FROM CLIENTES WHERE Id_Cliente = 232")
        .value_or("NULL");
  }
  // Gives the second section of the status bar, or an empty text when there are fewer than two.
  std::string status() {
    const runtime::WindowSnapshot shown = user_.current();
    return shown.status.size() > 1 ? shown.status[1] : std::string();
  }

  runtime::ScriptedUser user_;
  // Atomic because the scripted user's thread writes it and the test's thread reads it.
  std::atomic<int> response_{0};
  db::Connection outside_ = db::TestDatabase::shared().connect();
};

TEST_F(ClientCategoryFormTest, InsertAndDeleteRequestsEndTheFormAtOnce) {
  // Counted before the requests, so a record added or removed by either one shows as a difference.
  const std::string clients = outside_.queryValue("SELECT COUNT(*) FROM CLIENTES").value_or("");
  for (const runtime::Byte request : {data::InsertRecord, data::DeleteRecord}) {
    open(request, 232);
    // The refusal says in words what the form does not take, never a number.
    const runtime::MessageRequest shown = user_.message();
    EXPECT_EQ(shown.text, request == data::InsertRecord ? "Esta ventana no permite agregar registros."
                                                        : "Esta ventana no permite borrar registros.");
    EXPECT_EQ(shown.title, "Error");
    user_.answer("OK");
    user_.waitReturn();
    EXPECT_EQ(response_, data::RequestCancelled);
    EXPECT_EQ(outside_.queryValue("SELECT COUNT(*) FROM CLIENTES").value_or(""), clients);
    EXPECT_EQ(stored("Id_Cliente"), "232");
  }
}

TEST_F(ClientCategoryFormTest, ViewModeLocksTheEntriesAndSavesNothing) {
  open(data::ViewRecord, 232);
  const runtime::WindowSnapshot shown = user_.waitWindow("Clientes:Ficha:Tipo");
  EXPECT_EQ(shown.caption, "Cambiar Tipo / Categoría de un Cliente");
  EXPECT_EQ(status(), "Ver Registros");
  for (const char* use :
       {"?CLI:ID_CLIENTE", "?CLI:ACTIVO", "?CLI:RAZON_SOCIAL", "?CLI:ID_CLIENTE_EXTERNO", "?CLI:ID_TIPO_CLI"})
    EXPECT_TRUE(shown.find(use)->readOnly) << use;
  EXPECT_FALSE(shown.find("?CALLLOOKUP")->enabled);
  EXPECT_EQ(user_.value("?CLIT:DESCRIPCION"), "Socio Activo");
  // Accepting in view mode still answers RequestCancelled, so the caller does not take it for a
  // save.
  user_.press("&Aceptar");
  user_.waitReturn();
  EXPECT_EQ(response_, data::RequestCancelled);
  EXPECT_EQ(stored("Id_Tipo_Cli"), "1");
}

// A woman of 26 cannot become "Timonel" (men up to 70); the form stays
// open and the category is saved once it fits.
TEST_F(ClientCategoryFormTest, AChangeIsRefusedUntilTheClientFitsTheCategory) {
  open(data::ChangeRecord, 232);
  user_.waitWindow("Clientes:Ficha:Tipo");
  EXPECT_EQ(status(), "Esta modificando el registro");
  // An age moves with the calendar, so only a lower bound is checked.
  const int age = std::stoi(user_.value("?LOC:EDAD"));
  EXPECT_GE(age, 25);
  user_.type("?CLI:ID_TIPO_CLI", "21");
  EXPECT_EQ(user_.value("?CLIT:DESCRIPCION"), "Timonel");
  // Her age is within the limit of 70, so the refusal comes from the sex check; the typed 21 must
  // not reach the row.
  user_.press("&Aceptar");
  user_.expectMessage(kSex);
  user_.answer("OK");
  EXPECT_EQ(stored("Id_Tipo_Cli"), "1");
  user_.type("?CLI:ID_TIPO_CLI", "5");
  user_.press("&Aceptar");
  user_.waitReturn();
  EXPECT_EQ(response_, data::RequestCompleted);
  EXPECT_EQ(stored("Id_Tipo_Cli"), "5");
}

// The old-code function that fails leaves the old code, and the category is
// saved all the same, with nothing of the engine's words shown.
TEST_F(ClientCategoryFormTest, AFailingOldCodeFunctionKeepsTheOldCodeAndSaves) {
  // The set-up of this suite creates no functions, so the test defines its own; it fails by
  // dividing by CLIENTE - CLIENTE, which is 0.
  outside_.executeDefinition(
      "CREATE OR ALTER FUNCTION SF_CLI_CODIGO_FALLA (CATEGORIA INTEGER, CLIENTE INTEGER) RETURNS VARCHAR(40) AS "
      "BEGIN RETURN CAST(CATEGORIA / (CLIENTE - CLIENTE) AS VARCHAR(40)); END");
  outside_.execute("UPDATE XPARAMETROS SET ValorString = 'SF_CLI_CODIGO_FALLA' WHERE IdParametro = 'Cli_Tipo_Camb_SP'");
  // Changing the row is not enough: the parameters are held in XPARAM and have to be loaded again
  // before the form opens.
  frame::XPARAM.clear();
  ASSERT_EQ(frame::XPARAM.Load(), 0);
  open(data::ChangeRecord, 232);
  user_.waitWindow("Clientes:Ficha:Tipo");
  // Category 5 fits this client, so the save gets past the age and sex checks and reaches the
  // failing function.
  user_.type("?CLI:ID_TIPO_CLI", "5");
  user_.press("&Aceptar");
  user_.waitReturn();
  EXPECT_EQ(response_, data::RequestCompleted);
  EXPECT_TRUE(user_.messages().empty());
  EXPECT_EQ(stored("Id_Tipo_Cli"), "5");
  EXPECT_EQ(stored("TRIM(Id_Cliente_Externo)"), "S-0232");
}

}  // namespace
}  // namespace kantova::clients
