// The host programs open a database: in sanitizer builds the leak checker
// leaves the engine's process-long allocations out of its report, as it does
// for the test programs.
#include "platform/db/EngineLeakSuppressions.h"

extern "C" const char* __lsan_default_suppressions() { return kantova::db::kEngineLeakSuppressions; }
