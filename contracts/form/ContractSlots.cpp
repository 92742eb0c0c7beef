/*
 * Holds the timetable slots of a contract in three lists that are rebuilt together: the queue
 * shown in the window, the bare codes and the records for the capacity check. They are filled
 * through readRows, either from the stored rows or from the picker's memory tags. The save then
 * writes the codes back, and the appointment step hands them to a database procedure one by one.
 * The writing steps count on a transaction opened by the caller.
 */
#include "contracts/form/ContractSlots.h"

#include <array>

#include "frame/services/XParamClass.h"
#include "platform/data/files/XRespuestaRecord.h"
#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/MemoryTags.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/Transactions.h"
#include "platform/data/lib/XResp.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/Services.h"

namespace kantova::contracts {

namespace {

using runtime::QueueFieldKind;

}  // namespace

// The hour starts two characters before the first colon: in "1899-12-30 08:00:00" the colon stands
// at position 13, so five characters from position 11 give "08:00".
std::string ContractSlots::hoursOf(const std::string& moment) {
  const std::size_t colon = moment.find(':');
  // Positions are unsigned, so a colon at 0 or 1 would wrap the subtraction below to a huge number
  // and substr would throw. A text such as "8:00" therefore comes out blank.
  if (colon == std::string::npos || colon < 2)
    return {};
  return moment.substr(colon - 2, 5);
}

// readRows fills these columns by name, and their order is the one the slot list's format in
// Contratos_Ficha.cpp lays out, so a column moved here has to move there too.
ContractSlots::ContractSlots()
    : queue_({{"Dia", QueueFieldKind::Number},
              {"Dia_Nombre", QueueFieldKind::Text, 20},
              {"Descripcion", QueueFieldKind::Text, 200},
              {"Cupo", QueueFieldKind::Number},
              {"Desde", QueueFieldKind::Text, 5},
              {"Hasta", QueueFieldKind::Text, 5},
              {"Id_Prod_Familia_Horario", QueueFieldKind::Number}}) {}

void ContractSlots::bind(runtime::Window& window) { runtime::bindRows(window, "?HorariosList", queue_); }

std::string ContractSlots::weekdayName(int day) {
  static constexpr std::array<const char*, 7> kNames{"Domingo", "Lunes",   "Martes", "Miercoles",
                                                     "Jueves",  "Viernes", "Sabado"};
  return day >= 0 && day < 7 ? kNames[static_cast<std::size_t>(day)] : "";
}

// Both callers select code, weekday, description, capacity, start and end in that order, since the
// columns are read by position. Kind 0 keeps every row; another kind keeps the rows whose code is
// tagged in it.
bool ContractSlots::readRows(const std::string& statement, const std::vector<runtime::Long>& values,
                             runtime::Long kind) {
  // Emptied before the statement runs, so after a failed read no earlier choice is left behind.
  queue_.free();
  codes_.clear();
  slots_.clear();
  data::BoundValues bound;
  for (const runtime::Long value : values)
    bound.push_back(data::BoundValue(value));
  if (data::SQL.EXEC(statement, bound) != 0) {
    data::showEngineFailure("Error al leer los horarios del contrato.", data::SQL.errorText());
    return false;
  }
  while (data::SQL.NEXT() == 0) {
    const runtime::Long code = runtime::Value(data::SQL.COL(1)).toLong();
    if (kind != 0 && data::GETTAG_PTRM(kind, code) == 0)
      continue;
    const long long day = runtime::Value(data::SQL.COL(2)).toLong();
    const ContractChecks::Slot slot{.code = code,
                                    .weekday = weekdayName(static_cast<int>(day)),
                                    .description = std::string(runtime::clip(data::SQL.COL(3))),
                                    .from = hoursOf(data::SQL.COL(5)),
                                    .to = hoursOf(data::SQL.COL(6))};
    codes_.push_back(code);
    slots_.push_back(slot);
    queue_.clearBuffer();
    queue_.assign("Dia", runtime::Value(day));
    queue_.assign("Dia_Nombre", runtime::Value(slot.weekday));
    queue_.assign("Descripcion", runtime::Value(slot.description));
    queue_.assign("Cupo", runtime::Value(runtime::Value(data::SQL.COL(4)).toLong()));
    queue_.assign("Desde", runtime::Value(slot.from));
    queue_.assign("Hasta", runtime::Value(slot.to));
    queue_.assign("Id_Prod_Familia_Horario", runtime::Value(static_cast<long long>(code)));
    queue_.add();
  }
  return true;
}

bool ContractSlots::load(runtime::Long contract) {
  // The outer join keeps a stored slot whose timetable row no longer exists, so its code is not
  // lost when the contract is saved again.
  return readRows("SELECT H.Id_Prod_Familia_Horario, F.Dia, F.Descripcion, F.Cupo, F.Hora_Desde, F.Hora_Hasta "
                  "FROM CONTRATOS_PROD_HORARIOS H LEFT JOIN PROD_FAMILIAS_HORARIOS F "
                  "ON F.Id_Prod_Familia_Horario = H.Id_Prod_Familia_Horario WHERE H.Id_Contrato = ? "
                  "ORDER BY H.Id_Contrato_Prod_Horario",
                  {contract}, 0);
}

void ContractSlots::tagChosen(runtime::Long kind) const {
  data::NEWTAG_PTRM(kind);
  for (const runtime::Long code : codes_)
    data::SETTAG_PTRM(kind, code);
}

bool ContractSlots::takeTagged(runtime::Long kind) {
  // An empty tag set is a valid answer, not a failure: the choice is emptied without reading the
  // table.
  if (data::CNTTAG_PTRM(kind) == 0) {
    queue_.free();
    codes_.clear();
    slots_.clear();
    return true;
  }
  // A slot that was chosen earlier and is no longer active drops out here, even when its tag is
  // still set.
  return readRows("SELECT Id_Prod_Familia_Horario, Dia, Descripcion, Cupo, Hora_Desde, Hora_Hasta "
                  "FROM PROD_FAMILIAS_HORARIOS WHERE Activo = 1 ORDER BY Id_Prod_Familia_Horario",
                  {}, kind);
}

std::string ContractSlots::save(runtime::Long contract, runtime::Short item) {
  // Returning before the DELETE is what keeps the stored rows when nothing is chosen.
  if (codes_.empty())
    return {};
  constexpr const char* kNotSaved = "No se pudieron guardar los horarios del contrato.";
  // The rows are removed and inserted anew; when an insert fails, the caller's rollback is what
  // brings the old rows back.
  if (data::SQL.EXEC("DELETE FROM CONTRATOS_PROD_HORARIOS WHERE ID_CONTRATO = ?", {data::BoundValue(contract)}) != 0)
    return data::traceEngineFailure(kNotSaved, data::SQL.errorText());
  for (const runtime::Long code : codes_)
    if (data::SQL.EXEC("INSERT INTO CONTRATOS_PROD_HORARIOS (Id_Contrato, Id_Prod_Familia_Horario, Item) "
                       "VALUES (?, ?, ?)",
                       {data::BoundValue(contract), data::BoundValue(code), data::BoundValue(static_cast<int>(item))}) !=
        0)
      return data::traceEngineFailure(kNotSaved, data::SQL.errorText());
  return {};
}

std::string ContractSlots::appointmentJson(runtime::Long user, const std::string& resource, runtime::Long from,
                                           runtime::Long to, runtime::Long contract) {
  const auto member = [](const char* name, const std::string& value) {
    return "\"" + std::string(name) + "\":\"" + value + "\"";
  };
  return "{" + member("FlagUsarTrans", "0") + "," + member("ModoDebug", "0") + "," +
         member("Id_Usuario", std::to_string(user)) + "," +
         member("Id_Recurso", std::string(runtime::clip(resource))) + "," +
         member("Fecha_Desde", ContractChecks::compactDate(from)) + "," +
         member("Fecha_Hasta", ContractChecks::compactDate(to)) + "," +
         member("Id_Contrato", std::to_string(contract)) + "}";
}

bool ContractSlots::generateAppointments(runtime::Long contract, runtime::Long from, runtime::Long to,
                                         runtime::Long user) {
  bool generated = false;
  if (codes_.empty() || to == 0 || frame::XPARAM.Get("Generar_CRM_Turnos").toLong() == 0)
    return generated;
  // A slot whose booking fails keeps the contract: the booking can be made
  // again from the client's contracts ("Generar Turnos"), while a contract
  // lost for it could never be saved. Why it failed goes to the trace; a
  // failed statement leaves nothing of its own in the transaction.
  constexpr std::string_view kFailed = "No se pudieron generar los turnos del contrato.";
  for (const runtime::Long code : codes_) {
    const std::string resource = data::SQL.FETCH(
        "SELECT TOP 1 Id_Recurso FROM Prod_Familias_Hor_Recursos WHERE Id_Prod_Familia_Horario = ? AND Activo = 1",
        {data::BoundValue(code)});
    // FETCH answers with a text even when it fails, so the error is looked at first; otherwise a
    // failed read would pass for a slot without a resource.
    if (!data::SQL.errorText().empty()) {
      data::traceEngineFailure(kFailed, data::SQL.errorText());
      continue;
    }
    if (runtime::clip(resource).empty())
      continue;
    // The procedure runs inside the save's transaction, so it is told not to
    // open one of its own; a level of its own undoes what a refused booking
    // wrote before it answered.
    const std::string argument = appointmentJson(user, resource, from, to, contract);
    // Without a level of its own no further slot is tried; the answer still tells whether an
    // earlier one was booked.
    if (data::TRANS_ABRIR() != 0)
      return generated;
    std::string reason;
    if (data::XRESP_ROWSET("EXEC [dbo].[QPJ_Turnos_Generar] ?", {data::BoundValue(argument)},
                           "EXEC [dbo].[QPJ_Turnos_Generar] '" + argument + "'") != 0)
      reason = data::lastStatementError();
    else if (runtime::Value(runtime::trim(data::XR.COL1.get())).toLong() != 0)
      reason = runtime::clip(data::XR.COL2.get());
    // 0 keeps what the procedure wrote and 1 undoes it, for this slot alone.
    data::TRANS_CERRAR(reason.empty() ? 0 : 1);
    if (!reason.empty()) {
      data::traceEngineFailure(kFailed, reason);
      continue;
    }
    generated = true;
  }
  return generated;
}

}  // namespace kantova::contracts
