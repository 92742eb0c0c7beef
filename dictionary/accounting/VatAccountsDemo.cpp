/*
 * Adds four VAT accounts to chart 2 with one plain insert per row on the caller's connection.
 * Their ids, 30 to 33, keep clear of the main demo chart's, which end at 20. Each is valid from
 * 2026-01-01 with no end, so a date in 2025 falls within none of them.
 */
#include "dictionary/accounting/VatAccountsDemo.h"

#include <string>

#include "platform/db/Connection.h"

namespace kantova::dictionary {

void loadVatAccountsDemo(db::Connection& connection) {
  // Liabilities of chart 2 (2026 on), open-ended.
  for (const char* row : {"(30, 2, 2101, '2.1.03.01', 'IVA Débito Fiscal', 'P', 0, '2026-01-01', NULL)",
                          "(31, 2, 2102, '2.1.03.02', 'IVA Débito Fiscal 21 %', 'P', 0, '2026-01-01', NULL)",
                          "(32, 2, 2103, '2.1.03.03', 'IVA Débito Fiscal 10,5 %', 'P', 0, '2026-01-01', NULL)",
                          "(33, 2, 2104, '2.1.03.04', 'IVA Débito Fiscal 27 %', 'P', 0, '2026-01-01', NULL)"})
    connection.execute(std::string("INSERT INTO PLAN_CTAS_CUENTAS_CONTABLES (ID_CTA_CONTABLE, ID_PLAN_CTA, ID_ALIAS, "
                                   "NRO_CTA_CONTABLE, DESCRIPCION, TIPO, FLAG_CC_REQ, FECHA_DESDE, FECHA_HASTA) "
                                   "VALUES ") + row);
}

}  // namespace kantova::dictionary
