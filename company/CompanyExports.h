#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::company {

/// Adds the company-structure and tax pickers: branches, VAT and internal taxes, the transport-permit codes to the library's export table and their windows to the
/// window catalogue.
void registerCompanyExports(runtime::ExportTable& table);

}  // namespace kantova::company
