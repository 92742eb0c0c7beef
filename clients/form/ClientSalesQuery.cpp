/*
 * Builds the SQL of a client's sales and instalment histories, and the texts that go with them.
 * instalmentFamilies() turns a parameter's text into family numbers, which salesQuery() leaves out
 * and instalmentQuery() asks for, so that the two lists split the invoiced items between them.
 * Both collect text and values side by side in a BoundStatement and hand them over as a
 * HistoryQuery. Nothing here runs a statement.
 */
#include "clients/form/ClientSalesQuery.h"

#include <algorithm>
#include <cctype>

#include "platform/data/lib/BoundStatement.h"
#include "platform/runtime/values/Picture.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"

namespace kantova::clients {

namespace {

// Voucher states compared with Id_Estado_Cbte. Being constants, they are written into the
// statement's text and take no mark.
constexpr runtime::Long kAnnulled = 3;
constexpr runtime::Long kCancelled = 2;

// Writes one mark for each family: 10, 20 and 30 give "?,?,?" with the values bound in that order.
// An empty list writes nothing, which would leave the caller with an invalid "IN ()".
void addFamilies(data::BoundStatement& query, const std::vector<long long>& families) {
  bool first = true;
  for (long long family : families) {
    query.add(first ? "?" : ",?", family);
    first = false;
  }
}

// The statement as it runs, and its trace text rendered from it.
HistoryQuery renderedHistoryQuery(const data::BoundStatement& statement) {
  return {.sql = statement.sql, .values = statement.values, .shown = statement.traceText()};
}

std::string dateText(runtime::Long date, const char* picture) {
  return std::string(runtime::trim(runtime::Picture(picture).format(runtime::Value(static_cast<long long>(date)))));
}

}  // namespace

std::vector<long long> instalmentFamilies(std::string_view text, std::vector<std::string>* rejected) {
  std::vector<long long> families;
  std::size_t start = 0;
  // The test is <= so that a text ending in a comma, or an empty one, still ends normally: its
  // last element is empty and is skipped. After the last element `start` is size + 1, which ends
  // the loop.
  while (start <= text.size()) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) comma = text.size();
    // Blanks and apostrophes go wherever they stand, inside the element too, so "'1 0'" reads as
    // 10.
    std::string element;
    for (char c : text.substr(start, comma - start))
      if (c != '\'' && !std::isspace(static_cast<unsigned char>(c))) element += c;
    start = comma + 1;
    if (element.empty()) continue;
    // At most 18 characters, sign included, always fit a long long, so stoll cannot overflow. A
    // lone "-" leaves all_of nothing to look at and would pass it, hence the last test. From
    // "10,-5,2x" come 10 and -5, and "2x" is rejected.
    const bool whole = element.size() <= 18 &&
                       std::all_of(element.begin() + (element[0] == '-' ? 1 : 0), element.end(),
                                   [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }) &&
                       element != "-";
    if (whole)
      families.push_back(std::stoll(element));
    else if (rejected != nullptr)
      rejected->push_back(element);
  }
  return families;
}

HistoryQuery salesQuery(runtime::Long client, const SalesOptions& options, const std::vector<long long>& families,
                        std::string_view unit) {
  data::BoundStatement query;
  // ClientSalesRows::addSale reads these columns by position, from 1 (I.Id_Trans) to 22
  // (CE.Descripcion). A column added or moved here shifts the numbers it uses there.
  query.add(
      "SELECT I.Id_Trans,I.Id_Producto,I.Descripcion_producto,I.Cantidad,I.Precio_Grav,I.Bonif,I.Imp_Gravado,"
      "C.Id_Estado_Cbte,I.Fecha_QA,I.Precio,I.Imp_Final,I.Porc_Iva,I.Imp_Iva,C.Id_tipo_cbte,C.FECHA,"
      "C.COMPROBANTE_NRO,I.Fecha_Venc,P.Flag_Mes,P.Flag_Periodo,I.Cantidad_Saldo,T.Compromete_Entregas, "
      "CE.Descripcion  FROM Cbtes_Items I, Cbtes C, Cbtes_Tipos T, Productos P, Cbtes_Estados CE WHERE "
      "C.Id_trans   = I.Id_Trans  AND T.Id_Tipo_Cbte = C.Id_Tipo_Cbte  And I.Id_Producto  = P.Id_Producto   And "
      "C.Id_Estado_Cbte = CE.Id_Estado_Cbte  AND ");
  // For a client other than 0 the plain comparison means the same (a blank
  // item client is never equal to it) and lets the engine use the items'
  // client index instead of reading every item.
  query.add(client != 0 ? "I.Id_Cliente = ?" : "ISNULL(I.Id_Cliente,0) = ?", static_cast<long long>(client));
  // Each choice keeps the voucher types that commit its own kind of movement, in either direction
  // (1 or -1). Consumptions also need a product flagged for deliveries.
  if (options.tipo == 'C') {
    query.add(" AND T.Compromete_Entregas IN (1,-1)  ");
    query.add(" AND P.Flag_Entregas = 1  ");
  } else if (options.tipo == 'R') {
    query.add(" AND T.Compromete_Remitos IN (1,-1)  ");
  } else {
    query.add(" AND T.Compromete_Factura IN (1,-1)  ");
  }
  // Without families the whole condition is left out, as an empty NOT IN list is not valid SQL;
  // every family is then listed.
  if (!families.empty()) {
    query.add(" AND P.Id_Familia NOT IN (");
    addFamilies(query, families);
    query.add(")");
  }
  const std::string clippedUnit(runtime::clip(unit));
  if (!clippedUnit.empty())
    query.add(" AND T.Id_Unid_Negocio = ?", clippedUnit);
  // The two options add up. With only cancelled vouchers asked for, the first condition changes
  // nothing, since state 2 already differs from 3.
  if (!options.includeAnnulled) query.add(" AND c.Id_Estado_cbte <> " + std::to_string(kAnnulled) + " ");
  if (options.onlyCancelled) query.add(" AND c.Id_Estado_cbte = " + std::to_string(kCancelled) + " ");
  return renderedHistoryQuery(query);
}

HistoryQuery instalmentQuery(runtime::Long client, bool includeAnnulled, const std::vector<long long>& families) {
  data::BoundStatement query;
  query.add(
      "SELECT C.Fecha,C.Comprobante_Nro,P.Descripcion_Detallada,E.Descripcion,I.Imp_Final,I.Fecha_QA,I.Precio,"
      "I.Porc_Iva,I.Precio_Grav,I.Cantidad,I.Imp_Iva,C.Id_Trans  FROM Cbtes_Items I, Cbtes C, Productos P,"
      "Cbtes_Estados E ,Cbtes_Tipos T WHERE C.Id_Trans = I.Id_Trans AND P.Id_Producto = I.Id_Producto AND "
      "C.Id_Estado_Cbte = E.Id_Estado_Cbte AND T.Id_Tipo_Cbte = C.Id_Tipo_Cbte AND T.Compromete_Factura IN (1,-1) "
      "AND I.Id_Cliente = ?",
      static_cast<long long>(client));
  // The condition is written without a test for an empty list, which is why the caller must have
  // at least one family.
  query.add(" AND P.Id_Familia IN ( ");
  addFamilies(query, families);
  query.add(")");
  if (!includeAnnulled) query.add(" And C.Id_Estado_Cbte <> " + std::to_string(kAnnulled) + " ");
  return renderedHistoryQuery(query);
}

// Only items whose client is null or 0 match, so one that already carries a client keeps it, and a
// second run finds the filled items no more.
std::string backFillStatement(runtime::Long client) {
  return "UPDATE CBTES_ITEMS SET ID_CLIENTE = C.ID_CLIENTE FROM CBTES C, CBTES_ITEMS I WHERE I.ID_TRANS = "
         "C.ID_TRANS AND ISNULL(I.ID_CLIENTE,0) = 0 AND C.ID_CLIENTE = " +
         std::to_string(client);
}

// A product with both flags reads as billed by month, because that test comes first. For a period
// from 1 to 30 November 2026 the results are "11/2026", "01/11/2026 - 30/11/2026" and
// "01/11/2026".
std::string periodText(runtime::Long period, runtime::Long due, bool byMonth, bool byPeriod) {
  if (byMonth) return dateText(period, "@d014");
  if (byPeriod) return dateText(period, "@d06") + " - " + dateText(due, "@d06");
  return dateText(period, "@d06");
}

}  // namespace kantova::clients
