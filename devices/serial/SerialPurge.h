#pragma once

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::devices {

/// Discards what waits in the port's queues: flags 1 and 4 the output, 2 and
/// 8 the input. Non-zero when done.
runtime::Long Serial_Purge(runtime::Long handle, runtime::Long flags);

}  // namespace kantova::devices
