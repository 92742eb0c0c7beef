#include "treasury/Tarjeta_Validar.h"

#include <cstddef>
#include <string>
#include <vector>

#include "dictionary/treasury/ValoresTarjetasCredRecord.h"
#include "frame/services/DbgLog.h"
#include "frame/window/FrameConnectionSettings.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/ErrorClass.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/files/XRespuestaRecord.h"
#include "platform/data/lib/XResp.h"
#include "platform/runtime/values/Text.h"

namespace kantova::treasury {

namespace {

using dictionary::TAR;
using frame::Dbg_Log;

constexpr std::size_t kTarjetaValidarCodeWidth = 10;

// The characters of a UTF-8 text, each as its own text, so that lengths and
// positions count characters as the person typed them.
std::vector<std::string> charactersOf(std::string_view text) {
  std::vector<std::string> characters;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = 1;
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead >= 0xF0) length = 4;
    else if (lead >= 0xE0) length = 3;
    else if (lead >= 0xC0) length = 2;
    characters.emplace_back(text.substr(i, length));
    i += length;
  }
  return characters;
}

// The two files the check reads, opened at its step 4 and closed on every
// way out once opened.
class OpenFiles {
 public:
  OpenFiles() {
    cards_.open();
    answers_.open();
  }
  ~OpenFiles() {
    answers_.close();
    cards_.close();
  }
  OpenFiles(const OpenFiles&) = delete;
  OpenFiles& operator=(const OpenFiles&) = delete;

 private:
  data::RelationManager& cards_ = data::RelationManager::of(dictionary::VALORES_TARJETAS_CRED);
  data::RelationManager& answers_ = data::RelationManager::of(data::XRESPUESTA);
};

struct CheckDigit {
  const char* function;
  const char* traceHead;
  const char* invalid;
};

// 1: a card number (Luhn), 2: a CBU; any other kind has no check digit.
const CheckDigit* checkDigitOf(runtime::Byte kind) {
  static constexpr CheckDigit kCard{"SF_Tar_Validar", "Validando D.V.  dbo.SF_Tar_Validar('",
                                    "Nro. de tarjeta inválido."};
  static constexpr CheckDigit kCbu{"SF_Cbu_Validar", "Valiando D.V.  dbo.SF_Cbu_Validar('", "Nro. de CBU inválido."};
  if (kind == 1) return &kCard;
  if (kind == 2) return &kCbu;
  return nullptr;
}

}  // namespace

runtime::Byte Tarjeta_Validar(std::string_view code, std::string_view number, std::string& message) {
  const std::string card(runtime::clip(code));
  const std::string nro(runtime::clip(number));
  Dbg_Log("Ingreso al Procedimiento: " + classlib::AppErrors().GetProcedureName());
  Dbg_Log("Entro a Tarjeta:Validar:  Id= " + card + " Nro: " + nro);
  message = "OK";
  // A blank code (blanks only included) means there is nothing to check.
  if (card.find_first_not_of(' ') == std::string::npos) return 0;

  OpenFiles files;
  frame::FrameConnectionSettings::sendIsolationLevel();
  frame::FrameConnectionSettings::sendLockTimeout();

  TAR.clear();
  TAR.Id_Tarjeta.set(std::string_view(card).substr(0, kTarjetaValidarCodeWidth));
  if (data::FileManager::of(dictionary::VALORES_TARJETAS_CRED).tryFetch(TAR.PORID) != data::ErrorCode::NoError) {
    message = "Error a leer el archivo de tarjetas. Código de Tarjeta: \"" + card + "\"";
    return 1;
  }

  const std::vector<std::string> digits = charactersOf(nro);
  const runtime::Byte length = TAR.Flag_Valida_Long.get();
  Dbg_Log("Valiando Longitud: TAR:Flag_Valida_Long = " + std::to_string(length) +
          " LEN(CLIP(Nro)): " + std::to_string(digits.size()));
  if (length != 0 && digits.size() != length) {
    message = "Error en la cantidad de dígitos. (" + std::to_string(digits.size()) + ")";
    return 1;
  }

  // Every one of the leading positions must match; a shorter number fails.
  const std::string start(runtime::clip(TAR.Valida_PimerDig.get()));
  const std::vector<std::string> leading = charactersOf(start);
  Dbg_Log("Validando Comienzo: TAR:Valida_PimerDig = " + start);
  bool matches = digits.size() >= leading.size();
  for (std::size_t k = 0; k < leading.size(); ++k) {
    const std::string typed = k < digits.size() ? digits[k] : std::string();
    Dbg_Log("Validando Comienzo Nro[x#] = " + typed + "  TAR:Valida_PimerDig[x#]: " + leading[k]);
    if (typed != leading[k]) matches = false;
  }
  if (!matches) {
    message = "El nro. no corresponde a la Tarjeta/CBU selecionado.";
    return 1;
  }

  const CheckDigit* check = checkDigitOf(TAR.Tipo_Valida_DV.get());
  if (!check) return 0;
  Dbg_Log(check->traceHead + nro + "')");
  // The number is bound, never written into the statement: a quote typed in
  // it cannot end the literal.
  if (data::XRESP(std::string("SELECT dbo.") + check->function + "(?)", {nro}) != 0) {
    // A number that could not be checked is not a valid one: the save stops.
    Dbg_Log(std::string("No se pudo validar el dígito verificador: ") + data::lastStatementError());
    message = kCheckDigitUnavailable;
    return 1;
  }
  if (runtime::clip(data::XR.COL1.get()) == "0") {
    message = check->invalid;
    return 1;
  }
  return 0;
}

}  // namespace kantova::treasury
