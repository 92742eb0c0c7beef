/*
 * Builds the list of table groups the picker tests run on, each entry tying a domain's file
 * registration to its exports and the loader of its demo rows.
 */
#include "dictionary/accounting/AccountingDictionary.h"
#include "dictionary/clients/ClientsFiles.h"
#include "dictionary/company/CompanyFiles.h"
#include "dictionary/geography/GeographyFiles.h"
#include "dictionary/pickers/PickerFiles.h"
#include "dictionary/towns/TownsFiles.h"
#include "dictionary/treasury/TreasuryDictionary.h"
#include "dictionary/vouchers/VouchersDictionary.h"
#include "pickers/tests/PickerFixture.h"
#include "treasury/TreasuryExports.h"

namespace kantova::pickers::testing {

// The groups this program's tests open windows of, with the domains whose
// tables they read: the concepts' accounts, and the clients and vouchers the
// card batches name.
std::vector<PickerGroup> testedGroups() {
  // Fills the export slot for a group that brings tables alone: it accepts the table and adds
  // nothing. The treasury entry is the one that passes a real export function.
  auto noExports = [](runtime::ExportTable&) {};
  // The fields of an entry go in a fixed order: register the files, add the exports, load the demo
  // rows. A new domain needs its own entry here before tests can read its tables.
  return {
      {registerPickerFiles, noExports, loadPickerDemoData},
      {kantova::pickers::registerGeographyFiles, noExports, kantova::pickers::loadGeographyDemoData},
      {kantova::pickers::registerTownsFiles, noExports, kantova::pickers::loadTownsDemoData},
      {kantova::company::registerCompanyFiles, noExports, kantova::company::loadCompanyDemoData},
      {kantova::dictionary::registerAccountingDictionary, noExports,
       kantova::dictionary::loadAccountingDictionaryDemoData},
      {kantova::clients::registerClientsFiles, noExports, kantova::clients::loadClientsDemoData},
      {kantova::dictionary::registerVouchersDictionary, noExports, kantova::dictionary::loadVouchersDictionaryDemoData},
      {kantova::dictionary::registerTreasuryDictionary, kantova::treasury::registerTreasuryExports,
       kantova::dictionary::loadTreasuryDictionaryDemoData},
  };
}

}  // namespace kantova::pickers::testing
