// A user library as an installation puts beside the suite: it exports the
// procedure of one report of kind "D". The procedure leaves a mark in the
// file the environment variable KANTOVA_USER_LIBRARY_MARK names, so that a
// test sees it ran.
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/runtime/base/ExportTable.h"

namespace {

std::string cashSummary(const kantova::runtime::ExportArgs&) {
  if (const char* mark = std::getenv("KANTOVA_USER_LIBRARY_MARK")) std::ofstream(mark) << "RPT_CAJA_DIARIA\n";
  return {};
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const void* kantova_export_table() {
  static const kantova::runtime::ExportTable table = [] {
    kantova::runtime::ExportTable t;
    t.add("RPT_CAJA_DIARIA@F", cashSummary);
    return t;
  }();
  return &table;
}
