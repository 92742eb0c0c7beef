/*
 * Turns purge flags into the queue selector of a single tcflush call.
 */
#include "devices/serial/SerialPurge.h"

#include <termios.h>

namespace kantova::devices {

runtime::Long Serial_Purge(runtime::Long handle, runtime::Long flags) {
  const bool output = (flags & (1 | 4)) != 0;
  const bool input = (flags & (2 | 8)) != 0;
  // Without any of the four bits the port is not touched and the answer is 0.
  if (!output && !input)
    return 0;
  int queue = output && input ? TCIOFLUSH : (output ? TCOFLUSH : TCIFLUSH);
  return ::tcflush(handle, queue) == 0 ? 1 : 0;
}

}  // namespace kantova::devices
