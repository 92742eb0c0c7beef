/*
 * Supplies the contract list with its column format, its queue layout, its SQL statement and its
 * rows. kColumns drives the first two, and its order must also match the values that
 * readContractList puts in each row. readContractList runs the statement from
 * contractListStatement, reads the result by column position, and fills the display queue together
 * with a parallel vector of ControlledContract. A change to the columns or to the SELECT list
 * therefore has to be carried through all of these.
 */
#include "contracts/client/ClientContractList.h"

#include <cstddef>
#include <exception>
#include <iterator>

#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"

namespace kantova::contracts {

namespace {

using runtime::QueueField;
using runtime::QueueFieldKind;

// The list's columns; every column but the icon carries its own colours
// (text, background, selected text, selected background) after its field.
struct ListColumn {
  const char* format;  // width, alignment and modifiers, without the header and picture
  const char* header;
  const char* picture;
  const char* group;  // the heading over this column and the next ones of the same group
};
// Columns under one heading have to stay next to each other; a column of another group between
// them would split the heading in two.
constexpr ListColumn kColumns[] = {
    {"40R(2)|M*", "Contrato", "@n-_8", nullptr},
    {"120L(2)|M*", "Descripción", "@s50", nullptr},
    {"44L(2)|M*", "Desde", "@d06", "Período"},
    {"44L(2)|M*", "Hasta", "@d06", "Período"},
    {"36R(2)|M*", "Código", "@n-_8", "Cliente"},
    {"100L(2)|M*", "Razón Social", "@s50", "Cliente"},
    {"24R(2)|M*", "Cód.", "@n-5", "Lista de Precios"},
    {"80L(2)|M*", "Descripción", "@s20", "Lista de Precios"},
    {"24R(2)|M*", "Cód.", "@n-5", "Tipo"},
    {"80L(2)|M*", "Descripción", "@s40", "Tipo"},
    {"60L(2)|M*", "Descripcion", "@s30", "Tarjeta"},
    {"40L(2)|M*", "Tarjeta", "@s10", "Tarjeta"},
    {"40L(2)|M*", "Nro.", "@s10", "Tarjeta"},
    {"44L(2)|M*", "Alta", "@d06", nullptr},
    {"44L(2)|M*", "Baja", "@d06", nullptr},
    {"30R(2)|M*", "Código", "@n-5", "Motivo de Baja"},
    {"80L(2)|M*", "Descripción", "@s30", "Motivo de Baja"},
    {"40R(2)|M*", "Cliente Ref.", "@n-_8", nullptr},
    {"40R(2)|M*", "Control Fac.", "@n-_10", nullptr},
};
constexpr int kColumnCount = static_cast<int>(std::size(kColumns));

// ICONO and ICONO_NRO come before the first column's fields.
constexpr std::size_t kIconFields = 2;
// The value itself and its four colours.
constexpr std::size_t kFieldsPerColumn = 5;
// Columns count from 1: column 1 starts at field 2, column 2 at field 7 and column 19 at field 92.
// A column of 0 would give a wrong position.
constexpr std::size_t columnField(int column) {
  return kIconFields + (column - 1) * kFieldsPerColumn;
}
// With 19 columns this is field 97, so the card is at 98 and the entry date at 99, in the order in
// which contractQueueFields adds the hidden fields.
constexpr std::size_t kActiveField = kIconFields + kColumnCount * kFieldsPerColumn;
constexpr std::size_t kCardField = kActiveField + 1;
constexpr std::size_t kEntryDateField = kActiveField + 2;

// Colours as the list stores them: blue, green and red bytes from high to
// low; -1 is the list's own.
constexpr long long kRed = 0x0000FF;
constexpr long long kLightRed = 0x8080FF;
constexpr long long kMagenta = 0xFF00FF;

runtime::Value listNumber(long long value) { return runtime::Value(value); }

// A date as the statement object gives it ("2026-10-01", perhaps followed by
// a time); 0 when it is none.
runtime::Long contractListDate(const std::string& text) {
  // Ten characters hold the whole date and whatever follows is ignored: "2026-10-01 00:00:00"
  // gives 2026, 10 and 1.
  if (text.size() < 10) return 0;
  try {
    return runtime::dateFromYmd(std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)),
                                std::stoi(text.substr(8, 2)));
  } catch (const std::exception&) {
    // std::stoi throws when a part does not start with a number; such text counts as no date, so
    // one bad value does not stop the whole list.
    return 0;
  }
}

}  // namespace

// Starts with the icon column and appends each entry of kColumns as format, header and picture;
// the first becomes "40R(2)|M*~Contrato~@n-_8@". Grouped columns are wrapped in brackets, with the
// heading after the closing one.
std::string contractListFormat() {
  std::string format = "12C(2)|MI@s1@";
  const char* open = nullptr;
  for (int i = 0; i < kColumnCount; ++i) {
    const ListColumn& c = kColumns[i];
    // The bracket opens at the first column of a group only. Names are compared as text, because
    // equal literals need not share one address.
    if (c.group != nullptr && (open == nullptr || std::string(open) != c.group)) {
      format += "[";
      open = c.group;
    }
    format += std::string(c.format) + "~" + c.header + "~" + c.picture + "@";
    // A group ends at the last column, or when the next one has no group or a different one.
    // "Desde" opens "Período" and "Hasta" closes it with "]|M~Período~".
    const bool closes =
        c.group != nullptr && (i + 1 == kColumnCount || kColumns[i + 1].group == nullptr ||
                               std::string(kColumns[i + 1].group) != c.group);
    if (closes) {
      format += std::string("]|M~") + c.group + "~";
      open = nullptr;
    }
  }
  return format;
}

// The order here must agree with columnField and the hidden field constants, since rows are filled
// by position and not by name. Column 1 gives C1, C1_FG, C1_BG, C1_SFG and C1_SBG.
std::vector<QueueField> contractQueueFields() {
  std::vector<QueueField> fields{{"ICONO", QueueFieldKind::Text, 1},
                                 {"ICONO_NRO", QueueFieldKind::Number}};
  for (int i = 0; i < kColumnCount; ++i) {
    fields.push_back({"C" + std::to_string(i + 1), QueueFieldKind::Value});
    for (const char* colour : {"_FG", "_BG", "_SFG", "_SBG"})
      fields.push_back({"C" + std::to_string(i + 1) + colour, QueueFieldKind::Number});
  }
  for (const char* hidden : {"ACTIVO", "ID_TARJETA", "FECHA_ALTA_D"})
    fields.push_back({hidden, QueueFieldKind::Value});
  return fields;
}
data::BoundStatement contractListStatement(const ContractListQuery& query) {
  const ContractListFilter filter =
      contractListFilter(query.client, query.holder, query.family, query.onlyActive);
  data::BoundStatement statement;
  statement.add(
      "SELECT A.Activo, A.Id_Contrato, A.Descripcion, A.Fecha_Desde, A.Fecha_Hasta, A.Id_Cliente, "
      "CL.Razon_Social, "
      "A.Id_Lista_Precio, PL.Descripcion, A.Id_Tipo_Con, CT.Descripcion, T.Descripcion, "
      "A.Id_Tarjeta, A.Tar_Nro, "
      "A.Fecha_Alta, A.Fecha_Baja, A.Id_Motivo_Est, M.Descripcion, CL.Id_Cliente_Ref, ");
  // The control value's voucher is read in the same statement: one
  // statement for the list, however many contracts it holds.
  statement.add(
      query.controlOn
          ? "(SELECT MIN(K.Id_Trans) FROM CBTES K WHERE K.Id_Contrato = A.Id_Contrato AND "
            "K.ID_ESTADO_CBTE <> 3)"
          : "0");
  // Left joins keep a contract in the list even when its client, card, reason, type or price list
  // has no matching row.
  statement.add(
      " FROM CONTRATOS A LEFT JOIN CLIENTES CL ON CL.Id_Cliente = A.Id_Cliente"
      " LEFT JOIN VALORES_TARJETAS_CRED T ON T.Id_Tarjeta = A.Id_Tarjeta"
      " LEFT JOIN TAB_MOTIVOS_EST M ON M.Id_Motivo_Est = A.Id_Motivo_Est"
      " LEFT JOIN CONTRATOS_TIPOS CT ON CT.Id_Tipo_Con = A.Id_Tipo_Con"
      " LEFT JOIN PROD_LISTAS_PRECIOS PL ON PL.Id_Lista_Precio = A.Id_Lista_Precio WHERE ");
  statement.add(filter.condition);
  // Values match the question marks by position, so the filter's values have to go in before the
  // one a tab adds below.
  for (runtime::Long value : filter.values) statement.values.emplace_back(value);
  // Tabs 2 to 4 can narrow the filter further, and their conditions begin with AND because
  // filter.condition already follows WHERE. Each ordering ends with the contract id, which keeps
  // rows with equal keys in a fixed order.
  switch (query.tab) {
    case 2:
      statement.add(" AND A.Id_Tipo_Con = ? ORDER BY A.Id_Tipo_Con, A.Id_Contrato", query.type);
      break;
    case 3:
      statement.add(" AND A.Id_Motivo_Est = ? ORDER BY A.Id_Motivo_Est, A.Id_Contrato",
                    query.state);
      break;
    case 4:
      // A blank description adds no condition, so tab 4 then lists every contract the filter
      // allows, sorted by description.
      if (const std::string typed(runtime::clip(query.description)); !typed.empty())
        statement.add(" AND A.Descripcion CONTAINING ?", typed);
      statement.add(" ORDER BY A.Descripcion, A.Id_Contrato");
      break;
    default:
      statement.add(" ORDER BY A.Activo, A.Fecha_Alta, A.Id_Contrato");
      break;
  }
  return statement;
}

void readContractList(const ContractListQuery& query, runtime::Long controlDate,
                      runtime::Queue& rows, std::vector<ControlledContract>& controlled) {
  // Both outputs are emptied before the query, so a failed read leaves an empty list and not the
  // rows of an earlier one.
  rows.free();
  controlled.clear();
  const data::BoundStatement statement = contractListStatement(query);
  if (data::SQL.EXEC(statement.sql, statement.values) != 0) {
    data::showEngineFailure("No se pudo leer la lista.", data::SQL.errorText());
    return;
  }
  // The numbers given to COL are positions in the SELECT list of contractListStatement, counted
  // from 1; a column inserted there shifts all the later ones.
  while (data::SQL.NEXT() == 0) {
    const bool active = runtime::Value(data::SQL.COL(1)).toLong() == 1;
    const runtime::Long entry = contractListDate(data::SQL.COL(15));
    const runtime::Long voucher = runtime::Value(data::SQL.COL(20)).toLong();
    // Computed once per contract, so the column shown, the row's colour and the controlled entry
    // agree.
    const runtime::Long control =
        controlValue(query.controlOn, active, controlDate, entry, voucher);
    // This is the card's id, kept as it is for the hidden field. The card number in column 14
    // enters the row only through maskedCardNumber.
    const std::string card(runtime::clip(data::SQL.COL(13)));
    rows.clearBuffer();
    rows.assign(0, runtime::Value(""));
    rows.assign(1, listNumber(active ? 1 : 2));
    // Follows kColumns entry by entry. The array bound catches a value too many, but two swapped
    // values would compile and appear under the wrong headings.
    const runtime::Value shown[kColumnCount] = {
        listNumber(runtime::Value(data::SQL.COL(2)).toLong()),
        runtime::Value(std::string(runtime::clip(data::SQL.COL(3)))),
        listNumber(contractListDate(data::SQL.COL(4))),
        listNumber(contractListDate(data::SQL.COL(5))),
        listNumber(runtime::Value(data::SQL.COL(6)).toLong()),
        runtime::Value(std::string(runtime::clip(data::SQL.COL(7)))),
        listNumber(runtime::Value(data::SQL.COL(8)).toLong()),
        runtime::Value(std::string(runtime::clip(data::SQL.COL(9)))),
        listNumber(runtime::Value(data::SQL.COL(10)).toLong()),
        runtime::Value(std::string(runtime::clip(data::SQL.COL(11)))),
        runtime::Value(std::string(runtime::clip(data::SQL.COL(12)))),
        runtime::Value(card),
        runtime::Value(maskedCardNumber(data::SQL.COL(14))),
        listNumber(entry),
        listNumber(contractListDate(data::SQL.COL(16))),
        listNumber(runtime::Value(data::SQL.COL(17)).toLong()),
        runtime::Value(std::string(runtime::clip(data::SQL.COL(18)))),
        listNumber(runtime::Value(data::SQL.COL(19)).toLong()),
        listNumber(control),
    };
    // The look sets the text colour and the selected background; the normal background and the
    // selected text keep the list's own colours.
    const ContractRowLook look = contractRowLook(active, control);
    const long long fg = look == ContractRowLook::Inactive   ? kRed
                         : look == ContractRowLook::Unbilled ? kMagenta
                                                             : -1;
    const long long selectedBg = look == ContractRowLook::Inactive   ? kLightRed
                                 : look == ContractRowLook::Unbilled ? kMagenta
                                                                     : -1;
    // Colours are stored per column, so each one is set to tint the whole row. Column 3, "Desde",
    // has its value in field 12 and its colours in 13 to 16.
    for (int c = 1; c <= kColumnCount; ++c) {
      const std::size_t f = columnField(c);
      rows.assign(f, shown[c - 1]);
      rows.assign(f + 1, listNumber(fg));
      rows.assign(f + 2, listNumber(-1));
      rows.assign(f + 3, listNumber(-1));
      rows.assign(f + 4, listNumber(selectedBg));
    }
    // Here inactive is 0, whereas the icon number above uses 2 for it.
    rows.assign(kActiveField, listNumber(active ? 1 : 0));
    rows.assign(kCardField, runtime::Value(card));
    rows.assign(kEntryDateField, listNumber(entry));
    rows.add();
    // Added right after the queue row, so both lists hold the same contracts in the same order.
    controlled.push_back({.id = shown[0].toLong(),
                          .active = active,
                          .entryDate = entry,
                          .card = card,
                          .control = control});
  }
}

}  // namespace kantova::contracts
