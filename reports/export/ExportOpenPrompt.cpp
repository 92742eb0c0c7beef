/*
 * Asks whether to open an exported file or its folder and starts the desktop's opener for the
 * button chosen before returning its number; the one-argument form passes the question icon to the
 * other.
 */
#include "reports/export/ExportOpenPrompt.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/runtime/window/Services.h"

namespace kantova::reports {

int askToOpenExport(std::string_view fileName) { return askToOpenExport(fileName, runtime::MessageIcon::Question); }

int askToOpenExport(std::string_view fileName, runtime::MessageIcon icon) {
  std::error_code error;
  // A bare "a.csv" has no parent path to show, so it is made absolute first; the error_code form
  // does not throw.
  std::filesystem::path path = std::filesystem::absolute(std::filesystem::path(fileName), error);
  if (error) path = std::filesystem::path(fileName);
  const std::string name = path.filename().string();
  const std::string folder = path.parent_path().string() + "/";
  const int choice = runtime::message(
      "¿Abrir el archivo?|||Archivo Generado: " + name + "|Carpeta Destino: " + folder + "||", "Apertura de Archivo",
      icon, "&Abrir Archivo|&Mostrar en Carpeta|Ca&ncelar", 3);
  if (choice == 1) runtime::openDocument(path.string());
  if (choice == 2) runtime::openDocument(folder);
  return choice;
}

}  // namespace kantova::reports
