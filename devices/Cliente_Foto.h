#pragma once

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::devices {

/// The client photo window (CLIENTE:FOTO): shows the client's photo from its
/// folders or from the database copy, and takes a new one through the
/// camera's outside program, keeping the folders and the database copy
/// up to date. Returns the window's response, also left in GlobalResponse.
runtime::Byte Cliente_Foto(runtime::Long client);

const runtime::WindowDescription& clientPhotoWindow();

}  // namespace kantova::devices
