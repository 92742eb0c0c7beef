#include "platform/db/Dialect.h"

#include <gtest/gtest.h>

#include "platform/db/Connection.h"
#include "platform/db/SqlTokenizer.h"
#include "platform/db/TestDatabase.h"

namespace kantova::db {
namespace {

struct DialectCase {
  const char* sqlServer;
  const char* firebird;
  bool returnsRows = false;
};

// Statements as the business code sends them, with sample values where the
// code appends numbers or texts.
const DialectCase kCases[] = {
    {"SELECT TOP 1 CT.Descripcion  FROM Contratos C  LEFT JOIN Contratos_Tipos CT ON C.Id_Tipo_Con = CT.Id_Tipo_Con  "
     "WHERE Id_Cliente =  15 AND C.Activo = 1 ",
     "SELECT FIRST 1 CT.Descripcion  FROM Contratos C  LEFT JOIN Contratos_Tipos CT ON C.Id_Tipo_Con = CT.Id_Tipo_Con  "
     "WHERE Id_Cliente =  15 AND C.Activo = 1 "},
    {"SELECT COUNT(*) FROM Clientes WHERE Cuit = '20-1' and id_cliente <> 7 AND ISNULL(LTRIM(Cuit),'') <> ''",
     "SELECT COUNT(*) FROM Clientes WHERE Cuit = '20-1' and id_cliente <> 7 AND COALESCE(LTRIM(Cuit),'') <> ''"},
    {"SELECT ISNULL(count(*),0) FROM CONTRATOS_TIPOS_USERS WHERE ID_TIPO_CON = 3",
     "SELECT COALESCE(count(*),0) FROM CONTRATOS_TIPOS_USERS WHERE ID_TIPO_CON = 3"},
    {"DELETE Clientes_Fotos WHERE Id_Cliente = 5 AND Foto IS NULL",
     "DELETE FROM Clientes_Fotos WHERE Id_Cliente = 5 AND Foto IS NULL"},
    {"DELETE Cajas_Mov  WHERE Id_Trans = 9", "DELETE FROM Cajas_Mov  WHERE Id_Trans = 9"},
    {"DELETE FROM Cbtes WHERE Id_Trans = 9", "DELETE FROM Cbtes WHERE Id_Trans = 9"},
    {"SELECT dbo.SF_CS_Precio_persona(15 ,getdate()) FROM CLIENTES WHERE ID_CLIENTE = 15",
     "SELECT SF_CS_Precio_persona(15 ,CURRENT_TIMESTAMP) FROM CLIENTES WHERE ID_CLIENTE = 15"},
    {"SELECT dbo.SF_Tar_Validar('4509950000000001')", "SELECT SF_Tar_Validar('4509950000000001') FROM RDB$DATABASE"},
    {"SELECT dbo.QF_Prod_Familias_Cupo( 1,2,3,'P1'),dbo.QF_Contratos_Cupos_Contar(  1,2,3,'P1','20240131',9)",
     "SELECT QF_Prod_Familias_Cupo( 1,2,3,'P1'),QF_Contratos_Cupos_Contar(  1,2,3,'P1','20240131',9) FROM RDB$DATABASE"},
    {"SELECT dbo.QFJ_Contratos_Periodo_Validar('{\"Id\":\"1\"}')",
     "SELECT QFJ_Contratos_Periodo_Validar('{\"Id\":\"1\"}') FROM RDB$DATABASE"},
    {"EXEC [dbo].[QPJ_Turnos_Generar] '{\"Id_Contrato\":\"12\"}'",
     "SELECT * FROM QPJ_Turnos_Generar('{\"Id_Contrato\":\"12\"}')", true},
    {"EXEC QPJ_Menu '{\"Id_Menu\":\"394\",\"Id_User\":\"7\",\"db\":\"KANTOVA\"}'",
     "SELECT * FROM QPJ_Menu('{\"Id_Menu\":\"394\",\"Id_User\":\"7\",\"db\":\"KANTOVA\"}')", true},
    {"EXEC QP_Contratos_Cli_Resumen 15,1", "SELECT * FROM QP_Contratos_Cli_Resumen(15,1)", true},
    {"EXEC dbo.QP_MatarProcesosBloqueados KANTOVA", "EXECUTE PROCEDURE QP_MatarProcesosBloqueados KANTOVA"},
    {"EXEC [dbo].[QPJ_Contrato_Facturar] '{\"Id\":\"3\"}'", "EXECUTE PROCEDURE QPJ_Contrato_Facturar '{\"Id\":\"3\"}'"},
    {"SELECT M.Dll,M.DLL_Proc FROM Quelto.dbo.Seg_Menu M WHERE M.Id_Menu = 12",
     "SELECT M.Dll,M.DLL_Proc FROM Seg_Menu M WHERE M.Id_Menu = 12"},
    {"UPDATE CLIENTES SET Fecha_App = GETDATE() WHERE Fecha_App IS NULL AND Id_Cliente IN (1,2)",
     "UPDATE CLIENTES SET Fecha_App = CURRENT_TIMESTAMP WHERE Fecha_App IS NULL AND Id_Cliente IN (1,2)"},
    {"select TOP 1 DATEADD(month,2,'20240131') from Empresas",
     "select FIRST 1 DATEADD(MONTH, 2, DATE '2024-01-31') from Empresas"},
    {"SELECT Apellido + ', ' + Nombre FROM Clientes", "SELECT Apellido || ', ' || Nombre FROM Clientes"},
    {"SELECT Importe + 1 FROM Cbtes", "SELECT Importe + 1 FROM Cbtes"},
    {"SELECT 'ISNULL(x) TOP 1 GETDATE() dbo.F + ''y''' AS T FROM Cbtes",
     "SELECT 'ISNULL(x) TOP 1 GETDATE() dbo.F + ''y''' AS T FROM Cbtes"},
    {"UPDATE CBTES_ITEMS SET ID_CLIENTE = C.ID_CLIENTE FROM CBTES C, CBTES_ITEMS I WHERE I.ID_TRANS = C.ID_TRANS AND "
     "ISNULL(I.ID_CLIENTE,0) = 0 AND C.ID_CLIENTE = 15",
     "UPDATE CBTES_ITEMS I SET ID_CLIENTE = (SELECT C.ID_CLIENTE FROM CBTES C WHERE I.ID_TRANS = C.ID_TRANS AND "
     "COALESCE(I.ID_CLIENTE,0) = 0 AND C.ID_CLIENTE = 15) WHERE EXISTS (SELECT 1 FROM CBTES C WHERE I.ID_TRANS = "
     "C.ID_TRANS AND COALESCE(I.ID_CLIENTE,0) = 0 AND C.ID_CLIENTE = 15)"},
    {"DELETE Cbtes_Items FROM Cbtes_Items I, Cbtes C, Cbtes_Tipos T WHERE I.Id_Trans = C.Id_Trans AND C.Id_Tipo_Cbte = "
     "T.Id_Tipo_Cbte AND T.Compromete_Recibos IN (1,-1) AND I.Id_Trans = 44",
     "DELETE FROM Cbtes_Items I WHERE EXISTS (SELECT 1 FROM Cbtes C, Cbtes_Tipos T WHERE I.Id_Trans = C.Id_Trans AND "
     "C.Id_Tipo_Cbte = T.Id_Tipo_Cbte AND T.Compromete_Recibos IN (1,-1) AND I.Id_Trans = 44)"},
    {"SELECT Id FROM T WHERE D = ? AND E = ?", "SELECT Id FROM T WHERE D = ? AND E = ?"},
    {"SELECT Id_es,Tipo, CONVERT(VARCHAR(10), Fecha, 8) AS Hora  FROM CD_ES WHERE Id_Cliente = 5 and  (fecha >= "
     "'20240101'  and fecha < (CONVERT(DATETIME, '20240131') + 1))  ",
     "SELECT Id_es,Tipo, LEFT(KANTOVA_FECHA_TEXTO(Fecha, 8), 10) AS Hora  FROM CD_ES WHERE Id_Cliente = 5 and  (fecha >= "
     "DATE '2024-01-01'  and fecha < (CAST(DATE '2024-01-31' AS TIMESTAMP) + 1))  "},
    {" AND (Fecha_Hasta > = CONVERT(DATE, GETDATE()) OR Fecha_Hasta IS NULL) ",
     " AND (Fecha_Hasta >= CAST(CURRENT_TIMESTAMP AS DATE) OR Fecha_Hasta IS NULL) "},
    {"SELECT 1 FROM Clientes cli WHERE (YEAR(GETDATE()) - YEAR(cli.Fecha_nac)) >= 18 AND DATEPART(mm,cli.Fecha_Nac) = 3 "
     "AND DATEDIFF(mm,cli.Ult_Cuota_Paga,getdate()) <= 2 and Month(a.Fecha_QA) = 4",
     "SELECT 1 FROM Clientes cli WHERE (EXTRACT(YEAR FROM CURRENT_TIMESTAMP) - EXTRACT(YEAR FROM cli.Fecha_nac)) >= 18 AND "
     "EXTRACT(MONTH FROM cli.Fecha_Nac) = 3 AND DATEDIFF(MONTH, cli.Ult_Cuota_Paga, CURRENT_TIMESTAMP) <= 2 and "
     "EXTRACT(MONTH FROM a.Fecha_QA) = 4"},
    {"SELECT CONVERT(VARCHAR, Id) + CONVERT(varchar(5), Id2) FROM T", "SELECT CAST(Id AS VARCHAR(30)) || CAST(Id2 AS VARCHAR(5)) FROM T"},
    {"SELECT CONVERT(DECIMAL(21,2), Importe), CONVERT(int, '7') FROM T",
     "SELECT CAST(Importe AS NUMERIC(18,2)), CAST('7' AS INTEGER) FROM T"},
    {"SELECT CONVERT(DATETIME, Texto, 103) FROM T", "SELECT CAST(KANTOVA_TEXTO_FECHA(Texto, 103) AS TIMESTAMP) FROM T"},
    {"UPDATE T SET Fecha = '20240229 10:30' WHERE Fecha BETWEEN '20240101' AND '20241231' AND Codigo IN ('20240101')",
     "UPDATE T SET Fecha = TIMESTAMP '2024-02-29 10:30' WHERE Fecha BETWEEN DATE '2024-01-01' AND DATE '2024-12-31' AND "
     "Codigo IN ('20240101')"},
    // Not a calendar day, or not a comparison: left as text.
    {"SELECT 1 FROM T WHERE Codigo = '20241301' OR Nombre = 'ANA' + '20240101'",
     "SELECT 1 FROM T WHERE Codigo = '20241301' OR Nombre = 'ANA' || '20240101'"},
    {"SELECT DATEPART(dw, F), DATEPART(qq, F), T.Year(1) FROM T", "SELECT (EXTRACT(WEEKDAY FROM F) + 1), ((EXTRACT(MONTH FROM F) + 2) / 3), T.Year(1) FROM T"},
    // The security users' number "No" is a reserved word of Firebird; the
    // words "NO ACTION" and a quoted 'No' stay as they are.
    {"SELECT C.ID_TRANS FROM CBTES C, SEG_User S WHERE S.No = T.ID_USUARIO AND S.Bloquear_Cbtes_Pendientes = 1",
     "SELECT C.ID_TRANS FROM CBTES C, SEG_User S WHERE S.\"NO\" = T.ID_USUARIO AND S.Bloquear_Cbtes_Pendientes = 1"},
    {"INSERT INTO SEG_User (no, Nombre) VALUES (2, 'No')", "INSERT INTO SEG_User (\"NO\", Nombre) VALUES (2, 'No')"},
    {"ALTER TABLE A ADD FOREIGN KEY (B) REFERENCES C (B) ON DELETE NO  ACTION",
     "ALTER TABLE A ADD FOREIGN KEY (B) REFERENCES C (B) ON DELETE NO  ACTION"},
};

TEST(DialectTest, RendersBothForms) {
  Dialect firebird(Engine::Firebird);
  Dialect sqlServer(Engine::SqlServer);
  for (const DialectCase& c : kCases) {
    StatementOptions options{.procedureReturnsRows = c.returnsRows};
    EXPECT_EQ(firebird.render(c.sqlServer, options), c.firebird);
    EXPECT_EQ(sqlServer.render(c.sqlServer, options), c.sqlServer);
  }
}

// The suite's statements with the forms Firebird refuses as written, run on
// the real engine after rendering. Each answers one value.
struct RunCase {
  const char* sqlServer;
  const char* answer;
};

const RunCase kRunCases[] = {
    {"SELECT COUNT(*) FROM DIALECTO_FECHAS WHERE Fecha >= '20240101'  and Fecha < (CONVERT(DATETIME, '20240131') + 1)",
     "2"},
    {"SELECT COUNT(*) FROM DIALECTO_FECHAS WHERE (Fecha_Hasta > = CONVERT(DATE, GETDATE()) OR Fecha_Hasta IS NULL)", "2"},
    {"SELECT COUNT(*) FROM DIALECTO_FECHAS WHERE Fecha_Desde <= CONVERT(DATE, GETDATE()) ", "3"},
    {"SELECT COUNT(*) FROM DIALECTO_FECHAS WHERE Momento BETWEEN '20240131' AND '20240131 23:59:59'", "1"},
    {"SELECT CONVERT(VARCHAR(10), Momento, 8) AS Hora FROM DIALECTO_FECHAS WHERE Id = 2", "10:11:12"},
    {"SELECT CONVERT(VARCHAR(10), Fecha, 103) FROM DIALECTO_FECHAS WHERE Id = 2", "31/01/2024"},
    {"SELECT CONVERT(VARCHAR(8), Fecha, 112) + '-' + CONVERT(VARCHAR, Id) FROM DIALECTO_FECHAS WHERE Id = 2", "20240131-2"},
    {"SELECT CONVERT(DATETIME, '20240131') + 1", "2024-02-01 00:00:00.0000"},
    {"SELECT CONVERT(DATE, CONVERT(DATETIME, '31/01/2024', 103))", "2024-01-31"},
    {"SELECT YEAR(Fecha) * 100 + Month(Fecha) FROM DIALECTO_FECHAS WHERE Id = 2", "202401"},
    {"SELECT COUNT(*) FROM DIALECTO_FECHAS cli WHERE DATEPART(mm,cli.Fecha) = 1", "2"},
    {"SELECT DATEDIFF(mm, '20240131', Fecha) FROM DIALECTO_FECHAS WHERE Id = 3", "1"},
    {"SELECT DATEDIFF(dd, Fecha, '20240301') FROM DIALECTO_FECHAS WHERE Id = 3", "29"},
    {"SELECT DATEADD(mm, 1, '20240131')", "2024-02-29"},
    {"SELECT CONVERT(DECIMAL(21,2), '12.345')", "12.35"},
    {"SELECT S.No FROM DIALECTO_USUARIOS S WHERE S.No = 7", "7"},
};

TEST(DialectTest, RenderedStatementsRunOnFirebird) {
  Connection connection = TestDatabase::shared().connect();
  connection.execute(
      "CREATE TABLE DIALECTO_FECHAS (ID INTEGER, FECHA DATE, MOMENTO TIMESTAMP, FECHA_DESDE DATE, FECHA_HASTA DATE)", {},
      {.native = true});
  connection.execute(
      "INSERT INTO DIALECTO_FECHAS VALUES (1, DATE '2024-01-01', TIMESTAMP '2024-01-01 08:00:00', DATE '2020-01-01', "
      "NULL)",
      {}, {.native = true});
  connection.execute(
      "INSERT INTO DIALECTO_FECHAS VALUES (2, DATE '2024-01-31', TIMESTAMP '2024-01-31 10:11:12', DATE '2020-01-01', "
      "DATE '2999-01-01')",
      {}, {.native = true});
  connection.execute(
      "INSERT INTO DIALECTO_FECHAS VALUES (3, DATE '2024-02-01', TIMESTAMP '2024-02-01 00:00:00', DATE '2020-01-01', "
      "DATE '2021-01-01')",
      {}, {.native = true});
  connection.execute("CREATE TABLE DIALECTO_USUARIOS (\"NO\" INTEGER)", {}, {.native = true});
  connection.execute("INSERT INTO DIALECTO_USUARIOS (No) VALUES (7)");
  for (const RunCase& c : kRunCases) {
    SCOPED_TRACE(c.sqlServer);
    EXPECT_EQ(connection.queryValue(c.sqlServer).value_or("NULL"), c.answer);
  }
  // An update written with a join, and a 'yyyymmdd' text assigned to a date.
  connection.execute("UPDATE DIALECTO_FECHAS SET Fecha = '20240229' WHERE Id = 3");
  connection.execute(
      "UPDATE DIALECTO_FECHAS SET Fecha_Hasta = D.Fecha FROM DIALECTO_FECHAS F, DIALECTO_FECHAS D WHERE D.Id = 3 AND "
      "F.Id = 1");
  EXPECT_EQ(connection.queryValue("SELECT Fecha_Hasta FROM DIALECTO_FECHAS WHERE Id = 1").value_or(""), "2024-02-29");
  EXPECT_EQ(connection.queryValue("SELECT COUNT(*) FROM DIALECTO_FECHAS WHERE Fecha_Hasta = '20240229'").value_or(""), "1");
}

TEST(DialectTest, NativeTextIsSentUnchanged) {
  const char* sql = "SELECT FIRST 1 ISNULL(X, 0) FROM T";
  EXPECT_EQ(Dialect(Engine::Firebird).render(sql, {.native = true}), sql);
}

// SQL Server runs a batch, with or without semicolons, and its driver does not
// tell a statement's kind: a text that may only read must be one query with
// no word that would start a second statement or make it write.
TEST(DialectTest, OnlyAQueryReadsOnly) {
  const struct {
    Engine engine;
    const char* sql;
    bool readsOnly;
  } cases[] = {
      {Engine::SqlServer, "SELECT Descripcion FROM Productos WHERE Id_Producto = 'A'", true},
      {Engine::SqlServer, "  -- nota\n select count(*) from Clientes;", true},
      {Engine::SqlServer, "WITH A AS (SELECT 1 AS N) SELECT N FROM A", true},
      {Engine::SqlServer, "SELECT 'DELETE FROM T; COMMIT' AS Texto, [Update] FROM T", true},
      {Engine::SqlServer, "SELECT 1; DELETE FROM T", false},
      {Engine::SqlServer, "SELECT 1; SELECT 2", false},
      {Engine::SqlServer, "SELECT 1 DELETE FROM T", false},
      {Engine::SqlServer, "SELECT 1 COMMIT", false},
      {Engine::SqlServer, "SELECT 1 exec sp_borrar", false},
      {Engine::SqlServer, "SELECT 1 /* c */ DROP TABLE T", false},
      {Engine::SqlServer, "SELECT * INTO Copia FROM T", false},
      {Engine::SqlServer, "SELECT * FROM OPENQUERY(Remoto, 'DELETE FROM T')", false},
      {Engine::SqlServer, "DELETE FROM T", false},
      {Engine::SqlServer, "BEGIN TRAN", false},
      {Engine::SqlServer, "", false},
      {Engine::SqlServer, "SELECT NEXT VALUE FOR dbo.Numeros", false},
      {Engine::Firebird, "SELECT GEN_ID(NUMEROS, 1) FROM RDB$DATABASE", false},
      {Engine::Firebird, "select next  value for NUMEROS from RDB$DATABASE", false},
      {Engine::Firebird, "SELECT 'GEN_ID(G, 1)', Next_Value FROM T", true},
      {Engine::Firebird, "SELECT FIRST 1 Descripcion FROM Productos", true},
      {Engine::Firebird, "WITH A AS (SELECT 1 AS N FROM RDB$DATABASE) SELECT N FROM A", true},
      {Engine::Firebird, "UPDATE T SET A = 1 RETURNING A", false},
      {Engine::Firebird, "EXECUTE BLOCK RETURNS (K INTEGER) AS BEGIN K = 1; SUSPEND; END", false},
      {Engine::Firebird, "COMMIT", false},
      {Engine::Firebird, " -- solo un comentario", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Dialect(c.engine).readsOnly(c.sql), c.readsOnly) << c.sql;
}

TEST(SqlTokenizerTest, KeepsQuotedTextWholeAndLosesNothing) {
  const std::string sql = "SELECT [dbo].[x], 'it''s -- not a comment', N'ñ' /* c */ FROM T -- end\nWHERE a<>? AND b=:p";
  std::vector<SqlToken> tokens = SqlTokenizer::tokenize(sql);
  std::string joined;
  for (const SqlToken& token : tokens)
    joined += token.text;
  EXPECT_EQ(joined, sql);

  auto has = [&](SqlToken::Kind kind, std::string_view text) {
    return std::any_of(tokens.begin(), tokens.end(), [&](const SqlToken& t) { return t.kind == kind && t.text == text; });
  };
  EXPECT_TRUE(has(SqlToken::Kind::Quoted, "[dbo]"));
  EXPECT_TRUE(has(SqlToken::Kind::String, "'it''s -- not a comment'"));
  EXPECT_TRUE(has(SqlToken::Kind::String, "N'ñ'"));
  EXPECT_TRUE(has(SqlToken::Kind::Comment, "/* c */"));
  EXPECT_TRUE(has(SqlToken::Kind::Comment, "-- end"));
  EXPECT_TRUE(has(SqlToken::Kind::Symbol, "<>"));
  EXPECT_TRUE(has(SqlToken::Kind::Parameter, "?"));
  EXPECT_TRUE(has(SqlToken::Kind::Parameter, ":p"));
}

TEST(SqlTokenizerTest, AnUnterminatedLiteralRunsToTheEnd) {
  std::vector<SqlToken> tokens = SqlTokenizer::tokenize("SELECT 'abc");
  ASSERT_FALSE(tokens.empty());
  EXPECT_EQ(tokens.back().kind, SqlToken::Kind::String);
  EXPECT_EQ(tokens.back().text, "'abc");
}

}  // namespace
}  // namespace kantova::db
