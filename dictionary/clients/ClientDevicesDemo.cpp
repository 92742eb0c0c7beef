#include "dictionary/clients/ClientDevicesDemo.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "dictionary/clients/ClientPhotoPicture.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"

namespace kantova::clients {

namespace {

using db::SqlValue;

constexpr long long kClientWithPhoto = 3;

// Sets a parameter, adding it when it is missing: the photo folder depends on
// where this database lives, so it replaces any value put in before.
void setParameter(db::Connection& connection, const std::string& name, const char* type, const std::string& value,
                  const char* description) {
  const bool integer = std::string(type) == "INTEGER";
  const SqlValue bound = integer ? SqlValue::integer(std::stoll(value)) : SqlValue::text(value);
  const char* column = integer ? "ValorInteger" : std::string(type) == "MEMO" ? "ValorMemo" : "ValorString";
  auto found = connection.queryValue("SELECT COUNT(*) FROM XPARAMETROS WHERE SetDatos = 0 AND IdParametro = ?",
                                     {SqlValue::text(name)});
  if (found && *found != "0") {
    connection.execute(std::string("UPDATE XPARAMETROS SET TipoDato = ?, ") + column +
                           " = ? WHERE SetDatos = 0 AND IdParametro = ?",
                       {SqlValue::text(type), bound, SqlValue::text(name)});
    return;
  }
  connection.execute(std::string("INSERT INTO XPARAMETROS (SetDatos, IdParametro, Grupo, Descripcion, Orden, "
                                 "TipoDato, ") + column + ") VALUES (0, ?, 'Clientes', ?, 0, ?, ?)",
                     {SqlValue::text(name), SqlValue::text(description), SqlValue::text(type), bound});
}

// The folder of the photos: "Fotos" beside the database file; empty when the
// database is reached through a server on another machine, whose folders are
// not this machine's. A server on this machine ("127.0.0.1/port:path",
// "localhost:path") keeps its file in this machine's folders.
std::filesystem::path photoFolder(const db::Connection& connection) {
  std::string database = connection.settings().database;
  if (const std::size_t colon = database.find(':'); colon != std::string::npos) {
    const std::string server = database.substr(0, database.find_first_of("/:"));
    if (server != "127.0.0.1" && server != "localhost") return {};
    database = database.substr(colon + 1);
    if (database.empty() || database.front() != '/') return {};
  }
  if (database.empty()) return {};
  return std::filesystem::absolute(std::filesystem::path(database)).parent_path() / "Fotos";
}

}  // namespace

void loadClientDevicesDemoData(db::Connection& connection) {
  std::filesystem::path folder = photoFolder(connection);
  std::error_code error;
  if (!folder.empty() && !std::filesystem::create_directories(folder, error) && error) folder.clear();
  setParameter(connection, "Biomet_Hue_Marc", "INTEGER", "0", "Marca del lector de huellas dactilares");
  setParameter(connection, "Biomet_Hue_Dact", "STRING", "", "Programa del lector de huellas dactilares");
  setParameter(connection, "Cli_Foto_Formato", "INTEGER", "0", "Formato de las fotos de los clientes");
  // A folder's path may be longer than the 40 characters a text parameter
  // holds: the folders are long texts.
  setParameter(connection, "Cli_Fotos_Dir", "MEMO", folder.string(), "Carpeta de las fotos de los clientes");
  setParameter(connection, "Cli_Fotos_Dir_Loc", "MEMO", "", "Carpeta local de las fotos de los clientes");
  setParameter(connection, "Cli_Fotos_Base", "INTEGER", "0", "Guardar las fotos de los clientes en la base");
  if (folder.empty()) return;
  const std::filesystem::path photo = folder / (std::to_string(kClientWithPhoto) + ".jpg");
  const std::string_view picture = demoClientPicture();
  std::ofstream file(photo, std::ios::binary | std::ios::trunc);
  file.write(picture.data(), static_cast<std::streamsize>(picture.size()));
  file.close();
  if (!file) return;
  connection.execute("UPDATE CLIENTES SET Foto = ? WHERE Id_Cliente = ?",
                     {SqlValue::text(photo.string()), SqlValue::integer(kClientWithPhoto)});
}

}  // namespace kantova::clients
