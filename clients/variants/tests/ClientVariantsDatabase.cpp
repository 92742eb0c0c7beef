#include "clients/variants/tests/ClientVariantsDatabase.h"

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

namespace kantova::clients::testing {

void prepareClientVariantsDatabase() {
  static std::once_flag once;
  std::call_once(once, [] {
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
    db::Connection connection = db::TestDatabase::shared().connect();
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
    loadClientVariantsDemoData(connection);
    // What every framed window and the forms read, with the demo's values.
    for (const char* row : {"'Idioma', 'INTEGER', 0", "'Browse_Alto_Fila', 'INTEGER', 0", "'LockTimeOut', 'INTEGER', 0",
                            "'Cli_Mot_Pend_Aprob', 'INTEGER', 0", "'Cli_Pregunt_Cont', 'INTEGER', 0"})
      connection.execute(std::string("INSERT INTO XPARAMETROS (SetDatos, IdParametro, TipoDato, ValorInteger) "
                                     "VALUES (0, ") + row + ")");
    connection.execute("INSERT INTO XPARAMETROS (SetDatos, IdParametro, TipoDato, ValorString) "
                       "VALUES (0, 'Cli_Mot_Pend_Clave', 'STRING', '')");
  });
}

}  // namespace kantova::clients::testing
