#include "platform/data/lib/VoucherCancellation.h"

#include <exception>
#include <string>

#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/VoucherFailure.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"

namespace kantova::data {

runtime::Byte ANULAR_CBTE(runtime::Long idTrans, runtime::Byte /*flag*/, std::string_view /*reason*/) {
  const db::SqlParams voucher{db::SqlValue::integer(idTrans)};
  try {
    db::Connection& connection = db::ThreadConnection::get();
    // Judged on the row as it is stored now, in the writing statement
    // itself: a voucher another desk voided, or of which something was
    // paid, since the caller chose it is left as it is.
    if (connection.execute("UPDATE Cbtes SET Id_Estado_Cbte = 3, Saldo = 0 WHERE Id_Trans = ? AND "
                           "Id_Estado_Cbte <> 3 AND Saldo = Imp_Total",
                           voucher) == 0) {
      if (!connection.queryValue("SELECT Id_Trans FROM Cbtes WHERE Id_Trans = ?", voucher))
        return detail::flagVoucherFailure("No se encontró el cbte. " + std::to_string(idTrans) + " para anularlo.");
      return detail::flagVoucherFailure("El cbte. " + std::to_string(idTrans) +
                                        " ya no está pendiente: Registro modificado por otra estación.");
    }
    connection.execute("UPDATE Clientes_CtaCte SET Id_Estado_Cbte = 3, Saldo = 0 WHERE Id_Trans = ?", voucher);
    return 0;
  } catch (const std::exception& error) {
    return detail::flagVoucherFailure(traceEngineFailure(
        "Error al anular el cbte. " + std::to_string(idTrans) + ".", error.what()));
  }
}

}  // namespace kantova::data
