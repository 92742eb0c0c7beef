#include "contracts/billing/ContractPriceSplit.h"

#include <string>

#include "frame/services/DbgLog.h"
#include "frame/window/FrameConnectionSettings.h"
#include "platform/data/files/XRespuestaRecord.h"
#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/SqlFecha.h"
#include "platform/data/lib/XResp.h"
#include "platform/runtime/values/Text.h"

namespace kantova::contracts {

namespace {

constexpr int kPlaces = 5;

// The statement as the suite writes it, for the statement log; the contract
// and the price are written by the program, never typed, and the date comes
// through SQL_FECHA, which lets only digits through. What reaches the engine
// is the bound form all the same.
std::string loggedStatement(runtime::Long contract, const runtime::Decimal& price, runtime::Long date) {
  return "SELECT dbo.Contrato_Fraccionar_Precio(" + std::to_string(contract) + "," + price.toText(kPlaces) + "," +
         data::SQL_FECHA(date) + ")";
}

}  // namespace

std::optional<runtime::Decimal> splitContractPrice(runtime::Long contract, const runtime::Decimal& price,
                                                   runtime::Long date) {
  const runtime::Decimal kept = price.rounded(kPlaces);
  frame::Dbg_Log("Entro a Contrato_Fraccionar_Precio: " + kept.toText(kPlaces));
  const data::BoundValues values{data::BoundValue(contract), data::BoundValue(kept),
                                 data::BoundValue::date(static_cast<std::int32_t>(date))};
  if (data::XRESP_ROWSET("SELECT dbo.Contrato_Fraccionar_Precio(?,?,?)", values,
                         loggedStatement(contract, kept, date)) != 0) {
    frame::Dbg_Log("Error en Contrato_Fraccionar_Precio: " + kept.toText(kPlaces));
    return std::nullopt;
  }
  const runtime::Decimal result =
      runtime::Decimal::parse(runtime::trim(data::XR.COL1.get())).value_or(runtime::Decimal()).rounded(kPlaces);
  frame::Dbg_Log("Salio de Contrato_Fraccionar_Precio: " + result.toText(kPlaces));
  return result;
}

runtime::Decimal CONTRATO_FRACCIONAR_PRECIO(runtime::Long contract, const runtime::Decimal& price,
                                            runtime::Long date) {
  frame::Dbg_Log("Ingreso al Procedimiento: Contrato:Fraccionar_Precio");
  frame::FrameConnectionSettings::sendLockTimeout();
  frame::FrameConnectionSettings::sendIsolationLevel();
  return splitContractPrice(contract, price, date).value_or(price.rounded(kPlaces));
}

}  // namespace kantova::contracts
