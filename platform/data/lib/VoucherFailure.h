#pragma once

#include <string>

#include "platform/data/lib/Globals.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::data::detail {

// Flags a voucher operation's failure in the transaction globals the caller
// reads (TRANSERRORCODE, TRANSERROR) and gives the failure's answer, 1.
inline runtime::Byte flagVoucherFailure(const std::string& message) {
  GLO.TRANSERRORCODE = 1;
  GLO.TRANSERROR = message;
  return 1;
}

}  // namespace kantova::data::detail
