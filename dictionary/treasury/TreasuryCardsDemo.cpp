#include "dictionary/treasury/TreasuryCardsDemo.h"
#include "dictionary/DemoRows.h"

#include <initializer_list>
#include <string>

#include "platform/db/Connection.h"

namespace kantova::dictionary {

namespace {

}  // namespace

void loadTreasuryCardsDemoData(db::Connection& connection) {
  // VISA-BCO checks the 16 digits, the leading "4509" and the Luhn digit;
  // DEB-BCO a CBU's 22 digits and its two check digits; MAESTRO checks
  // nothing; AMEX is a credit card not offered for automatic debit; DINERS
  // is inactive.
  insertRows(connection,
             "INSERT INTO VALORES_TARJETAS_CRED (Id_Tarjeta, Comercio_Nro, Descripcion, Observacion, Tipo, "
             "Flag_Valida_Long, Tipo_Valida_DV, Flag_Deb_Auto, Valida_PimerDig, Activo)",
             {"('VISA-BCO', '22004455', 'Visa Banco Nación', 'Débito automático de cuotas', 'C', 16, 1, 1, '4509', 1)",
              "('DEB-BCO', '', 'Débito en Cuenta Bancaria', 'CBU de 22 dígitos', 'B', 22, 2, 1, '', 1)",
              "('MAESTRO', '30001122', 'Maestro', '', 'D', 0, 0, 1, '', 1)",
              "('AMEX', '99001122', 'American Express', 'No opera débitos', 'C', 15, 1, 0, '3', 1)",
              "('DINERS', '77001122', 'Diners Club', 'Dado de baja', 'C', 14, 1, 1, '36', 0)",
              "('FIN-CRED', '', 'Crediar Financiera', 'Préstamos personales', 'F', 0, 0, 0, '', 1)",
              "('FIN-BAJA', '', 'Financiera del Sur', 'Sin convenio', 'F', 0, 0, 0, '', 0)",
              "('CUP-I', '', 'Cupón Institucional', '', 'I', 0, 0, 0, '', 1)",
              "('CUP-R', '', 'Cupón de Reintegro', '', 'R', 0, 0, 0, '', 1)",
              "('CUP-P', '', 'Cupón Promocional', '', 'P', 0, 0, 0, '', 0)"});
  // The concept 0 stands for "no concept"; 6 is inactive; aliases 1101,
  // 4101 and 5101 are accounts of the chart.
  insertRows(connection,
             "INSERT INTO CONCEPTOS (Id_Concepto, Id_Concepto_Padre, Id_Cta_Contable, Descripcion, Activo)",
             {"(0, 0, 0, 'Sin Concepto', 1)", "(6, 4, 5101, 'Caja Chica Anterior', 0)",
              "(7, 1, 1101, 'Caja Diaria', 1)", "(8, 4, 5101, 'Gastos Bancarios', 1)"});
  // Client 4 has client 3 as its referenced client; client 2 has none.
  insertRows(connection, "INSERT INTO VAL_TARJETAS_LOTES (Id_Tar_Lote, Id_Tarjeta, Fecha_D, Descripcion)",
             {"(1, 'VISA-BCO', '2026-10-10', 'Débitos de octubre')",
              "(2, 'MC', '2026-10-12', 'Débitos de octubre')"});
  insertRows(connection,
             "INSERT INTO VAL_TARJETAS_LOTES_ITEMS (Id_Tar_Lote, Item, Id_Cliente, Id_Trans, Importe, Estado, "
             "Descripcion)",
             {"(1, 1, 3, 2, 5000, 'A', 'Aceptado')", "(1, 2, 2, 1, 12100, 'R', 'Rechazado: fondos insuficientes')",
              "(1, 3, 4, 3, 3000, 'A', 'Aceptado')", "(2, 1, 4, 3, 1500, 'P', 'Pendiente de respuesta')",
              "(2, 2, 2, 1, 6050, 'A', 'Aceptado')"});
}

}  // namespace kantova::dictionary
