#include "reports/definitions/ColumnLetters.h"

#include "platform/runtime/values/Text.h"

namespace kantova::reports {

ColumnAlignment alignmentOf(std::string_view letter) {
  const std::string upper = runtime::upper(runtime::trim(letter));
  if (upper == "D") return ColumnAlignment::Right;
  if (upper == "C") return ColumnAlignment::Center;
  return ColumnAlignment::Left;
}

ColumnTotal totalOf(std::string_view letter) {
  const std::string_view clipped = runtime::clip(letter);
  if (clipped == "N") return {TotalKind::None, {}};
  const std::string upper = runtime::upper(clipped);
  if (upper == "S") return {TotalKind::Sum, "(suma)"};
  if (upper == "P") return {TotalKind::Average, "(promedio)"};
  if (upper == "C") return {TotalKind::Count, "(cantidad)"};
  if (upper == "I") return {TotalKind::Minimum, "(mínimo)"};
  if (upper == "A") return {TotalKind::Maximum, "(máximo)"};
  // A lower-case "n" lands here too: the stored letter is trusted only when it
  // is exactly "N", so a report prints a sum rather than silently nothing.
  return {TotalKind::Sum, "(Suma)"};
}

}  // namespace kantova::reports
