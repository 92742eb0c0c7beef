/*
 * Builds the list of picker groups as triples of callables: one for the dictionary files, one that
 * fills a runtime::ExportTable and one for the demo data. The function only hands these callables
 * back and runs none of them itself. The vouchers group alone adds exports; the other five stand
 * here for their tables and rows.
 */
#include "dictionary/clients/ClientsFiles.h"
#include "dictionary/company/CompanyFiles.h"
#include "dictionary/geography/GeographyFiles.h"
#include "dictionary/pickers/PickerFiles.h"
#include "dictionary/towns/TownsFiles.h"
#include "dictionary/vouchers/VouchersDictionary.h"
#include "pickers/tests/PickerFixture.h"
#include "vouchers/pickers/CarrierVoucherExports.h"
#include "vouchers/pickers/ConditionLotExports.h"
#include "vouchers/pickers/VoucherTypeExports.h"

namespace kantova::pickers::testing {

// The groups this program's tests open windows of, with the domains whose
// tables they read: the voucher tables name clients, branches and units.
std::vector<PickerGroup> testedGroups() {
  // Fills the export slot of the groups without pickers of their own, so every group can be called
  // the same way.
  auto noExports = [](runtime::ExportTable&) {};
  // Folds three registrations into the single export callable a group holds.
  auto voucherPickers = [](runtime::ExportTable& table) {
    kantova::vouchers::registerVoucherTypeExports(table);
    kantova::vouchers::registerConditionLotExports(table);
    kantova::vouchers::registerCarrierVoucherExports(table);
  };
  return {
      {registerPickerFiles, noExports, loadPickerDemoData},
      {kantova::pickers::registerGeographyFiles, noExports,
       kantova::pickers::loadGeographyDemoData},
      {kantova::pickers::registerTownsFiles, noExports, kantova::pickers::loadTownsDemoData},
      {kantova::company::registerCompanyFiles, noExports, kantova::company::loadCompanyDemoData},
      {kantova::clients::registerClientsFiles, noExports, kantova::clients::loadClientsDemoData},
      {kantova::dictionary::registerVouchersDictionary, voucherPickers,
       kantova::dictionary::loadVouchersDictionaryDemoData},
  };
}

}  // namespace kantova::pickers::testing
