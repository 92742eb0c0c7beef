#include "clients/form/tests/ClientFormDatabase.h"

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
  });
}

}  // namespace kantova::clients::testing
