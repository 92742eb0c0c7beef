#include "contracts/billing/StoredProcedureBilling.h"

#include <cstdio>

#include "contracts/billing/BillingContext.h"
#include "contracts/billing/BillingRules.h"
#include "contracts/billing/ContractLock.h"
#include "frame/services/DbgLog.h"
#include "platform/data/files/XRespuestaRecord.h"
#include "platform/data/lib/BoundStatement.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/data/lib/Transactions.h"
#include "platform/data/lib/XResp.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"

namespace kantova::contracts {

namespace {

std::string yyyymmdd(runtime::Long date) {
  const runtime::YearMonthDay d = runtime::ymdFromDate(date);
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", d.year, d.month, d.day);
  return text;
}

std::string pair(const char* key, const std::string& value) { return std::string("\"") + key + "\":\"" + value + "\""; }

}  // namespace

std::string StoredProcedureBilling::json(const BillingInputs& in, runtime::Long user) {
  const std::string pairs[] = {
      pair("Fecha", yyyymmdd(in.fechaCbte)),
      pair("Id_Contrato", std::to_string(in.contract)),
      pair("Lote", ""),
      pair("Fecha_QA", yyyymmdd(in.fechaItems)),
      pair("Fecha_Venc", yyyymmdd(in.fechaItems)),
      pair("Fecha_Rem_Desde", yyyymmdd(in.remDesde)),
      pair("Fecha_Rem_Hasta", yyyymmdd(in.remHasta)),
      pair("Id_Usuario", std::to_string(user)),
      pair("Refacturar", in.refacturar ? "1" : "0"),
      pair("Incl_Cbtes_Cero", in.incCbtesCero ? "1" : "0"),
      pair("Flag_Tabla_Temp", "1"),
      pair("FlagUsarTrans", "0"),
      pair("ModoDebug", "0"),
      pair("Omitir_Resultado_OK", "0"),
  };
  std::string text = "{";
  for (const std::string& each : pairs)
    text += (text.size() > 1 ? "," : "") + each;
  return text + "}";
}

std::optional<StoredProcedureBilling::Answer> StoredProcedureBilling::run(const BillingInputs& inputs) {
  frame::Dbg_Log("APP: KANTOVA.APP. Proc: Contrato:Facturar. Embed: Procesar_por_Store. Ingreso a Procedimiento");
  const std::string argument = json(inputs, data::Security.userId());
  data::BoundStatement call;
  call.add("EXEC [dbo].[QPJ_Contrato_Facturar] ?", argument);
  const std::string logged = call.traceText();
  frame::Dbg_Log(logged);
  Answer refused;
  refused.code = kNotRun;
  // The procedure runs in a transaction that first takes the contract's row,
  // as the in-memory run does: two desks billing one contract take turns,
  // and the second one's procedure sees what the first one wrote.
  if (data::TRANS_ABRIR() != 0) {
    refused.message = "No se pudo abrir la transacción. " + std::string(runtime::clip(data::GLO.TRANSERROR.get()));
    return refused;
  }
  refused.message = ContractLock::take(inputs.contract);
  if (!refused.message.empty()) {
    data::TRANS_CERRAR(1);
    return refused;
  }
  // The text is made of numbers and fixed words only, yet it travels bound
  // all the same; the trace and the statement log show it with its value.
  if (data::XRESP_ROWSET(call.sql, call.values, logged) != 0) {
    data::TRANS_CERRAR(1);
    return std::nullopt;
  }
  Answer answer;
  answer.code = runtime::Value(runtime::trim(data::XR.COL1.get())).toLong();
  // What a procedure that reports a failure did is not kept.
  if (answer.code != 0) {
    answer.message = std::string(runtime::clip(data::XR.COL6.get()));
    data::TRANS_CERRAR(1);
    return answer;
  }
  const std::vector<runtime::Long> transactions = billing::transactionNumbers(data::XR.COL5.get());
  if (data::TRANS_CERRAR(0) != 0) {
    refused.message = "Error al cerrar la transacción. " + std::string(runtime::clip(data::GLO.TRANSERROR.get()));
    return refused;
  }
  answer.transactions = transactions;
  return answer;
}

}  // namespace kantova::contracts
