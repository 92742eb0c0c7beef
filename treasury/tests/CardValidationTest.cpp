/*
 * Checks Tarjeta_Validar, which takes a card code and a number and gives 0 with "OK", or 1 with
 * the reason. Length and leading characters are tested before the check digit, which a SQL
 * function computes, so a number refused earlier sends no SF_ statement. Most cases go through
 * validate, which runs the call on the host and gathers result, message and whether that function
 * was queried. The other tests cover the trace, a function that is gone and a transaction the
 * caller has open.
 */
#include <string>

#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/ErrorClass.h"
#include "platform/data/lib/Transactions.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaRoutines.h"
#include "platform/db/ThreadConnection.h"
#include "treasury/Tarjeta_Validar.h"
#include "treasury/tests/TreasuryFixture.h"

namespace kantova::treasury::testing {
namespace {

class CardValidationTest : public TreasuryTest {
 protected:
  void SetUp() override {
    TreasuryTest::SetUp();
    user_.runOnHost([] {
      db::Connection& connection = db::ThreadConnection::get();
      // SetUp runs before every test, so the row an earlier one inserted has to go before it is
      // inserted again.
      connection.execute("DELETE FROM VALORES_TARJETAS_CRED WHERE Id_Tarjeta = 'SOLO-PREF'");
      // Only the leading characters are checked.
      connection.execute(
          "INSERT INTO VALORES_TARJETAS_CRED (Id_Tarjeta, Descripcion, Tipo, Flag_Valida_Long, Tipo_Valida_DV, "
          "Flag_Deb_Auto, Valida_PimerDig, Activo) VALUES ('SOLO-PREF', 'Sólo prefijo', 'C', 0, 0, 1, '4509', 1)");
    });
  }

  struct Outcome {
    // Neither 0 nor 1, so a call that never assigned the result cannot pass for an answer.
    runtime::Byte result = 9;
    std::string message;
    bool called = false;
  };
  // Clears the recorded statements first, so that called speaks of this call alone. The prefix SF_
  // covers the card function and the CBU one alike.
  Outcome validate(const std::string& code, const std::string& number) {
    clearStatements();
    Outcome outcome;
    // The lambda writes to outcome by reference and the next line reads the record, so runOnHost
    // has to finish the call before it returns.
    user_.runOnHost([&] { outcome.result = Tarjeta_Validar(code, number, outcome.message); });
    outcome.called = !statements("SF_").empty();
    return outcome;
  }
};

// VISA-BCO: 16 characters, "4509", Luhn. DEB-BCO: 22, no prefix, CBU.
// MAESTRO: no check. VISA: 16, "4", Luhn.
TEST_F(CardValidationTest, EachCheckInItsOrderWithItsText) {
  // The Luhn pair differs in the last digit. For 4509950000000004, doubling every second digit
  // from the right gives 8 + 0 + 9 and the others add 5 + 9 + 5 + 4, in all 40, a multiple of 10;
  // ending in 5 it gives 41 and is refused. An empty or blank card code passes whatever the number
  // is.
  const struct {
    const char* code;
    const char* number;
    runtime::Byte result;
    const char* message;
    bool called;
  } cases[] = {
      {"", "123", 0, "OK", false},
      {"    ", "no es un número", 0, "OK", false},
      {"NOEXISTE", "4509950000000004", 1, "Error a leer el archivo de tarjetas. Código de Tarjeta: \"NOEXISTE\"", false},
      // Matched on the first ten characters: "VISA-BCO-E" is no card.
      {"VISA-BCO-EXTRA", "4509950000000004", 1,
       "Error a leer el archivo de tarjetas. Código de Tarjeta: \"VISA-BCO-EXTRA\"", false},
      {"VISA-BCO", "450995000000000", 1, "Error en la cantidad de dígitos. (15)", false},
      // Trailing blanks are not counted, leading ones are.
      {"VISA-BCO", "4509950000000004   ", 0, "OK", true},
      {"VISA-BCO", " 450995000000000", 1, "El nro. no corresponde a la Tarjeta/CBU selecionado.", false},
      {"VISA-BCO", "4500950000000004", 1, "El nro. no corresponde a la Tarjeta/CBU selecionado.", false},
      {"VISA-BCO", "4509950000000005", 1, "Nro. de tarjeta inválido.", true},
      // A quote inside the number is a character like any other, bound.
      {"VISA-BCO", "4509950000000'01", 1, "Nro. de tarjeta inválido.", true},
      {"VISA", "5111111111111118", 1, "El nro. no corresponde a la Tarjeta/CBU selecionado.", false},
      {"VISA", "4111111111111111", 0, "OK", true},
      {"DEB-BCO", "2850590940090418135201", 0, "OK", true},
      {"DEB-BCO", "2850590940090418135202", 1, "Nro. de CBU inválido.", true},
      {"DEB-BCO", "28505909400904181352", 1, "Error en la cantidad de dígitos. (20)", false},
      {"MAESTRO", "cualquier cosa", 0, "OK", false},
      // Every leading position counts; a shorter number fails.
      {"SOLO-PREF", "450", 1, "El nro. no corresponde a la Tarjeta/CBU selecionado.", false},
      {"SOLO-PREF", "4519", 1, "El nro. no corresponde a la Tarjeta/CBU selecionado.", false},
      {"SOLO-PREF", "4509-x", 0, "OK", false},
  };
  for (const auto& c : cases) {
    const Outcome outcome = validate(c.code, c.number);
    EXPECT_EQ(outcome.result, c.result) << c.code << " " << c.number;
    EXPECT_EQ(outcome.message, c.message) << c.code << " " << c.number;
    EXPECT_EQ(outcome.called, c.called) << c.code << " " << c.number;
  }
}

TEST_F(CardValidationTest, TheNumberIsBoundAndTheTraceNamesTheCaller) {
  // The first entry and the count of four below must come from this call only.
  clearTrace();
  user_.runOnHost([] { classlib::AppErrors().SetProcedureName("Clientes:Ficha"); });
  validate("VISA-BCO", "4509950000000'01");
  // Puts the procedure name back to its default, so later tests do not trace "Clientes:Ficha" as
  // their caller.
  user_.runOnHost([] { classlib::AppErrors().SetProcedureName(); });
  // The SQL text keeps its placeholder, and the value follows the bar as a literal with its quote
  // doubled: '01 is recorded as ''01.
  EXPECT_EQ(statements("SF_Tar_Validar"),
            std::vector<std::string>{"SELECT dbo.SF_Tar_Validar(?)|'4509950000000''01'"});
  const std::vector<std::string> entry = traced("Ingreso al Procedimiento: ");
  // front() on an empty vector is undefined, so the test stops here if nothing was traced.
  ASSERT_FALSE(entry.empty());
  EXPECT_EQ(entry.front(), "Ingreso al Procedimiento: Clientes:Ficha");
  EXPECT_EQ(traced("Entro a Tarjeta:Validar:"),
            std::vector<std::string>{"Entro a Tarjeta:Validar:  Id= VISA-BCO Nro: 4509950000000'01"});
  // One entry for each character of the card's prefix "4509".
  EXPECT_EQ(traced("Validando Comienzo Nro[x#]").size(), 4u);
}

// A check-digit function the engine cannot run gives no pass: the number
// could not be checked.
TEST_F(CardValidationTest, ARefusedCheckDigitQueryStopsTheSave) {
  user_.runOnHost([] {
    db::ThreadConnection::get().execute("DROP FUNCTION SF_Tar_Validar", {}, {.native = true});
  });
  const Outcome outcome = validate("VISA-BCO", "4509950000000004");
  // Restored before the expectations, because the last line here and later tests need the function
  // again.
  user_.runOnHost([] { db::SchemaRoutines::createMissing(db::ThreadConnection::get()); });
  EXPECT_EQ(outcome.result, 1);
  // A wrong number also gives 1, so only the message tells that the check could not be made.
  EXPECT_EQ(outcome.message, kCheckDigitUnavailable);
  EXPECT_FALSE(traced("No se pudo validar el dígito verificador: ").empty());
  // The same number passes once the function is back, so the refusal came from its absence.
  EXPECT_EQ(validate("VISA-BCO", "4509950000000004").result, 0);
}

// The connection settings only set the next transaction's options: the
// caller's transaction, and what it wrote, go on.
TEST_F(CardValidationTest, TheCallersTransactionSurvivesACall) {
  runtime::Byte result = 9;
  int depth = 0;
  std::string message;
  user_.runOnHost([&] {
    // A failed ASSERT leaves only the lambda. The result then stays 9 and the depth 0, so the
    // expectations after it fail too.
    ASSERT_EQ(data::TRANS_ABRIR(), 0);
    db::ThreadConnection::get().execute(
        "INSERT INTO CONCEPTOS (Id_Concepto, Id_Concepto_Padre, Id_Cta_Contable, Descripcion, Activo) "
        "VALUES (900, 0, 0, 'Dentro de la transacción', 1)");
    result = Tarjeta_Validar("VISA-BCO", "4509950000000004", message);
    // Read between the call and the close: 1 means the caller's transaction is still open and no
    // further level was left behind.
    depth = data::transactionDepth();
    data::TRANS_CERRAR(1);
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(depth, 1);
  std::string left;
  user_.runOnHost([&] {
    // A query without a value gives an empty text, which differs from "0" and fails the check.
    left = db::ThreadConnection::get().queryValue("SELECT COUNT(*) FROM CONCEPTOS WHERE Id_Concepto = 900").value_or("");
  });
  // Closing with 1 must undo the insert. Had the call committed the caller's work, the row would
  // still be there and the count would be 1.
  EXPECT_EQ(left, "0");
}

}  // namespace
}  // namespace kantova::treasury::testing
