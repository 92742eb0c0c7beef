#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kantova::data {

/// The installation's own values (the data library's `GETXSYS`): the
/// customer the suite is installed for and the database it works on, by
/// section and key ("Instalar"/"Cliente", "Instalar"/"Id_Clientes_Xsys",
/// "DB"/"DB", "DB"/"Server", "DB"/"User", "DB"/"Pass").
///
/// They are read from the installation settings file, ".\Instalacion.ini" in
/// the working folder unless another is named. A key the file does not give
/// takes the value the host filled in (the name of the database it opened for
/// "DB"/"DB"), and then the demo installation's value for the customer keys;
/// any other missing key is the empty text. Safe to call from any thread.
class InstallationValues {
public:
  /// The file a working folder's installation keeps its values in.
  static constexpr const char* kFileName = ".\\Instalacion.ini";

  /// The value of `key` in `section` (sections and keys without regard to
  /// case), as the class comment says.
  static std::string get(std::string_view section, std::string_view key);

  /// Names the settings file to read instead of ".\Instalacion.ini"; an empty
  /// path goes back to that one.
  static void setFile(std::filesystem::path path);
  /// A value the host knows (the database it opened), used when the file
  /// does not give the key.
  static void setHostValue(std::string_view section, std::string_view key, std::string value);
  /// Forgets every value the host gave.
  static void clearHostValues();

  /// The database name an opened database path stands for: the file's name
  /// without folder and extension, for a server's "host:path" too
  /// ("/datos/Quelto.fdb" and "srv:/datos/Quelto.fdb" give "Quelto").
  static std::string databaseName(std::string_view path);
};

/// The installation value of `key` in `section`: InstallationValues::get.
std::string GETXSYS(std::string_view section, std::string_view key);

}  // namespace kantova::data
