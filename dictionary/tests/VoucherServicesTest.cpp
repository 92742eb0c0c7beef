#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "dictionary/company/CompanyFiles.h"
#include "dictionary/frame/FrameFiles.h"
#include "dictionary/vouchers/CbtesDocRecord.h"
#include "dictionary/vouchers/CbtesRecord.h"
#include "dictionary/vouchers/CbtesTiposRecord.h"
#include "dictionary/vouchers/VouchersDictionary.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/SchemaCreator.h"
#include "platform/data/lib/FileServices.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/data/lib/Transactions.h"
#include "platform/data/lib/VoucherServices.h"
#include "platform/db/Connection.h"
#include "platform/db/TestDatabase.h"
#include "platform/db/ThreadConnection.h"

namespace kantova::data {
namespace {

using dictionary::CBT;
using dictionary::CBTD;
using dictionary::CBTT;

// The voucher files with rows of their own: client 901's current account
// and a type "ZZ" numbered by hand. Every test starts as the administrator.
class VoucherServicesTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    frame::registerFrameFiles();
    company::registerCompanyFiles();
    dictionary::registerVouchersDictionary();
    db::Connection connection = db::TestDatabase::shared().connect();
    SchemaCreator::createAll(connection);
    connection.execute("INSERT INTO EMPRESAS_SUC (Id_Sucursal, Sucursal_Nro) VALUES (3, 5)");
    for (const char* row : {"('ZZ', 'Prueba', 'A', 1)", "('ZR', 'Recibo de prueba', '', 1)", "('ZV', 'Vacío', 'B', 7)"})
      connection.execute(std::string("INSERT INTO CBTES_TIPOS (Id_Tipo_Cbte, Descripcion, Letra, Prox_Nro) VALUES ") +
                         row);
    // Client 901: +100 and -30 before voucher 9004, a voided +50 between
    // them, +1000 on the same day but later, and another client's +7.
    for (const char* row :
         {"(9001, 'ZZ', 5, 901, '2026-01-01 10:00:00', 1)", "(9002, 'ZZ', 9, 901, '2026-01-02 10:00:00', 3)",
          "(9003, 'ZR', 1, 901, '2026-01-03 10:00:00', 1)", "(9004, 'ZZ', 3, 901, '2026-01-04 10:00:00', 1)",
          "(9005, 'ZZ', 2, 901, '2026-01-04 11:00:00', 1)", "(9006, 'ZZ', 1, 902, '2026-01-01 10:00:00', 1)"})
      connection.execute(std::string("INSERT INTO CBTES (Id_Trans, Id_Tipo_Cbte, Comprobante_Nro, Id_Cliente, Fecha, "
                                     "Id_Estado_Cbte) VALUES ") + row);
    for (const char* row : {"(9001, 1, 901, 100)", "(9002, 1, 901, 50)", "(9003, 1, 901, -30)", "(9004, 1, 901, 20)",
                            "(9005, 1, 901, 1000)", "(9006, 1, 902, 7)"})
      connection.execute(std::string("INSERT INTO CLIENTES_CTACTE (Id_Trans, Nro_Cuota, Id_Cliente, Importe) VALUES ") +
                         row);
    connection.execute("INSERT INTO CBTES_TIPOS_USUARIOS (Id_Usuario, Id_Tipo_Cbte) VALUES (2, 'ZZ')");
    connection.execute("INSERT INTO CBTES_TIPOS_USUARIOS (Id_Usuario, Id_Tipo_Cbte) VALUES (2, 'ZR')");
  }
  void SetUp() override { Security.setUser(-1, ""); }
  void TearDown() override {
    Security.setUser(-1, "");
    GLO.TRANSERRORCODE = 0;
    GLO.TRANSERROR = "";
    db::ThreadConnection::close();
  }

  std::string outsideValue(const std::string& sql) { return outside_.queryValue(sql).value_or("NULL"); }

  db::Connection outside_ = db::TestDatabase::shared().connect();
};

TEST_F(VoucherServicesTest, TypeRightsFollowTheUsersRows) {
  const struct {
    runtime::Long user;
    const char* type;
    runtime::Byte result;
  } cases[] = {
      {-1, "NC", 0},    // the administrator uses every type
      {7, "NC", 0},     // a user without rows has no limit
      {2, "ZZ", 0},     // a row for the type
      {2, "ZR  ", 0},   // trailing blanks do not matter
      {2, "NC", 1},     // rows, none for the type
      {2, "", 1},
  };
  for (const auto& c : cases) {
    Security.setUser(c.user, "usuario");
    EXPECT_EQ(CBTES_TIPOS_VERIFICAR_USU(c.type), c.result) << c.user << " " << c.type;
  }
}

TEST_F(VoucherServicesTest, NumberingTakesTheHighestNumberOfTheTypeInTheCallersTransaction) {
  const struct {
    const char* type;
    runtime::Byte result;
    const char* nextNumber;
  } cases[] = {
      {"ZZ", 0, "10"},   // 9 is the highest, the voided voucher included
      {"ZV", 0, "1"},    // no voucher yet
      {"ZR ", 0, "2"},
      {"XX", 1, "NULL"}, // no such type
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(CBTES_TIPOS_NUMERAR(c.type), c.result);
    EXPECT_EQ(outsideValue(std::string("SELECT Prox_Nro FROM CBTES_TIPOS WHERE Id_Tipo_Cbte = '") +
                           std::string(runtime::clip(c.type)) + "'"),
              c.nextNumber);
  }
  // A number written earlier in the same transaction counts, and goes with
  // its rollback.
  ASSERT_EQ(TRANS_ABRIR(), 0);
  db::ThreadConnection::get().execute("UPDATE CBTES SET Comprobante_Nro = 40 WHERE Id_Trans = 9005");
  EXPECT_EQ(CBTES_TIPOS_NUMERAR("ZZ"), 0);
  EXPECT_EQ(SQL.FETCH("SELECT Prox_Nro FROM CBTES_TIPOS WHERE Id_Tipo_Cbte = 'ZZ'"), "41");
  EXPECT_NE(TRANS_CERRAR(1), 0);
  EXPECT_EQ(outsideValue("SELECT Prox_Nro FROM CBTES_TIPOS WHERE Id_Tipo_Cbte = 'ZZ'"), "10");
}

TEST_F(VoucherServicesTest, PreviousBalanceIsStoredOrFlagsTheTransaction) {
  outside_.execute("UPDATE CBTES SET Saldo_Anterior = NULL, Observacion = '' WHERE Id_Trans = 9004");
  // Committed: 100 - 30; the voided voucher, the later one of the same day
  // and the other client's do not count.
  ASSERT_EQ(TRANS_ABRIR(), 0);
  EXPECT_EQ(CBTE_SALDO_ANTERIOR(9004), 0);
  EXPECT_EQ(GLO.TRANSERRORCODE, 0);
  EXPECT_EQ(TRANS_CERRAR(), 0);
  EXPECT_EQ(outsideValue("SELECT Saldo_Anterior FROM CBTES WHERE Id_Trans = 9004"), "70.00");

  // Flagged: a voucher that does not exist fails the transaction, and what
  // the caller did before in it is rolled back.
  ASSERT_EQ(TRANS_ABRIR(), 0);
  db::ThreadConnection::get().execute("UPDATE CBTES SET Observacion = 'cambiado' WHERE Id_Trans = 9004");
  EXPECT_EQ(CBTE_SALDO_ANTERIOR(123456), 1);
  EXPECT_EQ(GLO.TRANSERRORCODE, 1);
  EXPECT_NE(GLO.TRANSERROR.get().find("123456"), std::string::npos);
  EXPECT_NE(TRANS_CERRAR(), 0);
  EXPECT_EQ(outsideValue("SELECT Observacion FROM CBTES WHERE Id_Trans = 9004"), "");
}

TEST_F(VoucherServicesTest, DescriptionNamesTypeLetterBranchAndNumber) {
  const struct {
    const char* type;
    short branch;
    long number;
    const char* typeInBuffer;  // the CBTT buffer's type
    const char* expected;
  } cases[] = {
      {"ZZ", 3, 1234, "ZZ", "ZZ A 0005-00001234"},  // branch 3 is number 5
      {"ZZ", 3, 1234, "ZV", "ZZ A 0005-00001234"},  // letter read from the type's row
      {"ZR", 3, 7, "", "ZR 0005-00000007"},         // a type without a letter
      {"ZV", 8, 99999999, "", "ZV B 0008-99999999"}, // a branch without a row
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    CBT.clear();
    CBT.Id_Tipo_Cbte.set(c.type);
    CBT.Id_Sucursal = c.branch;
    CBT.Comprobante_Nro = c.number;
    CBTT.clear();
    CBTT.Id_Tipo_Cbte.set(c.typeInBuffer);
    CBTT.Letra.set(std::string(c.typeInBuffer) == "ZZ" ? "A" : "Q");
    EXPECT_EQ(CBTES_DESCRIP(), c.expected);
  }
}

TEST_F(VoucherServicesTest, TheStatementObjectStoresBoundValuesAsGiven) {
  const std::string text = "D'Angelo -- 'x'; DROP TABLE CBTES_HIST";
  ASSERT_EQ(SQL.EXEC("INSERT INTO CBTES_HIST (Id_Trans, Item, Descripcion) VALUES (?, ?, ?)", {9004, 1, text}), 0)
      << SQL.errorText();
  EXPECT_EQ(SQL.FETCH("SELECT Descripcion FROM CBTES_HIST WHERE Id_Trans = ? AND Item = ?", {9004, 1}), text);
  ASSERT_EQ(SQL.EXEC("SELECT Id_Trans FROM CBTES WHERE Id_Cliente = ? ORDER BY Id_Trans", {901}), 0);
  // The services keep the caller's answer: it still walks from its first row.
  EXPECT_EQ(CBTES_TIPOS_VERIFICAR_USU("ZZ"), 0);
  EXPECT_EQ(CBTES_DESCRIP().empty(), false);
  ASSERT_EQ(SQL.NEXT(), 0);
  EXPECT_EQ(SQL.COL(1), "9001");
}

// An attached document goes from a file into the row's BLOB, through the
// database and back to a file byte for byte, zero bytes and all.
TEST_F(VoucherServicesTest, ADocumentMakesTheSameFileAfterTheDatabase) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("kantova-cbtes-doc-" + std::to_string(::getpid()));
  ASSERT_EQ(CREATEDIRECTORY((folder / "copias").string()), 0) << lastFileError();
  std::string bytes("%PDF\0\x01\xFF\r\n\x1A", 10);
  for (int i = 0; i < 4096; ++i) bytes += static_cast<char>(i * 7);
  std::ofstream(folder / "original.pdf", std::ios::binary) << bytes;

  FileManager& documents = FileManager::of(dictionary::CBTES_DOC);
  ASSERT_EQ(documents.open(), ErrorCode::NoError);
  CBTD.clear();
  CBTD.Id_Trans = 9004;
  CBTD.Item = 1;
  CBTD.Extension.set(".PDF");
  ASSERT_EQ(FILETOBLOB((folder / "original.pdf").string(), CBTD.Documento), 0) << lastFileError();
  ASSERT_EQ(documents.insert(), ErrorCode::NoError) << documents.lastErrorText();
  CBTD.clear();
  CBTD.Id_Trans = 9004;
  CBTD.Item = 1;
  ASSERT_EQ(documents.fetch(CBTD.PORID), ErrorCode::NoError) << documents.lastErrorText();
  const std::string copy = (folder / "copias" / "TempDoc-1.PDF").string();
  ASSERT_EQ(BLOBTOFILE(CBTD.Documento, copy), 0) << lastFileError();
  documents.close();
  std::ifstream in(copy, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace kantova::data
