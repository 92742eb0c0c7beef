#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::devices {

/// Adds the capture window (DATAMATRIX:LEERCOM@FOsbOd) to the export table
/// and its window to the window catalogue. The export answers the window's
/// response ("1" completed, "2" cancelled); the items stay in the capture's
/// item list. The fingerprint and photo windows come with them
/// (CaptureDeviceExports.h).
void registerDevicesExports(runtime::ExportTable& table);

}  // namespace kantova::devices
