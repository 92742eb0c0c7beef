/*
 * Writes charge lines to a semicolon-separated file whose columns are tied in open to the fields
 * of q_; add refills q_ before each record is taken, so open has to come first.
 */
#include "contracts/client/ChargesCsv.h"

namespace kantova::contracts {

using reports::AsciiExportClass;

ChargesCsv::ChargesCsv() = default;

int ChargesCsv::open() {
  const int opened = csv_.Init(".\\Cargos.csv", 1, 1, ";", "", "\"", "");
  // The order of these calls is the order of the cells, which differs from ChargeLine: clientType
  // comes before amount.
  csv_.AddColumn(AsciiExportClass::of(q_.product), 0, 0, "Producto", 'T', 'L');
  csv_.AddColumn(AsciiExportClass::of(q_.productDescription), 0, 0, "Descripciom", 'T', 'L');
  csv_.AddColumn(AsciiExportClass::of(q_.memberNumber), 0, 0, "Nro.Socio", 'T', 'L');
  csv_.AddColumn(AsciiExportClass::of(q_.name), 0, 0, "Apellido y Nombre", 'T', 'L');
  csv_.AddColumn(AsciiExportClass::of(q_.clientType), 0, 0, "Categoria", 'T', 'L');
  csv_.AddColumn(AsciiExportClass::of(q_.amount), 0, 0, "Importe", 'N', 'R');
  return opened;
}

void ChargesCsv::add(const ChargeLine& line) {
  q_ = line;
  csv_.TakeRecord(0);
}

}  // namespace kantova::contracts
