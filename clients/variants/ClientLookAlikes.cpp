/*
 * Fills a list with stored clients that resemble the one being typed. Each search empties the
 * queue, puts a condition with "?" marks in the shared GLO.FILTRO and hands the bound values to
 * fill. That opens the query when needed, copies each row from the CLI2 buffer into the queue and
 * sorts it. The destructor closes the query.
 */
#include "clients/variants/ClientLookAlikes.h"

#include <string>

#include "clients/form/BlankTrim.h"
#include "clients/variants/ClientAddressLoader.h"
#include "dictionary/clients/ClientesRecord.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/Globals.h"
#include "platform/db/SqlValue.h"
#include "platform/runtime/values/Value.h"

namespace kantova::clients {

namespace {

using runtime::QueueFieldKind;

}  // namespace

// The ten columns stand in the order of the queue's ten fields in the constructor, so a column
// added or moved here must change there too.
const char* const ClientLookAlikes::kFormat =
    "160L(2)|M~Apellido y Nombres~@s100@"
    "45R(2)|M~F. Nac.~C(0)@d6@"
    "120L(2)|M~Direccion~@s100@"
    "30R(2)|M~Nro~C(0)@n_7@"
    "30L(2)|M~Depto.~@s20@"
    "100L(2)|M~Localidad~@s100@"
    "40L(2)|M~Cp~@s10@"
    "45R(2)|M~Alta~C(0)@d6@"
    "45R(2)|M~Modificado~C(0)@d6b@"
    "45R(2)|M~Baja~C(0)@d6b@";

// These names are repeated as text in fill and, with the "Loc:Q" prefix, in the sort orders, so a
// renamed field must change in all those places.
ClientLookAlikes::ClientLookAlikes()
    : queue_({{"Ape_Nom", QueueFieldKind::Text, 100},
              {"FechaNac", QueueFieldKind::Number},
              {"Dir", QueueFieldKind::Text, 100},
              {"Nro", QueueFieldKind::Number},
              {"Depto", QueueFieldKind::Text, 20},
              {"Loc", QueueFieldKind::Text, 100},
              {"Cp", QueueFieldKind::Text, 10},
              {"Alta", QueueFieldKind::Number},
              {"Modif", QueueFieldKind::Number},
              {"Baja", QueueFieldKind::Number}},
             "Loc:Q") {}

ClientLookAlikes::~ClientLookAlikes() { close(); }

// Calling it again while open does nothing. A failed Init leaves open_ false, so the next search
// tries again and close has nothing to end.
int ClientLookAlikes::open() {
  if (open_) return 0;
  query_.setFile(&data::FileManager::of(CLIENTES2));
  if (const int code = query_.Init(); code != 0) return code;
  open_ = true;
  return 0;
}

void ClientLookAlikes::close() {
  if (!open_) return;
  query_.Kill();
  open_ = false;
}

int ClientLookAlikes::searchByName(std::string_view surname, std::string_view name) {
  queue_.free();
  const std::string last = clippedText(surname);
  // Without this return the pattern would be "%" alone, which matches any surname.
  if (last.empty()) return 0;
  std::string condition = "Apellido LIKE(?)";
  db::SqlParams params{db::SqlValue::text(last + "%")};
  // "Gar" and "Ana" give "Apellido LIKE(?) AND Nombre LIKE(?)" with "Gar%" and "Ana%". The values
  // must be pushed in the order of their marks.
  if (const std::string first = clippedText(name); !first.empty()) {
    condition += " AND Nombre LIKE(?)";
    params.push_back(db::SqlValue::text(first + "%"));
  }
  data::GLO.FILTRO.set(condition);
  return fill(params, kNameOrder);
}

// The street is bound first and the number second, as the marks stand. Number 100 lists doors 100
// and 250 but not 98.
int ClientLookAlikes::searchByStreet(long street, long number) {
  queue_.free();
  data::GLO.FILTRO.set("Id_Calle = ? AND Nro >= ?");
  return fill({db::SqlValue::integer(street), db::SqlValue::integer(number)}, kAddressOrder);
}

int ClientLookAlikes::fill(const db::SqlParams& params, std::string_view order) {
  if (const int code = open(); code != 0) return code;
  int code = query_.Query(data::GLO.FILTRO.get(), params);
  if (code == 0) {
    // A 0 from Next means a row was read; the first other code ends the loop and is judged below.
    while ((code = query_.Next()) == 0) {
      // This has to run before the address fields are copied, since it rebuilds them for the row
      // just read.
      CLI2_CARGARDIR();
      queue_.assign("Ape_Nom", runtime::Value(clippedText(CLI2.Razon_Social.get())));
      queue_.assign("FechaNac", runtime::Value(static_cast<long long>(CLI2.Fecha_Nac_D.get())));
      queue_.assign("Dir", runtime::Value(clippedText(CLI2.Direccion.get())));
      queue_.assign("Nro", runtime::Value(static_cast<long long>(CLI2.Nro.get())));
      queue_.assign("Depto", runtime::Value(clippedText(CLI2.Depto.get())));
      queue_.assign("Loc", runtime::Value(clippedText(CLI2.Localidad_Descrip.get())));
      queue_.assign("Cp", runtime::Value(clippedText(CLI2.Cp.get())));
      queue_.assign("Alta", runtime::Value(static_cast<long long>(CLI2.Fecha_Alta_D.get())));
      queue_.assign("Modif", runtime::Value(static_cast<long long>(CLI2.Fecha_Modif_D.get())));
      queue_.assign("Baja", runtime::Value(static_cast<long long>(CLI2.Fecha_Baja_D.get())));
      queue_.add();
    }
    // 33 is the end of the rows; anything else was shown by the query object.
    if (code == 33) code = 0;
  }
  // Sorting also follows a failure, so rows read before it are still shown in order.
  queue_.sort(order);
  return code;
}

}  // namespace kantova::clients
