#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::pickers {

/// Adds the seller, collector, plan, teacher and campaign pickers to the
/// library's export table and their windows to the window catalogue.
void registerPeopleExports(runtime::ExportTable& table);

}  // namespace kantova::pickers
