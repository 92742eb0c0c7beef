/*
 * Connects a scenario run to the program's own state. It fills one options object with callbacks
 * that run SQL, set and read globals and read record fields, then hands it to the runner and
 * returns the runner's status. A failed statement or assignment comes back as false with a
 * message, an unknown name in a read as an empty optional.
 */
#include "platform/host/HostScenario.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <utility>

#include "platform/data/dict/Field.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/lib/Globals.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/ScenarioRunner.h"

namespace kantova::host {

int playScenario(const std::string& path, const runtime::ExportTable& exports,
                 std::function<void()> beforeStep) {
  runtime::ScenarioOptions options;
  options.exports = &exports;
  // A desk that keeps a message open while another program works (`until
  // file`) may be given longer than the usual bound for its answer.
  if (const char* seconds = std::getenv("KANTOVA_ESPERA_RESPUESTA"); seconds != nullptr && *seconds != '\0') {
    char* end = nullptr;
    const long value = std::strtol(seconds, &end, 10);
    // The whole text must be a number from 1 to 600: "45" gives 45 seconds, while "45s" stops at
    // the 's' and "601" is out of range, so both silently keep the default.
    if (*end == '\0' && value > 0 && value <= 600)
      options.timeouts.answer = std::chrono::seconds(value);
  }
  options.beforeStep = std::move(beforeStep);
  options.runSql = [](const std::string& statement, std::string& error) {
    try {
      db::ThreadConnection::get().execute(statement);
      return true;
    } catch (const std::exception& e) {
      error = e.what();
      return false;
    }
  };
  options.setGlobal = [](const std::string& name, const std::string& value, std::string& error) {
    if (data::GLO.set(name, runtime::Value(value)))
      return true;
    error = "no existe la variable global " + name;
    return false;
  };
  options.getGlobal = [](const std::string& name) -> std::optional<std::string> {
    // Asking first keeps an unknown global (nullopt) distinct from one whose text is empty.
    if (!data::GLO.has(name))
      return std::nullopt;
    return data::GLO.get(name).toText();
  };
  options.getField = [](const std::string& label) -> std::optional<std::string> {
    data::Field* field = data::FileRegistry::findField(label);
    if (!field)
      return std::nullopt;
    return field->text();
  };
  return runtime::runScenario(path, std::cout, options);
}

}  // namespace kantova::host
