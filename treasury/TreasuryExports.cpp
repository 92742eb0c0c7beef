#include "treasury/TreasuryExports.h"

#include <mutex>
#include <string>

#include "pickers/PickerDescription.h"
#include "pickers/PickerExport.h"
#include "platform/runtime/base/ExportSignature.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/Value.h"
#include "treasury/CardPicker.h"
#include "treasury/Conceptos2_Elegir.h"
#include "treasury/Conceptos_Elegir.h"
#include "treasury/Conceptos_ElegirConTag.h"
#include "treasury/Lotes_Tarjetas_Socios.h"
#include "treasury/Tarjeta_Validar.h"
#include "treasury/Valores_Tarjetas_Cred_Elegir.h"
#include "treasury/Valores_Tarjetas_Cred_ElegirConTag.h"

namespace kantova::treasury {

namespace {

using pickers::exported;
using pickers::PickerExport;

// The card code, the number and the message by reference: the answer is the
// result, then the message filled whole.
std::string validateExport(const runtime::ExportArgs& args) {
  const std::string code = pickers::firstArgument(args);
  const std::string number = args.size() > 1 ? args[1] : std::string();
  std::string message;
  const runtime::Byte result = Tarjeta_Validar(code, number, message);
  return runtime::exportAnswer(std::to_string(result), {message});
}

std::string callersListExport(const runtime::ExportArgs& args) {
  Valores_Tarjetas_Cred_ElegirconFiltro(pickers::firstArgument(args));
  return {};
}

// A client number left out or that is no number is 0.
std::string cardBatchExport(const runtime::ExportArgs& args) {
  Lotes_Tarjetas_Socios(runtime::toLong(runtime::Value(pickers::firstArgument(args)).toInt64()));
  return {};
}

const PickerExport kExports[] = {
    {"TARJETA:VALIDAR@FsbsbRsb", validateExport},
    {"VALORES_TARJETAS_CRED:ELEGIR@F", exported<Valores_Tarjetas_Cred_elegir>,
     &cardPickerDescription(CardMember::Cards)},
    {"VALORES_TARJETAS_DEBITOS:ELEGIR@F", exported<Valores_Tarjetas_Debitos_Elegir>,
     &cardPickerDescription(CardMember::Debits)},
    {"VALORES_FINANCIERAS:ELEGIR@F", exported<Valores_Financieras_Elegir>,
     &cardPickerDescription(CardMember::Finance)},
    {"VALORES_CUP_DESCUENTOS:ELEGIR@F", exported<Valores_Cup_Descuentos_elegir>,
     &cardPickerDescription(CardMember::Coupons)},
    {"VALORES_TARJETAS_CRED:ELEGIRCONFILTRO@Fsb", callersListExport, &cardPickerDescription(CardMember::CallersList)},
    {"VALORES_TARJETAS_CRED:ELEGIRCONTAG@F", exported<Valores_Tarjetas_Cred_ElegirConTag>,
     &kValoresTarjetasCredElegirConTag},
    {"VALORES_TARJETAS_CRED:ELEGIRCONTAGFILE@F", exported<Valores_Tarjetas_Cred_ElegirConTagFile>,
     &kValoresTarjetasCredElegirConTagFile},
    {"CONCEPTOS:ELEGIR@F", exported<Conceptos_Elegir>, &kConceptosElegir},
    {"CONCEPTOS2:ELEGIR@F", exported<Conceptos2_Elegir>, &kConceptos2Elegir},
    {"CONCEPTOS:ELEGIRCONTAG@F", exported<Conceptos_ElegirConTag>, &kConceptosElegirConTag},
    {"LOTES:TARJETAS:SOCIOS@Fl", cardBatchExport, &kLotesTarjetasSocios},
};

}  // namespace

void registerTreasuryExports(runtime::ExportTable& table) {
  static std::once_flag catalogued;
  pickers::addPickerExports(table, kExports, catalogued);
}

}  // namespace kantova::treasury
