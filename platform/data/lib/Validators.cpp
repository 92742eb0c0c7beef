/*
 * Validates typed text in memory and looks up a street's postal code through the thread's
 * connection. The address-list check cuts the text at its separators and hands each trimmed piece
 * to a single-address check, which cuts the domain into labels the same way. The lookup turns a
 * failed query into a traced message and an empty answer.
 */
#include "platform/data/lib/Validators.h"

#include <array>
#include <cctype>
#include <exception>
#include <string>

#include "platform/data/lib/EngineFailure.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Text.h"

namespace kantova::data {

namespace {

constexpr const char* kInvalidCuit = "CUIT INVALIDO";

// The cast keeps bytes above 127 from becoming negative, which isalnum does not accept.
bool isLabelChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; }

bool isAddress(std::string_view address) {
  const auto at = address.find('@');
  if (at == std::string_view::npos || at == 0 || address.find('@', at + 1) != std::string_view::npos) return false;
  // The first comparison refuses blanks and control characters along with the listed punctuation.
  for (char c : address.substr(0, at))
    if (static_cast<unsigned char>(c) <= ' ' || c == '(' || c == ')' || c == '<' || c == '>' || c == '"' || c == '\\')
      return false;
  const std::string_view domain = address.substr(at + 1);
  int labels = 0;
  std::size_t start = 0;
  while (start <= domain.size()) {
    std::size_t dot = domain.find('.', start);
    if (dot == std::string_view::npos) dot = domain.size();
    const std::string_view label = domain.substr(start, dot - start);
    if (label.empty() || label.front() == '-' || label.back() == '-') return false;
    for (char c : label)
      if (!isLabelChar(c)) return false;
    ++labels;
    start = dot + 1;
  }
  return labels >= 2;
}

}  // namespace

std::string CUIT_VALIDAR(std::string_view cuit) {
  std::string digits;
  for (char c : cuit) {
    if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    else if (c != '-' && c != ' ') return kInvalidCuit;
  }
  if (digits.size() != 11) return kInvalidCuit;
  constexpr std::array<int, 10> weights{5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
  int sum = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) sum += (digits[i] - '0') * weights[i];
  // For 20-12345678-6 the weighted sum is 148, 148 % 11 is 5 and 11 - 5 gives 6, the last digit.
  int check = 11 - sum % 11;
  if (check == 11) check = 0;
  if (check == 10 || check != digits[10] - '0') return kInvalidCuit;
  return std::string(cuit);
}

runtime::Byte EMAILS_VALIDAR(std::string_view addresses, runtime::Long) {
  const std::string_view list = runtime::trim(addresses);
  if (list.empty()) return 0;
  std::size_t start = 0;
  while (start <= list.size()) {
    std::size_t end = list.find_first_of(";,", start);
    if (end == std::string_view::npos) end = list.size();
    if (!isAddress(runtime::trim(list.substr(start, end - start)))) return 1;
    start = end + 1;
  }
  return 0;
}

std::string CP(runtime::Long streetId, runtime::Long doorNumber, std::string_view) {
  if (streetId == 0) return {};
  try {
    // Door 1234 is bound as 12, so a code held by a client at 1200 to 1299 gets flag 1 and sorts
    // first. The row count and then the code itself settle what remains.
    const db::SqlCell found = db::ThreadConnection::get().queryValue(
        "SELECT TOP 1 TRIM(Cp) FROM Clientes WHERE Id_Calle = ? AND TRIM(COALESCE(Cp, '')) <> '' "
        "GROUP BY TRIM(Cp) ORDER BY MAX(CASE WHEN COALESCE(Nro, 0) / 100 = ? THEN 1 ELSE 0 END) DESC, "
        "COUNT(*) DESC, 1",
        {db::SqlValue::integer(streetId), db::SqlValue::integer(doorNumber / 100)});
    return found.value_or(std::string());
  } catch (const std::exception& failure) {
    traceEngineFailure("No se pudo leer el código postal de la calle.", engineTextOf(failure));
    return {};
  }
}

}  // namespace kantova::data
