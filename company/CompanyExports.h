#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::company {

/// Adds the company-structure and tax pickers (branches and business units,
/// sites, sectors, resources, depots, printers, languages, form types, month
/// segments, internal procedures; VAT, internal taxes, withholdings, the
/// transport-permit codes) to the library's export table and their windows to
/// the window catalogue.
void registerCompanyExports(runtime::ExportTable& table);

}  // namespace kantova::company
