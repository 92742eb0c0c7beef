/*
 * Builds the family list and the group list of the client held in the CLI buffer, which the caller
 * must have filled first. Both loads settle the referent, read the dependants or members through
 * the shared SQL object, merge in the owned clients, price the active rows and sort by name. Only
 * the family load adds up a total and prices the referent. CLI is only read, but CLI2 is
 * overwritten when the referent is another client, and the shared SQL and XR objects are reused by
 * each statement.
 */
#include "clients/pickers/ReferencedClients.h"

#include <algorithm>
#include <optional>

#include "dictionary/clients/ClientesRecord.h"
#include "frame/services/DbgLog.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/Formulas.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/XResp.h"
#include "platform/data/files/XRespuestaRecord.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"

namespace kantova::clients {

namespace {

// readRows takes columns by position, so the order here is fixed: relation fourth, type eighth,
// birth date ninth, collector tenth. The text ends at WHERE because the caller appends the
// condition with its one parameter.
constexpr const char* kColumns =
    "SELECT c.Id_Cliente,c.Id_Cliente_Externo,c.Razon_Social,r.Descripcion,c.activo,c.Fecha_alta,c.Fecha_Baja,"
    "T.Descripcion,c.Fecha_Nac,c.id_cobrador  FROM Clientes c LEFT OUTER JOIN Clientes_Relaciones r ON "
    "c.Id_Cli_Relac = r.Id_Cli_Relac  LEFT OUTER JOIN Clientes_Tipos T  ON C.id_Tipo_Cli = T.id_Tipo_Cli   WHERE ";
// Same first nine columns without the collector; readRows sees the shorter row and leaves that
// field empty.
constexpr const char* kColumnsNoCollector =
    "SELECT c.Id_Cliente,c.Id_Cliente_Externo,c.Razon_Social,r.Descripcion,c.activo,c.Fecha_alta,c.Fecha_Baja,"
    "T.Descripcion,C.Fecha_Nac    FROM Clientes c LEFT OUTER JOIN Clientes_Relaciones r ON c.Id_Cli_Relac = "
    "r.Id_Cli_Relac  LEFT OUTER JOIN Clientes_Tipos T  ON C.id_Tipo_Cli = T.id_Tipo_Cli   WHERE ";
// The owned clients are joined to their type as the other lists are, so an
// owned client without a type is listed too.
constexpr const char* kOwned =
    "SELECT c.Id_Cliente,c.Id_Cliente_Externo,c.Razon_Social,T.Descripcion,c.activo,c.Fecha_alta,c.Fecha_Baja,"
    "T.Descripcion,c.Fecha_Nac,c.id_cobrador  FROM Clientes_Titulares P JOIN Clientes c ON C.ID_CLIENTE = "
    "P.ID_CLIENTE LEFT OUTER JOIN Clientes_Tipos T ON C.id_Tipo_Cli = T.id_Tipo_Cli   WHERE P.Id_Cliente_Tit = ?";
// The client number is bound twice, once for the function and once for the row. Activity is not
// tested here because priceRows skips inactive rows beforehand.
constexpr const char* kPrice =
    "SELECT dbo.SF_CS_Precio_persona(? ,getdate()) FROM CLIENTES WHERE ID_CLIENTE = ?";
// The referent is not a row with a known state, so the statement itself tests ACTIVO; an inactive
// one yields no row and therefore no price.
constexpr const char* kReferentPrice =
    "SELECT dbo.SF_CS_Precio_Persona(? ,getdate()) FROM CLIENTES WHERE ACTIVO = 1 AND ID_CLIENTE = ?";

// A column's "yyyy-mm-dd" beginning as a date; anything else is no date.
runtime::Long dateOf(std::string_view text) {
  text = runtime::trim(text);
  // The length test comes first because the next two read positions 4 and 7. Text after the tenth
  // character is ignored, so "2024-03-05 00:00:00" gives 2024, 3 and 5.
  if (text.size() < 10 || text[4] != '-' || text[7] != '-') return 0;
  // Answers -1 at the first character that is not a digit, so "2024-0x-05" reaches the validity
  // test with month -1.
  auto number = [&](std::size_t from, std::size_t size) {
    int value = 0;
    for (std::size_t i = from; i < from + size; ++i) {
      if (text[i] < '0' || text[i] > '9') return -1;
      value = value * 10 + (text[i] - '0');
    }
    return value;
  };
  const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
  if (!runtime::isValidDate(year, month, day)) return 0;
  return runtime::dateFromYmd(year, month, day);
}

runtime::Long number(const std::string& text) {
  return runtime::toLong(runtime::Value(std::string(runtime::trim(text))).toInt64());
}

// Reads the rows of one list statement; `owned` rows take the relation
// "Propietario" and mark a client already listed instead of repeating it.
std::size_t readRows(std::vector<ReferencedClient>& rows, std::string_view statement, runtime::Long key,
                     bool owned) {
  frame::Dbg_Log(std::string(statement) + " [" + std::to_string(key) + "]");
  std::size_t read = 0;
  data::SQLODBCClass& sql = data::SQL;
  sql.EXEC(statement, {key});
  while (sql.NEXT() == 0) {
    ++read;
    const runtime::Long id = number(sql.COL(1));
    // Only an owned row looks for an earlier one with the same id, so the dependants must already
    // be in rows when the owned clients are read.
    if (owned) {
      auto listed = std::find_if(rows.begin(), rows.end(), [&](const ReferencedClient& r) { return r.id == id; });
      if (listed != rows.end()) {
        listed->relation = "Propietario";
        continue;
      }
    }
    ReferencedClient row{.id = id,
                         .oldCode = std::string(runtime::clip(sql.COL(2))),
                         .name = std::string(runtime::clip(sql.COL(3))),
                         .relation = owned ? "Propietario" : std::string(runtime::clip(sql.COL(4))),
                         .active = static_cast<runtime::Byte>(number(sql.COL(5))),
                         .entered = dateOf(sql.COL(6)),
                         .left = dateOf(sql.COL(7)),
                         .type = std::string(runtime::clip(sql.COL(8)))};
    const std::string birthText = sql.COL(9);
    const runtime::Long birth = dateOf(birthText);
    frame::Dbg_Log("Fecha de nacimiento: " + birthText);
    // The age formula takes the date number as text; a birth date that could not be read gives age
    // "0" without calling it.
    row.age = birth != 0 ? data::FORMULA_EDAD(std::to_string(birth)) : "0";
    if (sql.columnCount() >= 10) row.collector = std::string(runtime::clip(sql.COL(10)));
    rows.push_back(std::move(row));
  }
  return read;
}

// The price per person of an active client; nothing when its statement fails.
std::optional<runtime::Decimal> price(const char* statement, runtime::Long id) {
  // Both statements have two placeholders, hence the repeated id. The answer lands in the shared
  // XR buffer and must be parsed before another statement runs.
  if (data::XRESP(statement, {id, id}) != 0 || data::XRESP_ROWS() == 0) return std::nullopt;
  return runtime::Decimal::parse(runtime::trim(data::XR.COL1.get()));
}

void priceRows(ReferencedLoad& load, bool total) {
  for (ReferencedClient& row : load.rows) {
    // Inactive clients stay in the list with their default price and add nothing to the total. A
    // failed price does the same.
    if (row.active != 1) continue;
    if (const std::optional<runtime::Decimal> found = price(kPrice, row.id)) {
      row.price = *found;
      if (total) load.total = load.total + *found;
    }
  }
}

// Reads a client into CLI2, leaving CLI as it was; the label shows an empty
// old code and name when it cannot be read.
void readReferent(ReferencedLoad& load, runtime::Long id) {
  CLI2.clear();
  // The key field is set after the clear, which would otherwise wipe it, and before the fetch that
  // looks it up.
  CLI2.Id_Cliente.set(id);
  const bool found = data::FileManager::of(CLIENTES2).fetch(CLI2.PORID) == data::ErrorCode::NoError;
  frame::Dbg_Log("id_cliente titular : " + std::to_string(id));
  load.referent = id;
  load.label = referentLabel(id, found ? CLI2.Id_Cliente_Externo.text() : "", found ? CLI2.Razon_Social.text() : "");
}

void sortByName(ReferencedLoad& load) {
  // The sort is stable, so clients whose names compare equal stay in the order they were read.
  std::stable_sort(load.rows.begin(), load.rows.end(), [](const ReferencedClient& a, const ReferencedClient& b) {
    return runtime::compareText(a.name, b.name) < 0;
  });
}

}  // namespace

std::string referentLabel(runtime::Long id, std::string_view oldCode, std::string_view name) {
  // The gaps are added even around empty texts: client 12 with neither old code nor name gives
  // "12" followed by eight blanks.
  return std::to_string(id) + "    " + std::string(runtime::clip(oldCode)) + "    " + std::string(runtime::clip(name));
}

ReferencedLoad loadReferencedClients() {
  ReferencedLoad load;
  const runtime::Long client = CLI.Id_Cliente.get();
  if (client == 0) return load;
  const runtime::Long holder = CLI.Id_Cliente_Ref.get();
  if (holder != 0) {
    frame::Dbg_Log("pasa por id_cliente ref <> 0");
    readReferent(load, holder);
  } else {
    frame::Dbg_Log("pasa por id_cliente ref = 0");
    load.referent = client;
    load.label = referentLabel(client, CLI.Id_Cliente_Externo.text(), CLI.Razon_Social.text());
  }
  // The count read decides the fallback: with no dependants of its own, a client that has a holder
  // gets the holder's dependants instead. This must precede the owned clients, whose rows should
  // not affect the choice.
  const std::size_t own = readRows(load.rows, std::string(kColumns) + "Id_Cliente_Ref = ?", client, false);
  if (own == 0 && holder != 0)
    readRows(load.rows, std::string(kColumnsNoCollector) + "Id_Cliente_Ref = ?", holder, false);
  readRows(load.rows, kOwned, client, true);
  // Pricing waits until the owned clients are merged, so one who is also a dependant is priced
  // once. With active rows at 100 and 50 and a referent at 30, the total goes from 150 to 180.
  priceRows(load, true);
  if (const std::optional<runtime::Decimal> own = price(kReferentPrice, load.referent)) {
    load.total = load.total + *own;
    load.holderPrice = *own;
    load.holderPriced = true;
  }
  sortByName(load);
  return load;
}

ReferencedLoad loadGroupMembers() {
  ReferencedLoad load;
  const runtime::Long client = CLI.Id_Cliente.get();
  if (client == 0) return load;
  const runtime::Long group = CLI.Id_Cliente_Grupo.get();
  if (group != 0) {
    frame::Dbg_Log("pasa por id_cliente grupo <> 0");
    readReferent(load, group);
  } else {
    frame::Dbg_Log("pasa por id_cliente grupo = 0");
    load.referent = client;
    load.label = referentLabel(client, CLI.Id_Cliente_Externo.text(), CLI.Razon_Social.text());
  }
  // Same fallback as in the family load, but on the grouping client: the second statement runs
  // only when the first read no rows and the client has a group.
  const std::size_t own = readRows(load.rows, std::string(kColumns) + "Id_Cliente_Grupo = ?", client, false);
  if (own == 0 && group != 0)
    readRows(load.rows, std::string(kColumnsNoCollector) + "Id_Cliente_Grupo = ?", group, false);
  readRows(load.rows, kOwned, client, true);
  // Passing false prices the rows but leaves the total untouched; holderPriced also stays false,
  // since no referent price is asked for here.
  priceRows(load, false);
  sortByName(load);
  return load;
}

}  // namespace kantova::clients
