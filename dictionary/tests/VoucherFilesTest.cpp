/*
 * Checks the voucher files and their neighbours twice over: as declared and created, and in how
 * they protect the clients they name. The fixture registers the declarations and creates the
 * tables once for the suite. The first test walks a table of expected files and compares each with
 * the registry, its layout and the engine's own catalogue. The second inserts clients and rows
 * that name them, then tries to delete or renumber those clients through the file manager, and
 * reads the table afterwards to see what really happened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/accounting/AccountingDictionary.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/frame/FrameFiles.h"
#include "dictionary/products/ProductsDictionary.h"
#include "dictionary/vouchers/VouchersDictionary.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/SchemaCreator.h"
#include "platform/data/dict/TableLayout.h"
#include "platform/db/Connection.h"
#include "platform/db/TestDatabase.h"
#include "platform/db/ThreadConnection.h"

namespace kantova::dictionary {
namespace {

// The voucher files and their neighbours, created in a fresh database from
// their declarations as the host creates them.
class VoucherFilesTest : public ::testing::Test {
protected:
  // Registration comes before createAll, which makes the tables from what is registered by then.
  // No demo rows are loaded, so the client test inserts what it needs.
  static void SetUpTestSuite() {
    frame::registerFrameFiles();
    registerAccountingDictionary();
    registerProductsDictionary();
    registerVouchersDictionary();
    db::Connection connection = db::TestDatabase::shared().connect();
    data::SchemaCreator::createAll(connection);
  }

  // Whether the table has an index whose first column is `column`.
  static bool hasIndexLedBy(db::Connection& connection, const std::string& table, const std::string& column) {
    // Segment positions count from 0, so position 0 is the index's leading column. The catalogue
    // pads its names with blanks, hence the TRIM. It holds unquoted names in upper case and the
    // comparison is case-sensitive, so the column must be passed in upper case. An index that
    // backs a primary key counts too: a key on Id_Trans and Item satisfies ID_TRANS.
    auto found = connection.queryValue(
        "SELECT COUNT(*) FROM RDB$INDICES I JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
        "WHERE I.RDB$RELATION_NAME = ? AND S.RDB$FIELD_POSITION = 0 AND TRIM(S.RDB$FIELD_NAME) = ?",
        {db::SqlValue::text(table), db::SqlValue::text(column)}, {.native = true});
    return found && *found != "0";
  }
};

// What one registered file must look like. Several files may stand for one table: CBTES, CBTES2
// and CBTES3 all map to CBTES, the last two as further definitions of the first.
struct FileCase {
  const char* name;
  // Spelled out for each file because it does not follow from the name: PRODUCTOS2 has PRO2 but
  // PRODUCTOS3 has PROD3.
  const char* prefix;
  const char* table;
  const char* mainDefinition;  // nullptr for the main definition itself
  // Compared as a whole, so the order of the columns and their upper and lower case count, unlike
  // the upper-case names in indexedBy.
  std::vector<std::string> primaryKey;
  // Columns some index of the table must begin with: the statements address
  // the table by them.
  std::vector<std::string> indexedBy = {};
  // Date-and-time pairs stored as one TIMESTAMP column each.
  std::vector<std::string> timestamps = {};
};

// A row may stop after the primary key; the two lists are then empty and their loops check
// nothing. Further definitions do so, since the indexes and timestamps are checked in the row of
// their main definition.
const FileCase kFiles[] = {
    {"CBTES", "CBT", "CBTES", nullptr, {"Id_Trans"}, {"ID_TRANSPORTISTA", "ID_TIPO_CBTE", "ID_CLIENTE"},
     {"Fecha", "Fecha_Venc", "Periodo_Iva", "Periodo"}},
    {"CBTES2", "CBT2", "CBTES", "CBTES", {"Id_Trans"}},
    {"CBTES3", "CBT3", "CBTES", "CBTES", {"Id_Trans"}},
    {"CBTES_TIPOS", "CBTT", "CBTES_TIPOS", nullptr, {"Id_Tipo_Cbte"}, {"DESCRIPCION"}},
    {"CBTES_TIPOS2", "CBTT2", "CBTES_TIPOS", "CBTES_TIPOS", {"Id_Tipo_Cbte"}},
    {"CBTES_TIPOS3", "CBTT3", "CBTES_TIPOS", "CBTES_TIPOS", {"Id_Tipo_Cbte"}},
    {"CBTES_TIPOS4", "CBTT4", "CBTES_TIPOS", "CBTES_TIPOS", {"Id_Tipo_Cbte"}},
    {"CBTES_TIPOS5", "CBTT5", "CBTES_TIPOS", "CBTES_TIPOS", {"Id_Tipo_Cbte"}},
    {"CBTES_TIPOS_USUARIOS", "CBTTU", "CBTES_TIPOS_USUARIOS", nullptr, {"Id_Usuario", "Id_Tipo_Cbte"}},
    {"CBTES_ESTADOS", "CBTEST", "CBTES_ESTADOS", nullptr, {"Id_Estado_Cbte"}},
    {"CBTES_ESTADOS2", "CBTEST2", "CBTES_ESTADOS", "CBTES_ESTADOS", {"Id_Estado_Cbte"}},
    {"CBTES_APLICA", "CBTA", "CBTES_APLICA", nullptr, {"Id_Trans", "Item", "Id_Trans_D", "Item_D"},
     {"ID_TRANS", "ID_TRANS_D"}, {"Fecha"}},
    {"CBTES_ITEMS", "CBTI", "CBTES_ITEMS", nullptr, {"Id_Trans", "Item"}, {"ID_TRANS"}, {"Fecha_QA", "Fecha_Venc"}},
    {"CBTES_ITEMS2", "CBTI2", "CBTES_ITEMS", "CBTES_ITEMS", {"Id_Trans", "Item"}},
    {"CBTES_ITEMS3", "CBTI3", "CBTES_ITEMS", "CBTES_ITEMS", {"Id_Trans", "Item"}},
    {"CBTES_DOC", "CBTD", "CBTES_DOC", nullptr, {"Id_Trans", "Item"}, {"ID_TRANS"}, {"Fecha"}},
    {"CBTES_COND_PAGO", "CBTCP", "CBTES_COND_PAGO", nullptr, {"Id_Cond_Pago"}, {"DESCRIPCION"}},
    {"CBTES_COND_PAGO2", "CBTCP2", "CBTES_COND_PAGO", "CBTES_COND_PAGO", {"Id_Cond_Pago"}},
    {"CBTES_COND_PAGO_ITEMS", "CBTCPI", "CBTES_COND_PAGO_ITEMS", nullptr, {"Id_Cond_Pago", "Id_Cond_Pago_Item"}},
    {"CBTES_COND_VTAS", "CBTCV", "CBTES_COND_VTAS", nullptr, {"Id_Cond_Vta"}, {"DESCRIPCION"}},
    {"CBTES_LOTES", "CBTL", "CBTES_LOTES", nullptr, {"Lote"}, {"FECHA", "DESCRIPCION", "ID_LOTE_TIPO"},
     {"Fecha", "Fecha_Desde", "Fecha_Hasta"}},
    {"CBTES_LOTES2", "CBTL2", "CBTES_LOTES", "CBTES_LOTES", {"Lote"}},
    {"CBTES_LOTES3", "CBTL3", "CBTES_LOTES", "CBTES_LOTES", {"Lote"}},
    {"CBTES_LOTES_TIPOS", "CBTLT", "CBTES_LOTES_TIPOS", nullptr, {"Id_Lote_Tipo"}, {"DESCRIPCION"}},
    {"CBTES_LOTES_TIPOS2", "CBTLT2", "CBTES_LOTES_TIPOS", "CBTES_LOTES_TIPOS", {"Id_Lote_Tipo"}},
    {"CBTES_LOTES_TIPOS3", "CBTLT3", "CBTES_LOTES_TIPOS", "CBTES_LOTES_TIPOS", {"Id_Lote_Tipo"}},
    {"CLIENTES_CTACTE", "CLICTA", "CLIENTES_CTACTE", nullptr, {"Id_Trans", "Nro_Cuota"}, {"ID_TRANS", "ID_CLIENTE"},
     {"Fecha", "Fecha_Vence"}},
    {"PROVEEDORES_CTACTE", "PROVCTACTE", "PROVEEDORES_CTACTE", nullptr, {"Id_Trans", "Nro_Cuota"}, {"ID_TRANS"},
     {"Fecha", "Fecha_Vence"}},
    {"CAJAS_MOV", "CAJM", "CAJAS_MOV", nullptr, {"Id_Trans", "Renglon"}, {"ID_TRANS"}, {"Fecha"}},
    {"TRANSACCIONES", "TRA", "TRANSACCIONES", nullptr, {"Id_Trans"}, {"ID_TRANS", "ID_USUARIO"}, {"Fecha_Mov"}},
    {"CBTES_CTAS_CONTABLES", "CBTCTA", "CBTES_CTAS_CONTABLES", nullptr, {"Id_Trans", "Item"}, {"ID_TRANS"}, {"Fecha"}},
    {"CBTES_CONCEPTOS", "CBTCON", "CBTES_CONCEPTOS", nullptr, {"Id_Trans", "Item"}, {"ID_TRANS"}},
    {"CBTES_RETEN", "CBTRET", "CBTES_RETEN", nullptr, {"Id_Trans", "Item"}, {"ID_TRANS"}},
    {"CAJAS_MOV_CONCEPTOS", "CAJMC", "CAJAS_MOV_CONCEPTOS", nullptr, {"Id_Trans", "Renglon", "Item"}, {"ID_TRANS"}},
    {"CBTES_ITEMS_COMP", "CBTIC", "CBTES_ITEMS_COMP", nullptr, {"Id_Trans", "Item", "Item_Comp"}, {"ID_TRANS"}},
    {"CBTES_VEND", "CBTV", "CBTES_VEND", nullptr, {"Id_Trans", "Id_Vendedor"}, {"ID_TRANS"}},
    {"BANCOS_CTAS_MOV", "BCTAM", "BANCOS_CTAS_MOV", nullptr, {"Id_Trans", "Renglon"}, {"ID_TRANS"}},
    {"CRM_CONTACTOS_CBTES", "CRMCC", "CRM_CONTACTOS_CBTES", nullptr, {"Id_Trans", "Id_Contacto"}, {"ID_TRANS"}},
    {"CBTES_IVA", "CBTIVA", "CBTES_IVA", nullptr, {"Id_Trans", "Porc_Iva"}, {"ID_TRANS"}},
    {"CBTES_CALIFICA_ISO", "CBTISO", "CBTES_CALIFICA_ISO", nullptr, {"Id_Trans", "Item"}, {"ID_TRANS"}},
    {"CBTES_CBARRAS", "CBTCB", "CBTES_CBARRAS", nullptr, {"Id_Trans", "Item"}, {"ID_TRANS"}},
    {"CBTES_ESTADOS_HIST", "CBTEH", "CBTES_ESTADOS_HIST", nullptr, {"Id_Trans", "Item"}, {"ID_TRANS"}},
    {"CBTES_HIST", "CBTH", "CBTES_HIST", nullptr, {"Id_Trans", "Item"}, {"ID_TRANS"}},
    {"VALORES_MOV", "VALM", "VALORES_MOV", nullptr, {"Id_Valor_Mov"}, {"ID_TRANS"}},
    {"PLAN_CTAS", "PCTA", "PLAN_CTAS", nullptr, {"Id_Plan_Cta"}},
    {"PLAN_CTAS_EJERCICIOS", "PCEJE", "PLAN_CTAS_EJERCICIOS", nullptr, {"Id_Ejercicio"}},
    {"SEG_USER", "SUSR", "SEG_USER", nullptr, {"No"}, {"NO"}},
    {"PRODUCTOS", "PRO", "PRODUCTOS", nullptr, {"Id_Producto"}, {"DESCRIPCION_DETALLADA", "ID_FAMILIA"}},
    {"PRODUCTOS2", "PRO2", "PRODUCTOS", "PRODUCTOS", {"Id_Producto"}},
    {"PRODUCTOS3", "PROD3", "PRODUCTOS", "PRODUCTOS", {"Id_Producto"}},
    {"PRODUCTOS4", "PRO4", "PRODUCTOS", "PRODUCTOS", {"Id_Producto"}},
};

// Stored databases are made from these names, prefixes, tables and keys;
// the voucher operations' statements rely on the indexes, and a further
// definition must never share the main one's buffer.
TEST_F(VoucherFilesTest, AreCreatedWithTheirKeysAndBuffers) {
  db::Connection connection = db::TestDatabase::shared().connect();
  for (const FileCase& c : kFiles) {
    SCOPED_TRACE(c.name);
    const data::FileDecl* file = data::FileRegistry::findByName(c.name);
    // An unregistered file ends the whole test here, because the lines below dereference the
    // pointer; the files after it are then not checked.
    ASSERT_NE(file, nullptr);
    EXPECT_STREQ(file->prefix, c.prefix);
    EXPECT_STREQ(file->table, c.table);
    const data::TableLayout& layout = data::TableLayout::of(*file);
    EXPECT_EQ(layout.schema().primaryKey, c.primaryKey);
    // The checks above read only the declaration; this one asks the engine whether the table was
    // really created.
    EXPECT_EQ(connection
                  .queryValue("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?",
                              {db::SqlValue::text(c.table)}, {.native = true})
                  .value_or(""),
              "1");
    for (const std::string& column : c.indexedBy)
      EXPECT_TRUE(hasIndexLedBy(connection, c.table, column)) << column;
    if (c.mainDefinition == nullptr) {
      EXPECT_EQ(file->secondOf, nullptr);
    } else {
      // Must stop the test when null, as the next checks follow the pointer to the main
      // definition.
      ASSERT_NE(file->secondOf, nullptr);
      EXPECT_STREQ(file->secondOf->name, c.mainDefinition);
      // With one buffer for both, reading a record through the further definition would overwrite
      // the one the main definition holds.
      EXPECT_NE(&file->buffer(), &file->secondOf->buffer());
      // Only the number of columns is compared, not their names or types.
      EXPECT_EQ(layout.schema().columns.size(), data::TableLayout::of(*file->secondOf).schema().columns.size());
    }
    // For the stem Fecha, the layout must have no Fecha_D and no Fecha_T, but exactly one Fecha of
    // kind Timestamp.
    for (const std::string& stem : c.timestamps) {
      SCOPED_TRACE(stem);
      int timestamps = 0;
      for (const auto& column : layout.schema().columns) {
        EXPECT_NE(column.name, stem + "_D");
        EXPECT_NE(column.name, stem + "_T");
        if (column.name == stem && column.type.kind == db::ColumnType::Kind::Timestamp) ++timestamps;
      }
      // The count catches a stem that is missing altogether or has another type, which the two
      // checks on the names would let through.
      EXPECT_EQ(timestamps, 1);
    }
  }
}

// A client stays, with its number, while a voucher, a voucher item or a row
// of its current account names it; a client named by none of them goes.
TEST_F(VoucherFilesTest, AClientNamedByVoucherRowsIsNeitherDeletedNorRenumbered) {
  db::Connection& connection = db::ThreadConnection::get();
  for (const char* row : {"(7101, 'Con comprobantes')", "(7102, 'Con cuenta corriente')",
                          "(7103, 'Con items')", "(7104, 'Sin movimientos')", "(7105, 'Renumerado')"})
    connection.execute(std::string("INSERT INTO CLIENTES (Id_Cliente, Razon_Social) VALUES ") + row);
  // Each client is named in one table only, so the file in the refusal is never in doubt. The rows
  // for 7102 and 7103 have no voucher in CBTES, which would otherwise be a second reason to
  // refuse. Client 7104 gets no row at all.
  connection.execute("INSERT INTO CBTES (Id_Trans, Id_Tipo_Cbte, Id_Cliente) VALUES (7101, 'FA', 7101)");
  connection.execute("INSERT INTO CBTES (Id_Trans, Id_Tipo_Cbte, Id_Cliente) VALUES (7105, 'FA', 7105)");
  connection.execute("INSERT INTO CLIENTES_CTACTE (Id_Trans, Nro_Cuota, Id_Cliente, Importe) VALUES (7102, 1, 7102, 10)");
  connection.execute("INSERT INTO CBTES_ITEMS (Id_Trans, Item, Id_Cliente) VALUES (7103, 1, 7103)");

  // The client that may go, 7104, shows that deletion works and that the refusals come from the
  // related rows.
  const struct {
    int client;
    bool renumber;      // change the client's number instead of deleting it
    const char* child;  // the file named in the refusal; nullptr when allowed
  } cases[] = {
      {7101, false, "CBTES"},       {7102, false, "CLIENTES_CTACTE"}, {7103, false, "CBTES_ITEMS"},
      {7105, true, "CBTES"},        {7104, false, nullptr},
  };
  data::FileManager& clientFile = data::FileManager::of(clients::CLIENTES);
  ASSERT_EQ(clientFile.open(), data::ErrorCode::NoError);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.client);
    // The fetch looks the client up by the number set in the shared record, so the record is
    // emptied first of what the previous case left in it.
    clients::CLI.clear();
    clients::CLI.Id_Cliente.set(c.client);
    ASSERT_EQ(clientFile.fetch(clients::CLI.PORID), data::ErrorCode::NoError) << clientFile.lastErrorText();
    data::ErrorCode result = data::ErrorCode::NoError;
    if (c.renumber) {
      // Changes the key of the record just fetched, 7105 to 8105, and update() tries to store it.
      clients::CLI.Id_Cliente.set(c.client + 1000);
      result = clientFile.update();
    } else {
      result = clientFile.deleteRecord();
    }
    // Counts by the old number, which serves both kinds of case: a refused delete and a refused
    // renumbering each leave 1, and a completed delete leaves 0.
    const std::string left = connection
                                 .queryValue("SELECT COUNT(*) FROM CLIENTES WHERE Id_Cliente = ?",
                                             {db::SqlValue::integer(c.client)})
                                 .value_or("");
    if (c.child == nullptr) {
      EXPECT_EQ(result, data::ErrorCode::NoError) << clientFile.lastErrorText();
      EXPECT_EQ(left, "0");
    } else {
      EXPECT_NE(result, data::ErrorCode::NoError);
      // The text is compared in full, so the refusal must name the exact file, as in "Existen
      // registros relacionados en CBTES_ITEMS." for client 7103.
      EXPECT_EQ(clientFile.engineText(), std::string("Existen registros relacionados en ") + c.child + ".");
      EXPECT_EQ(left, "1");
    }
  }
  // The file is closed while the thread's connection is still there, and the connection goes last.
  clientFile.close();
  db::ThreadConnection::close();
}

}  // namespace
}  // namespace kantova::dictionary
