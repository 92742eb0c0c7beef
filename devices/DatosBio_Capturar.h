#pragma once

#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::devices {

/// The fingerprint window "Captura de Datos Biométricos" (DATOSBIO:CAPTURAR):
/// enrols one finger of the client at a time through the reader's outside
/// program, or deletes every finger the client has enrolled. `name` is shown
/// at the top. Returns the window's response, also left in GlobalResponse.
runtime::Byte DatosBio_Capturar(runtime::Long client, std::string_view name);

const runtime::WindowDescription& fingerprintWindow();

}  // namespace kantova::devices
