#include "clients/form/ClientNumber.h"

#include <charconv>
#include <string>

#include "platform/data/dict/NumberDraw.h"
#include "platform/db/Connection.h"

namespace kantova::clients {

namespace {

bool inRange(long long number) { return number >= kFirstClientNumber && number <= kLastClientNumber; }

// The old code as a number: only a code that is all digits (blanks around
// allowed) gives one; "A-102" gives none rather than a partial 0.
long long numberOfCode(std::string_view code) {
  while (!code.empty() && code.front() == ' ') code.remove_prefix(1);
  while (!code.empty() && code.back() == ' ') code.remove_suffix(1);
  long long value = 0;
  auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), value);
  if (error != std::errc() || end != code.data() + code.size()) return 0;
  return value;
}

long long numberOfDocument(const runtime::Decimal& document) {
  const std::string text = document.toText(0);
  long long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc()) return 0;
  return value;
}

bool blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

runtime::Long derivedClientNumber(const ClientNumberSource& source) {
  if (source.automatic == 1) return 0;
  if (source.typed != 0) return inRange(source.typed) ? source.typed : 0;
  const long long derived = blank(source.oldCode) ? numberOfDocument(source.document) : numberOfCode(source.oldCode);
  return inRange(derived) ? static_cast<runtime::Long>(derived) : 0;
}

runtime::Long drawClientNumber(db::Connection& connection, std::string* error) {
  // Desks saving at the same moment read the same highest number: the draw
  // locks the highest client, so a later desk waits for the earlier one's
  // save and draws again from what it stored.
  const data::NumberDraw::Result drawn =
      data::NumberDraw::next(connection, "SELECT MAX(Id_Cliente) FROM CLIENTES", "CLIENTES", "Id_Cliente");
  if (!drawn.number) {
    if (error) *error = drawn.error;
    return 0;
  }
  const long long next = *drawn.number < kFirstClientNumber ? kFirstClientNumber : *drawn.number;
  return next <= kLastClientNumber ? static_cast<runtime::Long>(next) : 0;
}

runtime::Long writeWithDrawnNumber(db::Connection& connection, const std::function<bool(runtime::Long)>& write,
                                   std::string* drawError) {
  const runtime::Long first = drawClientNumber(connection, drawError);
  if (first == 0) return 0;
  if (write(first)) return first;
  // Only a client whose number was not drawn (typed, or taken from its
  // document) can have been given the drawn number meanwhile; once that
  // save is over, the key refused this one and a new draw sees it. A failed
  // statement leaves the transaction usable: only its own work is undone.
  const runtime::Long second = drawClientNumber(connection, drawError);
  return second > first && write(second) ? second : 0;
}

}  // namespace kantova::clients
