#include "clients/form/ClientDisplayName.h"

namespace kantova::clients {

namespace {

std::string_view clip(std::string_view text) {
  const auto end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

}  // namespace

std::string buildDisplayName(std::string_view personType, std::string_view surname, std::string_view name,
                             std::string_view displayName) {
  const bool parts = !clip(surname).empty() || !clip(name).empty();
  const bool human = clip(personType) == "F";
  if (!parts || (!human && !clip(displayName).empty())) return std::string(displayName);
  return std::string(clip(surname)) + " " + std::string(clip(name));
}

}  // namespace kantova::clients
