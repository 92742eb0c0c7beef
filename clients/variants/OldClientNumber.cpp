/*
 * Decides which number a new client is saved under, or why the save is refused. The sources are
 * tried in a fixed order and the first one present settles the answer: an old code such as "A12"
 * refuses the save even when the document number would fit.
 */
#include "clients/variants/OldClientNumber.h"

#include "clients/form/BlankTrim.h"
#include "clients/form/ClientNumber.h"

namespace kantova::clients {

namespace {

// A whole number of at most ten digits inside the client numbers, or 0.
runtime::Long inRange(std::string_view digits) {
  // Limiting the text to ten digits keeps stoll from overflowing: 9999999999 still converts in 64
  // bits and then fails the range test, giving 0.
  if (digits.empty() || digits.size() > 10 || digits.find_first_not_of("0123456789") != std::string_view::npos)
    return 0;
  const long long value = std::stoll(std::string(digits));
  return value >= kFirstClientNumber && value <= kLastClientNumber ? static_cast<runtime::Long>(value) : 0;
}

}  // namespace

OldClientNumber oldClientNumber(runtime::Long automatic, runtime::Long typed, std::string_view oldCode,
                                const runtime::Decimal& document) {
  if (automatic == 1) return {};
  if (typed != 0) {
    if (typed >= kFirstClientNumber) return {typed, {}};
    return {0, "El número de cliente " + std::to_string(typed) + " no es válido.|Ingrese un número desde " +
                   std::to_string(kFirstClientNumber) + "."};
  }
  // Trimmed first, so an old code of blanks counts as none and the document is tried.
  const std::string code = trimmedText(oldCode);
  if (!code.empty()) {
    if (const runtime::Long number = inRange(code); number != 0) return {number, {}};
    return {0, "El Cod.Anterior \"" + code + "\" no sirve como número de cliente.|Ingrese el número del cliente."};
  }
  const std::string doc = document.toText(0);
  if (const runtime::Long number = inRange(doc); number != 0) return {number, {}};
  if (doc == "0" || doc.empty())
    return {0, "El cliente no tiene número, Cod.Anterior ni documento.|Ingrese el número del cliente."};
  return {0, "El Nro de Doc. " + doc + " no cabe como número de cliente.|Ingrese el número del cliente."};
}

}  // namespace kantova::clients
