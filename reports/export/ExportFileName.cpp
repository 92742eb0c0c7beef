/*
 * Picks the path by the first character of the configured name: "%" takes the value of an
 * environment variable, "." a folder under the temporary one, and other names return untouched,
 * backslashes included.
 */
#include "reports/export/ExportFileName.h"

#include <cstdlib>

#include "platform/data/lib/FileServices.h"
#include "platform/runtime/settings/RuntimePath.h"
#include "platform/runtime/values/Text.h"

namespace kantova::reports {

namespace {

std::string environment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  // An unset variable gives null, from which no string may be built; it counts as empty.
  return value == nullptr ? std::string() : std::string(runtime::clip(value));
}

std::string withPlatformSeparators(std::string_view text) {
  std::string result(text);
  for (char& c : result)
    if (c == '\\') c = '/';
  return result;
}

}  // namespace

std::string exportTempFolder() { return runtime::temporaryFolder().string(); }

std::string resolveExportFileName(std::string_view templateName) {
  if (templateName.starts_with('%')) {
    const std::string_view rest = templateName.substr(1);
    const std::size_t end = rest.find('%');
    if (end == std::string_view::npos) return environment(std::string(rest));
    // With TEMP=/tmp, "%TEMP%\a.csv" gives "/tmp" + "/a.csv"; separators inside the variable's
    // value are not converted.
    return environment(std::string(rest.substr(0, end))) + withPlatformSeparators(rest.substr(end + 1));
  }
  if (templateName.starts_with('.')) {
    const std::string folder = exportTempFolder() + "/QueltoSoft";
    // A folder that cannot be made shows when the writer opens the file in it.
    data::CREATEDIRECTORY(folder);
    // Only the dot is dropped: in ".\a.csv" the backslash that stays becomes the "/" after the
    // folder.
    return folder + withPlatformSeparators(templateName.substr(1));
  }
  return std::string(templateName);
}

}  // namespace kantova::reports
