/*
 * Builds selector conditions from ticked boxes and runs them on the test database, so that SQL the
 * engine refuses fails here with its text. Each condition is appended to a client or contract head
 * that ends in an open WHERE, and its parameters travel beside the text to the statement runner.
 * The sweep over the boxes asks only whether the engine accepts a statement; the last test also
 * compares the number of rows with an independent query.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clients/selection/SelectionCriteria.h"
#include "clients/selection/SelectorMarking.h"
#include "clients/selection/SelectorValues.h"
#include "platform/data/lib/StatementRunner.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Date.h"
#include "pickers/tests/PickerFixture.h"

namespace kantova::clients {
namespace {

// Every criterion's statement, in both modes, as the engine gets it: SQL
// Server's functions rewritten, values bound, dates as literals.
class SelectorStatementsTest : public pickers::testing::PickerTest {
 protected:
  // Every value set, so that any box may be ticked alone.
  static SelectorValues filled() {
    SelectorValues v;
    const runtime::Long from = runtime::dateFromYmd(2023, 1, 1);
    const runtime::Long to = runtime::dateFromYmd(2024, 12, 31);
    // The quote inside the value would break any statement that pasted it into its text unescaped.
    for (const char* code : {"LOC:ID_PROMOTOR", "LOC:ID_CENTRO_COSTO", "LOC:CP", "LOC:ID_TARJETA", "LOC:COB_DESDE",
                             "LOC:COB_HASTA", "LOC:ID_ZONA", "LOC:GRUPO", "LOC:SUBGRUPO", "LOC:ID_TIPO_VENC",
                             "LOC:FORMULARIO", "LOC:ID_TARCONTRATO", "CLI:ID_CENTRO_COSTO"})
      v.set(code, "A'1");
    // Both ends of a range get the same 3, so the ages and the months of debt run from 3 to 3 and
    // are not inverted.
    for (const char* number : {"LOC:ID_MOTIVO_EST", "LOC:MES_CUMPLE", "LOC:EDAD_DESDE", "LOC:EDAD_HASTA",
                               "LOC:ID_TIPO_CONTRATO", "LOC:ID_TIPO_CLI", "LOC:MESESDEUDADESDE", "LOC:MESESDEUDAHASTA",
                               "LOC:ID_LISTA_PRECIO"})
      v.set(number, 3);
    for (const char* date : {"LOC:FECCUOTADESDE", "LOC:FECHADESDE", "CONT:FECHA_DESDE_D", "LOC:FECHAALTADESDE",
                             "LOC:FECHAVENDESDE"})
      v.set(date, static_cast<long long>(from));
    // The to-dates lie after the from-dates set above, since a date criterion with a missing or
    // inverted range may add nothing and its SQL would go untested.
    for (const char* date : {"LOC:FECCUOTAHASTA", "LOC:FECHAHASTA", "CONT:FECHA_HASTA_D", "LOC:FECHAALTAHASTA",
                             "LOC:FECHAVENCHASTA", "CONT:FECHA_PRECIO_FIJO_HASTA_D", "LOC:FECHACONTRATOSACTIVOS"})
      v.set(date, static_cast<long long>(to));
    v.set("LOC:ACTIVOS", "T");
    v.set("LOC:SEXO", "F");
    v.set("LOC:FILULTCUOTAVACIA", 1);
    return v;
  }
};

TEST_F(SelectorStatementsTest, EveryCriterionRunsInBothModes) {
  // LOC:FILTRARPROD is left out because its condition comes from productNotBilled, which is run
  // after the loops. The 39 boxes in two modes and two passes give 156 statements.
  const std::vector<const char*> boxes = {
      "LOC:FILTRA_PROMO",      "LOC:FILTRARMOTIVO",     "LOC:FILTROULTCUOTA",        "LOC:CLIENTESSINGRUPO",
      "LOC:APP",               "LOC:CLIENTESCONGRUPOS", "LOC:CLIENTESINTEGRANTES",   "LOC:MARCAR_CUMPLE",
      "LOC:MARCAR_CC",         "LOC:FILTRAR_FECHA",     "LOC:EMAIL",                 "LOC:MARCAR_CP",
      "LOC:FILTRAR_TARJETA",   "LOC:MARCAR_EDAD",       "LOC:MARCAR_COB_DESDE",      "LOC:MARCAR_COB_HASTA",
      "LOC:MARCAR_ACT",        "LOC:MARCAR_TIPO_CONTRATO", "LOC:FILTRAR_TIPO",       "LOC:FILTRARSEXO",
      "LOC:FILTRARZONA",       "LOC:FILTRARMESESDEUDA", "LOC:FILTRARLISTACONTRATO",  "LOC:PORGRUPO",
      "LOC:PORSUBGRUPO",       "LOC:FILTRARVENC",       "LOC:PORFORMULARIO",         "LOC:FILTRARPORTARCONTRATO",
      "LOC:CONCONTRATO",       "LOC:CONTRATOSAVENCER",  "LOC:CONTRATOSVENCIDOS",     "LOC:MANTENERPRECIOHASTA",
      "LOC:TELEFONO",          "LOC:TEL_MOV_VERIFICADO", "LOC:SMS",                  "LOC:MAIL",
      "LOC:FILTRARCENTROCOSTO", "LOC:CONTRATOSACTIVOS", "LOC:FECHAALTACONTRATO"};
  for (const char* mode : {"C", "O"}) {
    for (const char* box : boxes) {
      SCOPED_TRACE(std::string(mode) + " " + box);
      // Starting afresh for each box keeps the ticks of earlier boxes out of this statement.
      SelectorValues values = filled();
      values.set("LOC:TIPO", mode);
      values.set(box, 1);
      // A criterion first, and the same after another one.
      for (bool after : {false, true}) {
        // For LOC:SMS the e-mail box is 0 in the first pass and 1 in the second, which tests the
        // joining of two criteria. For LOC:EMAIL itself it stays 1 in both, as a 0 would untick
        // the very box under test.
        values.set("LOC:EMAIL", after ? 1 : std::string(box) == "LOC:EMAIL" ? 1 : 0);
        const SelectionCondition condition =
            SelectionCriteria::build(values, SelectionContext{.unit = "01"});
        const std::string head(std::string(mode) == "O" ? SelectorMarking::kContractHead : SelectorMarking::kClientHead);
        const data::StatementAnswer answer = data::StatementRunner::run(head + condition.text, true, condition.params);
        // EXPECT lets the remaining boxes run after a refusal, and the trace names the mode and
        // box that failed.
        EXPECT_TRUE(answer.ok) << condition.text << "\n" << answer.errorText;
      }
    }
  }
  // One product not billed in a month, after a criterion.
  const SelectionCondition product = SelectionCriteria::productNotBilled("P1", runtime::dateFromYmd(2024, 5, 1));
  const data::StatementAnswer answer = data::StatementRunner::run(
      std::string(SelectorMarking::kClientHead) + "cli.Activo = 1 AND " + product.text, true, product.params);
  EXPECT_TRUE(answer.ok) << answer.errorText;
}

// Ticking LOC:CONCONTRATO selects clients without contracts, despite its name. The context carries
// no unit because the expected count spans all units.
TEST_F(SelectorStatementsTest, TheNoContractsCriterionFindsTheClientsWithoutContracts) {
  SelectorValues values;
  values.set("LOC:CONCONTRATO", 1);
  const SelectionCondition condition = SelectionCriteria::build(values, SelectionContext{});
  const data::StatementAnswer marked =
      data::StatementRunner::run(std::string(SelectorMarking::kClientHead) + condition.text, true, condition.params);
  ASSERT_TRUE(marked.ok) << marked.errorText;
  const db::SqlCell expected = db::ThreadConnection::get().queryValue(
      "SELECT COUNT(*) FROM CLIENTES c WHERE NOT EXISTS (SELECT 1 FROM CONTRATOS t WHERE t.Id_Cliente = c.Id_Cliente)");
  // An empty cell must stop the test before it is dereferenced below.
  ASSERT_TRUE(expected);
  EXPECT_EQ(std::to_string(marked.rows.size()), *expected);
  // Without a client lacking contracts, two zero counts would agree and prove nothing.
  EXPECT_GT(marked.rows.size(), 0u);
}

}  // namespace
}  // namespace kantova::clients
