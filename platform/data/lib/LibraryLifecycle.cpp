#include "platform/data/lib/LibraryLifecycle.h"

#include <mutex>
#include <utility>

#include "platform/data/lib/DataLibFiles.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/InstallationValues.h"
#include "platform/db/Engine.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Text.h"

namespace kantova::data {

namespace {

std::mutex callsMutex;
std::vector<LibraryCall> calls;

void record(std::string procedure, bool errorsGiven, bool settingsGiven) {
  std::lock_guard lock(callsMutex);
  calls.push_back({std::move(procedure), errorsGiven, settingsGiven});
}

}  // namespace

void dataLibraryInit(classlib::ErrorClass* errors, classlib::INIClass* settings) {
  record("DATALIB:INIT", errors != nullptr, settings != nullptr);
  registerDataLibFiles();
  if (runtime::clip(GLO.MotorDB.get()).empty() && db::ThreadConnection::configured())
    GLO.MotorDB = db::engineName(db::ThreadConnection::settings().engine);
  // The installation's database, as the help menu's unblocking names it.
  if (runtime::clip(GLO.BASE_DB.get()).empty()) GLO.BASE_DB = GETXSYS("DB", "DB");
}

void dataLibraryKill() { record("DATALIB:KILL", false, false); }

void VORTELIS_INIT(classlib::ErrorClass* errors, classlib::INIClass* settings) {
  record("VORTELIS:INIT", errors != nullptr, settings != nullptr);
}

void VORTELIS_KILL() { record("VORTELIS:KILL", false, false); }

std::vector<LibraryCall> libraryCalls() {
  std::lock_guard lock(callsMutex);
  return calls;
}

void clearLibraryCalls() {
  std::lock_guard lock(callsMutex);
  calls.clear();
}

}  // namespace kantova::data
