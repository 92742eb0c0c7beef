/*
 * Fills one table of Cairo functions for the whole process, all or nothing.
 */
#include "platform/classlib/report/CairoCalls.h"

#include "platform/runtime/base/OnDemandLibrary.h"

namespace kantova::classlib {

const CairoCalls* CairoCalls::get(std::string& why) {
  static runtime::OnDemandLibrary library({"libcairo.so.2"}, "la biblioteca de dibujo de informes");
  // Runs once, even when threads race here, and its failure is kept too: later calls do not retry.
  static const CairoCalls* const calls = []() -> const CairoCalls* {
    static CairoCalls loaded;
    bool found = library.open();
#define KANTOVA_CAIRO_RESOLVE(name) found = found && library.resolve(loaded.name, "cairo_" #name);
    KANTOVA_CAIRO_FUNCTIONS(KANTOVA_CAIRO_RESOLVE)
#undef KANTOVA_CAIRO_RESOLVE
    return found ? &loaded : nullptr;
  }();
  if (calls == nullptr)
    why = library.failure();
  return calls;
}

}  // namespace kantova::classlib
