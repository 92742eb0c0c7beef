#include "platform/runtime/base/DynamicCall.h"

#include <cctype>
#include <mutex>
#include <system_error>
#include <utility>

#include "platform/runtime/base/ExportSignature.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/base/LibraryLoader.h"

namespace kantova::runtime {

namespace {

constexpr std::string_view kOwnName = "KANTOVA";

struct State {
  std::mutex mutex;
  const ExportTable* own = nullptr;
  std::function<std::string(const std::string&)> map;
};

State& state() {
  static State s;
  return s;
}

std::string caseOf(std::string_view text, int (*convert)(int)) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(convert(static_cast<unsigned char>(c)));
  return out;
}

// The folder of libkantova.so. Code linked into a program (the tests) is
// named by the program's path as it was started, which may be relative to a
// folder the process has left since: the program's own file is asked then.
std::filesystem::path ownFolder() {
  std::filesystem::path own = pathOfThisLibrary();
  if (own.is_relative()) {
    std::error_code failed;
    const std::filesystem::path here = std::filesystem::absolute(own, failed);
    if (!failed && std::filesystem::exists(here, failed)) return here.parent_path();
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (!failed) own = program;
  }
  return own.parent_path();
}

// The table a library name stands for, loading it when needed; nullptr with
// the code of the failure otherwise.
const ExportTable* tableOf(std::string_view library, int& code) {
  const std::string name = DynamicCall::libraryName(library);
  if (name == kOwnName) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (s.own) return s.own;
  }
  const std::filesystem::path file = DynamicCall::libraryFile(library);
  std::error_code ignored;
  if (!file.parent_path().empty() && !std::filesystem::is_directory(file.parent_path(), ignored)) {
    code = DynamicCall::kPathNotFound;
    return nullptr;
  }
  if (!std::filesystem::exists(file, ignored)) {
    code = DynamicCall::kFileNotFound;
    return nullptr;
  }
  std::string error;
  const ExportTable* table = loadExportTable(file.string(), error);
  if (!table) code = DynamicCall::kNotALibrary;
  return table;
}

// A procedure asked for without arguments ("CBTE:BORRAR@F") whose every
// parameter may be omitted ("CBTE:BORRAR@FOsb"): a menu row names such a
// procedure as one without arguments.
const ExportEntry* findOmitting(const ExportTable& table, std::string_view procedure) {
  const auto at = procedure.rfind('@');
  if (at == std::string_view::npos || procedure.size() != at + 2 || std::toupper(static_cast<unsigned char>(procedure[at + 1])) != 'F')
    return nullptr;
  const std::string_view base = procedure.substr(0, at + 1);
  for (const ExportEntry& entry : table.entries()) {
    const std::string_view name = entry.name;
    if (name.size() <= base.size() || caseOf(name.substr(0, base.size()), std::toupper) != caseOf(base, std::toupper) ||
        name.find('@', base.size()) != std::string_view::npos)
      continue;
    const std::vector<ExportParameter> parameters = exportParameters(name.substr(base.size()));
    bool omitted = !parameters.empty();
    for (const ExportParameter& parameter : parameters)
      omitted = omitted && parameter.omittable;
    if (omitted)
      return &entry;
  }
  return nullptr;
}

}  // namespace

std::string DynamicCall::libraryName(std::string_view library) {
  std::string_view name = library;
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  const std::size_t slash = name.find_last_of("/\\:");
  if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
  const std::size_t dot = name.rfind('.');
  if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  return caseOf(name, std::toupper);
}

std::filesystem::path DynamicCall::libraryFile(std::string_view library) {
  const std::string name = libraryName(library);
  std::function<std::string(const std::string&)> map;
  {
    State& s = state();
    std::lock_guard lock(s.mutex);
    map = s.map;
  }
  if (map) {
    std::string mapped = map(name);
    if (!mapped.empty()) return mapped;
  }
  return ownFolder() / ("lib" + caseOf(name, std::tolower) + ".so");
}

int DynamicCall::call(std::string_view library, std::string_view procedure) {
  return call(library, procedure, {});
}

int DynamicCall::call(std::string_view library, std::string_view procedure,
                      const std::vector<std::string>& arguments) {
  std::string ignored;
  return call(library, procedure, arguments, ignored);
}

int DynamicCall::call(std::string_view library, std::string_view procedure, const std::vector<std::string>& arguments,
                      std::string& answer) {
  int code = kDone;
  const ExportTable* table = tableOf(library, code);
  if (!table) return code;
  const ExportEntry* entry = resolve(*table, procedure);
  if (!entry) return kProcedureNotFound;
  ExportArgs args(arguments);
  std::string error;
  // More arguments than the export takes: it is not the procedure asked for.
  if (!completeExportArgs(*entry, args, error)) return kProcedureNotFound;
  answer = entry->function(args);
  return kDone;
}

const ExportEntry* DynamicCall::resolve(const ExportTable& table, std::string_view procedure) {
  const ExportEntry* entry = table.find(procedure);
  return entry ? entry : findOmitting(table, procedure);
}

void DynamicCall::setOwnTable(const ExportTable* table) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.own = table;
}

void DynamicCall::setLibraryMap(std::function<std::string(const std::string& name)> map) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.map = std::move(map);
}

}  // namespace kantova::runtime
