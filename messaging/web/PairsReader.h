#pragma once

#include <string>
#include <string_view>

namespace kantova::messaging {

/// The value of member `key` of a reply from the service at "Api_Url", whose
/// member names are matched without regard to case ("MESSAGE" finds
/// "message"). The reply is read as JSON; the reading is written to the
/// debug trace as the service's support staff know it: "Loc:Respuesta= "
/// and the reply, then for each member in order "linea= " and the member,
/// "Variable= " and its name, until the key is found, and last "Retorno= "
/// and the value. A string reads as its text, any other value as its JSON
/// text; "" when the reply is not a JSON object or has no such member.
std::string readPairs(std::string_view reply, std::string_view key);

}  // namespace kantova::messaging
