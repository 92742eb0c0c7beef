/*
 * Runs the save steps of a client form on the shared CLI buffer, which must already hold the
 * client being saved. The duplicate check and the ending of contracts go through data::XRESP,
 * whose non-zero answer means the statement failed. A query's result is then read from the shared
 * XR buffer.
 */
#include "clients/variants/ReducedClientSave.h"

#include <string>
#include <string_view>

#include "clients/form/BlankTrim.h"
#include "clients/form/ClientCardCheck.h"
#include "dictionary/clients/ClientesRecord.h"
#include "platform/data/files/XRespuestaRecord.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/XResp.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Services.h"

namespace kantova::clients {

namespace {

}  // namespace

void fillCompanyName() {
  if (!clippedText(CLI.Razon_Social.get()).empty()) return;
  const std::string surname = clippedText(CLI.Apellido.get());
  const std::string name = clippedText(CLI.Nombre.get());
  if (surname.empty() && name.empty()) return;
  // "Gómez" and "Ricardo" give "Gómez Ricardo"; with the name empty, the result is "Gómez" and a
  // trailing blank.
  CLI.Razon_Social = surname + " " + name;
}

bool taxNumberTaken() {
  const std::string cuit = clippedText(CLI.Cuit.get());
  if (cuit.empty()) return false;
  if (data::XRESP("SELECT COUNT(*) FROM Clientes WHERE Cuit = ? and id_cliente <> ?",
                  {cuit, static_cast<long>(CLI.Id_Cliente.get())}) != 0)
    return false;
  // The count is read from XR as text, trimmed and converted: "0" gives false, "2" gives true.
  return runtime::Value(clippedText(data::XR.COL1.get())).toLong() > 0;
}

bool cardDataComplete(bool conditionNeedsCard) { return clientCardDataComplete(conditionNeedsCard); }

runtime::Byte endContractsOfDeactivatedClient() {
  // Without this return, the update below would end the active contracts of a client that has no
  // deactivation date.
  if (CLI.Fecha_Baja_D.get() == 0) return 0;
  // The client number is a whole number of the buffer, never typed text;
  // it stays in the statement because the engine's correlated form repeats
  // the condition in every assignment.
  const runtime::Byte answer = data::XRESP(
      "UPDATE Contratos SET Fecha_Baja = C.Fecha_Baja , Id_Motivo_Est = C.Id_Motivo_Est, Fecha_Hasta = C.Fecha_Baja "
      ",Activo = 0  FROM Contratos O, Clientes C WHERE C.Id_Cliente = O.Id_Cliente  AND O.Activo <> 0 AND "
      "O.Id_Cliente = " +
      std::to_string(CLI.Id_Cliente.get()));
  if (answer != 0)
    data::showEngineFailure("No se pudieron dar de baja los contratos del cliente.", data::lastStatementError(), 0,
                            "Error", runtime::MessageIcon::Exclamation);
  return answer;
}

}  // namespace kantova::clients
