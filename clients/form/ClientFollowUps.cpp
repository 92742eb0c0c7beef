/*
 * Acts on a client that is already saved, reading it from the CLI buffer and sending bound UPDATE
 * statements through the thread's connection. The entry point calls the reactivation offer and
 * then the deactivation, and each decides for itself from the request, the opening values and the
 * saved flag whether it applies. Both write through run(), which turns a standard exception into a
 * message box, so a failed statement does not stop the steps after it.
 */
#include "clients/form/ClientFollowUps.h"

#include <exception>
#include <string>

#include "dictionary/clients/ClientesRecord.h"
#include "platform/data/lib/ClientServices.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/window/Services.h"

namespace kantova::clients {

namespace {

constexpr const char* kYesNo = "&Si|&No";

db::SqlValue deactivationValue() {
  const runtime::YearMonthDay day = runtime::ymdFromDate(CLI.Fecha_Baja_D.get());
  // A time of 0 or less is replaced by 1 before it is split into hours, minutes and seconds. The
  // centiseconds are then multiplied by 100, so 25 is passed as 2500.
  const runtime::TimeOfDay time = runtime::hmsFromTime(CLI.Fecha_Baja_T.get() > 0 ? CLI.Fecha_Baja_T.get() : 1);
  return db::SqlValue::timestamp(
      {{day.year, day.month, day.day}, {time.hours, time.minutes, time.seconds, time.centiseconds * 100}});
}

// The members take the client's deactivation day, at midnight: not its time.
db::SqlValue deactivationDay() {
  const runtime::YearMonthDay day = runtime::ymdFromDate(CLI.Fecha_Baja_D.get());
  return db::SqlValue::timestamp({{day.year, day.month, day.day}, {0, 0, 0, 0}});
}

// Returns whether the statement ran; the callers here ignore it, since the user has already been
// told. A DbError is handed over whole, any other standard exception as its text with a 0.
bool run(const char* sql, const db::SqlParams& params, const char* failure) {
  try {
    db::ThreadConnection::get().execute(sql, params);
    return true;
  } catch (const db::DbError& error) {
    data::showEngineFailure(failure, error, "Error", runtime::MessageIcon::Exclamation);
    return false;
  } catch (const std::exception& error) {
    data::showEngineFailure(failure, error.what(), 0, "Error", runtime::MessageIcon::Exclamation);
    return false;
  }
}

void offerRenumbering(const ClientFollowUpRequest& followUp) {
  // All four tests must hold: with request 2, a flag that opened at 0 and was saved as 1 asks,
  // while one that opened at 1 does not.
  if (followUp.request != 2 || followUp.openingActive != 0 || CLI.Activo.get() != 1 ||
      followUp.renumberOnReactivation != 1)
    return;
  runtime::sound("question");
  if (runtime::message("¿Desea regenerar el Número Externo del Cliente?", "Regeneración de Número Externo",
                       runtime::MessageIcon::Question, kYesNo, 1) != 1)
    return;
  // Only empties the stored code; no new number is worked out here.
  run("UPDATE Clientes SET Id_Cliente_Externo = '' WHERE Id_Cliente = ?",
      {db::SqlValue::integer(CLI.Id_Cliente.get())}, "Error al regenerar el Número Externo del Cliente.");
}

// The client's deactivation date is the end of its active contracts and the
// deactivation of its members.
void deactivate(const ClientFollowUpRequest& followUp) {
  // An inactive client saved again with the same date stops here, so neither the updates nor the
  // question repeat. A changed date passes, even if the client was inactive at the opening.
  if (followUp.request != 2 || CLI.Activo.get() != 0 || CLI.Fecha_Baja_D.get() == followUp.openingDeactivation)
    return;
  const db::SqlValue client = db::SqlValue::integer(CLI.Id_Cliente.get());
  const db::SqlValue reason = db::SqlValue::integer(CLI.Id_Motivo_Est.get());
  const db::SqlValue user = db::SqlValue::integer(data::Security.userId());
  // Contracts already inactive keep their own dates and reason, because the filter takes only
  // active ones. Values bind by position, so the client comes last, for the WHERE.
  run("UPDATE Contratos SET Fecha_Baja = ?, Id_Motivo_Est = ?, Fecha_Hasta = ?, Activo = 0, Id_Usuario_Baja = ? "
      "WHERE Activo <> 0 AND Id_Cliente = ?",
      {deactivationValue(), reason, deactivationValue(), user, client},
      "Error al dar de baja los contratos del cliente.");
  // 1 asks first and goes on only with the first button, 2 goes on without asking, and other
  // values leave the members as they are. The contracts statement has already run in each case.
  if (followUp.deactivateMembers == 1) {
    if (runtime::message("¿Desea dar de baja los clientes de referencia también?", "Baja de Clientes de Referancia",
                         runtime::MessageIcon::Question, kYesNo, 2) != 1)
      return;
  } else if (followUp.deactivateMembers != 2) {
    return;
  }
  run("UPDATE Clientes SET Fecha_Baja = ?, Id_Motivo_Est = ?, Activo = 0, Id_Usuario_Baja = ? "
      "WHERE Activo = 1 AND Id_Cliente_Ref = ?",
      {deactivationDay(), reason, user, client}, "Error al dar de baja los clientes de referencia.");
}

}  // namespace

void runClientFollowUps(const ClientFollowUpRequest& followUp) {
  // At most one of these two acts, as one needs the saved flag at 1 and the other at 0. Both need
  // request 2, so a new client gets only the check below.
  offerRenumbering(followUp);
  deactivate(followUp);
  if (followUp.request == 1) data::CLIENTE_VERIFLISTANEGRA(CLI.Id_Cliente.get());
}

}  // namespace kantova::clients
