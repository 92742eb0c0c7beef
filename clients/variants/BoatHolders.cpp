/*
 * Lists, retires and saves the rows of Clientes_Titulares, which tie a boat to its holders; boat
 * and holder are both client numbers. Listing and removal send their statements through the shared
 * data::SQL object, while saving writes the CTIT buffer, which the caller fills first, inside a
 * transaction of its own. Failures come back as text for the user, and for removal and saving an
 * empty text means success.
 */
#include "clients/variants/BoatHolders.h"

#include <algorithm>
#include <string_view>

#include "dictionary/clients/ClientesTitularesRecord.h"
#include "frame/services/DbgLog.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/files/XRespuestaRecord.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/data/lib/Transactions.h"
#include "platform/data/lib/XResp.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"

namespace kantova::clients {

namespace {

// Ends at the equals sign so that a number or a "?" can follow. loadBoatHolders reads the columns
// by position, so adding or moving one here means renumbering there.
constexpr const char* kHolders =
    "SELECT c.Id_Cliente,c.Id_Cliente_Externo,c.Razon_Social,r.Descripcion,P.activo,P.Fecha_alta,P.Fecha_Baja,"
    "T.Descripcion,c.Fecha_Nac,c.id_cobrador,P.Porc  FROM Clientes_Titulares P JOIN Clientes c ON "
    "C.ID_CLIENTE = P.ID_CLIENTE_TIT LEFT OUTER JOIN Clientes_Relaciones r ON c.Id_Cli_Relac = r.Id_Cli_Relac "
    "LEFT OUTER JOIN Clientes_Tipos T ON C.id_Tipo_Cli = T.id_Tipo_Cli   WHERE P.Id_Cliente = ";

// A column's "yyyy-mm-dd" beginning as a day number; anything else is none.
runtime::Long dateOf(std::string_view text) {
  text = runtime::trim(text);
  if (text.size() < 10 || text[4] != '-' || text[7] != '-') return 0;
  int parts[3] = {0, 0, 0};
  // Offsets and lengths of year, month and day: "2024-03-15 00:00:00" gives 2024, 3 and 15, and
  // whatever follows the tenth character is ignored.
  const std::size_t from[3] = {0, 5, 8}, size[3] = {4, 2, 2};
  for (int p = 0; p < 3; ++p)
    for (std::size_t i = from[p]; i < from[p] + size[p]; ++i) {
      if (text[i] < '0' || text[i] > '9') return 0;
      parts[p] = parts[p] * 10 + (text[i] - '0');
    }
  // Digits alone do not make a day: "2023-02-30" gets this far and still returns 0.
  if (!runtime::isValidDate(parts[0], parts[1], parts[2])) return 0;
  return runtime::dateFromYmd(parts[0], parts[1], parts[2]);
}

std::string clipped(const std::string& text) { return std::string(runtime::clip(text)); }

}  // namespace

std::string boatHoldersStatement(runtime::Long boat) { return kHolders + std::to_string(boat); }

bool loadBoatHolders(runtime::Long boat, std::vector<BoatHolder>& rows, std::string& error) {
  rows.clear();
  // The text with the boat's number filled in is only for GLO.QUERY and the trace; the statement
  // executed below binds the number to a "?".
  const std::string shown = boatHoldersStatement(boat);
  data::GLO.QUERY = shown;
  frame::Dbg_Log(shown);
  data::SQLODBCClass& sql = data::SQL;
  if (sql.EXEC(std::string(kHolders) + "?", {boat}) != 0) {
    error = sql.errorText();
    return false;
  }
  // A share that does not parse becomes zero, and any share is rounded to two decimals. Column 9,
  // the birth date, is not used.
  while (sql.NEXT() == 0)
    rows.push_back({.id = runtime::Value(clipped(sql.COL(1))).toLong(),
                    .oldCode = clipped(sql.COL(2)),
                    .name = clipped(sql.COL(3)),
                    .category = clipped(sql.COL(8)),
                    .relation = clipped(sql.COL(4)),
                    .active = static_cast<runtime::Byte>(runtime::Value(clipped(sql.COL(5))).toLong()),
                    .entered = dateOf(sql.COL(6)),
                    .left = dateOf(sql.COL(7)),
                    .zone = clipped(sql.COL(10)),
                    .share = runtime::Decimal::parse(runtime::trim(sql.COL(11))).value_or(runtime::Decimal()).rounded(2)});
  // A stable sort keeps holders with equal names in the order the engine returned them.
  std::stable_sort(rows.begin(), rows.end(), [](const BoatHolder& a, const BoatHolder& b) {
    return runtime::compareText(a.name, b.name) < 0;
  });
  return true;
}

std::string removeBoatHolder(runtime::Long boat, runtime::Long holder) {
  data::SQLODBCClass& sql = data::SQL;
  // Since an empty result means success, a refusal for which the engine gives no text gets a
  // sentence of its own.
  if (sql.EXEC("UPDATE Clientes_Titulares SET ACTIVO = 0, FECHA_BAJA = GETDATE() WHERE ID_CLIENTE_TIT = ? AND "
               "ID_CLIENTE = ?",
               {holder, boat}) != 0)
    return sql.errorText().empty() ? std::string("El motor de la base rechazó la baja.") : sql.errorText();
  return {};
}

std::string saveBoatHolder(runtime::Byte request) {
  if (data::TRANS_ABRIR() != 0)
    return data::traceEngineFailure("No se pudo iniciar la transacción.", data::GLO.TRANSERROR.get());
  // A row being changed keeps its number: the number is part of its key.
  if (request == data::InsertRecord) {
    // MAX over a boat without rows is null, which reads as 0 below. A boat whose highest number is
    // 4 gets 5.
    if (data::XRESP("SELECT MAX(Item)+1 FROM CLIENTES_TITULARES WHERE ID_CLIENTE = ?", {CTIT.Id_Cliente.get()}) !=
        0) {
      // The error text is taken before the rollback, which could replace it.
      const std::string told = data::traceEngineFailure("No se pudo numerar el titular.", data::lastStatementError());
      data::rollbackThreadTransaction();
      return told;
    }
    // The row number is 16-bit: past its largest the next one would wrap
    // onto a number the boat uses already.
    const long long next = runtime::Value(clipped(data::XR.COL1.get())).toInt64();
    // Compared as a 64-bit number, before it is narrowed into Item: a highest number of 32767
    // gives 32768 here and is refused.
    if (next > 32767) {
      data::rollbackThreadTransaction();
      return "La embarcación ya tiene el máximo de titulares que se pueden numerar.";
    }
    CTIT.Item = next;
  }
  // Set for inserts and changes alike, so the row names whoever wrote it last.
  CTIT.Id_Usuario = data::Security.userId();
  data::FileManager& holders = data::FileManager::of(CLIENTES_TITULARES);
  const data::ErrorCode code = request == data::InsertRecord ? holders.tryInsert() : holders.tryUpdate();
  if (code != data::ErrorCode::NoError) {
    const std::string told = data::traceFileFailure("No se pudo guardar el titular.", holders);
    data::rollbackThreadTransaction();
    return told;
  }
  if (data::TRANS_CERRAR() != 0)
    return data::traceEngineFailure("No se pudo guardar el titular.", data::GLO.TRANSERROR.get());
  return {};
}

}  // namespace kantova::clients
