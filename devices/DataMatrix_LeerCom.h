#pragma once

#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::devices {

/// The window "Captura con Lector": reads product codes from a code reader
/// on a serial port, checks them and collects the items in the capture's
/// item list (CaptureItemList), which the caller takes over. `product` is
/// the product to trace (empty: any), `maximum` the most items (0 or less:
/// no limit). Answers RequestCompleted after "&Aceptar", else
/// RequestCancelled; GlobalResponse says the same.
runtime::Byte DataMatrix_LeerCom(std::string_view product = {}, runtime::Real maximum = 0);

const runtime::WindowDescription& dataMatrixWindow();

}  // namespace kantova::devices
