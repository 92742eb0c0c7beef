#include "messaging/web/PairsReader.h"

#include <nlohmann/json.hpp>

#include "frame/services/DbgLog.h"
#include "platform/runtime/values/Text.h"

namespace kantova::messaging {

namespace {

std::string dump(const nlohmann::ordered_json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string textOf(const nlohmann::ordered_json& value) {
  return value.is_string() ? value.get<std::string>() : dump(value);
}

}  // namespace

std::string readPairs(std::string_view reply, std::string_view key) {
  frame::Dbg_Log("Loc:Respuesta= " + std::string(reply));
  // The members are read in the order the service wrote them: the first
  // whose name matches is the one the trace shows.
  const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(reply, nullptr, false);
  const std::string wanted = runtime::upper(runtime::clip(key));
  std::string result;
  if (parsed.is_object()) {
    for (const auto& [name, value] : parsed.items()) {
      frame::Dbg_Log("linea= " + dump(nlohmann::ordered_json(name)) + ":" + dump(value));
      frame::Dbg_Log("Variable= " + name);
      if (runtime::upper(name) != wanted) continue;
      result = textOf(value);
      break;
    }
  }
  frame::Dbg_Log("Retorno= " + result);
  return result;
}

}  // namespace kantova::messaging
