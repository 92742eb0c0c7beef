// The library's composition root and its one C entry point: builds the export
// table from every folder's registration function, registers every folder's
// files and loads their demo data, and connects the frame to the sibling
// libraries it starts and stops.
#include "platform/data/files/LibraryFiles.h"

#include "pickers/PickerExports.h"
#include "dictionary/pickers/PickerFiles.h"
#include "pickers/geography/GeographyExports.h"
#include "dictionary/geography/GeographyFiles.h"
#include "company/CompanyExports.h"
#include "dictionary/company/CompanyFiles.h"
#include "pickers/towns/TownsExports.h"
#include "dictionary/towns/TownsFiles.h"
#include "pickers/people/PeopleExports.h"
#include "dictionary/people/PeopleFiles.h"
#include "pickers/providers/ProvidersExports.h"
#include "dictionary/providers/ProvidersFiles.h"
#include "clients/pickers/ClientPickerExports.h"
#include "clients/pickers/ClientSearchPickerExports.h"
#include "contracts/pickers/ContractPickerExports.h"
#include "contracts/client/ClientContractExports.h"
#include "contracts/form/ContractFormExports.h"
#include "contracts/billing/BillingExports.h"
#include "clients/selection/ClientSelectionExports.h"
#include "clients/selection/ClientTagPickerExports.h"
#include "clients/form/ClientFormExports.h"
#include "clients/form/ClientHistoryExports.h"
#include "clients/variants/ClientVariantExports.h"
#include "dictionary/clients/ClientsFiles.h"

#include "accounting/AccountingExports.h"
#include "shell/ShellExports.h"
#include "shell/HelpExports.h"
#include "shell/NavigationExports.h"
#include "dictionary/shell/ShellDictionary.h"
#include "platform/runtime/base/DynamicCall.h"
#include "dictionary/accounting/AccountingDictionary.h"
#include "dictionary/datalib/DataLibDictionary.h"
#include "dictionary/products/ProductsDictionary.h"
#include "dictionary/reports/ReportsDictionary.h"
#include "products/ProductsExports.h"
#include "products/PriceFormulaExports.h"
#include "dictionary/vouchers/VouchersDictionary.h"
#include "vouchers/operations/VoucherOperationExports.h"
#include "vouchers/operations/StateChangeExports.h"
#include "vouchers/operations/QuantityExports.h"
#include "vouchers/operations/PendingVoucherExports.h"
#include "vouchers/operations/ItemExportExports.h"
#include "vouchers/operations/ApplicationExports.h"
#include "vouchers/operations/CorrectionExports.h"
#include "vouchers/operations/SellerChangeExports.h"
#include "vouchers/pickers/ConditionLotExports.h"
#include "dictionary/contracts/ContractsDictionary.h"
#include "dictionary/treasury/TreasuryDictionary.h"
#include "dictionary/clients/ClientFormDemo.h"
#include "dictionary/clients/ClientReactionsDemo.h"
#include "dictionary/clients/ClientSelectionDemo.h"
#include "dictionary/clients/ClientVariantsDemo.h"
#include "dictionary/frame/FrameDemoData.h"
#include "frame/services/FrameExports.h"
#include "frame/window/FrameSample.h"
#include "dictionary/frame/HelperFiles.h"
#include "dictionary/frame/FrameFiles.h"
#include "frame/services/SiblingLibraries.h"
#include "frame/services/XParamClass.h"
#include "platform/classlib/support/XListasFormatosRecord.h"
#include "platform/data/files/FileCatalog.h"
#include "platform/data/lib/DataLibExports.h"
#include "platform/data/lib/DataLibFiles.h"
#include "platform/data/lib/LibraryLifecycle.h"
#include "platform/data/lib/WebPostExports.h"
#include "messaging/MessagingExports.h"
#include "messaging/pickers/MessagingPickerExports.h"
#include "dictionary/messaging/MessagingDictionary.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/SampleWindows.h"
#include "vouchers/pickers/VoucherTypeExports.h"
#include "vouchers/pickers/CarrierVoucherExports.h"
#include "reports/engine/ReportEngineExports.h"
#include "reports/ReportsExports.h"
#include "reports/pickers/ReportPickerExports.h"
#include "treasury/TreasuryExports.h"
#include "devices/DevicesExports.h"

namespace {

// KANTOVA:INIT starts the data library, which brings the parameter list into
// memory, and then the accounting library; KANTOVA:KILL stops them in the
// same order.
void connectSiblingLibraries() {
  using kantova::frame::SiblingLibraries;
  // Neither lambda captures anything, so both stay valid after this function returns. Connecting
  // starts nothing in itself: the bodies run only when the frame calls them.
  SiblingLibraries::setDataLibrary(
      {[](kantova::classlib::ErrorClass* errors, kantova::classlib::INIClass* ini) {
         // The error object and the settings go to dataLibraryInit alone. The parameter load takes
         // no arguments, so it has to follow this call and work with whatever the start has set
         // up.
         kantova::data::dataLibraryInit(errors, ini);
         // Only the start has this second step. The stop below calls dataLibraryKill and nothing
         // else, so the loaded parameter list is not unloaded there.
         kantova::frame::XPARAM.Load();
       },
       [] { kantova::data::dataLibraryKill(); }});
  // The two functions fill the pair by position, start first and stop second. They need no lambda
  // around them because no further step is joined to either.
  SiblingLibraries::setAccountingLibrary({kantova::data::VORTELIS_INIT, kantova::data::VORTELIS_KILL});
}

// Fills a local table and returns it by value. It also has effects outside the table, namely the
// sibling connections and the frame's windows, so it is meant to run once, from the static in
// kantova_export_table. A second run would repeat those effects as well.
kantova::runtime::ExportTable buildExportTable() {
  connectSiblingLibraries();
  kantova::runtime::ExportTable table;
  // From here on each function adds its own folder's exports to the one table. A new folder needs
  // its include and a line here: without the line the library still builds, but its exports cannot
  // be reached by name through the table, which is how calls such as DynamicCall::call("KANTOVA",
  // "CONTRATOS:FICHA@F") find them.
  kantova::data::registerDataLibExports(table);
  kantova::frame::registerFrameExports(table);
  // Takes no table, since what it registers is kept elsewhere. Building the table therefore also
  // registers windows, and DeclarationDriftTest calls kantova_export_table for that effect alone
  // before it reads WindowCatalog::all().
  kantova::frame::registerFrameWindows();
  kantova::pickers::registerPickerExports(table);
  kantova::pickers::registerGeographyExports(table);
  kantova::company::registerCompanyExports(table);
  kantova::pickers::registerTownsExports(table);
  kantova::pickers::registerPeopleExports(table);
  kantova::pickers::registerProvidersExports(table);
  kantova::clients::registerClientPickerExports(table);
  kantova::clients::registerClientSearchPickerExports(table);
  kantova::contracts::registerContractPickerExports(table);
  kantova::contracts::registerClientContractExports(table);
  kantova::contracts::registerContractFormExports(table);
  kantova::contracts::registerContractBillingExports(table);
  kantova::clients::registerClientSelectionExports(table);
  kantova::clients::registerClientTagPickerExports(table);
  kantova::vouchers::registerConditionLotExports(table);
  kantova::clients::registerClientFormExports(table);
  kantova::clients::registerClientHistoryExports(table);
  kantova::clients::registerClientVariantExports(table);
  kantova::accounting::registerAccountingExports(table);
  kantova::products::registerProductsExports(table);
  kantova::products::registerPriceFormulaExports(table);
  kantova::shell::registerShellExports(table);
  kantova::shell::registerHelpExports(table);
  kantova::shell::registerNavigationExports(table);
  kantova::vouchers::registerVoucherTypeExports(table);
  kantova::vouchers::registerCarrierVoucherExports(table);
  kantova::vouchers::registerVoucherOperationExports(table);
  kantova::vouchers::registerStateChangeExports(table);
  kantova::vouchers::registerQuantityExports(table);
  kantova::vouchers::registerPendingVoucherExports(table);
  kantova::vouchers::registerItemExportExports(table);
  kantova::vouchers::registerApplicationExports(table);
  kantova::vouchers::registerCorrectionExports(table);
  kantova::vouchers::registerSellerChangeExports(table);
  kantova::data::registerWebPostExports(table);
  kantova::messaging::registerMessagingExports(table);
  kantova::messaging::registerMessagingPickerExports(table);
  kantova::reports::registerReportEngineExports(table);
  kantova::reports::registerReportsExports(table);
  kantova::reports::registerReportPickerExports(table);
  kantova::treasury::registerTreasuryExports(table);
  kantova::devices::registerDevicesExports(table);
  // The runtime's sample windows stay in the tour until the real windows
  // replace them.
  kantova::runtime::registerSampleWindows(table);
  kantova::frame::registerFrameSampleWindow(table);
  // The local may be moved into the caller's static, so a registration function must not keep the
  // address of the table it was given. The lasting address is the one kantova_export_table hands
  // out.
  return table;
}

}  // namespace

// Needs no database connection, and has to run before anything walks the file registry or creates
// tables from it. The drift tests call it once each, possibly in one process, so the functions
// below must bear being repeated: a file entered twice would fail the check there that one
// definition only creates a table, reported as clashing with itself.
void kantova::registerLibraryFiles() {
  data::registerFiles();
  data::registerDataLibFiles();
  dictionary::registerDataLibDictionary();
  dictionary::registerAccountingDictionary();
  dictionary::registerProductsDictionary();
  dictionary::registerReportsDictionary();
  classlib::registerListFormatFile();
  frame::registerFrameFiles();
  frame::registerHelperFiles();
  pickers::registerPickerFiles();
  // Parents before children: the company's branches name a town.
  pickers::registerGeographyFiles();
  pickers::registerTownsFiles();
  // Geography, towns and company stand in this same order in loadLibraryDemoData. Keep the two
  // lists in step when a parent is added.
  company::registerCompanyFiles();
  pickers::registerPeopleFiles();
  pickers::registerProvidersFiles();
  dictionary::registerShellDictionary();
  dictionary::registerVouchersDictionary();
  clients::registerClientsFiles();
  dictionary::registerTreasuryDictionary();
  dictionary::registerContractsDictionary();
  dictionary::registerMessagingDictionary();
}

// Only the shell dictionary takes part in this step, and the set of names is passed on to it
// unread.
void kantova::completeLibraryDemoData(db::Connection& connection, const std::set<std::string>& made) {
  dictionary::completeShellDictionaryDemoData(connection, made);
}

// Opens no transaction of its own. If a loader throws, the ones after it do not run, and whether
// the earlier rows stay is up to the caller's connection.
void kantova::loadLibraryDemoData(db::Connection& connection) {
  dictionary::loadDataLibDictionaryDemoData(connection);
  dictionary::loadAccountingDictionaryDemoData(connection);
  dictionary::loadProductsDictionaryDemoData(connection);
  dictionary::loadReportsDictionaryDemoData(connection);
  frame::loadFrameDemoData(connection);
  pickers::loadPickerDemoData(connection);
  // The towns' demo rows complete the provinces the geography's put in.
  pickers::loadGeographyDemoData(connection);
  pickers::loadTownsDemoData(connection);
  company::loadCompanyDemoData(connection);
  pickers::loadPeopleDemoData(connection);
  pickers::loadProvidersDemoData(connection);
  dictionary::loadShellDictionaryDemoData(connection);
  // The vouchers name branches, units, sellers and accounts of the above.
  dictionary::loadVouchersDictionaryDemoData(connection);
  // Rows put in here are not yet present while the vouchers load, so the voucher loader cannot
  // look them up.
  clients::loadClientsDemoData(connection);
  messaging::loadMessagingDemoData(connection);
  dictionary::loadMessagingDictionaryDemoData(connection);
  dictionary::loadTreasuryDictionaryDemoData(connection);
  // A contract holds its client's number, so the clients go in first. The demo tests name records
  // by fixed numbers, such as contract 6 and clients 3 and 7, and expect at least 15 active
  // contracts, so changes to the demo rows must keep these.
  dictionary::loadContractsDictionaryDemoData(connection);
  // The last four loaders run with clients, vouchers and contracts already in place, and can add
  // to them.
  clients::loadClientFormDemoData(connection);
  clients::loadClientReactionsDemoData(connection);
  clients::loadClientSelectionDemoData(connection);
  clients::loadClientVariantsDemoData(connection);
}

// The C linkage keeps the name unmangled, so it can be looked up as written. The result is
// untyped: a caller must cast it back to const ExportTable* and share that class's exact layout.
// The library keeps ownership.
extern "C" const void* kantova_export_table() {
  // Built on the first call, while other threads making that call wait. No registration function
  // may call back into kantova_export_table, because re-entering a static's initialisation is
  // undefined. If building throws, the next call starts again from the beginning.
  static const kantova::runtime::ExportTable table = buildExportTable();
  // The dynamic call reaches this library's exports through this table
  // rather than loading the library a second time.
  static const bool own = (kantova::runtime::DynamicCall::setOwnTable(&table), true);
  (void)own;
  // Every successful call returns this same address, valid until static objects are destroyed.
  return &table;
}
