/*
 * Checks the texts of the client history statements as plain strings, then runs them against the
 * test database and through the sales, instalment and access windows. The voucher rows are
 * inserted once and the expected lists are worked out from them, so a change to one voucher can
 * move the expectations of several tests. user_ drives the windows and runs code on the host,
 * while outside_ prepares and inspects the data. SetUp restores what the tests share: the
 * instalment families, the unit and an empty access log. Two tests rename a column to see how a
 * failed read is reported.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "clients/form/ClientAccessRows.h"
#include "clients/form/ClientSalesQuery.h"
#include "clients/form/ClientSalesRows.h"
#include "clients/form/HistorialCuotas_FichaCliente.h"
#include "clients/form/HistorialEntradaSalidaCDES_FichaCliente.h"
#include "clients/form/HistorialVenta_FichaCliente.h"
#include "clients/form/tests/ClientFormFixture.h"
#include "frame/services/SavedValues.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Picture.h"

namespace kantova::clients::testing {
namespace {

using db::SqlValue;

// Client 7 buys in families 9201 (a workshop billed by period), 10 (the
// monthly fee, the instalment family) and 40 (a meal delivered in parts).
constexpr runtime::Long kClient = 7;

// Statuses are inserted only when their number is absent, but the other rows go in without such a
// check, so this must run a single time per database. Types, products and vouchers come before the
// items that name them.
void addHistoryRows(db::Connection& c) {
  // row[1] is the character after the parenthesis, '1' in "(1, 'Pendiente')". A status number of
  // two digits would be looked up by its first digit alone.
  for (const char* row : {"(1, 'Pendiente')", "(2, 'Cancelado')", "(3, 'Anulado')"})
    if (c.queryValue(std::string("SELECT COUNT(*) FROM CBTES_ESTADOS WHERE Id_Estado_Cbte = ") + row[1]).value_or("0") ==
        "0")
      c.execute(std::string("INSERT INTO CBTES_ESTADOS (Id_Estado_Cbte, Descripcion) VALUES ") + row);
  // The three numbers place a type among the invoices, the delivery notes or the deliveries. HDV
  // has -1 instead of 1: it still counts as a delivery, but its quantities are listed as negative.
  for (const char* row : {"('HFA', 'Factura', 1, 0, 0, '')", "('HRM', 'Remito', 0, 1, 0, '')",
                          "('HEN', 'Entrega', 0, 0, 1, '')", "('HDV', 'Devolución', 0, 0, -1, '')"})
    c.execute(std::string("INSERT INTO CBTES_TIPOS (Id_Tipo_Cbte, Descripcion, Compromete_Factura, "
                          "Compromete_Remitos, Compromete_Entregas, Id_Unid_Negocio) VALUES ") + row);
  for (const char* row : {"('H-SALE', 'Taller', 9201, 0, 1, 0)", "('H-CUOTA', 'Cuota Social', 10, 1, 0, 0)",
                          "('H-ENTREGA', 'Vianda', 40, 0, 0, 1)"})
    c.execute(std::string("INSERT INTO PRODUCTOS (Id_Producto, Descripcion_Detallada, Id_Familia, Flag_Mes, "
                          "Flag_Periodo, Flag_Entregas) VALUES ") + row);
  // 7001, 7002 and 7003 are alike except for status 1, 2 and 3, so each sales option changes which
  // of them appear. No two vouchers share a date, which leaves the newest-first order without
  // ties.
  for (const char* row : {"(7001, 'HFA', 11, '2026-03-01', 1, 7)", "(7002, 'HFA', 12, '2026-04-01', 2, 7)",
                          "(7003, 'HFA', 13, '2026-05-01', 3, 7)", "(7004, 'HRM', 14, '2026-02-01', 1, 7)",
                          "(7005, 'HEN', 15, '2026-02-10', 1, 7)", "(7006, 'HDV', 16, '2026-02-11', 1, 7)",
                          "(7007, 'HFA', 17, '2026-06-01', 1, 7)"})
    c.execute(std::string("INSERT INTO CBTES (Id_Trans, Id_Tipo_Cbte, Comprobante_Nro, Fecha, Id_Estado_Cbte, "
                          "Id_Cliente) VALUES ") + row);
  // 7007's items have no client yet: the histories give them the voucher's.
  for (const char* row :
       {"(7001, 1, 'H-SALE', 7, 2, 0, '2026-03-01', '2026-03-31', 100, 242, 21)",
        "(7001, 2, 'H-CUOTA', 7, 1, 0, '2026-03-01', '2026-03-31', 500, 605, 21)",
        "(7002, 1, 'H-SALE', 7, 1, 0, '2026-04-01', '2026-04-30', 100, 121, 21)",
        "(7003, 1, 'H-SALE', 7, 1, 0, '2026-05-01', '2026-05-31', 100, 121, 21)",
        "(7004, 1, 'H-SALE', 7, 1, 0, '2026-02-01', '2026-02-28', 100, 121, 21)",
        "(7005, 1, 'H-ENTREGA', 7, 3, 1, '2026-02-10', NULL, 50, 181.5, 21)",
        "(7006, 1, 'H-ENTREGA', 7, 2, 0, '2026-02-11', NULL, 50, 121, 21)",
        "(7007, 1, 'H-SALE', NULL, 1, 0, '2026-06-01', '2026-06-30', 100, 121, 21)",
        "(7007, 2, 'H-CUOTA', NULL, 1, 0, '2026-06-01', '2026-06-30', 500, 605, 21)"})
    c.execute(std::string("INSERT INTO CBTES_ITEMS (Id_Trans, Item, Id_Producto, Id_Cliente, Cantidad, "
                          "Cantidad_Saldo, Fecha_QA, Fecha_Venc, Precio, Imp_Final, Porc_Iva) VALUES ") + row);
}

class ClientHistoriesTest : public ClientFormFixture {
protected:
  // This hides the base class's static function of the same name, so the base has to be called by
  // hand, and before the rows are added to its tables.
  static void SetUpTestSuite() {
    ClientFormFixture::SetUpTestSuite();
    // GoogleTest can set up a suite more than once in a process, for example with --gtest_repeat.
    // The flag keeps the unchecked INSERTs from running twice.
    static std::once_flag once;
    std::call_once(once, [] {
      db::Connection c = db::TestDatabase::shared().connect();
      addHistoryRows(c);
    });
  }

  // The base set-up runs first, then each test starts from family 10, no unit and no passages,
  // whatever the test before it left behind.
  void SetUp() override {
    ClientFormFixture::SetUp();
    families("10");
    data::GLO.Id_Unid_Negocio = std::string();
    outside_.execute("DELETE FROM CD_ES");
  }

  // Stores the text in the table and reloads XPARAM, which would otherwise keep the earlier value.
  // A failed ASSERT_EQ leaves this helper but not the test that called it.
  void families(const char* text) {
    outside_.execute("UPDATE XPARAMETROS SET ValorString = ? WHERE IdParametro = 'Fam_CuotasSoc'",
                     {SqlValue::text(text)});
    frame::XPARAM.clear();
    ASSERT_EQ(frame::XPARAM.Load(), 0);
  }

  // The transactions of the sales rows, in list order.
  std::vector<long long> salesOf(const SalesOptions& options, const std::string& unit = {}) {
    std::vector<long long> listed;
    user_.runOnHost([&] {
      // The back-fill has to come first: the items of 7007 start with a NULL client, which the
      // statement's comparison with client 7 would not match.
      data::SQL.EXEC(backFillStatement(kClient));
      ClientSalesRows rows;
      EXPECT_TRUE(rows.fillSales(salesQuery(kClient, options, {10}, unit), options.tipo));
      // Records are numbered from 1, so the loop includes records() itself. Column 14 holds the
      // transaction.
      for (std::size_t n = 1; n <= rows.sales().records(); ++n) listed.push_back(rows.sales().cell(n, 14).toInt64());
    });
    return listed;
  }

  // Adds a passage of client 7. The moment is ISO text with seconds, so that a test can place it
  // exactly on either side of midnight.
  void addPassage(int id, const std::string& moment, const std::string& remark = "Ingreso") {
    outside_.execute("INSERT INTO CD_ES (Id_es, Tipo, Origen, id_tarjeta, fecha, resultado, id_controlador, "
                     "id_acceso, observacion, Id_Cliente) VALUES (?, 'Entrada', 'Molinete', 'T-1', ?, 'A', 2, 3, ?, 7)",
                     {SqlValue::integer(id), SqlValue::timestampFromIso(moment), SqlValue::text(remark)});
  }

  // A column renamed for a test, so that a statement naming it fails; it
  // takes its name back when the test ends, however it ends, for the tests
  // that read it after.
  class ColumnRenamed {
   public:
    // Holds references to the user and the connection, so an instance must end before they do. A
    // local of a test body does, because the fixture is destroyed after the body returns.
    ColumnRenamed(runtime::ScriptedUser& user, db::Connection& outside, std::string table, std::string column,
                  std::string renamed)
        : user_(user), outside_(outside), table_(std::move(table)), column_(std::move(column)),
          renamed_(std::move(renamed)) {
      // A new attachment, so that no statement prepared before the change runs.
      user_.runOnHost([] { db::ThreadConnection::close(); });
      outside_.executeDefinition("ALTER TABLE " + table_ + " ALTER COLUMN " + column_ + " TO " + renamed_);
    }
    // Runs on every way out of the test body, including a failed ASSERT, which is a plain return.
    // An exception leaving a destructor would end the process, so a failed rename is recorded as a
    // test failure that names the column.
    ~ColumnRenamed() {
      try {
        user_.runOnHost([] { db::ThreadConnection::close(); });
        outside_.executeDefinition("ALTER TABLE " + table_ + " ALTER COLUMN " + renamed_ + " TO " + column_);
      } catch (const std::exception& error) {
        ADD_FAILURE() << table_ << "." << column_ << " keeps the name " << renamed_ << ": " << error.what();
      }
    }
    // A copy would try to rename the column back a second time, when the renamed column no longer
    // exists.
    ColumnRenamed(const ColumnRenamed&) = delete;
    ColumnRenamed& operator=(const ColumnRenamed&) = delete;

   private:
    runtime::ScriptedUser& user_;
    db::Connection& outside_;
    std::string table_, column_, renamed_;
  };

  // Gives the day as yyyy-mm-dd, trimmed of blanks, so that a time can be appended to form the
  // text addPassage expects.
  static std::string isoDay(runtime::Long date) {
    return std::string(runtime::trim(runtime::Picture("@d10-").format(runtime::Value(static_cast<long long>(date)))));
  }
};

// The part that every sales statement starts with, up to the client's condition. It is compared
// character for character, so its uneven blanks matter.
const std::string kSalesHead =
    "SELECT I.Id_Trans,I.Id_Producto,I.Descripcion_producto,I.Cantidad,I.Precio_Grav,I.Bonif,I.Imp_Gravado,"
    "C.Id_Estado_Cbte,I.Fecha_QA,I.Precio,I.Imp_Final,I.Porc_Iva,I.Imp_Iva,C.Id_tipo_cbte,C.FECHA,C.COMPROBANTE_NRO,"
    "I.Fecha_Venc,P.Flag_Mes,P.Flag_Periodo,I.Cantidad_Saldo,T.Compromete_Entregas, CE.Descripcion  FROM Cbtes_Items "
    "I, Cbtes C, Cbtes_Tipos T, Productos P, Cbtes_Estados CE WHERE C.Id_trans   = I.Id_Trans  AND T.Id_Tipo_Cbte = "
    "C.Id_Tipo_Cbte  And I.Id_Producto  = P.Id_Producto   And C.Id_Estado_Cbte = CE.Id_Estado_Cbte  AND ";

// Each case gives the type, then whether annulled and only cancelled sales are wanted. Leaving
// annulled out adds "<> 3", only cancelled adds "= 2", and both can stand together. An unknown
// type such as 'X' is treated as sales, and a unit of blanks adds no condition. The fourth case
// binds the client, two families and the unit, which makes 4 values.
TEST(ClientSalesQueryTest, OptionsFamiliesAndUnitBuildTheStatementWithEveryValueBound) {
  const struct {
    SalesOptions options;
    std::vector<long long> families;
    const char* unit;
    std::string sqlTail;    // after "I.Id_Cliente = "
    std::string shownTail;  // the same with the values in their places
    std::size_t values;
  } cases[] = {
      {{'V', false, false}, {}, "", "? AND T.Compromete_Factura IN (1,-1)   AND c.Id_Estado_cbte <> 3 ",
       "42 AND T.Compromete_Factura IN (1,-1)   AND c.Id_Estado_cbte <> 3 ", 1},
      {{'R', true, false}, {}, "  ", "? AND T.Compromete_Remitos IN (1,-1)  ", "42 AND T.Compromete_Remitos IN (1,-1)  ",
       1},
      {{'C', true, true}, {10}, "",
       "? AND T.Compromete_Entregas IN (1,-1)   AND P.Flag_Entregas = 1   AND P.Id_Familia NOT IN (?) AND "
       "c.Id_Estado_cbte = 2 ",
       "42 AND T.Compromete_Entregas IN (1,-1)   AND P.Flag_Entregas = 1   AND P.Id_Familia NOT IN (10) AND "
       "c.Id_Estado_cbte = 2 ",
       2},
      {{'X', false, true}, {10, 20}, "01 ",
       "? AND T.Compromete_Factura IN (1,-1)   AND P.Id_Familia NOT IN (?,?) AND T.Id_Unid_Negocio = ? AND "
       "c.Id_Estado_cbte <> 3  AND c.Id_Estado_cbte = 2 ",
       "42 AND T.Compromete_Factura IN (1,-1)   AND P.Id_Familia NOT IN (10,20) AND T.Id_Unid_Negocio = '01' AND "
       "c.Id_Estado_cbte <> 3  AND c.Id_Estado_cbte = 2 ",
       4},
      // A unit with an apostrophe stays a bound value.
      {{'V', true, false}, {}, "O'Higgins", "? AND T.Compromete_Factura IN (1,-1)   AND T.Id_Unid_Negocio = ?",
       "42 AND T.Compromete_Factura IN (1,-1)   AND T.Id_Unid_Negocio = 'O''Higgins'", 2},
  };
  for (const auto& c : cases) {
    const HistoryQuery query = salesQuery(42, c.options, c.families, c.unit);
    EXPECT_EQ(query.sql, kSalesHead + "I.Id_Cliente = " + c.sqlTail) << c.options.tipo;
    EXPECT_EQ(query.shown, kSalesHead + "I.Id_Cliente = " + c.shownTail) << c.options.tipo;
    ASSERT_EQ(query.values.size(), c.values) << c.options.tipo;
    EXPECT_EQ(query.values.front().sqlValue().toText(), "42");
    // The last value is the unit only where a case has one; in the 'C' case it is family 10. The
    // unit is bound without its trailing blanks, so "01 " becomes "01".
    if (c.values > 1 && std::string(c.unit).find_first_not_of(' ') != std::string::npos) {
      EXPECT_EQ(query.values.back().sqlValue().toText(), std::string(runtime::clip(c.unit)));
    }
  }
}

// Client 0 lists the items that have no client, as the suite's comparison does.
TEST(ClientSalesQueryTest, ClientZeroKeepsTheBlankItemsComparison) {
  // The comparison turns a NULL client into 0, so blank items match. The 0 is still a bound value
  // in sql and is written out only in shown.
  const HistoryQuery query = salesQuery(0, {}, {}, "");
  EXPECT_NE(query.sql.find("AND ISNULL(I.Id_Cliente,0) = ? AND"), std::string::npos) << query.sql;
  EXPECT_NE(query.shown.find("AND ISNULL(I.Id_Cliente,0) = 0 AND"), std::string::npos) << query.shown;
}

TEST(ClientSalesQueryTest, InstalmentStatementBindsTheClientAndTheFamilies) {
  // One placeholder for the client and one for each of the two families make the 3 values.
  const HistoryQuery query = instalmentQuery(42, false, {10, 20});
  EXPECT_TRUE(query.sql.ends_with("AND I.Id_Cliente = ? AND P.Id_Familia IN ( ?,?) And C.Id_Estado_Cbte <> 3 "))
      << query.sql;
  EXPECT_TRUE(query.shown.ends_with("AND I.Id_Cliente = 42 AND P.Id_Familia IN ( 10,20) And C.Id_Estado_Cbte <> 3 "))
      << query.shown;
  EXPECT_EQ(query.values.size(), 3u);
  // With true as the second argument the condition on status 3 is dropped, so the statement ends
  // at the family list.
  EXPECT_TRUE(instalmentQuery(42, true, {10}).sql.ends_with("IN ( ?)"));
}

// The text is split at commas, and blanks and quotes are dropped before a piece is read. An empty
// piece is skipped silently, while one that is not a number is reported whole: "10, 0) OR (1=1"
// gives family 10 and rejects "0)OR(1=1".
TEST(ClientSalesQueryTest, FamiliesAreReadAsNumbersAndAnythingElseIsLeftOut) {
  const struct {
    const char* text;
    std::vector<long long> families;
    std::vector<std::string> rejected;
  } cases[] = {
      {"", {}, {}},
      {"10", {10}, {}},
      {"'10', '20'", {10, 20}, {}},
      {" 10 ,, 30 ", {10, 30}, {}},
      {"10, 0) OR (1=1", {10}, {"0)OR(1=1"}},
      {"x", {}, {"x"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> rejected;
    EXPECT_EQ(instalmentFamilies(c.text, &rejected), c.families) << c.text;
    EXPECT_EQ(rejected, c.rejected) << c.text;
  }
}

// The month flag wins over the period flag: with both set, 1 to 31 March is shown as "03/2026".
// With neither set, the first date stands alone.
TEST(ClientSalesQueryTest, PeriodTextFollowsTheProductsFlags) {
  const runtime::Long period = runtime::dateFromYmd(2026, 3, 1);
  const runtime::Long due = runtime::dateFromYmd(2026, 3, 31);
  const struct {
    bool byMonth;
    bool byPeriod;
    const char* text;
  } cases[] = {
      {false, false, "01/03/2026"},
      {true, false, "03/2026"},
      {true, true, "03/2026"},
      {false, true, "01/03/2026 - 31/03/2026"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(periodText(period, due, c.byMonth, c.byPeriod), c.text) << c.byMonth << c.byPeriod;
}

// 7003 is annulled and appears only when annulled sales are included without the cancelled filter,
// which leaves 7002 alone. 7001 and 7007 are listed once although they have two items, because
// their H-CUOTA item is in family 10. The voucher types have an empty unit, so unit "01" finds
// nothing.
TEST_F(ClientHistoriesTest, SalesRowsFollowTheOptionsNewestFirstWithoutInstalments) {
  const struct {
    SalesOptions options;
    const char* unit;
    std::vector<long long> transactions;
  } cases[] = {
      {{'V', false, false}, "", {7007, 7002, 7001}},
      {{'V', true, false}, "", {7007, 7003, 7002, 7001}},
      {{'V', false, true}, "", {7002}},
      {{'V', true, true}, "", {7002}},
      {{'R', false, false}, "", {7004}},
      {{'C', false, false}, "", {7006, 7005}},
      {{'V', false, false}, "01", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(salesOf(c.options, c.unit), c.transactions) << c.options.tipo << c.options.includeAnnulled
                                                          << c.options.onlyCancelled << c.unit;
  // Both items of 7007 received the client, including the instalment item that the sales list
  // leaves out.
  EXPECT_EQ(value("SELECT COUNT(*) FROM CBTES_ITEMS WHERE Id_Trans = 7007 AND Id_Cliente = 7"), "2");
}

// The return stores quantity 2 under a type with -1, so it is listed as -2, and its remainder of 0
// comes out blank. The delivery keeps its 3 and shows the 1 still to be handed over.
TEST_F(ClientHistoriesTest, ConsumptionsTurnTheSignOfReturnsAndShowTheRemainder) {
  std::vector<std::vector<std::string>> rows;
  user_.runOnHost([&] {
    ClientSalesRows sales;
    ASSERT_TRUE(sales.fillSales(salesQuery(kClient, {.tipo = 'C'}, {10}, ""), 'C'));
    for (std::size_t n = 1; n <= sales.sales().records(); ++n)
      rows.push_back({sales.sales().cell(n, 6).toText(), sales.sales().cell(n, 7).toText(),
                      sales.sales().cell(n, 8).toText()});
  });
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"-2", "", ""}));  // the return (7006)
  EXPECT_EQ(rows[1], (std::vector<std::string>{"3", "1", ""}));  // the delivery (7005)
}

TEST_F(ClientHistoriesTest, TheSalesWindowListsShowsTheStatementAndKeepsTheChosenView) {
  user_.call([] { HistorialVenta_FichaCliente(kClient, "C-7"); });
  user_.waitWindow("Historial de Ventas");
  EXPECT_EQ(user_.value("?LOC:NOMBRE"), "López Martín");
  EXPECT_EQ(user_.value("?LOC:IDCLIENTEEXTERNO"), "C-7");
  ASSERT_EQ(user_.rows("?VENTAS"), 3);
  // Row 1 is 7007, whose voucher number 17 is padded to eight digits. Row 3 is 7001, a product
  // billed by period, hence the two dates below.
  EXPECT_EQ(user_.cell(1, 2, "?VENTAS"), "HFA 00000017");
  EXPECT_EQ(user_.cell(3, 6, "?VENTAS"), "01/03/2026 - 31/03/2026");
  EXPECT_EQ(user_.cell(3, 3, "?VENTAS"), "Pendiente");
  // The window leaves the readable form of the statement on the clipboard and in GLO.FILTRO, with
  // the client and the families written in place of the placeholders.
  const std::string shown = user_.clipboard();
  EXPECT_EQ(shown, data::GLO.FILTRO.get());
  EXPECT_NE(shown.find("I.Id_Cliente = 7 AND T.Compromete_Factura IN (1,-1)"), std::string::npos) << shown;
  EXPECT_NE(shown.find("NOT IN (10)"), std::string::npos) << shown;
  // Including annulled sales adds 7003, so the 3 rows become 4. The delivery notes pressed next
  // hold 7004 alone.
  user_.check("?LOC:INCLUIRANULADAS", true);
  user_.press("Cargar Datos");
  EXPECT_EQ(user_.rows("?VENTAS"), 4);
  user_.press("Remitos");
  user_.press("Cargar Datos");
  EXPECT_EQ(user_.rows("?VENTAS"), 1);
  user_.press("&Salir");
  user_.waitReturn();
  // The next opening shows the delivery notes again.
  user_.call([] { HistorialVenta_FichaCliente(kClient, ""); });
  user_.waitWindow("Historial de Ventas");
  EXPECT_EQ(user_.value("?LOC:TIPO"), "R");
  EXPECT_EQ(user_.rows("?VENTAS"), 1);
  user_.press("&Salir");
  user_.waitReturn();
  // The chosen view is kept between openings, so it is blanked here; otherwise a later test would
  // open the window on the delivery notes.
  user_.runOnHost([] { frame::UserVar_Put("HistorialVenta_FichaCliente", "Loc:Tipo", ""); });
}

// The two rows are the H-CUOTA items of 7007 and 7001, newest first, and column 12 holds the
// transaction. The H-SALE items of the same vouchers stay out.
TEST_F(ClientHistoriesTest, TheInstalmentWindowListsOnlyTheInstalmentFamilies) {
  user_.call([] { HistorialCuotas_FichaCliente(kClient, ""); });
  user_.waitWindow("Historial de Cuotas");
  ASSERT_EQ(user_.rows("?CUOTAS"), 2);
  EXPECT_EQ(user_.cell(1, 12, "?CUOTAS"), "7007");
  EXPECT_EQ(user_.cell(2, 4, "?CUOTAS"), "Cuota Social");
  user_.press("&Salir");
  user_.waitReturn();
  // Without instalment families nothing is read.
  families("");
  user_.call([] { HistorialCuotas_FichaCliente(kClient, ""); });
  user_.waitWindow("Historial de Cuotas");
  EXPECT_EQ(user_.rows("?CUOTAS"), 0);
  user_.press("&Salir");
  user_.waitReturn();
}

// Of the four moments, the two from 10 March 00:00:00 up to, but not including, 13 March 00:00:00
// are listed. The remark of 150 characters must arrive uncut.
TEST_F(ClientHistoriesTest, TheAccessRangeRunsFromTheFirstMidnightToTheEndOfTheLastDay) {
  const struct {
    const char* moment;
    bool listed;
  } cases[] = {
      {"2026-03-09 23:59:59", false},
      {"2026-03-10 00:00:00", true},
      {"2026-03-12 23:59:00", true},
      {"2026-03-13 00:00:00", false},
  };
  int id = 0;
  for (const auto& c : cases) addPassage(++id, c.moment, std::string(150, 'x'));
  const runtime::Long from = runtime::dateFromYmd(2026, 3, 10);
  const runtime::Long to = runtime::dateFromYmd(2026, 3, 12);
  std::vector<std::string> times;
  std::size_t remark = 0;
  // Starts at a count the query cannot give here, because a failed ASSERT_TRUE leaves only the
  // lambda below and the checks after it still run.
  std::size_t inverted = 99;
  user_.runOnHost([&] {
    ClientAccessRows rows;
    ASSERT_TRUE(rows.fill(ClientAccessRows::query(kClient, from, to)));
    for (std::size_t n = 1; n <= rows.queue().records(); ++n) {
      times.push_back(runtime::Picture("@d10-").format(rows.queue().cell(n, 4)) + " " +
                      rows.queue().cell(n, 9).toText());
      remark = rows.queue().cell(n, 8).toText().size();
    }
    // With the two days swapped the read still succeeds and simply finds no rows.
    ASSERT_TRUE(rows.fill(ClientAccessRows::query(kClient, to, from)));
    inverted = rows.queue().records();
  });
  std::vector<std::string> expected;
  for (const auto& c : cases)
    if (c.listed) expected.push_back(std::string(c.moment).substr(0, 19));
  // Sorted so that the check covers which passages are listed and not their order.
  std::sort(times.begin(), times.end());
  EXPECT_EQ(times, expected);
  EXPECT_EQ(remark, 150u);
  EXPECT_EQ(inverted, 0u);
}

// Today and the 90 days before it make 91. The passage at midnight 90 days ago is listed, the one
// a second earlier is not, and the last second of today still counts, which gives 2 rows.
TEST_F(ClientHistoriesTest, TheAccessWindowListsTheLast91DaysAndReportsAFailedRead) {
  const runtime::Long today = runtime::today();
  addPassage(1, isoDay(today - 90) + " 00:00:00");
  addPassage(2, isoDay(today - 91) + " 23:59:59");
  addPassage(3, isoDay(today) + " 23:59:59");
  user_.call([] { HistorialEntradaSalidaCDES_FichaCliente(kClient, ""); });
  user_.waitWindow("Registro de Control de Acceso");
  EXPECT_EQ(user_.value("?CLI:RAZON_SOCIAL"), "López Martín");
  EXPECT_EQ(user_.rows("?CD_ES"), 2);
  EXPECT_NE(user_.clipboard().find("CONVERT(VARCHAR(10), Fecha, 8) AS Hora"), std::string::npos);
  user_.press("&Salir");
  user_.waitReturn();

  // Declared as a local so that the column stays renamed through the second opening and gets its
  // name back when the test ends.
  const ColumnRenamed renamed(user_, outside_, "CD_ES", "resultado", "resultado_prueba");
  user_.call([] { HistorialEntradaSalidaCDES_FichaCliente(kClient, ""); });
  // The message comes before the window does, so it must be answered first. The window then opens
  // with an empty list.
  const runtime::MessageRequest failure = user_.message();
  EXPECT_EQ(failure.title, "Error");
  EXPECT_TRUE(failure.text.starts_with("Error al leer el registro de control de acceso.|")) << failure.text;
  user_.answer("&Aceptar");
  user_.waitWindow("Registro de Control de Acceso");
  EXPECT_EQ(user_.rows("?CD_ES"), 0);
  user_.press("&Salir");
  user_.waitReturn();
}

// Flag_Periodo is in the select list of the sales statement, so renaming it makes the read fail.
// The user must see an error, since an empty list would look like a client without sales.
TEST_F(ClientHistoriesTest, ARefusedSalesStatementIsToldNotShownAsNoSales) {
  const ColumnRenamed renamed(user_, outside_, "PRODUCTOS", "Flag_Periodo", "Flag_Periodo_Prueba");
  user_.call([] { HistorialVenta_FichaCliente(kClient, ""); });
  const runtime::MessageRequest failure = user_.message();
  EXPECT_EQ(failure.title, "Error");
  EXPECT_TRUE(failure.text.starts_with("Error al leer el historial de ventas.|")) << failure.text;
  user_.answer("&Aceptar");
  user_.waitWindow("Historial de Ventas");
  user_.press("&Salir");
  user_.waitReturn();
}

}  // namespace
}  // namespace kantova::clients::testing
