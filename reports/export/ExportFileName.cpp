#include "reports/export/ExportFileName.h"

#include <cstdlib>

#include "platform/data/lib/FileServices.h"
#include "platform/runtime/values/Text.h"

namespace kantova::reports {

namespace {

std::string environment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  return value == nullptr ? std::string() : std::string(runtime::clip(value));
}

std::string withPlatformSeparators(std::string_view text) {
  std::string result(text);
  for (char& c : result)
    if (c == '\\') c = '/';
  return result;
}

std::string withoutTrailingSeparator(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

}  // namespace

std::string exportTempFolder() {
  for (const char* name : {"TEMP", "TMPDIR"}) {
    std::string folder = environment(name);
    if (!folder.empty()) return withoutTrailingSeparator(std::move(folder));
  }
  // The library's own lookup would read TEMP again, blank or not; the
  // system's temporary folder is the one every POSIX system has.
  return "/tmp";
}

std::string resolveExportFileName(std::string_view templateName) {
  if (templateName.starts_with('%')) {
    const std::string_view rest = templateName.substr(1);
    const std::size_t end = rest.find('%');
    if (end == std::string_view::npos) return environment(std::string(rest));
    return environment(std::string(rest.substr(0, end))) + withPlatformSeparators(rest.substr(end + 1));
  }
  if (templateName.starts_with('.')) {
    const std::string folder = exportTempFolder() + "/QueltoSoft";
    // A folder that cannot be made shows when the writer opens the file in it.
    data::CREATEDIRECTORY(folder);
    return folder + withPlatformSeparators(templateName.substr(1));
  }
  return std::string(templateName);
}

}  // namespace kantova::reports
