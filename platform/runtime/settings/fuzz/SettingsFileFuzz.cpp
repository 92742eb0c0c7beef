// Feeds arbitrary files to the settings-file reader and writer: neither may
// crash, and a value written reads back as it was written.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/runtime/settings/SettingsFile.h"

using namespace kantova::runtime;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("kantova-fuzz-" + std::to_string(getpid()) + ".cfg");
  {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  SettingsFile settings(path);
  for (const std::string& section : settings.sections())
    for (const std::string& key : settings.keys(section))
      settings.fetch(section, key);
  const std::string value = " valor = con [corchetes] y \"comillas\" ";
  if (settings.update("Fuzz", "Clave", value).ok() && settings.tryFetch("Fuzz", "Clave") != value)
    std::abort();
  settings.deleteKey("Fuzz", "Clave");
  settings.deleteSection("Fuzz");
  return 0;
}
