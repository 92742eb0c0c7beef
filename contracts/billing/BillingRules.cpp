/*
 * Works out the value-only decisions of contract billing: instalment texts, excess quantities,
 * month periods, payment condition, billed client, debt legends and the parsing of names and
 * number lists. The functions keep no state and can be called in any order; results depend on the
 * arguments alone. Where a row may have nothing to bill, nullopt says so, which callers must keep
 * apart from an empty text or a quantity.
 */
#include "contracts/billing/BillingRules.h"

#include <cctype>
#include <charconv>

#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Picture.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"

namespace kantova::contracts::billing {

namespace {

constexpr std::size_t kObservationWidth = 5000;
constexpr const char* kLineBreak = "\r\n";

// Trailing blanks of the existing text are dropped first, so a text of blanks only counts as empty
// and gets no line break.
std::string appendLine(std::string_view text, std::string_view line) {
  const std::string_view kept = runtime::clip(text);
  if (kept.empty())
    return std::string(line);
  return std::string(kept) + kLineBreak + std::string(line);
}

}  // namespace

std::optional<std::string> instalmentSuffix(runtime::Long billed, runtime::Long instalments) {
  if (instalments <= 1)
    return std::string();
  // Checked before the suffix is built, so the number shown never exceeds the total.
  if (billed >= instalments)
    return std::nullopt;
  return " - Cuota " + std::to_string(billed + 1) + " de " + std::to_string(instalments);
}

std::optional<runtime::Decimal> deliveryNoteQuantity(const runtime::Decimal& quantity,
                                                     const runtime::Decimal& included) {
  if (included.isZero())
    return quantity;
  if (quantity <= included)
    return std::nullopt;
  return quantity - included;
}

runtime::Long firstOfMonth(runtime::Long date) {
  const runtime::YearMonthDay d = runtime::ymdFromDate(date);
  return runtime::dateFromYmd(d.year, d.month, 1);
}

runtime::Long lastOfMonth(runtime::Long date) {
  const runtime::YearMonthDay d = runtime::ymdFromDate(date);
  // Relies on dateFromYmd taking day 0 as the day before the 1st and, for December, month 13 as
  // the next January.
  return runtime::dateFromYmd(d.year, d.month + 1, 0);
}

std::vector<std::pair<runtime::Long, runtime::Long>> monthRows(runtime::Long start, runtime::Long months) {
  std::vector<std::pair<runtime::Long, runtime::Long>> rows;
  const runtime::Long first = firstOfMonth(start);
  for (runtime::Long k = 0; k < months; ++k) {
    // Months are counted from a first day, so a start on January 31 with 2 months gives January 1
    // to 31 and then all of February.
    const runtime::Long month = runtime::addMonths(first, static_cast<int>(k));
    rows.emplace_back(month, lastOfMonth(month));
  }
  return rows;
}

runtime::Long paymentCondition(runtime::Long contract, runtime::Long billingParameter, runtime::Long client,
                               runtime::Long contractsParameter) {
  runtime::Long condition = contract != 0 ? contract : billingParameter != 0 ? billingParameter : client;
  // The replacement looks at the condition chosen, so a 1 from any of the three sources is
  // replaced.
  if (condition == 1 && contractsParameter != 0)
    condition = contractsParameter;
  return condition;
}

runtime::Long billedClient(runtime::Long flagFactTitular, runtime::Long client, runtime::Long clientRef) {
  return flagFactTitular == 1 && clientRef >= 1 ? clientRef : client;
}

bool isProcedureName(std::string_view name) {
  // The cast is needed because isalpha is undefined for negative char values.
  if (name.empty() || name.size() > 63 || std::isalpha(static_cast<unsigned char>(name.front())) == 0)
    return false;
  for (const char c : name)
    if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '_' && c != '$')
      return false;
  return true;
}

std::string debtObservation(std::string_view observation, const runtime::Decimal& debt, bool noPreviousDebt,
                            bool recordDebt) {
  std::string text(observation);
  if (debt <= runtime::Decimal())
    return text;
  if (!noPreviousDebt) {
    const std::string amount(runtime::Picture("@n-10.2").format(runtime::Value(debt)));
    text = appendLine(text, "Deuda Anterior: " + amount);
  }
  if (recordDebt)
    text = appendLine(text, "Registra Deuda Anterior");
  // The cut comes last, so it can shorten the legends just added.
  if (text.size() > kObservationWidth)
    text.resize(kObservationWidth);
  return text;
}

std::vector<runtime::Long> transactionNumbers(std::string_view list) {
  std::vector<runtime::Long> numbers;
  std::size_t start = 0;
  // With "<=" an empty list still makes one pass, whose empty part is dropped.
  while (start <= list.size()) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    const std::string_view part = runtime::trim(list.substr(start, comma - start));
    runtime::Long number = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
    // The number must fill the whole part: "12a" is left out, and so are 0 and negatives.
    if (!part.empty() && error == std::errc() && end == part.data() + part.size() && number > 0)
      numbers.push_back(number);
    start = comma + 1;
  }
  return numbers;
}

}  // namespace kantova::contracts::billing
