#include "clients/form/ClientCardCheck.h"

#include "platform/runtime/values/Text.h"
#include "treasury/Tarjeta_Validar.h"

namespace kantova::clients {

namespace {
// The characters of the answer the forms show.
constexpr std::size_t kShownWidth = 32;
}  // namespace

ClientCardAnswer checkClientCard(std::string_view card, std::string_view number) {
  const std::string code(runtime::clip(card));
  if (code.empty()) return {};
  std::string message;
  if (treasury::Tarjeta_Validar(code, runtime::clip(number), message) == 0) return {};
  return {false, std::string(runtime::clip(runtime::clipTo(message, kShownWidth)))};
}

}  // namespace kantova::clients
