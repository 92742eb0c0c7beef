/*
 * Checks what happens after a client record is saved, when its active state may have changed:
 * contracts end, member clients may be taken down with their holder, and a reactivated client may
 * lose its external code. The tests fill the global CLI record, pass the opening state and the
 * installation's choices to runClientFollowUps, then read the tables back through a connection of
 * their own. Where a question is expected, a ScriptedUser runs the call while the test answers.
 * The rows use ids from 900 up and are rebuilt around the tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "clients/form/ClientFollowUps.h"
#include "clients/form/tests/ClientFormDatabase.h"
#include "dictionary/clients/ClientesRecord.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/Connection.h"
#include "platform/db/TestDatabase.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/window/ScriptedUser.h"

namespace kantova::clients {
namespace {

// Holder 900 with members 901 (active) and 902 (already inactive), and two
// active contracts of the holder.
class ClientFollowUpsTest : public ::testing::Test {
 protected:
  // The preparation is guarded by a once flag, so suites sharing the process don't create the
  // tables and demo data twice.
  static void SetUpTestSuite() { testing::prepareClientFormDatabase(); }
  void SetUp() override {
    for (const char* row : {"(900, 'Titular', 1, 0, 'T-900')", "(901, 'Integrante', 1, 900, 'T-901')",
                            "(902, 'Integrante de baja', 0, 900, 'T-902')"})
      outside_.execute(std::string("INSERT INTO CLIENTES (Id_Cliente, Razon_Social, Activo, Id_Cliente_Ref, "
                                   "Id_Cliente_Externo) VALUES ") + row);
    for (const char* row : {"(900, 'Cuota', 900, 1, '2024-01-01 00:00:00', 1)",
                            "(901, 'Curso', 900, 2, '2024-01-01 00:00:00', 1)"})
      outside_.execute(std::string("INSERT INTO CONTRATOS (Id_Contrato, Descripcion, Id_Cliente, Id_Tipo_Con, "
                                   "Fecha_Desde, Activo) VALUES ") + row);
    // User 4 is the one the deactivation checks expect in Id_Usuario_Baja.
    data::Security.setUser(4, "operador");
  }
  // Deletes by id range, so demo rows must stay below 900 to survive. Contracts go before the
  // clients they name.
  void TearDown() override {
    data::Security.setUser(-1, "");
    db::ThreadConnection::close();
    outside_.execute("DELETE FROM CONTRATOS WHERE Id_Contrato >= 900");
    outside_.execute("DELETE FROM CLIENTES WHERE Id_Cliente >= 900");
  }

  // The holder as the form saved it: inactive since 10 December 2026 for
  // reason 2.
  static void deactivatedHolder() {
    // CLI is shared by the tests; clearing it first keeps fields of an earlier case from leaking
    // into this one.
    CLI.clear();
    CLI.Id_Cliente = 900;
    CLI.Activo = 0;
    CLI.Fecha_Baja_D = runtime::dateFromYmd(2026, 12, 10);
    CLI.Id_Motivo_Est = 2;
  }

  std::string value(const char* sql) { return outside_.queryValue(sql).value_or("NULL"); }

  db::Connection outside_ = db::TestDatabase::shared().connect();
};

TEST_F(ClientFollowUpsTest, ADeactivationEndsTheContractsAndAsTheParameterSaysTheMembers) {
  const struct {
    runtime::Long parameter;
    // Starts at 1, since 902 is already inactive: "1" means 901 was left alone, "0" that it was
    // taken down. Parameter 2 does so without asking, while 0 and 5 leave it.
    const char* membersActive;  // active members left
  } cases[] = {{0, "1"}, {2, "0"}, {5, "1"}};
  for (const auto& c : cases) {
    deactivatedHolder();
    runClientFollowUps({.request = 2, .openingActive = 1, .openingDeactivation = 0, .deactivateMembers = c.parameter});
    // Both contracts must meet all the conditions at once; one wrong date, reason or user drops
    // the count below 2.
    EXPECT_EQ(value("SELECT COUNT(*) FROM CONTRATOS WHERE Id_Cliente = 900 AND Activo = 0 AND Id_Motivo_Est = 2 "
                    "AND Id_Usuario_Baja = 4 AND CAST(Fecha_Baja AS DATE) = '2026-12-10' AND "
                    "CAST(Fecha_Hasta AS DATE) = '2026-12-10'"),
              "2")
        << c.parameter;
    EXPECT_EQ(value("SELECT COUNT(*) FROM CLIENTES WHERE Id_Cliente_Ref = 900 AND Activo = 1"), c.membersActive)
        << c.parameter;
    if (std::string(c.membersActive) == "0") {
      EXPECT_EQ(value("SELECT CAST(Fecha_Baja AS DATE) || ' ' || Id_Motivo_Est || ' ' || Id_Usuario_Baja FROM "
                      "CLIENTES WHERE Id_Cliente = 901"),
                "2026-12-10 2 4");
    }
    // Fresh rows for the next parameter: otherwise the contracts ended by the previous case would
    // satisfy the count even if this one did nothing. The last SetUp leaves rows for the
    // framework's own TearDown.
    TearDown();
    SetUp();
  }
}

TEST_F(ClientFollowUpsTest, SavingAnInactiveClientAgainTouchesNothing) {
  deactivatedHolder();
  // Parameter 2 would take the member down unasked, so the unchanged counts show that the opening
  // state alone stops the follow-ups.
  runClientFollowUps({.request = 2, .openingActive = 0, .openingDeactivation = CLI.Fecha_Baja_D.get(),
                      .deactivateMembers = 2});
  EXPECT_EQ(value("SELECT COUNT(*) FROM CONTRATOS WHERE Id_Cliente = 900 AND Activo = 1"), "2");
  EXPECT_EQ(value("SELECT COUNT(*) FROM CLIENTES WHERE Id_Cliente_Ref = 900 AND Activo = 1"), "1");
}

TEST_F(ClientFollowUpsTest, TheMembersQuestionDefaultsToNo) {
  for (const char* answer : {"&Si", "&No"}) {
    runtime::ScriptedUser user;
    user.call([] {
      deactivatedHolder();
      runClientFollowUps({.request = 2, .openingActive = 1, .deactivateMembers = 1});
      db::ThreadConnection::close();
    });
    const runtime::MessageRequest question = user.message();
    EXPECT_EQ(question.text, "¿Desea dar de baja los clientes de referencia también?");
    EXPECT_EQ(question.title, "Baja de Clientes de Referancia");
    EXPECT_EQ(question.defaultButton, 2);
    user.answer(answer);
    user.waitReturn();
    EXPECT_EQ(value("SELECT COUNT(*) FROM CLIENTES WHERE Id_Cliente = 901 AND Activo = 1"),
              std::string(answer) == "&Si" ? "0" : "1")
        << answer;
    // Without this, 901 would still be inactive after "&Si" and the "&No" round would count 0
    // instead of 1.
    outside_.execute("UPDATE CLIENTES SET Activo = 1 WHERE Id_Cliente = 901");
  }
}

TEST_F(ClientFollowUpsTest, AReactivatedClientMayLoseItsOldCode) {
  for (const char* answer : {"&No", "&Si"}) {
    runtime::ScriptedUser user;
    user.call([] {
      CLI.clear();
      CLI.Id_Cliente = 900;
      CLI.Activo = 1;
      runClientFollowUps({.request = 2, .openingActive = 0, .renumberOnReactivation = 1});
      db::ThreadConnection::close();
    });
    const runtime::MessageRequest question = user.message();
    EXPECT_EQ(question.text, "¿Desea regenerar el Número Externo del Cliente?");
    EXPECT_EQ(question.title, "Regeneración de Número Externo");
    user.answer(answer);
    user.waitReturn();
    EXPECT_EQ(value("SELECT TRIM(Id_Cliente_Externo) FROM CLIENTES WHERE Id_Cliente = 900"),
              std::string(answer) == "&Si" ? "" : "T-900")
        << answer;
    outside_.execute("UPDATE CLIENTES SET Id_Cliente_Externo = 'T-900' WHERE Id_Cliente = 900");
  }
}

}  // namespace
}  // namespace kantova::clients
