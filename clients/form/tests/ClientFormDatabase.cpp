#include "clients/form/tests/ClientFormDatabase.h"

#include <gtest/gtest.h>

#include <exception>
#include <mutex>

#include "dictionary/accounting/AccountingDictionary.h"
#include "dictionary/clients/ClientsFiles.h"
#include "dictionary/company/CompanyFiles.h"
#include "dictionary/contracts/ContractsDictionary.h"
#include "dictionary/datalib/DataLibDictionary.h"
#include "dictionary/frame/FrameFiles.h"
#include "dictionary/frame/HelperFiles.h"
#include "dictionary/geography/GeographyFiles.h"
#include "dictionary/people/PeopleFiles.h"
#include "dictionary/pickers/PickerFiles.h"
#include "dictionary/products/ProductsDictionary.h"
#include "dictionary/providers/ProvidersFiles.h"
#include "dictionary/towns/TownsFiles.h"
#include "dictionary/treasury/TreasuryDictionary.h"
#include "dictionary/vouchers/VouchersDictionary.h"
#include "platform/classlib/support/XListasFormatosRecord.h"
#include "platform/data/dict/SchemaCreator.h"
#include "platform/data/lib/DataLibFiles.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/TestDatabase.h"

namespace kantova::clients::testing {

void makeClientFormTables(db::Connection& connection) {
  data::registerDataLibFiles();
  classlib::registerListFormatFile();
  frame::registerFrameFiles();
  frame::registerHelperFiles();
  pickers::registerPickerFiles();
  pickers::registerGeographyFiles();
  pickers::registerTownsFiles();
  company::registerCompanyFiles();
  registerClientsFiles();
  dictionary::registerDataLibDictionary();
  dictionary::registerContractsDictionary();
  dictionary::registerVouchersDictionary();
  // Every file whose description the form shows beside a code.
  pickers::registerPeopleFiles();
  pickers::registerProvidersFiles();
  dictionary::registerAccountingDictionary();
  dictionary::registerProductsDictionary();
  dictionary::registerTreasuryDictionary();
  data::SchemaCreator::createAll(connection);
  pickers::loadPickerDemoData(connection);
  pickers::loadGeographyDemoData(connection);
  pickers::loadTownsDemoData(connection);
  pickers::loadPeopleDemoData(connection);
  pickers::loadProvidersDemoData(connection);
  company::loadCompanyDemoData(connection);
  loadClientsDemoData(connection);
  dictionary::loadDataLibDictionaryDemoData(connection);
  dictionary::loadContractsDictionaryDemoData(connection);
  // The sales cost centre the demo's clients with contracts carry: the form
  // checks every code it saves against its table.
  connection.execute("INSERT INTO CENTRO_COSTOS (ID_CENTRO_COSTO, DESCRIPCION) VALUES ('COM', 'Comercialización')");
  // The credit card the tests debit: sixteen digits, a leading "4" and a
  // Luhn check digit, as the treasury's demo card.
  connection.execute(
      "INSERT INTO VALORES_TARJETAS_CRED (Id_Tarjeta, Comercio_Nro, Descripcion, Tipo, Flag_Valida_Long, "
      "Tipo_Valida_DV, Flag_Deb_Auto, Valida_PimerDig, Activo) VALUES ('VISA', '12345678', 'Visa Crédito', 'C', "
      "16, 1, 1, '4', 1)");
}

void prepareClientFormDatabase() {
  static std::once_flag once;
  std::call_once(once, [] {
    db::Connection connection = db::TestDatabase::shared().connect();
    makeClientFormTables(connection);
    connection.execute("UPDATE DOCUMENTOS_TIPOS SET Flag_Alfa = 1 WHERE DESCRIPCION = 'Pasaporte'");
    // Client 5 travels with a passport, so that a passport number can be
    // found twice.
    connection.execute("UPDATE CLIENTES SET Id_Tipo_Doc = '4', Pasap_Nro = 'AA123456' WHERE Id_Cliente = 5");
    // Client 6 with a CUIT whose check digit is right, so that the duplicate
    // question is the first thing a client with the same CUIT meets.
    connection.execute("UPDATE CLIENTES SET Cuit = '27189990001' WHERE Id_Cliente = 6");
    // The payment condition the demo's clients hold: "Aceptar" checks every
    // code the client names.
    connection.execute(
        "INSERT INTO CBTES_COND_PAGO (Id_Cond_Pago, Descripcion, Plazo_Venc, Activo, Flag_Tarjeta) "
        "VALUES (1, 'Contado', 0, 1, 0)");
  });
}

namespace {

// A column's stored text bound as the column's own type: the engine's type
// codes of whole numbers, scaled numbers, floats, dates, times and moments.
db::SqlValue typed(const db::SqlCell& cell, int type, int scale) {
  if (!cell) return db::SqlValue::null();
  switch (type) {
    case 7:
    case 8:
    case 16:
      return scale == 0 ? db::SqlValue::integer(std::stoll(*cell)) : db::SqlValue::decimal(*cell);
    case 10:
    case 27:
      return db::SqlValue::real(std::stod(*cell));
    case 12:
      return db::SqlValue::dateFromIso(*cell);
    case 13:
      return db::SqlValue::timeFromIso(*cell);
    case 35:
      return db::SqlValue::timestampFromIso(*cell);
    default:
      return db::SqlValue::text(*cell);
  }
}

}  // namespace

RowsKept::RowsKept(db::Connection& connection, std::string table, std::string key, std::vector<long long> ids)
    : connection_(connection), table_(std::move(table)), key_(std::move(key)) {
  for (const long long id : ids) kept_.emplace(id, read(id));
}

db::QueryResult RowsKept::read(long long id) {
  return connection_.query("SELECT * FROM " + table_ + " WHERE " + key_ + " = ?", {db::SqlValue::integer(id)});
}

RowsKept::~RowsKept() {
  try {
    const db::QueryResult types = connection_.query(
        "SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, COALESCE(F.RDB$FIELD_SCALE, 0) FROM RDB$RELATION_FIELDS RF "
        "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = UPPER(?)",
        {db::SqlValue::text(table_)});
    std::map<std::string, std::pair<int, int>> typeOf;
    for (const db::SqlRow& row : types.rows) typeOf[*row[0]] = {std::stoi(*row[1]), std::stoi(*row[2])};
    for (const auto& [id, kept] : kept_) {
      const db::QueryResult now = read(id);
      if (kept.rows.size() != 1 || now.rows.size() != 1 || now.columns != kept.columns) {
        ADD_FAILURE() << table_ << " " << id << ": the row kept is gone or changed its shape";
        continue;
      }
      for (std::size_t column = 0; column < kept.columns.size(); ++column) {
        if (now.rows[0][column] == kept.rows[0][column]) continue;
        const auto [type, scale] = typeOf.at(kept.columns[column]);
        connection_.execute("UPDATE " + table_ + " SET " + kept.columns[column] + " = ? WHERE " + key_ + " = ?",
                            {typed(kept.rows[0][column], type, scale), db::SqlValue::integer(id)});
      }
    }
  } catch (const std::exception& error) {
    ADD_FAILURE() << table_ << ": the rows kept could not be written back: " << error.what();
  }
}

}  // namespace kantova::clients::testing
