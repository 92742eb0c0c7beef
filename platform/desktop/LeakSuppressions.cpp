// The desktop programs open a database and load the toolkit: in sanitizer
// builds the leak checker leaves the engine's process-long allocations and
// those the toolkit's system libraries keep for the process's life (GLib's
// type system, fontconfig's caches, the print system's per-thread globals
// that the printer dialog brings in) out of its report.
#include "platform/db/EngineLeakSuppressions.h"

extern "C" const char* __lsan_default_suppressions() {
  return KANTOVA_ENGINE_LEAK_SUPPRESSIONS
      "leak:libglib-2.0.so\n"
      "leak:libgobject-2.0.so\n"
      "leak:libfontconfig.so\n"
      "leak:libQt6Core.so\n"
      "leak:libQt6Gui.so\n"
      "leak:libcups.so\n";
}
