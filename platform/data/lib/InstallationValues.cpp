#include "platform/data/lib/InstallationValues.h"

#include <map>
#include <optional>
#include <mutex>
#include <utility>

#include "platform/runtime/settings/RuntimePath.h"
#include "platform/runtime/settings/SettingsFile.h"
#include "platform/runtime/values/Text.h"

namespace kantova::data {

namespace {

// The demo installation's customer, for a working folder without a file.
struct DemoValue {
  const char* section;
  const char* key;
  const char* value;
};
constexpr DemoValue kDemoValues[] = {
    {"INSTALAR", "CLIENTE", "demo"},
    {"INSTALAR", "ID_CLIENTES_XSYS", "1"},
};

struct State {
  std::mutex mutex;
  std::filesystem::path file;
  std::map<std::pair<std::string, std::string>, std::string> hostValues;
};

State& state() {
  static State s;
  return s;
}

std::pair<std::string, std::string> keyOf(std::string_view section, std::string_view key) {
  return {runtime::upper(runtime::trim(section)), runtime::upper(runtime::trim(key))};
}

std::filesystem::path fileToRead() {
  {
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.file.empty()) return s.file;
  }
  runtime::ResolvedPath resolved = runtime::RuntimePath::resolve(InstallationValues::kFileName);
  return resolved.ok() ? resolved.path : std::filesystem::path();
}

}  // namespace

std::string InstallationValues::get(std::string_view section, std::string_view key) {
  const std::filesystem::path file = fileToRead();
  if (!file.empty()) {
    runtime::SettingsFile settings(file);
    if (std::optional<std::string> value = settings.tryFetch(section, key)) return *value;
  }
  const auto wanted = keyOf(section, key);
  {
    State& s = state();
    std::lock_guard lock(s.mutex);
    auto found = s.hostValues.find(wanted);
    if (found != s.hostValues.end()) return found->second;
  }
  for (const DemoValue& demo : kDemoValues)
    if (wanted.first == demo.section && wanted.second == demo.key) return demo.value;
  return {};
}

void InstallationValues::setFile(std::filesystem::path path) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.file = std::move(path);
}

void InstallationValues::setHostValue(std::string_view section, std::string_view key, std::string value) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.hostValues[keyOf(section, key)] = std::move(value);
}

void InstallationValues::clearHostValues() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.hostValues.clear();
}

std::string InstallationValues::databaseName(std::string_view path) {
  std::string file(path);
  // A server's "host:path" (or "host/port:path"); a one-letter drive is not a host.
  const std::size_t colon = file.find(':');
  if (colon != std::string::npos && colon > 1) file = file.substr(colon + 1);
  const std::size_t slash = file.find_last_of("/\\");
  if (slash != std::string::npos) file = file.substr(slash + 1);
  const std::size_t dot = file.rfind('.');
  if (dot != std::string::npos && dot > 0) file = file.substr(0, dot);
  return file;
}

std::string GETXSYS(std::string_view section, std::string_view key) { return InstallationValues::get(section, key); }

}  // namespace kantova::data
