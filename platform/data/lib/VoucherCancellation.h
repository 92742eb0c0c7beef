#pragma once

#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::data {

/// `ANULAR_CBTE`: voids voucher `idTrans` (state 3, nothing left to settle)
/// and its current-account rows, on the caller's connection and inside its
/// transaction, only while it is still pending: not voided and nothing of
/// it paid, as stored when the statement runs. `flag` and `reason` are taken
/// as the callers pass them. 0 when done; 1 when the voucher does not exist,
/// is no longer pending or the database refused, with the reason in
/// GLO:TRANSERROR and GLO:TRANSERRORCODE set.
runtime::Byte ANULAR_CBTE(runtime::Long idTrans, runtime::Byte flag, std::string_view reason);

}  // namespace kantova::data
