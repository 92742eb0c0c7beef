/*
 * Adds the accounting tables' declarations to the file registry and fills the same tables with
 * demo rows. Registration works on the FileDecl objects defined beside the records, while loading
 * sends SQL straight to the given connection. The rows are linked by number: an account names its
 * chart in ID_PLAN_CTA, and a chart names its fiscal year in Id_Ejercicio.
 */
#include "dictionary/accounting/AccountingDictionary.h"

#include <mutex>
#include <string>

#include "dictionary/accounting/CentroCostosRecord.h"
#include "dictionary/accounting/PlanCtasCuentasContablesRecord.h"
#include "dictionary/accounting/PlanCtasEjerciciosRecord.h"
#include "dictionary/accounting/PlanCtasRecord.h"
#include "dictionary/accounting/VatAccountsDemo.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/db/Connection.h"

namespace kantova::dictionary {

void registerAccountingDictionary() {
  // Callers may ask for registration repeatedly, even from several threads; the flag lets the
  // files be added a single time.
  static std::once_flag once;
  std::call_once(once, [] {
    for (const data::FileDecl* file :
         {&PLAN_CTAS_CUENTAS_CONTABLES, &PLAN_CTAS_CUENTAS_CONTABLES2, &CENTRO_COSTOS})
      data::FileRegistry::add(*file);
    for (const data::FileDecl* file : {&PLAN_CTAS, &PLAN_CTAS_EJERCICIOS})
      data::FileRegistry::add(*file);
  });
}

void loadAccountingDictionaryDemoData(db::Connection& connection) {
  // Chart 1 held until the end of 2025, chart 2 from 2026 on. Alias 1101
  // (clients) and 4101 (sales) moved to new numbers; alias 1102 (clients in
  // foreign currency) exists only in chart 2; alias 5101 (costs) is open on
  // both sides.
  for (const char* row :
       {"(1, 1, 1101, '1.1.03.01', 'Deudores por Ventas', 'A', 0, '2025-01-01', '2025-12-31')",
        "(2, 1, 4101, '4.1.01', 'Ventas', '+', 1, '2025-01-01', '2025-12-31')",
        "(11, 2, 1101, '1.1.04.01', 'Deudores por Ventas', 'A', 0, '2026-01-01', NULL)",
        "(12, 2, 4101, '4.1.01.01', 'Ventas de Servicios', '+', 1, '2026-01-01', NULL)",
        "(13, 2, 1102, '1.1.04.02', 'Deudores por Ventas en Moneda Extranjera', 'A', 0, '2026-01-01', NULL)",
        "(20, 2, 5101, '5.1.01', 'Costo de Ventas', '-', 1, NULL, NULL)"})
    connection.execute(std::string("INSERT INTO PLAN_CTAS_CUENTAS_CONTABLES (ID_CTA_CONTABLE, ID_PLAN_CTA, ID_ALIAS, "
                                   "NRO_CTA_CONTABLE, DESCRIPCION, TIPO, FLAG_CC_REQ, FECHA_DESDE, FECHA_HASTA) "
                                   "VALUES ") + row);
  // The codes must fit the 10 characters of ID_CENTRO_COSTO; 'SUC-NORTE' takes 9.
  for (const char* row : {"('ADM', 'Administración')", "('COM', 'Comercialización')", "('PROD', 'Producción')",
                          "('SUC-NORTE', 'Sucursal Norte')"})
    connection.execute(std::string("INSERT INTO CENTRO_COSTOS (ID_CENTRO_COSTO, DESCRIPCION) VALUES ") + row);
  // The two charts above, each valid for one fiscal year.
  for (const char* row : {"(2025, 'Ejercicio 2025', '2025-01-01', '2025-12-31')",
                          "(2026, 'Ejercicio 2026', '2026-01-01', '2026-12-31')"})
    connection.execute(std::string("INSERT INTO PLAN_CTAS_EJERCICIOS (Id_Ejercicio, Descripcion, Fecha_Desde, "
                                   "Fecha_Hasta) VALUES ") + row);
  // The last value is an Id_Ejercicio inserted just above, so the years go in before the charts
  // that name them.
  for (const char* row : {"(1, 'Plan de Cuentas 2025', 2025)", "(2, 'Plan de Cuentas 2026', 2026)"})
    connection.execute(std::string("INSERT INTO PLAN_CTAS (Id_Plan_Cta, Descripcion, Id_Ejercicio) VALUES ") + row);
  loadVatAccountsDemo(connection);
}

}  // namespace kantova::dictionary
