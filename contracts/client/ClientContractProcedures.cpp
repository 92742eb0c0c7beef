/*
 * Calls stored procedures for a contract and turns their answers into messages for the user. Both
 * entry points build one bound statement, run it through XRESP_ROWSET and read the answer from the
 * shared row data::XR straight after, before anything else can refill it. A nonzero return means
 * the call itself failed, which is kept apart from a state the procedure reports in its first
 * column. The appointments also pass their dates through data::GLO, where the date dialog finds
 * and leaves them.
 */
#include "contracts/client/ClientContractProcedures.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "frame/helpers/DateRange.h"
#include "frame/services/XParamClass.h"
#include "platform/data/files/XRespuestaRecord.h"
#include "platform/data/lib/BoundStatement.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/data/lib/XResp.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Services.h"

namespace kantova::contracts {

namespace {

// A day as the appointments procedure reads it: "yyyymmdd".
std::string appointmentDay(runtime::Long date) {
  // Year 2024, month 3, day 5 becomes "20240305": the zero padding keeps eight characters, which
  // fit the buffer with room for the terminator.
  const runtime::YearMonthDay d = runtime::ymdFromDate(static_cast<std::int32_t>(date));
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", d.year, d.month, d.day);
  return text;
}

}  // namespace

void runContractSiteProcedure(const char* procedure, runtime::Long contract) {
  data::BoundStatement call;
  call.add(std::string("Exec ") + procedure + " ?", contract);
  if (data::XRESP_ROWSET(call.sql, call.values, call.traceText()) != 0) {
    data::showEngineFailure(std::string("No se pudo ejecutar el procedimiento ") + procedure + ".",
                            data::lastStatementError(), 0, "PROCESO NO EJECUTADO");
    return;
  }
  const runtime::Value state(std::string(runtime::clip(data::XR.COL1.get())));
  const std::string caption(runtime::clip(data::XR.COL6.get()));
  // The sixth column has two roles: with a nonzero state it is the message's body, with 0 it is
  // the title over the new contract's number.
  if (state.toLong() != 0)
    runtime::message(caption, "PROCESO NO EJECUTADO", runtime::MessageIcon::Exclamation);
  else
    runtime::message(
        "Se generó el contrato Nro.: " + std::string(runtime::clip(data::XR.COL5.get())), caption);
}

void generateContractAppointments(runtime::Long contract) {
  if (frame::XPARAM.Get("Generar_CRM_Turnos").toLong() == 0) return;
  // The answer is the button's position, so 1 is "&Si"; anything else leaves without touching the
  // dates.
  if (runtime::message("Desea reservar turnos?", "Confirme el proceso",
                       runtime::MessageIcon::Question, "&Si|&No") != 1)
    return;
  const runtime::Long today = runtime::today();
  // Only a date still at 0 is filled, so a range left from before is offered again. On 10 April
  // the defaults run from 10 to 30 April, not from the first of the month.
  if (data::GLO.FECHA_DESDE.get() == 0) data::GLO.FECHA_DESDE = today;
  if (data::GLO.FECHA_HASTA.get() == 0) {
    const runtime::YearMonthDay d = runtime::ymdFromDate(static_cast<std::int32_t>(today));
    data::GLO.FECHA_HASTA =
        runtime::dateFromYmd(d.year, d.month, runtime::daysInMonth(d.year, d.month));
  }
  frame::DateRange_Ask();
  const std::string json = "{\"FlagUsarTrans\":\"0\",\"ModoDebug\":\"0\",\"Id_Usuario\":\"" +
                           std::to_string(data::Security.userId()) + "\",\"Fecha_Desde\":\"" +
                           appointmentDay(data::GLO.FECHA_DESDE.get()) + "\",\"Fecha_Hasta\":\"" +
                           appointmentDay(data::GLO.FECHA_HASTA.get()) + "\",\"Id_Contrato\":\"" +
                           std::to_string(contract) + "\"}";
  // The copy kept here has quotes around it as a literal would; the call binds the bare text,
  // since a bound value needs none.
  data::GLO.QUERY = "'" + json + "'";
  data::BoundStatement call;
  call.add("EXEC [dbo].[QPJ_Turnos_Generar] ?", json);
  if (data::XRESP_ROWSET(call.sql, call.values, call.traceText()) != 0) {
    data::showEngineFailure("No se pudieron generar los turnos del contrato.",
                            data::lastStatementError());
    return;
  }
  if (runtime::Value(std::string(runtime::clip(data::XR.COL1.get()))).toLong() != 0) return;
  runtime::message("Proceso finalizado con éxito", "Fin Proceso");
}

}  // namespace kantova::contracts
