/*
 * Turns the ticked boxes and values of a client selector into one SQL condition with its
 * parameters. build passes a single Builder through four groups of criteria and then the user's
 * restrictions, each adding its text and parameters together, because the question marks are
 * matched by position. The texts rely on the outer query's aliases: cli for the client and, when
 * contracts are marked, o for the contract. When clients are marked, contract criteria become
 * EXISTS subqueries instead. anyTicked tests the boxes without building anything.
 */
#include "clients/selection/SelectionCriteria.h"

#include <array>
#include <string_view>
#include <utility>

#include "clients/selection/SelectorValues.h"
#include "platform/data/lib/SqlFecha.h"
#include "platform/runtime/values/Date.h"

namespace kantova::clients {

namespace {

using db::SqlValue;

// The boxes of every criterion, the product box included; the two the
// tag-file selector lacks come last.
constexpr std::array kBoxes = {
    "LOC:FILTRA_PROMO",          "LOC:FILTRARMOTIVO",       "LOC:FILTROULTCUOTA",     "LOC:CLIENTESSINGRUPO",
    "LOC:CLIENTESCONGRUPOS",     "LOC:CLIENTESINTEGRANTES", "LOC:MARCAR_CUMPLE",      "LOC:MARCAR_CC",
    "LOC:FILTRAR_FECHA",         "LOC:EMAIL",               "LOC:MARCAR_CP",          "LOC:FILTRAR_TARJETA",
    "LOC:MARCAR_EDAD",           "LOC:MARCAR_COB_DESDE",    "LOC:MARCAR_COB_HASTA",   "LOC:MARCAR_ACT",
    "LOC:MARCAR_TIPO_CONTRATO",  "LOC:FILTRAR_TIPO",        "LOC:FILTRARSEXO",        "LOC:FILTRARZONA",
    "LOC:FILTRARMESESDEUDA",     "LOC:PORGRUPO",            "LOC:PORSUBGRUPO",        "LOC:FILTRARVENC",
    "LOC:PORFORMULARIO",         "LOC:FILTRARPORTARCONTRATO", "LOC:CONCONTRATO",      "LOC:CONTRATOSAVENCER",
    "LOC:CONTRATOSVENCIDOS",     "LOC:MANTENERPRECIOHASTA", "LOC:TELEFONO",           "LOC:TEL_MOV_VERIFICADO",
    "LOC:SMS",                   "LOC:MAIL",                "LOC:FILTRARCENTROCOSTO", "LOC:CONTRATOSACTIVOS",
    "LOC:FECHAALTACONTRATO",     "LOC:FILTRARPROD",         "LOC:APP",                "LOC:FILTRARLISTACONTRATO",
};
// Must equal the number of closing entries in kBoxes that are read only when tagFile is false:
// LOC:APP and LOC:FILTRARLISTACONTRATO.
constexpr std::size_t kMemoryOnlyBoxes = 2;

// Collects the criteria's texts: the first one that contributes gives its
// first text, every later one its appended text.
class Builder {
 public:
  // Writes straight into the caller's condition, which has to outlive the builder.
  explicit Builder(SelectionCondition& out) : out_(out) {}

  bool empty() const { return out_.text.empty(); }

  // Adds a criterion whose first text is its appended text without the
  // leading conjunction.
  void add(std::string_view appended, db::SqlParams params = {}) {
    std::string_view first = appended;
    // The texts use both spellings. Only one conjunction is removed: " AND cli.Cp = ?" becomes
    // "cli.Cp = ?" when it comes first.
    for (std::string_view conjunction : {" AND ", " and "})
      if (first.starts_with(conjunction)) {
        first.remove_prefix(conjunction.size());
        break;
      }
    add(appended, first, std::move(params));
  }

  void add(std::string_view appended, std::string_view first, db::SqlParams params = {}) {
    // Clipping first keeps the joins even: "cli.Cp = ? " and " AND cli.Sexo = ?" give "cli.Cp = ?
    // AND cli.Sexo = ?". The parameters follow in the same order as their question marks.
    out_.text = empty() ? std::string(first) : clipped() + std::string(appended);
    for (SqlValue& value : params)
      out_.params.push_back(std::move(value));
  }

  // Puts a text in front of the condition so far, as "Todos" does.
  void prepend(std::string_view text) { out_.text = std::string(text) + clipped(); }

  // Leaves the parameters alone. Its one caller uses it while the text is still empty, when there
  // are none.
  void replace(std::string text) { out_.text = std::move(text); }

  // Keeps a copy of the condition as it stands at this point, so later criteria do not show in it.
  void trace() { out_.trace.push_back(clipped()); }

 private:
  // Only the condition's clipped value counts, as the window's text did.
  std::string clipped() const {
    const std::size_t last = out_.text.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : out_.text.substr(0, last + 1);
  }

  SelectionCondition& out_;
};

std::string date(runtime::Long day) { return data::SQL_FECHA(day); }

// Values from the window are bound as parameters, with code for text columns and whole for integer
// ones. Dates mostly go into the text as literals made by date().
SqlValue code(const SelectorValues& v, std::string_view name) { return SqlValue::text(v.text(name)); }
SqlValue whole(const SelectorValues& v, std::string_view name) { return SqlValue::integer(v.number(name)); }

// Criteria 1 to 17: the client record.
void clientCriteria(const SelectorValues& v, const SelectionContext& context, Builder& b) {
  if (v.box("LOC:FILTRA_PROMO"))
    b.add(" AND cli.Id_Promotor = ?", {code(v, "LOC:ID_PROMOTOR")});
  if (v.box("LOC:FILTRARMOTIVO"))
    b.add(" AND cli.Id_Motivo_Est = ?", {whole(v, "LOC:ID_MOTIVO_EST")});
  // Two dates give a range, and LOC:FILULTCUOTAVACIA widens it to clients with no paid date. If
  // either date is missing, that box alone selects just the clients without one; with neither,
  // nothing is added.
  if (v.box("LOC:FILTROULTCUOTA")) {
    const runtime::Long from = v.date("LOC:FECCUOTADESDE");
    const runtime::Long to = v.date("LOC:FECCUOTAHASTA");
    const bool withEmpty = v.box("LOC:FILULTCUOTAVACIA");
    // The end is the day after, compared with "less than", so the last day counts whole: up to 10
    // March becomes before 11 March, and a payment at 18:00 on the 10th is included.
    const std::string tail = date(from) + " AND cli.Ult_Cuota_Paga < " + date(to + 1);
    if (from != 0 && to != 0 && !withEmpty)
      b.add(" AND cli.Ult_Cuota_Paga >= " + tail);
    else if (from != 0 && to != 0)
      b.add(" AND ((cli.Ult_Cuota_Paga >= " + tail + ") OR cli.Ult_Cuota_Paga IS NULL )");
    else if (withEmpty)
      b.add(" AND cli.Ult_Cuota_Paga IS NULL");
  }
  // Looks for an active client that refers to this one through Id_Cliente_Ref.
  // LOC:CLIENTESCONGRUPOS is the exact opposite, so ticking both matches nobody.
  if (v.box("LOC:CLIENTESSINGRUPO"))
    b.add(" AND NOT EXISTS (SELECT 1 FROM Clientes CliSinGru WHERE CliSinGru.Id_Cliente_Ref = Cli.Id_Cliente AND "
          "CliSinGru.Activo = 1) ");
  if (!context.tagFile && v.box("LOC:APP"))
    b.add(" AND cli.Fecha_App IS NOT NULL");
  if (v.box("LOC:CLIENTESCONGRUPOS"))
    b.add(" AND EXISTS (SELECT 1 FROM Clientes CliSinGru WHERE CliSinGru.Id_Cliente_Ref = Cli.Id_Cliente AND "
          "CliSinGru.Activo = 1) ");
  // NULL and 0 both mean that the client refers to no other.
  if (v.box("LOC:CLIENTESINTEGRANTES"))
    b.add(" AND ISNULL(Cli.Id_Cliente_Ref,0) <> 0 ");
  if (v.box("LOC:MARCAR_CUMPLE"))
    b.add(" AND DATEPART(mm,cli.Fecha_Nac) = ?", {whole(v, "LOC:MES_CUMPLE")});
  if (v.box("LOC:MARCAR_CC"))
    b.add(" AND cli.Id_Centro_Costo = ?", {code(v, "LOC:ID_CENTRO_COSTO")});
  if (v.box("LOC:FILTRAR_FECHA")) {
    const runtime::Long from = v.date("LOC:FECHADESDE");
    const runtime::Long to = v.date("LOC:FECHAHASTA");
    // A missing date or a range that runs backwards adds no text, although the box is ticked.
    if (from != 0 && to != 0 && to >= from) {
      const std::string kind = v.text("LOC:FILTRAR_FECHA_TIPO");
      // "B" and "M" pick their columns; any other value falls to Fecha_Alta.
      const std::string column = kind == "B" ? "cli.Fecha_Baja" : kind == "M" ? "cli.Fecha_Modif" : "cli.Fecha_Alta";
      b.add(" AND " + column + " >= " + date(from) + " AND " + column + " < " + date(to + 1));
    }
  }
  if (v.box("LOC:EMAIL"))
    b.add(" AND cli.Email LIKE ('%@%')");
  if (v.box("LOC:MARCAR_CP"))
    b.add(" AND cli.Cp = ?", {code(v, "LOC:CP")});
  if (v.box("LOC:FILTRAR_TARJETA"))
    b.add(" AND cli.Id_Tarjeta = ?", {code(v, "LOC:ID_TARJETA")});
  // Age is the difference of calendar years, not of birthdays: someone born in December 1990
  // counts as 35 from the first day of 2025.
  if (v.box("LOC:MARCAR_EDAD"))
    b.add(" AND (YEAR(GETDATE()) - YEAR(cli.Fecha_nac)) >= ? AND (YEAR(GETDATE()) - YEAR(cli.Fecha_nac)) <= ?",
          {whole(v, "LOC:EDAD_DESDE"), whole(v, "LOC:EDAD_HASTA")});
  if (v.box("LOC:MARCAR_COB_DESDE"))
    b.add(" AND cli.Id_Cobrador >= ?", {code(v, "LOC:COB_DESDE")});
  if (v.box("LOC:MARCAR_COB_HASTA"))
    b.add(" AND cli.Id_Cobrador <= ?", {code(v, "LOC:COB_HASTA")});
  if (v.box("LOC:MARCAR_ACT")) {
    // "A" asks for active clients and "N" for inactive ones, NULL included. "T" accepts both yet
    // still makes the condition non-empty, so it counts as a criterion. Its text has no question
    // mark, which is why putting it in front of earlier criteria leaves the parameter order right.
    const std::string activity = v.text("LOC:ACTIVOS");
    if (activity == "A")
      b.add(" AND cli.Activo = 1");
    else if (activity == "N")
      b.add(" AND (cli.Activo = 0 OR cli.Activo IS NULL)", " (cli.Activo = 0 OR cli.Activo IS NULL)");
    else if (activity == "T" && b.empty())
      b.replace("(cli.Activo = 0 OR cli.Activo IS NULL or cli.Activo = 1)");
    else if (activity == "T")
      b.prepend(" (cli.Activo = 0 OR cli.Activo IS NULL Or cli.Activo = 1) AND ");
    b.trace();
  }
}

// Criteria 18 to 28: contract types, client types and the client's codes,
// the months of debt, the contract's list, group, subgroup and card.
void contractCriteria(const SelectorValues& v, const SelectionContext& context, bool contracts, Builder& b) {
  if (v.box("LOC:MARCAR_TIPO_CONTRATO")) {
    // With contracts marked, the outer row is a contract and its column is tested directly.
    // Otherwise a client passes when at least one of its contracts meets the test. The criteria
    // below that touch contracts split the same way.
    if (contracts) {
      b.add(" AND o.Id_Tipo_Con = ?", {whole(v, "LOC:ID_TIPO_CONTRATO")});
    } else {
      b.add(" AND EXISTS (SELECT 1 FROM CONTRATOS T WHERE T.ID_CLIENTE =  cli.ID_CLIENTE  AND T.Id_Tipo_Con = ?) ",
            "EXISTS (SELECT 1 FROM CONTRATOS T WHERE T.ID_CLIENTE = cli.ID_CLIENTE  AND T.Id_Tipo_Con = ?) ",
            {whole(v, "LOC:ID_TIPO_CONTRATO")});
      b.trace();
    }
  }
  if (v.box("LOC:FILTRAR_TIPO"))
    b.add(" AND cli.Id_Tipo_Cli = ?", {whole(v, "LOC:ID_TIPO_CLI")});
  if (v.box("LOC:FILTRARSEXO"))
    b.add(" AND cli.Sexo = ?", {code(v, "LOC:SEXO")});
  if (v.box("LOC:FILTRARZONA"))
    b.add(" AND cli.Id_Zona = ?", {code(v, "LOC:ID_ZONA")});
  // DATEDIFF counts month boundaries crossed, so 31 January to 1 February is already one month. A
  // client without a paid date gives NULL and fails both limits.
  if (v.box("LOC:FILTRARMESESDEUDA"))
    b.add(" AND DATEDIFF(mm,cli.Ult_Cuota_Paga,getdate()) >= ? AND DATEDIFF(mm,cli.Ult_Cuota_Paga,getdate()) <= ?",
          {whole(v, "LOC:MESESDEUDADESDE"), whole(v, "LOC:MESESDEUDAHASTA")});
  // Both openings leave the parenthesis of exists( unclosed, so whatever is joined to them must
  // end with one. They differ in the leading conjunction, which the first criterion must not have.
  constexpr std::string_view kOfClient = " and exists(select 1 from  Contratos c   where cli.Id_Cliente = c.Id_Cliente ";
  constexpr std::string_view kFirstOfClient = "  exists(select 1 from  Contratos c   where cli.Id_Cliente = c.Id_Cliente ";
  if (!context.tagFile && v.box("LOC:FILTRARLISTACONTRATO")) {
    if (contracts)
      b.add(" and  o.Id_Lista_Precio = ?", "  o.Id_Lista_Precio = ?", {whole(v, "LOC:ID_LISTA_PRECIO")});
    else
      b.add(std::string(kOfClient) + " and c.Id_Lista_Precio = ? )",
            std::string(kFirstOfClient) + " and c.Id_Lista_Precio = ? )", {whole(v, "LOC:ID_LISTA_PRECIO")});
  }
  if (v.box("LOC:PORGRUPO")) {
    if (contracts)
      b.add(" and  o.Id_Grupo_Cont = ?", "  o.Id_Grupo_Cont = ?", {code(v, "LOC:GRUPO")});
    else
      b.add(std::string(kOfClient) + " and c.Id_Grupo_Cont = ? )",
            std::string(kFirstOfClient) + " and c.Id_Grupo_Cont = ? )", {code(v, "LOC:GRUPO")});
  }
  // For clients the group is tested inside the same subquery, so that one contract has to match
  // both codes. That makes two parameters, group before subgroup, as in the text.
  if (v.box("LOC:PORSUBGRUPO")) {
    if (contracts)
      b.add(" and o.Id_SubGrupo_Cont = ?", " o.Id_SubGrupo_Cont = ?", {code(v, "LOC:SUBGRUPO")});
    else
      b.add(std::string(kOfClient) + " and c.Id_Grupo_Cont = ? and c.Id_SubGrupo_Cont = ? )",
            std::string(kFirstOfClient) + " and c.Id_Grupo_Cont = ? and c.Id_SubGrupo_Cont = ? )",
            {code(v, "LOC:GRUPO"), code(v, "LOC:SUBGRUPO")});
  }
  if (v.box("LOC:FILTRARVENC")) {
    const runtime::Long from = v.date("LOC:FECHAVENDESDE");
    const runtime::Long to = v.date("LOC:FECHAVENCHASTA");
    // The same date rule as for the client dates. Both limits are literals, so the due type is the
    // one parameter.
    if (from != 0 && to != 0 && to >= from) {
      const std::string tail = " where cli.Id_Cliente = c.Id_Cliente  and c.Id_Tipo_Venc = ? AND c.Fecha >= " +
                               date(from) + " AND (c.Fecha < " + date(to + 1) + " OR c.Fecha IS NULL))";
      b.add(" and exists(select 1 from  Clientes_Venc c  " + tail, " exists(select 1 from  Clientes_Venc c  " + tail,
            {code(v, "LOC:ID_TIPO_VENC")});
    }
  }
  if (v.box("LOC:PORFORMULARIO")) {
    constexpr std::string_view kTail = " where cli.Id_Cliente = c.Id_Cliente  and c.Id_Form = ? )";
    b.add(" and exists(select 1 from  Clientes_Form c  " + std::string(kTail),
          " exists(select 1 from  Clientes_Form c  " + std::string(kTail), {code(v, "LOC:FORMULARIO")});
  }
  if (v.box("LOC:FILTRARPORTARCONTRATO")) {
    if (contracts)
      b.add(" AND o.activo = 1  AND o.Id_Tarjeta = ?", "o.activo = 1 AND o.Id_Tarjeta = ?",
            {code(v, "LOC:ID_TARCONTRATO")});
    else
      b.add(" AND EXISTS (SELECT 1 FROM CONTRATOS T WHERE T.ID_CLIENTE =  CLI.ID_CLIENTE  and t.activo = 1  AND "
            "T.Id_Tarjeta = ?)  ",
            "EXISTS (SELECT 1 FROM CONTRATOS T WHERE T.ID_CLIENTE = CLI.ID_CLIENTE and t.activo = 1 AND T.Id_Tarjeta "
            "= ?) ",
            {code(v, "LOC:ID_TARCONTRATO")});
    b.trace();
  }
}

// Criteria 29 to 32: the contracts' existence and dates.
void contractDateCriteria(const SelectorValues& v, bool contracts, Builder& b) {
  if (v.box("LOC:CONCONTRATO")) {
    // The test is NOT EXISTS: it keeps clients that have no contract at all. When contracts are
    // marked it adds no text and only the trace is written.
    if (!contracts)
      b.add(" AND NOT EXISTS (SELECT 1 FROM CONTRATOS T WHERE T.ID_CLIENTE =  CLI.ID_CLIENTE ) ",
            "NOT EXISTS (SELECT 1 FROM CONTRATOS T WHERE T.ID_CLIENTE = CLI.ID_CLIENTE ) ");
    b.trace();
  }
  // A date criterion without its dates adds nothing, as the client dates
  // and the due dates do: a missing date is no limit the person chose.
  if (v.box("LOC:CONTRATOSAVENCER")) {
    const runtime::Long fromDay = v.date("CONT:FECHA_DESDE_D");
    const runtime::Long toDay = v.date("CONT:FECHA_HASTA_D");
    if (fromDay != 0 && toDay != 0) {
      const std::string from = date(fromDay);
      const std::string to = date(toDay);
      if (contracts) {
        // The contract has to lie inside the range, not just touch it: for 1 to 31 March, one
        // running from 5 March to 2 April fails.
        b.add(" AND  (o.Fecha_Desde >= " + from + " AND o.Fecha_Hasta <= " + to + ") ",
              "(o.Fecha_Desde >= " + from + " AND o.Fecha_Hasta <= " + to + ")");
      } else {
        const std::string tail = " and (t.Fecha_Desde >= " + from + " AND t.Fecha_Hasta <= " + to + ")  ) ";
        b.add(" AND  EXISTS (SELECT 1 FROM CONTRATOS T WHERE T.ID_CLIENTE =  CLI.ID_CLIENTE" + tail,
              " EXISTS (SELECT 1 FROM CONTRATOS T WHERE T.ID_CLIENTE = CLI.ID_CLIENTE" + tail);
      }
    }
    b.trace();
  }
  if (v.box("LOC:CONTRATOSVENCIDOS") && v.date("CONT:FECHA_HASTA_D") != 0) {
    const runtime::Long due = v.date("CONT:FECHA_HASTA_D");
    // Leaves out clients that still have a contract ending on the given day or later. The HAVING
    // joined on below is essential: a bare count returns one row even when it counts nothing, so
    // NOT EXISTS would never hold. The parenthesis opened here is closed after that HAVING.
    const std::string tail = " AND NOT EXISTS (SELECT count (*) FROM CONTRATOS T  WHERE T.ID_CLIENTE =  CLI.ID_CLIENTE "
                             " AND T.Fecha_Hasta >= " + date(due);
    if (contracts)
      b.add(" AND  o.Fecha_Hasta < " + date(due + 1) + tail + " having count (*) > 0 )");
    else
      b.add(" AND  EXISTS  (SELECT 1 FROM CONTRATOS T WHERE T.ID_CLIENTE =  CLI.ID_CLIENTE and t.Fecha_Hasta <= " +
                date(due) + tail + " having count (*) > 0 ))",
            " EXISTS (SELECT 1 FROM CONTRATOS T WHERE T.ID_CLIENTE = CLI.ID_CLIENTE and  t.Fecha_Hasta <= " + date(due) +
                tail + " having count (*) > 0 ))");
  }
  if (v.box("LOC:MANTENERPRECIOHASTA") && v.date("CONT:FECHA_PRECIO_FIJO_HASTA_D") != 0) {
    // The day after serves as an open end: 30 June becomes before 1 July. Contracts with no
    // fixed-price date pass too.
    const std::string next = date(v.date("CONT:FECHA_PRECIO_FIJO_HASTA_D") + 1);
    if (contracts)
      b.add(" AND (o.Fecha_Precio_Fijo_Hasta is null or o.Fecha_Precio_Fijo_Hasta < " + next + ") ");
    else
      b.add(" AND  EXISTS  (SELECT 1 FROM CONTRATOS T WHERE T.ID_CLIENTE =  CLI.ID_CLIENTE and "
            "(t.Fecha_Precio_Fijo_Hasta is null or t.Fecha_Precio_Fijo_Hasta < " + next + ")) ",
            " EXISTS (SELECT 1 FROM CONTRATOS T WHERE T.ID_CLIENTE = CLI.ID_CLIENTE  and (t.Fecha_Precio_Fijo_Hasta "
            "is null or t.Fecha_Precio_Fijo_Hasta < " + next + ")) ");
  }
}

// Criteria 33 to 39: contact flags, the record's cost centre, active and
// new contracts.
void lastCriteria(const SelectorValues& v, bool contracts, Builder& b) {
  // In SQL a NULL never compares as different, so clients with a NULL phone are dropped along with
  // the empty ones. The flags below treat NULL the same way.
  if (v.box("LOC:TELEFONO"))
    b.add(" AND cli.telefono <> ''");
  if (v.box("LOC:TEL_MOV_VERIFICADO"))
    b.add(" AND cli.Flag_Tel_Movil_Verif <> 0 ");
  if (v.box("LOC:SMS"))
    b.add(" AND cli.Flag_Comunic_Sms   <> 0 ");
  if (v.box("LOC:MAIL"))
    b.add(" AND cli.Flag_Comunic_Email <> 0 ");
  // Tests the same column as LOC:MARCAR_CC but takes its code from another field, so ticking both
  // with different codes matches nobody.
  if (v.box("LOC:FILTRARCENTROCOSTO"))
    b.add(" AND cli.id_centro_costo = ?  ", {code(v, "CLI:ID_CENTRO_COSTO")});
  // A contract is active on a day if it has started by then and does not end before it. For 10
  // March, a contract without an end is given 11 March and passes.
  if (v.box("LOC:CONTRATOSACTIVOS") && v.date("LOC:FECHACONTRATOSACTIVOS") != 0) {
    const runtime::Long day = v.date("LOC:FECHACONTRATOSACTIVOS");
    // The day after is the end a contract without one gets. It is bound
    // rather than written as a literal: Firebird refuses to put a date
    // literal beside the end's timestamp column, and takes a parameter in
    // the column's type.
    const std::string tail = date(day) + " AND isnull(" + (contracts ? "o" : "t") + ".Fecha_Hasta,?) >= " +
                             date(day) + ")";
    const runtime::YearMonthDay next = runtime::ymdFromDate(day + 1);
    const SqlValue nextDay =
        day == 0 ? SqlValue::null() : SqlValue::date(db::SqlDate{next.year, next.month, next.day});
    // Each variant holds exactly one question mark, the replacement end inside isnull, so nextDay
    // is the single parameter.
    if (contracts)
      b.add(" AND (o.Fecha_Desde <= " + tail + " ", " (o.Fecha_Desde <= " + tail + " ", {nextDay});
    else
      b.add(" AND  EXISTS (SELECT 1 FROM CONTRATOS T WHERE T.ID_CLIENTE = CLI.ID_CLIENTE and (t.Fecha_Desde <= " + tail +
                "  ) ",
            " EXISTS (SELECT 1 FROM CONTRATOS T WHERE T.ID_CLIENTE = CLI.ID_CLIENTE and (t.Fecha_Desde <= " + tail +
                "  ) ",
            {nextDay});
  }
  // Needs both dates; with one missing the ticked box adds nothing.
  if (v.box("LOC:FECHAALTACONTRATO") && v.date("LOC:FECHAALTADESDE") != 0 && v.date("LOC:FECHAALTAHASTA") != 0) {
    const std::string from = date(v.date("LOC:FECHAALTADESDE"));
    const std::string to = date(v.date("LOC:FECHAALTAHASTA"));
    if (contracts) {
      b.add(" AND (o.Fecha_Alta >= " + from + " AND o.Fecha_Alta <= " + to + ") ");
    } else {
      const std::string tail = " and (t.Fecha_Alta >= " + from + " AND t.Fecha_Alta <= " + to + ")  ) ";
      b.add(" AND  EXISTS (SELECT 1 FROM CONTRATOS T WHERE T.ID_CLIENTE =  CLI.ID_CLIENTE" + tail,
            " EXISTS (SELECT 1 FROM CONTRATOS T WHERE T.ID_CLIENTE = CLI.ID_CLIENTE" + tail);
    }
  }
}

// Criteria 40 and 41: the user's sellers and the working unit.
void restrictions(const SelectionContext& context, Builder& b) {
  // A user of -1, a sellerFilter of 0 or an empty countSellers function each switch the seller
  // limit off.
  if (context.userId != -1 && context.sellerFilter != 0 && context.countSellers) {
    const std::optional<long long> sellers = context.countSellers(context.userId);
    // No count, or a count of zero, adds nothing, so a user without assigned sellers is not
    // limited by seller.
    if (sellers && *sellers != 0) {
      b.add(" AND (cli.Id_Vendedor IN (SELECT Id_Vendedor FROM Vendedores_Usuarios WHERE Id_Usuario = ?))",
            "(cli.Id_Vendedor IN  (SELECT Id_Vendedor FROM Vendedores_Usuarios WHERE Id_Usuario = ?))",
            {SqlValue::integer(context.userId)});
      b.trace();
    }
  }
  // A unit that is empty or all blanks sets no limit. Otherwise trailing blanks are cut before
  // binding, so "N1  " is sent as "N1".
  const std::size_t last = context.unit.find_last_not_of(' ');
  if (last != std::string::npos)
    b.add(" AND cli.Id_Unid_Negocio = ?", {SqlValue::text(context.unit.substr(0, last + 1))});
}

}  // namespace

// The groups run in a fixed order, and that order decides which criterion gives its first text and
// where each parameter lands.
SelectionCondition SelectionCriteria::build(const SelectorValues& values, const SelectionContext& context) {
  SelectionCondition condition;
  Builder builder(condition);
  // Any mode but "O" marks clients.
  const bool contracts = values.text("LOC:TIPO") == "O";
  clientCriteria(values, context, builder);
  contractCriteria(values, context, contracts, builder);
  contractDateCriteria(values, contracts, builder);
  lastCriteria(values, contracts, builder);
  // Read before the restrictions are added: the limits of seller and unit apply by themselves and
  // must not pass for something the user chose.
  condition.hasCriterion = !builder.empty();
  restrictions(context, builder);
  return condition;
}

// Builds a separate condition for clients with no matching item of the product in the month. Any
// day of the month will do, as only month and year are used: 15 March 2024 binds 3 and 2024. A
// month of 0 binds zeros, which no date matches, so the NOT EXISTS holds for all clients.
SelectionCondition SelectionCriteria::productNotBilled(std::string_view product, runtime::Long month) {
  const runtime::YearMonthDay day = runtime::ymdFromDate(month);
  SelectionCondition condition;
  condition.text =
      " not exists(select 1 from Cbtes_Items a  inner join Cbtes b on a.Id_Trans= b.Id_Trans  inner join Cbtes_Tipos c "
      "on b.Id_Tipo_Cbte = c.Id_Tipo_Cbte  where cli.id_cliente = b.id_cliente  and  c.compromete_factura = 1 and "
      "a.id_producto  = ? and Month(a.Fecha_QA) = ? AND Year(a.Fecha_QA)= ?) ";
  const std::size_t last = product.find_last_not_of(' ');
  // The order is product, month, year, as in the text. A product of blanks alone gives a length of
  // 0 and is bound as an empty text.
  condition.params = {SqlValue::text(std::string(product.substr(0, last == std::string_view::npos ? 0 : last + 1))),
                      SqlValue::integer(month == 0 ? 0 : day.month), SqlValue::integer(month == 0 ? 0 : day.year)};
  return condition;
}

// Checks all 40 boxes for the in-memory selector and the first 38 for the tag file. True does not
// promise that build finds a criterion: a date box ticked without its dates counts here but adds
// no text, and LOC:FILTRARPROD is a box build never reads.
bool SelectionCriteria::anyTicked(const SelectorValues& values, bool tagFile) {
  const std::size_t boxes = kBoxes.size() - (tagFile ? kMemoryOnlyBoxes : 0);
  for (std::size_t i = 0; i < boxes; ++i)
    if (values.box(kBoxes[i]))
      return true;
  return false;
}

}  // namespace kantova::clients
