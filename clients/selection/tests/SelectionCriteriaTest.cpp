/*
 * Checks the SQL condition built from a selector's ticked boxes and typed values. Each case is a
 * list of name and value pairs that becomes a SelectorValues, goes through SelectionCriteria with
 * a SelectionContext, and comes back as text with question marks, the values to bind in the same
 * order, a trace and a flag telling whether a criterion took part. The texts are compared
 * character by character, so spacing and letter case count, and a criterion can be spelled
 * differently when it comes first than when it is appended after AND. The context brings what the
 * boxes do not: the user, the seller parameter, the working unit and a callback that counts
 * sellers, answered here by lambdas.
 */
#include "clients/selection/SelectionCriteria.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "clients/selection/SelectorValues.h"
#include "platform/data/lib/SqlFecha.h"
#include "platform/runtime/values/Date.h"

namespace kantova::clients {
namespace {

using db::SqlValue;
using Values = std::vector<std::pair<const char*, runtime::Value>>;

// Dates are day numbers, so kTo + 1 is the next day, 2025-01-01. The cases rely on that for upper
// bounds written as "before the day after".
const runtime::Long kFrom = runtime::dateFromYmd(2024, 3, 1);
const runtime::Long kTo = runtime::dateFromYmd(2024, 12, 31);

// Writes a date as it stands inside the expected SQL. Going through SQL_FECHA keeps the cases
// independent of the literal's format. Most dates are part of the text and so do not show up among
// the expected parameters.
std::string day(runtime::Long d) { return data::SQL_FECHA(d); }

// Sets the pairs in list order. Names left out of the list are never set, which is how a case
// expresses an unticked box or a missing date.
SelectorValues valuesOf(const Values& list) {
  SelectorValues values;
  for (const auto& [name, value] : list)
    values.set(name, value);
  return values;
}

// The texts a parameter list stands for, to compare them readably.
std::vector<std::string> texts(const db::SqlParams& params) {
  // The comparison is by text only: a bound number 3 and a bound string "3" both give "3", so
  // these tests do not tell the two types apart.
  std::vector<std::string> out;
  for (const SqlValue& value : params)
    out.push_back(value.toText());
  return out;
}

// One row of the criteria table: the values typed in the selector and the condition they must
// give.
struct CriterionCase {
  const char* name;
  Values values;
  // The whole expected condition, including leading, trailing and doubled spaces. An empty text
  // means that the ticked box adds nothing.
  std::string text;
  // One entry for each question mark in the text, in the order they appear. For the subgroup on
  // clients, "G1" comes before "S1" because the group is compared first.
  std::vector<std::string> params;
  // Passed on to the context. When true, the price list and app criteria add nothing even if
  // ticked; the default lets the other rows leave it out.
  bool tagFile = false;
};

// Form of the criterion when it opens the condition, with one space after the equals sign and a
// trailing space. The appended form in the trace test has two spaces and no trailing one, so this
// constant cannot be reused there.
const std::string kNoContractsC = "NOT EXISTS (SELECT 1 FROM CONTRATOS T WHERE T.ID_CLIENTE = CLI.ID_CLIENTE ) ";

// Rows come in pairs where the mode matters: with LOC:TIPO "O" a contract criterion tests the
// alias o directly, and without it the same criterion becomes an EXISTS over the client's
// contracts. Upper bounds also differ by criterion: the last instalment must be before kTo + 1,
// which keeps the whole of 31 December, while contract creation is compared as up to kTo itself.
// For contracts active at a date, an empty end date is replaced by the bound value 2025-01-01, the
// day after kTo, so an open contract passes the test.
std::vector<CriterionCase> cases() {
  // The value of a ticked box. Rows that leave a box out rely on an unset value counting as
  // unticked.
  const runtime::Value on{1};
  return {
      {"first text", {{"LOC:FILTRA_PROMO", on}, {"LOC:ID_PROMOTOR", "P1"}}, "cli.Id_Promotor = ?", {"P1"}},
      {"appended text",
       {{"LOC:FILTRA_PROMO", on}, {"LOC:ID_PROMOTOR", "P1"}, {"LOC:FILTRARMOTIVO", on}, {"LOC:ID_MOTIVO_EST", 3}},
       "cli.Id_Promotor = ? AND cli.Id_Motivo_Est = ?", {"P1", "3"}},
      {"an apostrophe stays a value",
       {{"LOC:MARCAR_CP", on}, {"LOC:CP", "O'Higgins"}}, "cli.Cp = ?", {"O'Higgins"}},
      {"todos alone", {{"LOC:MARCAR_ACT", on}, {"LOC:ACTIVOS", "T"}},
       "(cli.Activo = 0 OR cli.Activo IS NULL or cli.Activo = 1)", {}},
      {"todos goes in front, later criteria follow",
       {{"LOC:EMAIL", on}, {"LOC:MARCAR_ACT", on}, {"LOC:ACTIVOS", "T"}, {"LOC:FILTRARZONA", on}, {"LOC:ID_ZONA", "Z1"}},
       " (cli.Activo = 0 OR cli.Activo IS NULL Or cli.Activo = 1) AND cli.Email LIKE ('%@%') AND cli.Id_Zona = ?",
       {"Z1"}},
      {"no activos first", {{"LOC:MARCAR_ACT", on}, {"LOC:ACTIVOS", "N"}}, " (cli.Activo = 0 OR cli.Activo IS NULL)", {}},
      {"activity without a choice", {{"LOC:MARCAR_ACT", on}}, "", {}},
      {"last instalment between dates",
       {{"LOC:FILTROULTCUOTA", on}, {"LOC:FECCUOTADESDE", kFrom}, {"LOC:FECCUOTAHASTA", kTo}},
       "cli.Ult_Cuota_Paga >= " + day(kFrom) + " AND cli.Ult_Cuota_Paga < " + day(kTo + 1), {}},
      {"last instalment with the empty ones",
       {{"LOC:FILTROULTCUOTA", on}, {"LOC:FECCUOTADESDE", kFrom}, {"LOC:FECCUOTAHASTA", kTo},
        {"LOC:FILULTCUOTAVACIA", on}},
       "((cli.Ult_Cuota_Paga >= " + day(kFrom) + " AND cli.Ult_Cuota_Paga < " + day(kTo + 1) +
           ") OR cli.Ult_Cuota_Paga IS NULL )",
       {}},
      {"last instalment: only the empty ones", {{"LOC:FILTROULTCUOTA", on}, {"LOC:FILULTCUOTAVACIA", on}},
       "cli.Ult_Cuota_Paga IS NULL", {}},
      {"last instalment without dates", {{"LOC:FILTROULTCUOTA", on}, {"LOC:FECCUOTADESDE", kFrom}}, "", {}},
      {"client dates: baja",
       {{"LOC:FILTRAR_FECHA", on}, {"LOC:FILTRAR_FECHA_TIPO", "B"}, {"LOC:FECHADESDE", kFrom}, {"LOC:FECHAHASTA", kTo}},
       "cli.Fecha_Baja >= " + day(kFrom) + " AND cli.Fecha_Baja < " + day(kTo + 1), {}},
      {"client dates: blank kind is alta",
       {{"LOC:FILTRAR_FECHA", on}, {"LOC:FECHADESDE", kFrom}, {"LOC:FECHAHASTA", kTo}},
       "cli.Fecha_Alta >= " + day(kFrom) + " AND cli.Fecha_Alta < " + day(kTo + 1), {}},
      {"client dates inverted add nothing",
       {{"LOC:FILTRAR_FECHA", on}, {"LOC:FILTRAR_FECHA_TIPO", "M"}, {"LOC:FECHADESDE", kTo}, {"LOC:FECHAHASTA", kFrom}},
       "", {}},
      {"age and birthday",
       {{"LOC:MARCAR_CUMPLE", on}, {"LOC:MES_CUMPLE", 3}, {"LOC:MARCAR_EDAD", on}, {"LOC:EDAD_DESDE", 18},
        {"LOC:EDAD_HASTA", 65}},
       "DATEPART(mm,cli.Fecha_Nac) = ? AND (YEAR(GETDATE()) - YEAR(cli.Fecha_nac)) >= ? AND (YEAR(GETDATE()) - "
       "YEAR(cli.Fecha_nac)) <= ?",
       {"3", "18", "65"}},
      {"client type number is bound", {{"LOC:FILTRAR_TIPO", on}, {"LOC:ID_TIPO_CLI", 2}}, "cli.Id_Tipo_Cli = ?", {"2"}},
      {"contract type, contracts", {{"LOC:TIPO", "O"}, {"LOC:MARCAR_TIPO_CONTRATO", on}, {"LOC:ID_TIPO_CONTRATO", 5}},
       "o.Id_Tipo_Con = ?", {"5"}},
      {"contract type, clients, appended",
       {{"LOC:EMAIL", on}, {"LOC:MARCAR_TIPO_CONTRATO", on}, {"LOC:ID_TIPO_CONTRATO", 5}},
       "cli.Email LIKE ('%@%') AND EXISTS (SELECT 1 FROM CONTRATOS T WHERE T.ID_CLIENTE =  cli.ID_CLIENTE  AND "
       "T.Id_Tipo_Con = ?) ",
       {"5"}},
      {"price list, contracts", {{"LOC:TIPO", "O"}, {"LOC:FILTRARLISTACONTRATO", on}, {"LOC:ID_LISTA_PRECIO", 7}},
       "  o.Id_Lista_Precio = ?", {"7"}},
      {"price list, clients", {{"LOC:FILTRARLISTACONTRATO", on}, {"LOC:ID_LISTA_PRECIO", 7}},
       "  exists(select 1 from  Contratos c   where cli.Id_Cliente = c.Id_Cliente  and c.Id_Lista_Precio = ? )", {"7"}},
      {"the tag-file selector has no price list",
       {{"LOC:FILTRARLISTACONTRATO", on}, {"LOC:ID_LISTA_PRECIO", 7}}, "", {}, true},
      {"the tag-file selector has no app", {{"LOC:APP", on}}, "", {}, true},
      {"app", {{"LOC:APP", on}}, "cli.Fecha_App IS NOT NULL", {}},
      {"group, contracts", {{"LOC:TIPO", "O"}, {"LOC:PORGRUPO", on}, {"LOC:GRUPO", "G1"}}, "  o.Id_Grupo_Cont = ?", {"G1"}},
      {"subgroup, contracts, appended",
       {{"LOC:TIPO", "O"}, {"LOC:PORGRUPO", on}, {"LOC:GRUPO", "G1"}, {"LOC:PORSUBGRUPO", on}, {"LOC:SUBGRUPO", "S1"}},
       "  o.Id_Grupo_Cont = ? and o.Id_SubGrupo_Cont = ?", {"G1", "S1"}},
      {"subgroup, clients: group and subgroup on one contract",
       {{"LOC:PORSUBGRUPO", on}, {"LOC:GRUPO", "G1"}, {"LOC:SUBGRUPO", "S1"}},
       "  exists(select 1 from  Contratos c   where cli.Id_Cliente = c.Id_Cliente  and c.Id_Grupo_Cont = ? and "
       "c.Id_SubGrupo_Cont = ? )",
       {"G1", "S1"}},
      {"due dates",
       {{"LOC:FILTRARVENC", on}, {"LOC:ID_TIPO_VENC", "V1"}, {"LOC:FECHAVENDESDE", kFrom}, {"LOC:FECHAVENCHASTA", kTo}},
       " exists(select 1 from  Clientes_Venc c   where cli.Id_Cliente = c.Id_Cliente  and c.Id_Tipo_Venc = ? AND "
       "c.Fecha >= " + day(kFrom) + " AND (c.Fecha < " + day(kTo + 1) + " OR c.Fecha IS NULL))",
       {"V1"}},
      {"due dates inverted add nothing",
       {{"LOC:FILTRARVENC", on}, {"LOC:FECHAVENDESDE", kTo}, {"LOC:FECHAVENCHASTA", kFrom}}, "", {}},
      {"forms", {{"LOC:PORFORMULARIO", on}, {"LOC:FORMULARIO", "F1"}},
       " exists(select 1 from  Clientes_Form c   where cli.Id_Cliente = c.Id_Cliente  and c.Id_Form = ? )", {"F1"}},
      {"contract card, contracts", {{"LOC:TIPO", "O"}, {"LOC:FILTRARPORTARCONTRATO", on}, {"LOC:ID_TARCONTRATO", "VI"}},
       "o.activo = 1 AND o.Id_Tarjeta = ?", {"VI"}},
      {"contract card, clients", {{"LOC:FILTRARPORTARCONTRATO", on}, {"LOC:ID_TARCONTRATO", "VI"}},
       "EXISTS (SELECT 1 FROM CONTRATOS T WHERE T.ID_CLIENTE = CLI.ID_CLIENTE and t.activo = 1 AND T.Id_Tarjeta = ?) ",
       {"VI"}},
      {"no contracts, clients", {{"LOC:CONCONTRATO", on}}, kNoContractsC, {}},
      {"no contracts adds nothing for contracts", {{"LOC:TIPO", "O"}, {"LOC:CONCONTRATO", on}}, "", {}},
      {"contracts to fall due, contracts",
       {{"LOC:TIPO", "O"}, {"LOC:CONTRATOSAVENCER", on}, {"CONT:FECHA_DESDE_D", kFrom}, {"CONT:FECHA_HASTA_D", kTo}},
       "(o.Fecha_Desde >= " + day(kFrom) + " AND o.Fecha_Hasta <= " + day(kTo) + ")", {}},
      {"contracts to fall due, clients, appended",
       {{"LOC:EMAIL", on}, {"LOC:CONTRATOSAVENCER", on}, {"CONT:FECHA_DESDE_D", kFrom}, {"CONT:FECHA_HASTA_D", kTo}},
       "cli.Email LIKE ('%@%') AND  EXISTS (SELECT 1 FROM CONTRATOS T WHERE T.ID_CLIENTE =  CLI.ID_CLIENTE and "
       "(t.Fecha_Desde >= " + day(kFrom) + " AND t.Fecha_Hasta <= " + day(kTo) + ")  ) ",
       {}},
      {"overdue, contracts", {{"LOC:TIPO", "O"}, {"LOC:CONTRATOSVENCIDOS", on}, {"CONT:FECHA_HASTA_D", kTo}},
       " o.Fecha_Hasta < " + day(kTo + 1) +
           " AND NOT EXISTS (SELECT count (*) FROM CONTRATOS T  WHERE T.ID_CLIENTE =  CLI.ID_CLIENTE  AND "
           "T.Fecha_Hasta >= " + day(kTo) + " having count (*) > 0 )",
       {}},
      {"overdue, clients", {{"LOC:CONTRATOSVENCIDOS", on}, {"CONT:FECHA_HASTA_D", kTo}},
       " EXISTS (SELECT 1 FROM CONTRATOS T WHERE T.ID_CLIENTE = CLI.ID_CLIENTE and  t.Fecha_Hasta <= " + day(kTo) +
           " AND NOT EXISTS (SELECT count (*) FROM CONTRATOS T  WHERE T.ID_CLIENTE =  CLI.ID_CLIENTE  AND "
           "T.Fecha_Hasta >= " + day(kTo) + " having count (*) > 0 ))",
       {}},
      {"fixed price, clients", {{"LOC:MANTENERPRECIOHASTA", on}, {"CONT:FECHA_PRECIO_FIJO_HASTA_D", kTo}},
       " EXISTS (SELECT 1 FROM CONTRATOS T WHERE T.ID_CLIENTE = CLI.ID_CLIENTE  and (t.Fecha_Precio_Fijo_Hasta is null or "
       "t.Fecha_Precio_Fijo_Hasta < " + day(kTo + 1) + ")) ",
       {}},
      {"fixed price, contracts", {{"LOC:TIPO", "O"}, {"LOC:MANTENERPRECIOHASTA", on}, {"CONT:FECHA_PRECIO_FIJO_HASTA_D", kTo}},
       "(o.Fecha_Precio_Fijo_Hasta is null or o.Fecha_Precio_Fijo_Hasta < " + day(kTo + 1) + ") ", {}},
      {"contact flags and the record's cost centre",
       {{"LOC:TELEFONO", on}, {"LOC:TEL_MOV_VERIFICADO", on}, {"LOC:SMS", on}, {"LOC:MAIL", on},
        {"LOC:FILTRARCENTROCOSTO", on}, {"CLI:ID_CENTRO_COSTO", "CC1"}},
       "cli.telefono <> '' AND cli.Flag_Tel_Movil_Verif <> 0 AND cli.Flag_Comunic_Sms   <> 0 AND "
       "cli.Flag_Comunic_Email <> 0 AND cli.id_centro_costo = ?  ",
       {"CC1"}},
      {"active at a date, contracts", {{"LOC:TIPO", "O"}, {"LOC:CONTRATOSACTIVOS", on}, {"LOC:FECHACONTRATOSACTIVOS", kTo}},
       " (o.Fecha_Desde <= " + day(kTo) + " AND isnull(o.Fecha_Hasta,?) >= " + day(kTo) + ") ", {"2025-01-01"}},
      {"active at a date, clients", {{"LOC:CONTRATOSACTIVOS", on}, {"LOC:FECHACONTRATOSACTIVOS", kTo}},
       " EXISTS (SELECT 1 FROM CONTRATOS T WHERE T.ID_CLIENTE = CLI.ID_CLIENTE and (t.Fecha_Desde <= " + day(kTo) +
           " AND isnull(t.Fecha_Hasta,?) >= " + day(kTo) + ")  ) ",
       {"2025-01-01"}},
      {"contract creation, contracts",
       {{"LOC:TIPO", "O"}, {"LOC:FECHAALTACONTRATO", on}, {"LOC:FECHAALTADESDE", kFrom}, {"LOC:FECHAALTAHASTA", kTo}},
       "(o.Fecha_Alta >= " + day(kFrom) + " AND o.Fecha_Alta <= " + day(kTo) + ") ", {}},
      {"contract creation, clients",
       {{"LOC:FECHAALTACONTRATO", on}, {"LOC:FECHAALTADESDE", kFrom}, {"LOC:FECHAALTAHASTA", kTo}},
       " EXISTS (SELECT 1 FROM CONTRATOS T WHERE T.ID_CLIENTE = CLI.ID_CLIENTE and (t.Fecha_Alta >= " + day(kFrom) +
           " AND t.Fecha_Alta <= " + day(kTo) + ")  ) ",
       {}},
      {"months of debt", {{"LOC:FILTRARMESESDEUDA", on}, {"LOC:MESESDEUDADESDE", 2}, {"LOC:MESESDEUDAHASTA", 6}},
       "DATEDIFF(mm,cli.Ult_Cuota_Paga,getdate()) >= ? AND DATEDIFF(mm,cli.Ult_Cuota_Paga,getdate()) <= ?", {"2", "6"}},
      {"collectors and sex",
       {{"LOC:MARCAR_COB_DESDE", on}, {"LOC:COB_DESDE", "A"}, {"LOC:MARCAR_COB_HASTA", on}, {"LOC:COB_HASTA", "M"},
        {"LOC:FILTRARSEXO", on}, {"LOC:SEXO", "F"}},
       "cli.Id_Cobrador >= ? AND cli.Id_Cobrador <= ? AND cli.Sexo = ?", {"A", "M", "F"}},
  };
}

// Only tagFile is set in the context, so neither the seller restriction nor the working unit may
// appear in these texts. The criteria follow a fixed order in the result, except that activity "T"
// is put in front of what is already there: with e-mail ticked too, the activity text comes first.
TEST(SelectionCriteriaTest, EachCriterionGivesItsTextAndItsValues) {
  for (const CriterionCase& c : cases()) {
    // Names the row in a failure message, since all rows fail at the same two lines.
    SCOPED_TRACE(c.name);
    const SelectionCondition condition =
        SelectionCriteria::build(valuesOf(c.values), SelectionContext{.tagFile = c.tagFile});
    EXPECT_EQ(condition.text, c.text);
    EXPECT_EQ(texts(condition.params), c.params);
  }
}

// The seller restriction: (user, parameter, count answer) gives its text.
struct SellerCase {
  const char* name;
  // The logged-in user; -1 stands for nobody, and then the sellers are not even counted.
  runtime::Long user;
  // The parameter that turns the restriction on: 1 applies it, 0 skips both the count and the
  // text.
  long long filter;
  // What the counting callback answers. No value means the count failed, which leaves the
  // condition unrestricted, just as a count of 0 does.
  std::optional<long long> count;
  // Whether the callback must have been called, which separates "counted and found none" from
  // "never asked", as both give an empty text.
  bool counted;
  std::string text;
  std::vector<std::string> params;
};

TEST(SelectionCriteriaTest, TheSellerRestrictionFollowsTheUsersSellers) {
  // The restriction as a first text has two spaces after IN; when appended to another criterion it
  // has one, as the next test expects.
  const std::string restricted = "(cli.Id_Vendedor IN  (SELECT Id_Vendedor FROM Vendedores_Usuarios WHERE Id_Usuario = ?))";
  const SellerCase cases[] = {
      {"user with sellers", 7, 1, 2, true, restricted, {"7"}},
      {"user without sellers", 7, 1, 0, true, "", {}},
      {"count refused", 7, 1, std::nullopt, true, "", {}},
      {"parameter off", 7, 0, 2, false, "", {}},
      {"nobody logged in", -1, 1, 2, false, "", {}},
  };
  for (const SellerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared inside the loop so that a call made for one row cannot count for the next.
    bool counted = false;
    // The lambda captures the flag and the row by reference. Both outlive the context, which is
    // used only within this pass of the loop.
    const SelectionContext context{.userId = c.user, .sellerFilter = c.filter, .countSellers = [&](runtime::Long user) {
                                     counted = true;
                                     EXPECT_EQ(user, c.user);
                                     return c.count;
                                   }};
    // With no selector values at all, any text in the result comes from the seller restriction.
    const SelectionCondition condition = SelectionCriteria::build(SelectorValues(), context);
    EXPECT_EQ(counted, c.counted);
    EXPECT_EQ(condition.text, c.text);
    EXPECT_EQ(texts(condition.params), c.params);
  }
}

// Fixes the order criteria, sellers, unit. The bound values must keep the same order, since they
// are matched to the question marks by position.
TEST(SelectionCriteriaTest, TheSellersAndTheUnitFollowTheCriteria) {
  const SelectionContext context{
      .userId = 7, .sellerFilter = 1, .unit = "UN1  ", .countSellers = [](runtime::Long) { return 3LL; }};
  const SelectionCondition condition = SelectionCriteria::build(valuesOf({{"LOC:EMAIL", 1}}), context);
  EXPECT_EQ(condition.text,
            "cli.Email LIKE ('%@%') AND (cli.Id_Vendedor IN (SELECT Id_Vendedor FROM Vendedores_Usuarios WHERE "
            "Id_Usuario = ?)) AND cli.Id_Unid_Negocio = ?");
  // The unit was given as "UN1  " and is bound without its trailing blanks.
  EXPECT_EQ(texts(condition.params), (std::vector<std::string>{"7", "UN1"}));
  // The unit alone is a first text.
  EXPECT_EQ(SelectionCriteria::build(SelectorValues(), SelectionContext{.unit = "UN1"}).text,
            "cli.Id_Unid_Negocio = ?");
}

// Each trace entry holds the condition accumulated so far, not just the piece added by that step.
TEST(SelectionCriteriaTest, TheTraceFollowsTheActivityTheContractsAndTheSellers) {
  const SelectionContext context{.userId = 7, .sellerFilter = 1, .countSellers = [](runtime::Long) { return 1LL; }};
  const SelectionCondition condition = SelectionCriteria::build(
      valuesOf({{"LOC:MARCAR_ACT", 1}, {"LOC:ACTIVOS", "A"}, {"LOC:CONCONTRATO", 1}}), context);
  // ASSERT rather than EXPECT, because the lines below index the trace and would read past its end
  // if it were shorter.
  ASSERT_EQ(condition.trace.size(), 3u);
  EXPECT_EQ(condition.trace[0], "cli.Activo = 1");
  EXPECT_EQ(condition.trace[1], "cli.Activo = 1 AND NOT EXISTS (SELECT 1 FROM CONTRATOS T WHERE T.ID_CLIENTE =  "
                                "CLI.ID_CLIENTE )");
  // The sellers are the last step here, as the context has no unit, so the last entry equals the
  // finished condition.
  EXPECT_EQ(condition.trace[2], condition.text);
}

// The mode and the "include empty instalments" box only qualify other criteria, so setting them
// alone is not a selection. The second argument tells whether the selector is the tag-file one.
TEST(SelectionCriteriaTest, OnlyCriterionBoxesCountAsTicked) {
  EXPECT_FALSE(SelectionCriteria::anyTicked(valuesOf({{"LOC:TIPO", "O"}, {"LOC:FILULTCUOTAVACIA", 1}}), false));
  EXPECT_TRUE(SelectionCriteria::anyTicked(valuesOf({{"LOC:FILTRARPROD", 1}}), false));
  EXPECT_TRUE(SelectionCriteria::anyTicked(valuesOf({{"LOC:APP", 1}}), false));
  // The tag-file selector has no app box.
  EXPECT_FALSE(SelectionCriteria::anyTicked(valuesOf({{"LOC:APP", 1}}), true));
}

// The code loses its trailing blanks but keeps the inner one, "PROD 1". Of 17 May 2024 only month
// 5 and year 2024 are bound; the day plays no part.
TEST(SelectionCriteriaTest, AProductsConditionBindsItsCodeAndTheMonth) {
  const SelectionCondition product = SelectionCriteria::productNotBilled("PROD 1   ", runtime::dateFromYmd(2024, 5, 17));
  EXPECT_EQ(product.text,
            " not exists(select 1 from Cbtes_Items a  inner join Cbtes b on a.Id_Trans= b.Id_Trans  inner join "
            "Cbtes_Tipos c on b.Id_Tipo_Cbte = c.Id_Tipo_Cbte  where cli.id_cliente = b.id_cliente  and  "
            "c.compromete_factura = 1 and a.id_producto  = ? and Month(a.Fecha_QA) = ? AND Year(a.Fecha_QA)= ?) ");
  EXPECT_EQ(texts(product.params), (std::vector<std::string>{"PROD 1", "5", "2024"}));
}

}  // namespace
}  // namespace kantova::clients

namespace kantova::clients {
namespace {

// A date criterion whose date is missing adds nothing, in either mode, and
// a condition left with the working unit alone holds no criterion; one
// typed whole does.
TEST(SelectionCriteriaTest, ADateCriterionWithoutItsDatesAddsNothing) {
  const runtime::Long set = runtime::dateFromYmd(2024, 3, 1);
  struct Case {
    const char* name;
    Values values;
    // The expected hasCriterion, which must be the same in both modes.
    bool criteria;
  };
  // Besides missing dates, the rows cover an inverted range, 2 March to 1 March, which counts as
  // no criterion, and a range starting and ending on the same day, which counts as a whole one.
  const Case cases[] = {
      {"client dates without Hasta", {{"LOC:FILTRAR_FECHA", 1}, {"LOC:FECHADESDE", set}}, false},
      {"client dates inverted", {{"LOC:FILTRAR_FECHA", 1}, {"LOC:FECHADESDE", set + 1}, {"LOC:FECHAHASTA", set}}, false},
      {"last paid instalment without Hasta", {{"LOC:FILTROULTCUOTA", 1}, {"LOC:FECCUOTADESDE", set}}, false},
      {"due dates without Desde", {{"LOC:FILTRARVENC", 1}, {"LOC:FECHAVENCHASTA", set}}, false},
      {"contracts to fall due without Hasta", {{"LOC:CONTRATOSAVENCER", 1}, {"CONT:FECHA_DESDE_D", set}}, false},
      {"overdue contracts without a date", {{"LOC:CONTRATOSVENCIDOS", 1}}, false},
      {"fixed price without a date", {{"LOC:MANTENERPRECIOHASTA", 1}}, false},
      {"active contracts without a date", {{"LOC:CONTRATOSACTIVOS", 1}}, false},
      {"contract creation without Desde", {{"LOC:FECHAALTACONTRATO", 1}, {"LOC:FECHAALTAHASTA", set}}, false},
      {"client dates whole", {{"LOC:FILTRAR_FECHA", 1}, {"LOC:FECHADESDE", set}, {"LOC:FECHAHASTA", set}}, true},
      {"fixed price with its date", {{"LOC:MANTENERPRECIOHASTA", 1}, {"CONT:FECHA_PRECIO_FIJO_HASTA_D", set}}, true},
  };
  for (const Case& c : cases) {
    // Client and contract modes build different texts for the contract criteria, so each row is
    // run in both to check that neither leaves a partial condition behind.
    for (const char* mode : {"C", "O"}) {
      SCOPED_TRACE(std::string(c.name) + ", mode " + mode);
      // A copy for each mode, so that the mode added below does not pile up in the row's own list.
      Values values = c.values;
      values.emplace_back("LOC:TIPO", mode);
      // The unit makes the text non-empty in every run, so hasCriterion cannot simply be read off
      // the text being empty.
      const SelectionCondition condition = SelectionCriteria::build(valuesOf(values), SelectionContext{.unit = "01"});
      EXPECT_EQ(condition.hasCriterion, c.criteria);
      // With nothing else added, the unit stands as a first text, without a leading AND. Rows that
      // do hold a criterion are checked by the flag alone, as their texts depend on the mode and
      // are covered by the table above.
      if (!c.criteria) {
        EXPECT_EQ(condition.text, "cli.Id_Unid_Negocio = ?");
      }
    }
  }
}

}  // namespace
}  // namespace kantova::clients
