/*
 * Builds the list of clients that refer to a given one, or, when nobody does, of those that share
 * its holder. The fill empties the rows, runs one or two queries through the shared SQL object and
 * sorts the result by Razon_Social. The queue's field order, the columns of the SELECT and the
 * numbers in the list format depend on one another, so a change to one has to be carried to the
 * others.
 */
#include "clients/form/ClientReferencedClients.h"

#include "frame/services/DbgLog.h"
#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/Formulas.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/runtime/values/Picture.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Services.h"

namespace kantova::clients {

namespace {

using runtime::QueueFieldKind;
using runtime::Value;

// A date as the statement object gives it ("2026-11-01" or with a time).
long long dateOf(const std::string& text) {
  // Text too short to hold a full date, such as an empty column, gives 0; a longer one loses its
  // time before the conversion.
  if (text.size() < 10) return 0;
  const auto date = runtime::Picture("@d10-").deformat(text.substr(0, 10));
  return date ? date->toInt64() : 0;
}

}  // namespace

ClientReferencedClients::ClientReferencedClients()
    : rows_({{"Id_Cliente", QueueFieldKind::Number},
             {"Id_Cliente_Externo", QueueFieldKind::Text, 15},
             {"Razon_Social", QueueFieldKind::Text, 101},
             {"Relacion", QueueFieldKind::Text, 50},
             {"Activo", QueueFieldKind::Number},
             {"Fecha_Alta", QueueFieldKind::Number},
             {"Fecha_Baja", QueueFieldKind::Number},
             {"Tipo", QueueFieldKind::Text, 50},
             {"Edad", QueueFieldKind::Text, 20},
             {"Id_Cobrador", QueueFieldKind::Text, 20}},
            "Q") {}

// The number between # signs is the queue field counted from 1, not the place on screen: the
// fourth column shows #8#, which is Tipo.
const char* ClientReferencedClients::format() {
  return "40R(2)|M~Cód.~C(0)@n_10@#1#50L(2)|M~Cod. Anterior~@s15@#2#120L(2)|M~Razón Social~@s100@#3#"
         "70L(2)|M~Tipo / Categoría~@s50@#8#70L(2)|M~Relación~@s50@#4#24C(2)|M~Activo~@n1@#5#"
         "45L(2)|M~Alta~@d17b@#6#45L(2)|M~Baja~@d17b@#7#24R(2)|M~Edad~@s20@#9#30L(2)|M~Zona~@s20@#10#";
}

// The question mark has to stay the last character, because read() replaces it to build the logged
// text. Both variants keep the birth date as column 9; only the collector one has a column 10.
std::string ClientReferencedClients::statement(bool withCollector) {
  return std::string("SELECT c.Id_Cliente,c.Id_Cliente_Externo,c.Razon_Social,r.Descripcion,c.activo,c.Fecha_alta,"
                     "c.Fecha_Baja,T.Descripcion,") +
         (withCollector ? "c.Fecha_Nac,c.id_cobrador  " : "C.Fecha_Nac    ") +
         "FROM Clientes c LEFT OUTER JOIN Clientes_Relaciones r ON c.Id_Cli_Relac = r.Id_Cli_Relac  LEFT OUTER "
         "JOIN Clientes_Tipos T  ON C.id_Tipo_Cli = T.id_Tipo_Cli   WHERE Id_Cliente_Ref = ?";
}

bool ClientReferencedClients::fill(runtime::Long client, runtime::Long reference) {
  rows_.free();
  if (!read(client, true)) return false;
  // The second read passes the client's own holder, so it finds every client under that holder,
  // and leaves Id_Cobrador empty.
  if (rows_.records() == 0 && reference != 0 && !read(reference, false)) return false;
  rows_.sort("Q:Razon_Social");
  return true;
}

bool ClientReferencedClients::read(runtime::Long reference, bool withCollector) {
  const std::string sql = statement(withCollector);
  std::string shown = sql;
  // Only the logged copy carries the number, ending in "= 1234" for client 1234; the statement
  // that runs keeps the parameter.
  shown.replace(shown.size() - 1, 1, std::to_string(reference));
  data::GLO.QUERY.set(shown);
  frame::Dbg_Log(shown);
  if (data::SQL.EXEC(sql, {static_cast<long long>(reference)}) != 0) {
    // An empty list would read as "nobody refers to this client".
    data::showEngineFailure("Error al leer los clientes referenciados.", data::SQL.errorText());
    return false;
  }
  while (data::SQL.NEXT() == 0) {
    using data::SQL;
    // Clears what the previous row left, which matters for field 9 when no collector is read.
    rows_.clearBuffer();
    // Queue fields count from 0 and SQL columns from 1, so column 8 goes to field 7.
    rows_.assign(std::size_t{0}, Value(Value(SQL.COL(1)).toInt64()));
    rows_.assign(1, Value(SQL.COL(2)));
    rows_.assign(2, Value(SQL.COL(3)));
    rows_.assign(3, Value(SQL.COL(4)));
    rows_.assign(4, Value(Value(SQL.COL(5)).toInt64()));
    rows_.assign(5, Value(dateOf(SQL.COL(6))));
    rows_.assign(6, Value(dateOf(SQL.COL(7))));
    rows_.assign(7, Value(SQL.COL(8)));
    const long long birth = dateOf(SQL.COL(9));
    frame::Dbg_Log(SQL.COL(9));
    frame::Dbg_Log(runtime::Picture("@d6").format(Value(birth)));
    // The row keeps the age as text, not the birth date; an unknown birth date shows "0".
    rows_.assign(8, Value(birth != 0 ? data::FORMULA_EDAD(std::to_string(birth)) : std::string("0")));
    if (withCollector) rows_.assign(9, Value(SQL.COL(10)));
    rows_.add();
  }
  return true;
}

}  // namespace kantova::clients
