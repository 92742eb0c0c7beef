#include "platform/classlib/support/SpecialFolder.h"

#include <cstdlib>
#include <system_error>

#include "platform/runtime/base/SystemReason.h"
#include "platform/runtime/settings/RuntimePath.h"

namespace kantova::classlib {

namespace {

std::filesystem::path absoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value)
    return {};
  std::filesystem::path path(value);
  return path.is_absolute() ? path : std::filesystem::path{};
}

std::filesystem::path firstDataDir() {
  const char* value = std::getenv("XDG_DATA_DIRS");
  if (!value)
    return {};
  std::string_view dirs(value);
  std::filesystem::path first(std::string(dirs.substr(0, dirs.find(':'))));
  return first.is_absolute() ? first : std::filesystem::path{};
}

std::filesystem::path baseOf(SpecialFolder::Kind kind) {
  switch (kind) {
    case SpecialFolder::Kind::ApplicationData: {
      if (auto data = absoluteFromEnvironment("XDG_DATA_HOME"); !data.empty())
        return data;
      auto home = absoluteFromEnvironment("HOME");
      return home.empty() ? home : home / ".local" / "share";
    }
    case SpecialFolder::Kind::CommonApplicationData: {
      if (auto common = absoluteFromEnvironment("KANTOVA_COMMON_DATA"); !common.empty())
        return common;
      if (auto first = firstDataDir(); !first.empty())
        return first;
      return "/usr/local/share";
    }
    case SpecialFolder::Kind::Temporary: {
      for (const char* name : {"TEMP", "TMPDIR"})
        if (auto temp = absoluteFromEnvironment(name); !temp.empty())
          return temp;
      return runtime::temporaryFolder();
    }
  }
  return {};
}

}  // namespace

std::filesystem::path SpecialFolder::fail(std::string message) {
  lastError_ = std::move(message);
  return {};
}

std::filesystem::path SpecialFolder::GetDir(Kind kind, std::string_view subFolder, bool create) {
  lastError_.clear();
  std::filesystem::path folder = baseOf(kind);
  if (folder.empty())
    return fail("No se conoce la carpeta personal del usuario (HOME)");
  std::string relative(subFolder);
  for (auto& c : relative)
    if (c == '\\')
      c = '/';
  std::filesystem::path sub = std::filesystem::path(relative).lexically_normal();
  if (sub.is_absolute() || (!sub.empty() && *sub.begin() == ".."))
    return fail("La carpeta " + std::string(subFolder) + " queda fuera de " + folder.string());
  if (!relative.empty() && sub != ".")
    folder /= sub;
  folder = folder.lexically_normal();
  if (!create)
    return folder;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error)
    return fail("No se pudo crear la carpeta " + folder.string() + "|" +
                runtime::systemReason(error));
  return folder;
}

}  // namespace kantova::classlib
