#include "clients/variants/ClientAddressLoader.h"

#include <string>
#include <string_view>

#include "clients/form/BlankTrim.h"
#include "dictionary/clients/ClientesRecord.h"
#include "frame/services/DbgLog.h"
#include "frame/window/FrameConnectionSettings.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/ErrorClass.h"
#include "platform/data/files/XRespuestaRecord.h"
#include "platform/data/lib/XResp.h"
#include "platform/runtime/values/Value.h"

namespace kantova::clients {

namespace {

// The street with its locality and province, as both engines read it. The
// street number is a whole number of the buffer, never typed text.
std::string streetStatement(long street) {
  return "SELECT C.Nombre,C.Id_Pais,C.Id_Provincia,C.Id_Localidad,L.Descripcion,P.Descripcion "
         "FROM Tab_Calles C, Tab_Localidades L, Tab_Provincias P  WHERE C.Id_Calle = " +
         std::to_string(street) + " AND L.Id_Localidad = C.Id_Localidad " + " AND L.Id_Provincia = C.Id_Provincia " +
         " AND L.Id_Pais = C.Id_Pais " + " AND P.Id_Provincia = C.Id_Provincia " + " AND P.Id_Pais = C.Id_Pais";
}

}  // namespace

void loadClientAddress(ClientesRecord& client) {
  // The loader registers no name of its own: the trace names its caller.
  frame::Dbg_Log("Ingreso al Procedimiento: " + std::string(classlib::AppErrors().GetProcedureName()));
  const long street = client.Id_Calle.get();
  if (street == 0) return;
  // Through XRESP these become the options of the next transaction on
  // Firebird, so a save that calls the loader keeps its transaction.
  frame::FrameConnectionSettings::sendIsolationLevel();
  frame::FrameConnectionSettings::sendLockTimeout();
  // A street without its row, or without its locality or province row,
  // answers no row: the address the client had is kept.
  if (data::XRESP(streetStatement(street)) != 0 || data::XRESP_ROWS() == 0) return;
  client.Direccion = clippedText(data::XR.COL1.get()) + " " + std::to_string(client.Nro.get()) +
                     " " + clippedText(client.Depto.get());
  client.Id_Pais = data::XR.COL2.get();
  client.Id_Provincia = data::XR.COL3.get();
  client.Id_Localidad = runtime::Value(clippedText(data::XR.COL4.get())).toLong();
  client.Localidad_Descrip = data::XR.COL5.get();
  client.Provincia_Descrip = data::XR.COL6.get();
}

void CLI_CARGARDIR() { loadClientAddress(CLI); }

void CLI2_CARGARDIR() { loadClientAddress(CLI2); }

}  // namespace kantova::clients
