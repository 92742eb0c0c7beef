#include <set>
#include <string>

#include "pickers/tests/PickerFixture.h"
#include "platform/data/lib/MemoryTags.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"

namespace kantova::pickers::testing {
namespace {

std::string value(const std::string& sql, const std::vector<db::SqlValue>& params = {}) {
  return db::ThreadConnection::get().queryValue(sql, params).value_or("");
}

// A chosen slot's row number is drawn by the database when the insert
// leaves it empty or 0, one above the last; a number given is kept.
TEST_F(PickerTest, TheChosenSlotsRowNumberIsDrawnByTheDatabase) {
  db::Connection& connection = db::ThreadConnection::get();
  const struct {
    const char* given;  // nullptr: the column is left out
    bool drawn;
  } cases[] = {{nullptr, true}, {"0", true}, {"NULL", true}, {"5000", false}};
  std::set<std::string> numbers;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given ? c.given : "left out");
    const std::string sql =
        c.given ? std::string("INSERT INTO CONTRATOS_PROD_HORARIOS (Item, Id_Prod_Familia_Horario, "
                              "Id_Contrato_Prod_Horario, Id_Contrato) VALUES (1, 3, ") + c.given + ", 900)"
                : "INSERT INTO CONTRATOS_PROD_HORARIOS (Item, Id_Prod_Familia_Horario, Id_Contrato) VALUES (1, 3, 900)";
    connection.execute(sql);
    const std::string number = value("SELECT MAX(Id_Contrato_Prod_Horario) FROM CONTRATOS_PROD_HORARIOS WHERE "
                                      "Id_Contrato = 900 AND Id_Contrato_Prod_Horario <> 5000");
    if (c.drawn) {
      EXPECT_NE(number, "0");
      EXPECT_TRUE(numbers.insert(number).second) << "drawn twice: " << number;
    } else {
      EXPECT_EQ(value("SELECT COUNT(*) FROM CONTRATOS_PROD_HORARIOS WHERE Id_Contrato_Prod_Horario = 5000"), "1");
    }
  }
  EXPECT_EQ(numbers.size(), 3u);
  connection.execute("DELETE FROM CONTRATOS_PROD_HORARIOS WHERE Id_Contrato = 900");
}

// A date-and-time pair of fields is one timestamp column named by its stem.
TEST_F(PickerTest, EachDateAndTimePairIsOneColumn) {
  const struct {
    const char* table;
    const char* stem;
  } cases[] = {{"CONTRATOS", "FECHA_DESDE"},
               {"CONTRATOS", "TAR_FECHA_VENCE"},
               {"CONTRATOS_PROD_PROGRAMAS_HOR", "HASTA"},
               {"PROD_FAMILIAS_HORARIOS", "HORA_DESDE"},
               {"CRM_TURNOS", "FECHA"}};
  const char* columns =
      "SELECT COUNT(*) FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
      "WHERE R.RDB$RELATION_NAME = ? AND R.RDB$FIELD_NAME = ?";
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.table) + "." + c.stem);
    const std::string stem = c.stem;
    EXPECT_EQ(value(std::string(columns) + " AND F.RDB$FIELD_TYPE = 35",
                    {db::SqlValue::text(c.table), db::SqlValue::text(stem)}),
              "1");
    for (const char* part : {"_D", "_T"})
      EXPECT_EQ(value(columns, {db::SqlValue::text(c.table), db::SqlValue::text(stem + part)}), "0");
  }
}

// The example scenario plays as the host would play it.
TEST_F(PickerTest, TheContractTypesScenarioPlays) {
  // The host starts with no marks; other tests of this program leave some.
  data::NEWTAG_PTRM(280);
  std::string transcript;
  EXPECT_EQ(playScenario(KANTOVA_EXAMPLES "/contract_types.scn", transcript), 0) << transcript;
}

}  // namespace
}  // namespace kantova::pickers::testing
