#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::devices {

/// Adds the fingerprint window (DATOSBIO:CAPTURAR@Flsb: the client and the
/// text shown) and the client photo window (CLIENTE:FOTO@Fl: the client) to
/// the export table and their windows to the window catalogue. Both answer
/// the window's response.
void registerCaptureDeviceExports(runtime::ExportTable& table);

}  // namespace kantova::devices
