/*
 * Copies the CUIT in the client buffer to every voucher of that client, after checking both the
 * CUIT and the client number. Each refusal ends the procedure before the database is touched, and
 * the closing message appears only when the update threw nothing.
 */
#include "clients/form/ClientVoucherCuit.h"

#include <exception>
#include <string>

#include "dictionary/clients/ClientesRecord.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/Validators.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Services.h"

namespace kantova::clients {

namespace {

constexpr const char* kNotWritten = "No se pudo poner el CUIT en los comprobantes del cliente.";

}  // namespace

void updateVoucherCuit() {
  const std::string cuit(CLI.Cuit.clipped());
  // The CUIT counts as a number with its separators left out.
  std::string digits;
  for (char c : cuit)
    if (c >= '0' && c <= '9') digits += c;
  // An empty CUIT or one of zeros alone, such as "00-00000000-0", ends here without a message.
  if (digits.find_first_not_of('0') == std::string::npos) return;
  // The digits serve only the test above; the validator must give back the very text that was
  // entered, and that text, separators included, is what gets written.
  if (data::CUIT_VALIDAR(cuit) != cuit) {
    runtime::message("Nro de cuit incorrecto.", "ATENCION");
    return;
  }
  // Client numbers up to 1 are refused, so the update cannot run for an unset number.
  if (CLI.Id_Cliente.get() <= 1) {
    runtime::message("Nro de cliente incorrecto", "ATENCION");
    return;
  }
  try {
    db::ThreadConnection::get().execute("UPDATE CBTES SET CUIT = ? WHERE ID_CLIENTE = ?",
                                        {db::SqlValue::text(cuit), db::SqlValue::integer(CLI.Id_Cliente.get())});
  } catch (const db::DbError& error) {
    data::showEngineFailure(kNotWritten, error, "Error", runtime::MessageIcon::Exclamation);
    return;
  } catch (const std::exception& error) {
    data::showEngineFailure(kNotWritten, error.what(), 0, "Error", runtime::MessageIcon::Exclamation);
    return;
  }
  runtime::message("Proceso finalizado", "Fin Proceso");
}

}  // namespace kantova::clients
