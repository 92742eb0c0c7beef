/*
 * Sets up what the client variant tests share: tables and demo clients, made once per process, and
 * parameters, written afresh at each call. Both go through the shared test database. The parameter
 * object is cleared and its table emptied before the new values are inserted, so the function can
 * run before every test.
 */
#include "clients/variants/tests/ClientVariantsDatabase.h"

#include "clients/form/tests/ClientFormDatabase.h"

#include <mutex>
#include <string>

#include "dictionary/accounting/AccountingDictionary.h"
#include "dictionary/clients/ClientVariantsDemo.h"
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
#include "platform/db/TestDatabase.h"
#include "frame/services/XParamClass.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Value.h"

namespace kantova::clients::testing {

void prepareClientVariantsDatabase() {
  static std::once_flag once;
  // Each suite may call this: the first call does the work and later ones return at once. If the
  // load throws, the flag stays unset and the next call tries again.
  std::call_once(once, [] {
    db::Connection connection = db::TestDatabase::shared().connect();
    // The tables must exist before the demo rows are loaded.
    makeClientFormTables(connection);
    loadClientVariantsDemoData(connection);
  });
}

void setVariantParameters(int askContract) {
  frame::XPARAM.clear();
  frame::XPARAM.setInteractive(false);
  db::Connection connection = db::TestDatabase::shared().connect();
  // Rows that an earlier test added or changed go too, so a fixture with parameters of its own
  // must insert them after this call.
  connection.execute("DELETE FROM XPARAMETROS");
  // What every framed window and the forms read, with the demo's values.
  const struct {
    const char* name;
    const char* type;
    // INTEGER values travel as text and the DECIMAL one as a Decimal; askContract 1 becomes "1".
    runtime::Value value;
  } parameters[] = {
      {"Idioma", "INTEGER", runtime::Value(std::string("0"))},
      {"LockTimeOut", "DECIMAL", runtime::Value(runtime::Decimal::fromText("0"))},
      {"Browse_Alto_Fila", "INTEGER", runtime::Value(std::string("0"))},
      {"Cli_Mot_Pend_Aprob", "INTEGER", runtime::Value(std::string("0"))},
      {"Cli_Pregunt_Cont", "INTEGER", runtime::Value(std::to_string(askContract))},
      {"Cli_Mot_Pend_Clave", "STRING", runtime::Value(std::string())},
      {"Cli_Tipo_Camb_SP", "STRING", runtime::Value(std::string())},
  };
  for (const auto& parameter : parameters) frame::XPARAM.Insert(parameter.name, parameter.type, "prueba", parameter.value);
}

}  // namespace kantova::clients::testing
