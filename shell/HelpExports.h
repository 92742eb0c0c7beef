#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::shell {

/// Adds the help menu (AYUDA@F), its splash (SPLASHAYUDA@F), the about box
/// (ACERCADE@F) and the rich-text dialog (TEXTO:RTF@Fsb) to the library's
/// export table.
void registerHelpExports(runtime::ExportTable& table);

}  // namespace kantova::shell
