/*
 * Joins surname and name into one display name or hands back the typed one, ignoring trailing
 * blanks in its tests.
 */
#include "clients/form/ClientDisplayName.h"

namespace kantova::clients {

namespace {

std::string_view withoutTrailingBlanks(std::string_view text) {
  // Text of nothing but blanks gives npos and comes back as an empty view.
  const auto end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

}  // namespace

std::string buildDisplayName(std::string_view personType, std::string_view surname, std::string_view name,
                             std::string_view displayName) {
  const bool parts = !withoutTrailingBlanks(surname).empty() || !withoutTrailingBlanks(name).empty();
  const bool human = withoutTrailingBlanks(personType) == "F";
  // Without surname and name even an "F" keeps its typed display name.
  if (!parts || (!human && !withoutTrailingBlanks(displayName).empty())) return std::string(displayName);
  return std::string(withoutTrailingBlanks(surname)) + " " + std::string(withoutTrailingBlanks(name));
}

}  // namespace kantova::clients
