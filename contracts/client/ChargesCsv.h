#pragma once

#include <string>

#include "platform/runtime/values/Decimal.h"
#include "reports/export/AsciiExportClass.h"

namespace kantova::contracts {

/// One charge as the charges report prints and exports it.
struct ChargeLine {
  std::string product;
  std::string productDescription;
  std::string memberNumber;
  std::string name;
  runtime::Decimal amount;
  std::string clientType;
};

/// The charges report's CSV file "Cargos.csv", in the folder "QueltoSoft"
/// under the temporary folder: opened (the old file deleted) every time the
/// report opens, whether or not it exports; ";" between the cells, texts in
/// double quotes, the amount unquoted with four decimals and a comma,
/// right-aligned in 20 positions; the header line goes with the first row,
/// so an export without rows leaves the file empty.
class ChargesCsv {
public:
  ChargesCsv();
  /// Opens the file; 0 when open (the export's own answer otherwise).
  int open();
  /// Writes the line of one charge.
  void add(const ChargeLine& line);
  /// Closes the file.
  void close() { csv_.Kill(); }
  /// The closing question ("¿Abrir el archivo?…").
  void offerToOpen() const { csv_.OfferToOpen(); }
  const std::string& fileName() const { return csv_.fileName(); }

private:
  ChargeLine q_;
  reports::AsciiExportClass csv_;
};

}  // namespace kantova::contracts
