#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::treasury {

/// The message a refused check-digit query gives: the number could not be
/// checked, so it is not taken as valid.
inline constexpr std::string_view kCheckDigitUnavailable = "No se pudo validar el dígito verificador.";

/// "Tarjeta:Validar" (export TARJETA:VALIDAR@FsbsbRsb): checks a card number
/// or a CBU against the card record `code` (VALORES_TARJETAS_CRED): its
/// length, its leading characters and its check digit, in that order, the
/// first failure ending the check. Answers 0 (valid, or a blank code: nothing
/// to check) or 1, and fills `message` whole with "OK" or the failure text
/// (up to 68 characters); each caller cuts it to the size it shows.
///
/// It runs inside the caller's save, on the caller's thread: it registers no
/// procedure name of its own, its connection settings only set the options
/// of the thread's next transaction, and the number reaches the check-digit
/// function as a bound value. A check-digit query the engine refuses answers
/// 1 with kCheckDigitUnavailable and traces the engine's text. The TAR and XR
/// buffers keep what it read.
runtime::Byte Tarjeta_Validar(std::string_view code, std::string_view number, std::string& message);

}  // namespace kantova::treasury
