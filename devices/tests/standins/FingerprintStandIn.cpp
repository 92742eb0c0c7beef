// Stands for the fingerprint reader's program in the tests: it appends its
// arguments, one line per run ("|" between them), to the file named by
// KANTOVA_STANDIN_LOG; on "/ENROLAR" with KANTOVA_STANDIN_ROW=1 it writes the
// client's finger into CLIENTES_HD of the database its arguments name, as the
// real program does; and it exits with KANTOVA_STANDIN_ENROL or
// KANTOVA_STANDIN_VERIFY (0 when unset) for the step it was asked to do.
//
// Its words: /ENROLAR|/VERIFICAR server company... user password client 0
// finger reader; the company's name may hold blanks, so the client, finger
// and reader are read from the end.

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/EngineLeakSuppressions.h"
#include "platform/db/SqlValue.h"

// The stand-in opens the database as the real reader does: in sanitizer
// builds the leak checker leaves the engine's process-long allocations out
// of its report, as it does for the test programs that start it.
extern "C" const char* __lsan_default_suppressions() { return kantova::db::kEngineLeakSuppressions; }

namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool writeRow(const std::vector<std::string>& words) {
  if (words.size() < 8) return false;
  const std::size_t n = words.size();
  kantova::db::ConnectionSettings settings;
  settings.database = words[1];
  try {
    kantova::db::Connection connection = kantova::db::Connection::open(settings);
    connection.execute("INSERT INTO CLIENTES_HD (Id_Cliente, Nro) VALUES (?, ?)",
                       {kantova::db::SqlValue::integer(std::stoll(words[n - 4])),
                        kantova::db::SqlValue::integer(std::stoll(words[n - 2]))});
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> words(argv + 1, argv + argc);
  std::string line;
  for (std::size_t i = 0; i < words.size(); ++i) line += (i ? "|" : "") + words[i];
  if (const std::string log = environment("KANTOVA_STANDIN_LOG"); !log.empty()) {
    std::ofstream out(log, std::ios::app);
    out << line << "\n";
  }
  const bool enrol = !words.empty() && words[0] == "/ENROLAR";
  if (enrol && environment("KANTOVA_STANDIN_ROW") == "1" && !writeRow(words)) return 70;
  const std::string status = environment(enrol ? "KANTOVA_STANDIN_ENROL" : "KANTOVA_STANDIN_VERIFY");
  return status.empty() ? 0 : std::atoi(status.c_str());
}
