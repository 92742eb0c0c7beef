#include "clients/form/ClientCardCheck.h"

#include "dictionary/clients/ClientesRecord.h"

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

bool clientCardDataComplete(bool conditionNeedsCard) {
  // A client deactivated (his leaving dated) has ended his debit: his card
  // was cleared with it. One merely typed as inactive still needs it.
  const bool debitEnded = CLI.Activo.get() == 0 && (CLI.Fecha_Baja_D.get() != 0 || CLI.Tar_Fecha_Baja_D.get() != 0);
  if (!conditionNeedsCard || debitEnded) return true;
  return !runtime::clip(CLI.Id_Tarjeta.get()).empty() && CLI.Id_Banco.get() != 0 &&
         !runtime::clip(CLI.Tar_Nro.get()).empty() && CLI.Tar_Fecha_Vence_D.get() != 0;
}

}  // namespace kantova::clients
