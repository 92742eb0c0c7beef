#pragma once

#include <string>
#include <string_view>

namespace kantova::clients {

/// The display name the client form builds from surname and name
/// (ArmarRazonSocial): a human person ("F") always gets the clipped surname,
/// one blank and the clipped name; anyone else gets it only when no display
/// name was typed and there is a surname or a name. Otherwise `displayName`
/// is answered unchanged.
std::string buildDisplayName(std::string_view personType, std::string_view surname, std::string_view name,
                             std::string_view displayName);

}  // namespace kantova::clients
