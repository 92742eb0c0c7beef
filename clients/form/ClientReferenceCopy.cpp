/*
 * Fills the shared CLI client buffer from another record: the client it refers to, or one of its
 * branches. The three holder copies load CLI2 through fetchHolder and then run field copies from
 * CLI2 to CLI; the branch copy reads CLIS instead. Each one fetches before its first assignment,
 * so a failed fetch leaves CLI untouched, and none of them saves the client.
 */
#include "clients/form/ClientReferenceCopy.h"

#include <string>
#include <string_view>

#include "clients/form/BlankTrim.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/clients/ClientesSucRecord.h"
#include "platform/data/dict/FileManager.h"

namespace kantova::clients {

namespace {

// The holder the client refers to, read into the second definition so that
// the form's own buffer stays as it is.
bool fetchHolder() {
  if (CLI.Id_Cliente_Ref.get() == 0) return false;
  // PORID finds the row by the number held in CLI2 itself, so it has to be set before the fetch.
  CLI2.Id_Cliente = CLI.Id_Cliente_Ref.get();
  return data::FileManager::of(CLIENTES2).tryFetch(CLI2.PORID) == data::ErrorCode::NoError;
}

// The client's own text goes first, so the cut at `width` falls on the holder's: 890 own
// characters and a width of 900 leave the space and nine of the holder's.
std::string joined(std::string_view own, std::string_view holder, std::size_t width) {
  return (clippedText(own) + " " + clippedText(holder)).substr(0, width);
}

}  // namespace

namespace {

// The holder's sales data, with its phones and fax after the client's own.
void copyHolderSales() {
  CLI.Id_Vendedor = CLI2.Id_Vendedor.get();
  CLI.Id_Zona = CLI2.Id_Zona.get();
  CLI.Id_Transporte = CLI2.Id_Transporte.get();
  CLI.Id_Promotor = CLI2.Id_Promotor.get();
  CLI.Id_Cond_Vta = CLI2.Id_Cond_Vta.get();
  CLI.Id_Alias_Cta_Cont_Venta = CLI2.Id_Alias_Cta_Cont_Venta.get();
  CLI.Id_Concepto = CLI2.Id_Concepto.get();
  CLI.Id_Cond_Pago = CLI2.Id_Cond_Pago.get();
  CLI.Id_Centro_Costo = CLI2.Id_Centro_Costo.get();
  // The fields above are replaced but these two grow, so a second call appends the holder's
  // numbers again.
  CLI.Telefono = joined(CLI.Telefono.get(), CLI2.Telefono.get(), 900);
  CLI.Fax = joined(CLI.Fax.get(), CLI2.Fax.get(), 500);
}

void copyHolderAddress() {
  CLI.Direccion = CLI2.Direccion.get();
  CLI.Id_Calle = CLI2.Id_Calle.get();
  CLI.Nro = CLI2.Nro.get();
  CLI.Depto = CLI2.Depto.get();
  CLI.Cp = CLI2.Cp.get();
  CLI.Id_Pais = CLI2.Id_Pais.get();
  CLI.Id_Provincia = CLI2.Id_Provincia.get();
  CLI.Provincia_Descrip = CLI2.Provincia_Descrip.get();
  CLI.Id_Localidad = CLI2.Id_Localidad.get();
  CLI.Localidad_Descrip = CLI2.Localidad_Descrip.get();
  CLI.Entre_Calle_1 = CLI2.Entre_Calle_1.get();
  CLI.Entre_Calle_2 = CLI2.Entre_Calle_2.get();
  CLI.Plano_Nro = CLI2.Plano_Nro.get();
  CLI.Plano_Matriz = CLI2.Plano_Matriz.get();
  CLI.Latitud = CLI2.Latitud.get();
  CLI.Longitud = CLI2.Longitud.get();
}

}  // namespace

bool CopiarDatosRef() {
  if (!fetchHolder()) return false;
  copyHolderSales();
  CLI.Tel_Movil = CLI2.Tel_Movil.get();
  CLI.Email = clippedText(CLI2.Email.get());
  return true;
}

bool CopiarDomicilioRef() {
  if (!fetchHolder()) return false;
  copyHolderAddress();
  return true;
}

bool CopiarDatosDomicilioRef() {
  if (!fetchHolder()) return false;
  // The two copies write different fields, so their order does not matter.
  copyHolderAddress();
  copyHolderSales();
  return true;
}

bool CopiarDomicilioSuc() {
  if (data::FileManager::of(CLIENTES_SUC).tryFetch(CLIS.PORCLISUC) != data::ErrorCode::NoError) return false;
  CLI.Direccion = CLIS.Direccion.get();
  CLI.Cp = CLIS.Cp.get();
  CLI.Id_Pais = CLIS.Id_Pais.get();
  CLI.Id_Provincia = CLIS.Id_Provincia.get();
  CLI.Provincia_Descrip = CLIS.Provincia_Descrip.get();
  CLI.Id_Localidad = CLIS.Id_Localidad.get();
  CLI.Localidad_Descrip = CLIS.Localidad_Descrip.get();
  // Nothing in CLIS is read for these; emptying them keeps parts of the former address from
  // staying beside the new one.
  CLI.Id_Calle = 0;
  CLI.Nro = 0;
  CLI.Depto = "";
  CLI.Entre_Calle_1 = "";
  CLI.Entre_Calle_2 = "";
  CLI.Plano_Nro = "";
  CLI.Plano_Matriz = "";
  CLI.Latitud.clear();
  CLI.Longitud.clear();
  return true;
}

}  // namespace kantova::clients
