/*
 * Lists the picker groups the tests work with, one entry per domain. An entry joins three
 * callables: the first registers the domain's files, the second fills an export table and the
 * third loads demo rows through a connection. Their order inside the braces is what gives each one
 * its role.
 */
#include "clients/pickers/ClientPickerExports.h"
#include "clients/pickers/ClientSearchPickerExports.h"
#include "dictionary/clients/ClientsFiles.h"
#include "dictionary/company/CompanyFiles.h"
#include "dictionary/geography/GeographyFiles.h"
#include "dictionary/products/PriceListFiles.h"
#include "dictionary/pickers/PickerFiles.h"
#include "dictionary/towns/TownsFiles.h"
#include "pickers/tests/PickerFixture.h"

namespace kantova::pickers::testing {

// The groups this program's tests open windows of, with the domains whose
// tables they read.
std::vector<PickerGroup> testedGroups() {
  // Fills the export slot of the groups that only register tables, so their entries still hold
  // something callable.
  auto noExports = [](runtime::ExportTable&) {};
  return {
      {registerPickerFiles, noExports, loadPickerDemoData},
      {kantova::pickers::registerGeographyFiles, noExports,
       kantova::pickers::loadGeographyDemoData},
      {kantova::pickers::registerTownsFiles, noExports, kantova::pickers::loadTownsDemoData},
      {kantova::company::registerCompanyFiles, noExports, kantova::company::loadCompanyDemoData},
      {kantova::clients::registerClientsFiles, kantova::clients::registerClientPickerExports,
       kantova::clients::loadClientsDemoData},
      {kantova::dictionary::registerPriceListFiles, kantova::clients::registerClientSearchPickerExports,
       [](db::Connection&) {}},
  };
}

}  // namespace kantova::pickers::testing
