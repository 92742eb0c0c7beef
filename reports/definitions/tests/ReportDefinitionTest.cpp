/*
 * Checks the reading of report definitions and the meaning of the column letters. The fixture
 * fills a shared test database once with the demo data and a few reports of its own, built to show
 * wrong ordering, a missed column limit or an id mistaken for SQL. The database tests after that
 * only read, so they can share the rows. The letter tests need no database and run outside the
 * fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/reports/ReportsDictionary.h"
#include "dictionary/reports/TabReportesRecord.h"
#include "platform/data/dict/SchemaCreator.h"
#include "platform/db/Connection.h"
#include "platform/db/TestDatabase.h"
#include "reports/definitions/ColumnLetters.h"
#include "reports/definitions/ReportDefinition.h"

namespace kantova::reports {
namespace {

using db::SqlValue;

// The statement is only stored and read back here, never run, so a test can pass any text. The
// default is a one-row Firebird query.
void addBand(db::Connection& connection, const std::string& report, long band, long order,
             const std::string& statement = "SELECT 1 FROM RDB$DATABASE") {
  connection.execute(
      "INSERT INTO TAB_REPORTES_BANDAS (Id_Reporte, Id_Banda, Descripcion, Consulta, Orden) VALUES (?, ?, ?, ?, ?)",
      {SqlValue::text(report), SqlValue::integer(band), SqlValue::text("Banda " + std::to_string(band)),
       SqlValue::text(statement), SqlValue::integer(order)});
}

// The title comes from the order and not from the column id. Every added column is visible, and
// its total and alignment are left unset.
void addColumn(db::Connection& connection, const std::string& report, long band, long id, long order) {
  connection.execute(
      "INSERT INTO TAB_REPORTES_COL (Id_Reporte, Id_Banda, Id_Columna, Orden, Titulo, Flag_Visible) "
      "VALUES (?, ?, ?, ?, ?, 1)",
      {SqlValue::text(report), SqlValue::integer(band), SqlValue::integer(id), SqlValue::integer(order),
       SqlValue::text("Col " + std::to_string(order))});
}

// The row is a plain "Q" report without a parent. The demo tree test counts only children of its
// two groups whose ids begin with "RPT", so reports added here do not disturb its numbers.
void addReport(db::Connection& connection, const std::string& id) {
  connection.execute("INSERT INTO TAB_REPORTES (Id_Reporte, Descripcion, Flag_Grupo, Tipo, Orden) VALUES (?, ?, 0, 'Q', 9)",
                     {SqlValue::text(id), SqlValue::text("Prueba " + id)});
}

class ReportDefinitionTest : public ::testing::Test {
protected:
  // The order matters: the dictionary is registered before the tables are created, and the tables
  // must exist before any row goes in.
  static void SetUpTestSuite() {
    dictionary::registerReportsDictionary();
    db::Connection connection = db::TestDatabase::shared().connect();
    data::SchemaCreator::createAll(connection);
    dictionary::loadReportsDictionaryDemoData(connection);

    // Bands stored out of their order, with ids that sort differently as
    // text (2, 10) and as numbers; band 2 has more columns than count, added
    // from the last order to the first.
    addReport(connection, "PRUEBA_ORDEN");
    // Band 10 is stored first but has order 20, against order 10 for band 2, so reading in storage
    // order would put it in front. Its statement of 65536 characters would show a text cut short
    // by a fixed-size buffer.
    addBand(connection, "PRUEBA_ORDEN", 10, 20, std::string(65536, 'x'));
    addBand(connection, "PRUEBA_ORDEN", 2, 10);
    // Fifty-five columns are five more than MaxColumns. Adding them backwards means that a read
    // without sorting would begin with 55, not 1.
    for (long n = 55; n >= 1; --n) addColumn(connection, "PRUEBA_ORDEN", 2, n, n);
    addColumn(connection, "PRUEBA_ORDEN", 10, 1, 1);
    // An apostrophe in an id reaches the statements as a value, not as SQL.
    addReport(connection, "O'BRIEN");
    addBand(connection, "O'BRIEN", 1, 1);
    // Has a report row but no bands, unlike "NO_EXISTE", which has no row at all.
    addReport(connection, "PRUEBA_VACIO");
  }
};

TEST_F(ReportDefinitionTest, DemoQueryReportHasTwoBandsWithHiddenColumnSumCountAndFilter) {
  std::vector<ReportBand> bands;
  ASSERT_EQ(ReportDefinition::read("RPT_PRECIOS_PROVEEDORES", bands), 0);
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_EQ(bands[0].title, "Precios por Lista");
  EXPECT_EQ(bands[1].title, "Proveedores");

  const ReportBand& prices = bands[0];
  // The filter stands between two "@@" marks. Each search starts two characters past the last mark
  // so as not to find it again: in "@@A@@" the marks are at 0 and 3, and 3 > 2 shows that
  // something lies between them.
  const std::size_t open = prices.statement.find("@@");
  ASSERT_NE(open, std::string::npos);
  const std::size_t close = prices.statement.find("@@", open + 2);
  ASSERT_NE(close, std::string::npos);
  EXPECT_GT(close, open + 2) << "the filter expression is not empty";
  EXPECT_EQ(prices.statement.find("@@", close + 2), std::string::npos) << "one filter expression";

  // totalOf takes an empty or unknown letter for a sum, so a count of exactly one sum also shows
  // that no other column has its total letter missing or mistyped.
  int hidden = 0, sums = 0, counts = 0;
  for (const ReportColumn& column : prices.columns) {
    hidden += column.visible ? 0 : 1;
    sums += totalOf(column.total).kind == TotalKind::Sum ? 1 : 0;
    counts += totalOf(column.total).kind == TotalKind::Count ? 1 : 0;
  }
  EXPECT_EQ(prices.columns.size(), 4u);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(sums, 1);
  EXPECT_EQ(counts, 1);
}

// The restricted reports are counted by distinct id, so one report that lists several users still
// counts once.
TEST_F(ReportDefinitionTest, DemoTreeHasGroupsEveryKindAndOneRestrictedReport) {
  db::Connection connection = db::TestDatabase::shared().connect();
  // A null answer becomes "?", which differs from every expected number and fails the comparison
  // instead of throwing.
  auto count = [&](const std::string& sql) { return connection.queryValue(sql).value_or("?"); };
  EXPECT_EQ(count("SELECT COUNT(*) FROM TAB_REPORTES WHERE Flag_Grupo = 1"), "2");
  // The dynamic kind twice: the prices and the day's vouchers.
  for (const auto& [kind, reports] : {std::pair{"Q", "2"}, {"R", "1"}, {"D", "1"}, {"W", "1"}})
    EXPECT_EQ(connection.queryValue("SELECT COUNT(*) FROM TAB_REPORTES WHERE Flag_Grupo = 0 AND Tipo = ? "
                                    "AND Id_Reporte_Padre IN ('VENTAS', 'GENERAL') AND Id_Reporte LIKE 'RPT%'",
                                    {SqlValue::text(kind)})
                  .value_or("?"),
              reports)
        << kind;
  // The administrator (-1) is never the one user allowed.
  EXPECT_EQ(count("SELECT COUNT(DISTINCT Id_Reporte) FROM TAB_REPORTES_USERS WHERE Id_Usuario <> -1"), "1");
}

// The id is passed with two trailing blanks on purpose, to show that they are dropped before the
// query.
TEST_F(ReportDefinitionTest, BandsAndColumnsComeInOrderAndOnlyTheFirstFiftyColumnsCount) {
  std::vector<ReportBand> bands;
  ASSERT_EQ(ReportDefinition::read("PRUEBA_ORDEN  ", bands), 0);
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_EQ(bands[0].id, 2);
  EXPECT_EQ(bands[1].id, 10);
  EXPECT_EQ(bands[1].statement.size(), 65536u) << "a long statement is read whole";

  // The size is asserted before the loop, so a short or overlong result stops the test here. The
  // loop then expects the orders 1 to 50, which leaves out 51 to 55.
  ASSERT_EQ(bands[0].columns.size(), ReportDefinition::MaxColumns);
  for (std::size_t i = 0; i < bands[0].columns.size(); ++i) EXPECT_EQ(bands[0].columns[i].order, long(i + 1));
  ASSERT_EQ(bands[1].columns.size(), 1u) << "band 10's columns are not band 1's or 2's";

  // No band 1 exists, but its number is the first digit of 10. An empty result with code 0 shows
  // that the band id is matched whole.
  std::vector<ReportColumn> columns;
  EXPECT_EQ(ReportDefinition::readColumns("PRUEBA_ORDEN", 1, columns), 0);
  EXPECT_TRUE(columns.empty());
}

// The same vector serves all three reads. It still holds the band of "O'BRIEN" when "PRUEBA_VACIO"
// is read, so finding it empty also proves that a read clears what it was given. The unknown id
// likewise answers 0 with no bands.
TEST_F(ReportDefinitionTest, IdsWithAnApostropheAndReportsWithoutBandsReadCleanly) {
  std::vector<ReportBand> bands;
  ASSERT_EQ(ReportDefinition::read("O'BRIEN", bands), 0);
  EXPECT_EQ(bands.size(), 1u);
  ASSERT_EQ(ReportDefinition::read("PRUEBA_VACIO", bands), 0);
  EXPECT_TRUE(bands.empty());
  ASSERT_EQ(ReportDefinition::read("NO_EXISTE", bands), 0);
  EXPECT_TRUE(bands.empty());
}

TEST_F(ReportDefinitionTest, ReportRowIsFetchedIntoAClearedBuffer) {
  using dictionary::TRPT;
  // The successful fetch has to come first: it fills the buffer, so that the failed one below has
  // something to clear.
  ASSERT_EQ(ReportDefinition::fetchReport("RPT_PRECIOS_PROVEEDORES"), 0);
  EXPECT_EQ(TRPT.Descripcion.get(), "Precios y Proveedores");
  EXPECT_EQ(TRPT.Tipo.get(), "Q");
  EXPECT_EQ(TRPT.Flag_Apaisado.get(), 1);

  EXPECT_EQ(ReportDefinition::fetchReport("NO_EXISTE"), 35);
  // The id was put into the buffer as the search key, so finding it blank proves the second
  // clearing, the one after the failed fetch.
  EXPECT_EQ(TRPT.Id_Reporte.get(), "");
  EXPECT_EQ(TRPT.Descripcion.get(), "") << "nothing of the previous report is left";
  EXPECT_EQ(TRPT.Tipo.get(), "");
}

TEST(ColumnLettersTest, TotalLetters) {
  struct Case {
    const char* letter;
    TotalKind kind;
    const char* label;
  };
  // The capital in "(Suma)" tells the fallback from a real "S", whose label is "(suma)"; the kind
  // alone could not. "N " passes as "N" because trailing blanks are dropped, while "n" falls
  // through to the fallback.
  const Case cases[] = {
      {"N", TotalKind::None, ""},          {"N ", TotalKind::None, ""},
      {"n", TotalKind::Sum, "(Suma)"},     {"", TotalKind::Sum, "(Suma)"},
      {"X", TotalKind::Sum, "(Suma)"},     {"S", TotalKind::Sum, "(suma)"},
      {"s", TotalKind::Sum, "(suma)"},     {"P", TotalKind::Average, "(promedio)"},
      {"c", TotalKind::Count, "(cantidad)"}, {"I", TotalKind::Minimum, "(mínimo)"},
      {"a", TotalKind::Maximum, "(máximo)"},
  };
  // The letter is printed in quotes on failure, so that an empty or blank-padded case can be
  // recognised.
  for (const Case& c : cases) {
    const ColumnTotal total = totalOf(c.letter);
    EXPECT_EQ(total.kind, c.kind) << '"' << c.letter << '"';
    EXPECT_EQ(total.label, c.label) << '"' << c.letter << '"';
  }
}

// "I" has no branch of its own in alignmentOf and comes out left in the same way as the empty
// letter.
TEST(ColumnLettersTest, AlignmentLetters) {
  struct Case {
    const char* letter;
    ColumnAlignment alignment;
  };
  const Case cases[] = {{"D", ColumnAlignment::Right}, {"d", ColumnAlignment::Right}, {"C", ColumnAlignment::Center},
                        {"c", ColumnAlignment::Center}, {"I", ColumnAlignment::Left}, {"", ColumnAlignment::Left}};
  for (const Case& c : cases) EXPECT_EQ(alignmentOf(c.letter), c.alignment) << '"' << c.letter << '"';
}

}  // namespace
}  // namespace kantova::reports
