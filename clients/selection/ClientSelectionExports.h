#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::clients {

/// Adds the client selection windows' exports and window resources.
void registerClientSelectionExports(runtime::ExportTable& table);

}  // namespace kantova::clients
