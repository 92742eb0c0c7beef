#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::messaging {

/// Registers the messaging's picker (the e-mail kinds) under its export name.
void registerMessagingPickerExports(runtime::ExportTable& table);

}  // namespace kantova::messaging
