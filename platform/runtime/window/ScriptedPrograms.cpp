/*
 * Keeps one process-wide list of program names behind a mutex; each set replaces the whole list,
 * and a lookup folds case on both sides, so an empty list matches nothing.
 */
#include "platform/runtime/window/ScriptedPrograms.h"

#include <mutex>

#include "platform/runtime/values/Text.h"

namespace kantova::runtime {

namespace {

std::mutex mutex;
std::vector<std::string> programs;

}  // namespace

void setScriptedPrograms(std::vector<std::string> names) {
  std::lock_guard lock(mutex);
  programs = std::move(names);
}

bool scriptedProgramRuns(std::string_view program) {
  const std::string wanted = upper(program);
  std::lock_guard lock(mutex);
  for (const std::string& name : programs)
    if (upper(name) == wanted) return true;
  return false;
}

}  // namespace kantova::runtime
