#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::data {

/// Adds the data library's services that the suite calls by name (formulas,
/// checks, extra fields, type rights, readers, file services) to the export
/// table.
void registerDataLibExports(runtime::ExportTable& table);

}  // namespace kantova::data
