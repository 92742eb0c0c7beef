#include "clients/pickers/ClientSearch.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Text.h"

namespace kantova::clients {

namespace {

// When a box's column is searched: for a text that is a number, for one that
// is not, or always.
enum class When { Numeric, NotNumeric, Always };

// One column a box searches. A column that holds the text anywhere compares
// with LIKE and the bound pattern "%text%"; a number column compares equal,
// with whole numbers up to `highest` in magnitude (what the column holds).
struct Fragment {
  SearchBox box;
  When when;
  std::array<const char*, 3> columns;
  std::int64_t highest = 0;
};

// The client number is a 32-bit whole number; the document number a
// DECIMAL(11,0).
constexpr std::int64_t kHighestClient = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kHighestDocument = 99'999'999'999;

// The boxes in the order their fragments join the condition.
constexpr Fragment kFragments[] = {
    {SearchBox::Email, When::NotNumeric, {"A.Email", "A.Email_Cob", "A.Email_Web"}},
    {SearchBox::RazonSocial, When::NotNumeric, {"A.Razon_Social"}},
    {SearchBox::NombreFant, When::NotNumeric, {"A.Nombre_Fantasia"}},
    {SearchBox::CodigoAnt, When::Always, {"A.Id_Cliente_Externo"}},
    {SearchBox::Tel, When::Numeric, {"A.Telefono"}},
    {SearchBox::Dir, When::NotNumeric, {"A.Direccion"}},
    {SearchBox::DirCob, When::NotNumeric, {"A.Direccion_Cob"}},
    {SearchBox::TelMovil, When::Numeric, {"A.Tel_Movil"}},
    {SearchBox::Cuit, When::Numeric, {"A.Cuit"}},
    {SearchBox::Codigo, When::Numeric, {"A.Id_Cliente"}, kHighestClient},
    {SearchBox::NroDoc, When::Numeric, {"A.Doc_Nro"}, kHighestDocument},
};

// The text as a number column can hold it: a whole number no larger than
// `highest`. Digits that are no such number (a CUIT or a mobile longer than
// a client number, "12.5") name no row of the column, whose fragment is left
// out; the engine would refuse them, or round them to another row's number.
std::optional<runtime::Decimal> wholeNumberWithin(std::string_view text, std::int64_t highest) {
  const std::optional<runtime::Decimal> number = runtime::Decimal::parse(text);
  if (!number || number->truncated(0) != *number) return std::nullopt;
  if (number->abs() > runtime::Decimal(static_cast<long long>(highest))) return std::nullopt;
  return number;
}

}  // namespace

const std::array<SearchBoxInfo, kSearchBoxes> kSearchBoxInfo{{
    {SearchBox::RazonSocial, "?LOC:RAZONSOCIAL:2", "Razón Social", "Loc:RazonSocial"},
    {SearchBox::Activos, "?LOC:ACTIVOS", "Activos", "Loc:Activos"},
    {SearchBox::TelMovil, "?LOC:TELMOVIL", "Tel. Móvil", "Loc:TelMovil"},
    {SearchBox::Codigo, "?LOC:CODIGO", "Código", "Loc:Codigo"},
    {SearchBox::Email, "?LOC:EMAIL:2", "E-mail", "Loc:Email"},
    {SearchBox::NombreFant, "?LOC:NOMBREFANT", "Nombre de Fantasía", "Loc:NombreFant"},
    {SearchBox::InActivo, "?LOC:INACTIVO", "No Activos", "Loc:InActivo"},
    {SearchBox::Tel, "?LOC:TEL", "Otros Telefonos", "Loc:Tel"},
    {SearchBox::CodigoAnt, "?LOC:CODIGOANT", "Código Anterior", "Loc:CodigoAnt"},
    {SearchBox::Cuit, "?LOC:CUIT", "Cuit", "Loc:Cuit"},
    {SearchBox::Dir, "?LOC:DIR", "Dirección", "Loc:Dir"},
    {SearchBox::DirCob, "?LOC:DIRCOB", "Dirección Cobranza", "Loc:DirCob"},
    {SearchBox::NroDoc, "?LOC:NRODOC", "Nro. Documento", "Loc:NroDoc"},
}};

bool SearchBoxes::none() const {
  for (runtime::Byte tick : ticks)
    if (tick != 0) return false;
  return true;
}

void SearchBoxes::firstUse() {
  for (SearchBox box : {SearchBox::RazonSocial, SearchBox::Codigo, SearchBox::Activos, SearchBox::CodigoAnt,
                        SearchBox::NombreFant, SearchBox::NroDoc})
    (*this)[box] = 1;
}

SqlCondition searchCondition(const SearchBoxes& boxes, std::string_view text) {
  const std::string x(runtime::clip(text));
  SqlCondition condition;
  if (x.empty()) return condition;
  const bool numeric = runtime::isNumericText(x);
  for (const Fragment& fragment : kFragments) {
    if (boxes[fragment.box] == 0) continue;
    if ((fragment.when == When::Numeric && !numeric) || (fragment.when == When::NotNumeric && numeric))
      continue;
    SqlCondition part;
    for (const char* column : fragment.columns) {
      if (column == nullptr) break;
      if (fragment.highest == 0) {
        part.append(" OR ", {.sql = std::string(column) + " LIKE ?", .params = {runtime::Value("%" + x + "%")}});
        continue;
      }
      if (const std::optional<runtime::Decimal> number = wholeNumberWithin(x, fragment.highest))
        part.append(" OR ", {.sql = std::string(column) + " = ?", .params = {runtime::Value(*number)}});
    }
    if (!part.empty()) condition.append(" OR ", part);
  }
  return condition;
}

SqlCondition appliedCondition(const SqlCondition& base, const SqlCondition& search,
                              const SqlCondition& previous) {
  if (base.empty() && search.empty()) return previous;
  if (search.empty()) return base;
  SqlCondition bracketed{.sql = "(" + search.sql + ")", .params = search.params};
  if (base.empty()) return search;
  SqlCondition applied = base;
  applied.append(" AND ", bracketed);
  return applied;
}

std::string familyText(runtime::Long client, runtime::Long holder, runtime::Long persons) {
  // A count that could not be read (the trace tells why) shows nothing.
  if (client <= 1 || persons < 0) return {};
  const std::string count = "(" + std::to_string(persons) + ")";
  std::string text = holder != 0 ? "INTEGRANTE " + count : persons == 1 ? "INDIVIDUAL" : "TITULAR " + count;
  if (persons == 0) text += " NO ACTIVO/S";
  return text;
}

}  // namespace kantova::clients
