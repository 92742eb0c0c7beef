#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::data {

/// `LOCALIDAD:ESTADO`: the state of a location (a seat or place, a product of
/// type 'L') for a date range: "L" when it is free. It is taken ("O") when a
/// voucher item of that product has a period (Fecha_QA to Fecha_Venc) that
/// overlaps the range, either end included. The two last arguments are the
/// suite's reserved values and change nothing. A location whose items cannot
/// be read is not free: "E" is answered and the engine's text kept for the
/// caller (locationStateError).
std::string LOCALIDAD_ESTADO(std::string_view product, runtime::Long from, runtime::Long to, runtime::Long reserved1,
                             runtime::Long reserved2);
/// The calling thread's last failure of LOCALIDAD_ESTADO; empty after an
/// answer read from the database.
const std::string& locationStateError();

}  // namespace kantova::data
