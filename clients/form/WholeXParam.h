#pragma once

#include "frame/services/XParamClass.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::clients {

/// The whole number a system parameter holds (0 when it has none).
inline runtime::Long wholeXParam(const char* name) { return frame::XPARAM.Get(name).toLong(); }

}  // namespace kantova::clients
