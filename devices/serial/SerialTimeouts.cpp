/*
 * Keeps time-outs in a table under the port's handle, once F_GETFD has confirmed that the
 * descriptor is open; setting stores the parsed numbers but returns the clipped text.
 */
#include "devices/serial/SerialTimeouts.h"

#include <fcntl.h>

#include "devices/serial/PortTimeoutTable.h"
#include "devices/serial/TimeoutText.h"

namespace kantova::devices {

std::string Serial_Timeouts(runtime::Long handle, runtime::Byte read, std::string_view text) {
  if (handle < 0 || ::fcntl(handle, F_GETFD) < 0)
    return {};
  if (read != 0)
    return formatTimeoutText(PortTimeoutTable::instance().get(handle));
  PortTimeoutTable::instance().set(handle, parseTimeoutText(text));
  return clipTimeoutText(text);
}

}  // namespace kantova::devices
