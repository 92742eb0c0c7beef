/*
 * Connects the text arguments of the library's export calls to the treasury procedures, and lists
 * these exports with their window descriptions in one table. An incoming call reaches a small
 * adapter that turns its texts into the types the procedure takes, runs it and gives back a text;
 * procedures without arguments go through the shared exported template instead. Of the adapters
 * written here, only the card check sends back a result and a message, and the others return empty
 * text. registerTreasuryExports hands the table to the pickers' helper, which adds it to the
 * export table.
 */
#include "treasury/TreasuryExports.h"

#include <cstddef>
#include <mutex>
#include <string>

#include "pickers/PickerDescription.h"
#include "pickers/PickerExport.h"
#include "platform/runtime/base/ExportSignature.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/Value.h"
#include "treasury/AccountPicker.h"
#include "treasury/Bancos_Ctas_CLI_ElegirConTag.h"
#include "treasury/Bancos_Ctas_CLI_Elegir.h"
#include "treasury/Bancos_Ctas_Elegir.h"
#include "treasury/Bancos_Elegir.h"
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
  // A number left out becomes empty text and is still checked: with a blank code the answer is 0,
  // while a card on file that asks for 16 characters answers 1 with "(0)" in the message.
  const std::string number = args.size() > 1 ? args[1] : std::string();
  std::string message;
  // Kept apart from the return statement because the call fills message: nested among the
  // arguments of exportAnswer, it could run after message had already been copied.
  const runtime::Byte result = Tarjeta_Validar(code, number, message);
  return runtime::exportAnswer(std::to_string(result), {message});
}

// The caller's list of codes travels on as one text; it is neither split nor checked here.
std::string callersListExport(const runtime::ExportArgs& args) {
  Valores_Tarjetas_Cred_ElegirconFiltro(pickers::firstArgument(args));
  return {};
}

// A client number left out or that is no number is 0.
std::string cardBatchExport(const runtime::ExportArgs& args) {
  Lotes_Tarjetas_Socios(runtime::toLong(runtime::Value(pickers::firstArgument(args)).toInt64()));
  return {};
}

// The n-th number argument (from 0); one left out or that is no number is 0.
runtime::Long numberArgument(const runtime::ExportArgs& args, std::size_t n) {
  // The size is tested before args[n] is read, so a short call does not read past the end: with
  // the single argument "3", index 0 gives 3 and index 1 gives 0.
  return args.size() > n ? runtime::toLong(runtime::Value(args[n]).toInt64()) : 0;
}

// Client 0 is passed on like any other number, so a call without a client still opens the window.
std::string clientAccountsExport(const runtime::ExportArgs& args) {
  Bancos_Ctas_CLI_Elegir(numberArgument(args, 0));
  return {};
}
// The numbers are read by position, so a caller that sends just the client has 0 as its second
// number.
std::string clientAccounts2Export(const runtime::ExportArgs& args) {
  Bancos_Ctas_CLI2_Elegir(numberArgument(args, 0), numberArgument(args, 1));
  return {};
}
std::string clientAccounts3Export(const runtime::ExportArgs& args) {
  Bancos_Ctas_CLI3_Elegir(numberArgument(args, 0), numberArgument(args, 1));
  return {};
}
std::string loansExport(const runtime::ExportArgs& args) {
  PrestamosActivos_CLI_Elegir(numberArgument(args, 0));
  return {};
}
std::string depositsExport(const runtime::ExportArgs& args) {
  PlazosFijosActivos_CLI_Elegir(numberArgument(args, 0));
  return {};
}
// The account type is a SHORT: a wider number keeps its low-order 16 bits.
std::string accountTagsExport(const runtime::ExportArgs& args) {
  // For example 65538, which is 65536 + 2, arrives as 2 and opens the same list as a plain 2.
  Bancos_Ctas_CLI_ElegirConTag(static_cast<runtime::Short>(numberArgument(args, 0)));
  return {};
}

// A row pairs an export name with its adapter and the description of the window it opens; the card
// check opens none and so has no third part. The rows share one type, so the compiler does not
// notice a description set beside the wrong procedure: keep adapter, description and member in
// step when copying a row.
const PickerExport kExports[] = {
    {"TARJETA:VALIDAR@FsbsbRsb", validateExport},
    {"VALORES_TARJETAS_CRED:ELEGIR@F", exported<Valores_Tarjetas_Cred_elegir>,
     pickers::describedBy<cardPickerDescription, CardMember::Cards>},
    {"VALORES_TARJETAS_DEBITOS:ELEGIR@F", exported<Valores_Tarjetas_Debitos_Elegir>,
     pickers::describedBy<cardPickerDescription, CardMember::Debits>},
    {"VALORES_FINANCIERAS:ELEGIR@F", exported<Valores_Financieras_Elegir>,
     pickers::describedBy<cardPickerDescription, CardMember::Finance>},
    {"VALORES_CUP_DESCUENTOS:ELEGIR@F", exported<Valores_Cup_Descuentos_elegir>,
     pickers::describedBy<cardPickerDescription, CardMember::Coupons>},
    {"VALORES_TARJETAS_CRED:ELEGIRCONFILTRO@Fsb", callersListExport,
     pickers::describedBy<cardPickerDescription, CardMember::CallersList>},
    {"VALORES_TARJETAS_CRED:ELEGIRCONTAG@F", exported<Valores_Tarjetas_Cred_ElegirConTag>,
     &kValoresTarjetasCredElegirConTag},
    {"VALORES_TARJETAS_CRED:ELEGIRCONTAGFILE@F", exported<Valores_Tarjetas_Cred_ElegirConTagFile>,
     &kValoresTarjetasCredElegirConTagFile},
    {"CONCEPTOS:ELEGIR@F", exported<Conceptos_Elegir>, &kConceptosElegir},
    {"CONCEPTOS2:ELEGIR@F", exported<Conceptos2_Elegir>, &kConceptos2Elegir},
    {"CONCEPTOS:ELEGIRCONTAG@F", exported<Conceptos_ElegirConTag>, &kConceptosElegirConTag},
    {"LOTES:TARJETAS:SOCIOS@Fl", cardBatchExport, &kLotesTarjetasSocios},
    {"BANCOS:ELEGIR@F", exported<Bancos_Elegir>, &kBancosElegir},
    {"BANCOS2:ELEGIR@F", exported<Bancos2_Elegir>, &kBancos2Elegir},
    {"BANCOS_CTAS:ELEGIR@F", exported<Bancos_Ctas_Elegir>,
     pickers::describedBy<accountPickerDescription, AccountMember::Company>},
    {"BANCOS_CTAS2:ELEGIR@F", exported<Bancos_Ctas2_Elegir>,
     pickers::describedBy<accountPickerDescription, AccountMember::Company2>},
    {"BANCOS_CTAS:ELEGIRCONFILTRO@F", exported<Bancos_Ctas_ElegirConFiltro>,
     pickers::describedBy<accountPickerDescription, AccountMember::CompanyAll>},
    {"BANCOS_CTAS_CLI:ELEGIR@Fl", clientAccountsExport,
     pickers::describedBy<accountPickerDescription, AccountMember::Client>},
    {"BANCOS_CTAS_CLI2:ELEGIR@Fll", clientAccounts2Export,
     pickers::describedBy<accountPickerDescription, AccountMember::Client2>},
    {"BANCOS_CTAS_CLI3:ELEGIR@Fll", clientAccounts3Export,
     pickers::describedBy<accountPickerDescription, AccountMember::Client3>},
    {"BANCOS_CTAS_AHORRO:ELEGIR@F", exported<Bancos_Ctas_Ahorro_Elegir>,
     pickers::describedBy<accountPickerDescription, AccountMember::Savings>},
    {"PRESTAMOSACTIVOS_CLI:ELEGIR@Fl", loansExport,
     pickers::describedBy<accountPickerDescription, AccountMember::Loans>},
    {"PLAZOSFIJOSACTIVOS_CLI:ELEGIR@Fl", depositsExport,
     pickers::describedBy<accountPickerDescription, AccountMember::Deposits>},
    {"BANCOS_CTAS_CLI:ELEGIRCONTAG@Fs", accountTagsExport, &kBancosCtasCliElegirConTag},
};

}  // namespace

void registerTreasuryExports(runtime::ExportTable& table) {
  // Static, so that repeated registrations share the same flag; a plain local would start afresh
  // at each call and guard nothing.
  static std::once_flag catalogued;
  pickers::addPickerExports(table, kExports, catalogued);
}

}  // namespace kantova::treasury
