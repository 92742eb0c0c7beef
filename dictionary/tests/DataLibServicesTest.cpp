#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "dictionary/datalib/DataLibDictionary.h"
#include "platform/data/dict/SchemaCreator.h"
#include "platform/data/lib/ExtraFields.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/data/lib/Transactions.h"
#include "platform/data/lib/TypeRights.h"
#include "platform/db/Connection.h"
#include "platform/db/TestDatabase.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/ScriptedUser.h"

namespace kantova::data {
namespace {

// The dictionary's data-library tables with their demo rows, made once; each
// test starts without extra-field values or rights rows.
class DataLibServicesTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    dictionary::registerDataLibDictionary();
    db::Connection connection = db::TestDatabase::shared().connect();
    SchemaCreator::createAll(connection);
    dictionary::loadDataLibDictionaryDemoData(connection);
  }
  void SetUp() override {
    outside_.execute("DELETE FROM XCAMPOS_VALORES");
    outside_.execute("DELETE FROM CLIENTES_TIPOS_USERS");
    outside_.execute("DELETE FROM CONTRATOS_TIPOS_USERS");
    Security.setUser(-1, "");
  }
  void TearDown() override {
    Security.setUser(-1, "");
    db::ThreadConnection::close();
  }

  std::string committedValues() {
    const db::QueryResult rows =
        outside_.query("SELECT ID_XCAMPO, VALOR FROM XCAMPOS_VALORES WHERE ENTIDAD = 'CLIENTE' AND ID_ENTIDAD = 501 "
                       "ORDER BY ID_XCAMPO");
    std::string text;
    for (const auto& row : rows.rows) text += row[0].value_or("") + "=" + row[1].value_or("") + ";";
    return text;
  }

  db::Connection outside_ = db::TestDatabase::shared().connect();
};

TEST_F(DataLibServicesTest, ExtraFieldsAreSavedInTheCallersTransactionAndGoWithItsRollBack) {
  ASSERT_EQ(XCAMPOS_CARGAR(InsertRecord, "CLIENTE", 501, "SOC"), 0) << lastExtraFieldError();
  ASSERT_EQ(extraFields().size(), 2u);
  extraFields()[0].value = "Atlético Sur";
  extraFields()[1].value = "M";
  ASSERT_EQ(XCAMPOS_VALIDAR(InsertRecord), 0);

  ASSERT_EQ(TRANS_ABRIR(), 0);
  ASSERT_EQ(XCAMPOS_GUARDAR(InsertRecord, "CLIENTE", 501), 0) << lastExtraFieldError();
  EXPECT_EQ(committedValues(), "");  // not seen outside before the commit
  TRANS_CERRAR(1);
  EXPECT_EQ(committedValues(), "");

  ASSERT_EQ(TRANS_ABRIR(), 0);
  ASSERT_EQ(XCAMPOS_GUARDAR(InsertRecord, "CLIENTE", 501), 0);
  TRANS_CERRAR(0);
  EXPECT_EQ(committedValues(), "1=Atlético Sur;2=M;");

  ASSERT_EQ(XCAMPOS_CARGAR(ChangeRecord, "CLIENTE", 501, "SOC"), 0);
  EXPECT_EQ(extraFields()[0].value, "Atlético Sur");
  extraFields()[1].value = "";  // an emptied value is removed
  ASSERT_EQ(XCAMPOS_GUARDAR(ChangeRecord, "CLIENTE", 501), 0);
  EXPECT_EQ(committedValues(), "1=Atlético Sur;");
  ASSERT_EQ(XCAMPOS_GUARDAR(DeleteRecord, "CLIENTE", 501), 0);
  EXPECT_EQ(committedValues(), "");
}

// Each entity's loaded fields are its own: a contract's fields loaded on the
// same thread while a client is open never land in the client's values, and a
// save of a row whose fields were never loaded keeps what is stored (only a
// delete removes them).
TEST_F(DataLibServicesTest, ExtraFieldsAreSavedFromTheirOwnEntitysLoad) {
  struct Case {
    const char* what;
    bool stored;  ///< the client starts with "Atlético Sur" and "M"
    std::function<runtime::Byte()> steps;
    const char* expected;
  };
  const Case cases[] = {
      {"a contract loaded after the client", true,
       [] {
         XCAMPOS_CARGAR(ChangeRecord, "CLIENTE", 501, "SOC");
         extraFields()[0].value = "Boca";
         XCAMPOS_CARGAR(InsertRecord, "CONTRATO", 77, "1");
         extraFields()[0].value = "sin observaciones";
         return XCAMPOS_GUARDAR(ChangeRecord, "CLIENTE", 501);
       },
       "1=Boca;2=M;"},
      {"a change saved without a load", true, [] { return XCAMPOS_GUARDAR(ChangeRecord, "CLIENTE", 501); },
       "1=Atlético Sur;2=M;"},
      {"a delete without a load", true, [] { return XCAMPOS_GUARDAR(DeleteRecord, "CLIENTE", 501); }, ""},
      {"a new client loaded before it had a number", false,
       [] {
         XCAMPOS_CARGAR(InsertRecord, "CLIENTE", 0, "SOC");
         extraFields()[0].value = "Boca";
         return XCAMPOS_GUARDAR(InsertRecord, "CLIENTE", 501);
       },
       "1=Boca;"},
  };
  for (const Case& c : cases) {
    outside_.execute("DELETE FROM XCAMPOS_VALORES");
    if (c.stored) {
      outside_.execute("INSERT INTO XCAMPOS_VALORES (ENTIDAD, ID_ENTIDAD, ID_XCAMPO, VALOR) "
                       "VALUES ('CLIENTE', 501, 1, 'Atlético Sur')");
      outside_.execute("INSERT INTO XCAMPOS_VALORES (ENTIDAD, ID_ENTIDAD, ID_XCAMPO, VALOR) "
                       "VALUES ('CLIENTE', 501, 2, 'M')");
    }
    // A thread of its own starts with nothing loaded.
    runtime::Byte saved = 9;
    std::thread([&] {
      saved = c.steps();
      db::ThreadConnection::close();
    }).join();
    EXPECT_EQ(saved, 0) << c.what;
    EXPECT_EQ(committedValues(), c.expected) << c.what;
  }
}

// The extra-fields window shows the row's values, one entry each, and keeps
// what was typed only after "&Aceptar"; a view shows them without editing.
TEST_F(DataLibServicesTest, TheExtraFieldsWindowShowsAndEditsTheValues) {
  struct Case {
    const char* what;
    runtime::Byte request;
    const char* typed;  ///< nullptr: nothing typed
    const char* button;
    const char* kept;
  };
  const Case cases[] = {
      {"typed and accepted", ChangeRecord, "Boca", "&Aceptar", "Boca"},
      {"typed and cancelled", ChangeRecord, "Boca", "&Cancelar", "Atlético Sur"},
      {"a view", ViewRecord, nullptr, "&Aceptar", "Atlético Sur"},
      {"a new client", InsertRecord, "Boca", "&Aceptar", "Boca"},
  };
  for (const Case& c : cases) {
    outside_.execute("DELETE FROM XCAMPOS_VALORES");
    outside_.execute("INSERT INTO XCAMPOS_VALORES (ENTIDAD, ID_ENTIDAD, ID_XCAMPO, VALOR) "
                     "VALUES ('CLIENTE', 501, 1, 'Atlético Sur')");
    runtime::ScriptedUser user;
    std::string kept;
    std::atomic<int> answer{-1};
    user.call([&] {
      answer = XCAMPOS_DATOS(c.request, "CLIENTE", 501);
      kept = extraFields().empty() ? "" : extraFields()[0].value;
      db::ThreadConnection::close();
    });
    user.waitWindow("Campos Adicionales");
    EXPECT_EQ(user.value("?XCAMPO:1"), "Atlético Sur") << c.what;
    EXPECT_EQ(user.current().find("?XCAMPO:1")->enabled, c.request != ViewRecord) << c.what;
    if (c.typed != nullptr) user.type("?XCAMPO:1", c.typed);
    user.press(c.button);
    user.waitReturn();
    EXPECT_EQ(answer, 0) << c.what;
    EXPECT_EQ(kept, c.kept) << c.what;
  }
}

TEST_F(DataLibServicesTest, ExtraFieldValuesWiderThanTheirFieldOrMissingWhenRequiredAreRefused) {
  outside_.execute("INSERT INTO XCAMPOS (ENTIDAD, ID_XCAMPO, TIPO, DESCRIPCION, LARGO, OBLIGATORIO, ORDEN) "
                   "VALUES ('CLIENTE', 9, 'VIP', 'Padrino', 10, 1, 9)");
  ASSERT_EQ(XCAMPOS_CARGAR(InsertRecord, "CLIENTE", 501, "SOC"), 0);
  EXPECT_EQ(extraFields().size(), 2u);  // the VIP field is not a SOC client's
  ASSERT_EQ(XCAMPOS_CARGAR(InsertRecord, "CLIENTE", 501, "VIP"), 0);
  ASSERT_EQ(extraFields().size(), 3u);
  EXPECT_NE(XCAMPOS_VALIDAR(InsertRecord), 0);
  EXPECT_NE(lastExtraFieldError().find("Padrino"), std::string::npos);
  EXPECT_EQ(XCAMPOS_VALIDAR(DeleteRecord), 0);
  extraFields()[2].value = "Juan";
  extraFields()[1].value = "XXXXXL";  // six characters in a field of five
  EXPECT_NE(XCAMPOS_VALIDAR(ChangeRecord), 0);
  extraFields()[1].value = "XL";
  EXPECT_EQ(XCAMPOS_VALIDAR(ChangeRecord), 0);
  outside_.execute("DELETE FROM XCAMPOS WHERE ID_XCAMPO = 9");
}

TEST_F(DataLibServicesTest, TypeRightsFollowTheRightsTables) {
  outside_.execute("INSERT INTO CLIENTES_TIPOS_USERS (Id_Tipo_Cli, Id_Usuario, Alta, Cambio, Baja, Ver) "
                   "VALUES ('SOC', 7, 0, 1, 0, 1)");
  outside_.execute("INSERT INTO CONTRATOS_TIPOS_USERS (ID_TIPO_CON, Id_Usuario) VALUES (3, 7)");
  const struct {
    runtime::Long user;
    const char* clientType;
    const char* operation;
    int clientAnswer;
    runtime::Long contractType;
    int contractAnswer;
  } cases[] = {
      {-1, "SOC", "A", 0, 3, 0},  // user -1 has every right
      {7, "SOC", "C", 0, 3, 0},   {7, "SOC", "A", 1, 4, 0},  // type 4 has no rows: open to all
      {8, "SOC", "V", 1, 3, 1},   {8, "ADH", "B", 0, 4, 0},
      {7, "SOC", "X", 1, 3, 0},  // an unknown operation is denied
      {7, "S' OR ''='", "A", 0, 3, 0},  // a quote in the type is a value, never part of the statement
  };
  for (const auto& c : cases) {
    Security.setUser(c.user, "u");
    EXPECT_EQ(CLIENTES_TIPOS_VERIFICAR_USU(c.clientType, c.operation), c.clientAnswer)
        << c.user << " " << c.clientType << " " << c.operation;
    EXPECT_EQ(CONTRATOS_TIPOS_VERIFICAR_USU(c.contractType), c.contractAnswer) << c.user << " " << c.contractType;
  }
}

}  // namespace
}  // namespace kantova::data
