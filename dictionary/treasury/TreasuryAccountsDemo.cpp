/*
 * Fills the bank account tables with demo rows through one function that issues four batches of
 * inserts: account types, company accounts, client accounts and co-holders. The rows refer to one
 * another by literal ids: accounts name type ids from the first batch, and co-holder rows name
 * accounts from the third. The banks and currencies used here are inserted by
 * loadTreasuryDictionaryDemoData, which calls this function as its last step.
 */
#include "dictionary/treasury/TreasuryAccountsDemo.h"
#include "dictionary/DemoRows.h"

#include <initializer_list>
#include <string>

#include "platform/db/Connection.h"

namespace kantova::dictionary {

namespace {

}  // namespace

// The account ids 10 to 13 and 20 to 29 keep clear of accounts 1 and 2, which
// loadTreasuryDictionaryDemoData puts in the same table. Deposit and loan dates are written
// relative to CURRENT_DATE, so the database works them out at insertion: deposit 22 matures on the
// day of loading, 23 the day before and 21 forty days later.
void loadTreasuryAccountsDemoData(db::Connection& connection) {
  // These ids are what Id_Bco_Cta_Tipo holds in the account rows below: 6 makes 25 and 26 loans, 8
  // makes 27 a collecting account.
  insertRows(connection, "INSERT INTO BANCOS_CTAS_TIPO (Id_Bco_Cta_Tipo, Descripcion)",
             {"(1, 'Cuenta Corriente')", "(2, 'Caja de Ahorro')", "(3, 'Caja de Ahorro en Dólares')",
              "(4, 'Plazo Fijo')", "(5, 'Plazo Fijo Renovable')", "(6, 'Préstamo')", "(7, 'Cuenta Sueldo')",
              "(8, 'Cuenta Recaudadora')"});
  // Company accounts (no holder): 10 of unit 01, 11 of unit 02, 12 of unit
  // 01 but closed, 13 a savings account of no unit. Account 1 (no unit) is
  // in the dictionary's own demo rows.
  insertRows(connection,
             "INSERT INTO BANCOS_CTAS (Id_Cta_Banco, Cuenta_Nro, Id_Banco, Activo, Id_Moneda, Descripcion, "
             "Id_Unid_Negocio, Id_Cliente, Id_Bco_Cta_Tipo)",
             {"(10, '0110-2233/0', 11, 1, 'PES', 'Nación Cuenta Corriente Comercial', '01', 0, 1)",
              "(11, '0140-5566/2', 14, 1, 'PES', 'Provincia Cuenta Servicios', '02', 0, 1)",
              "(12, '0720-7788/9', 72, 0, 'DOL', 'Santander Cuenta en Dólares', '01', 0, 1)",
              "(13, '0720-1100/4', 72, 1, 'PES', 'Santander Caja de Ahorro Empresa', '', -1, 2)"});
  // Client accounts. Client 3 holds 20 (co-held by 4 and 2), the deposits
  // 22-24, the loan 25, the collecting account 27 and the closed 28; it
  // co-holds client 2's deposit 21 and client 4's loan 26.
  insertRows(connection,
             "INSERT INTO BANCOS_CTAS (Id_Cta_Banco, Cuenta_Nro, Id_Banco, Activo, Id_Moneda, Descripcion, "
             "Id_Unid_Negocio, Id_Cliente, Id_Bco_Cta_Tipo, Fecha_Desde_D, Fecha_Hasta_D, Imp_Capital)",
             {"(20, '0110-4455/7', 11, 1, 'DOL', 'Nación Ahorro Dólares Gómez', '01', 3, 3, NULL, NULL, 0)",
              "(21, '0070-3030/1', 7, 1, 'PES', 'Galicia Plazo Fijo Renovable Del Plata', '01', 2, 5, "
              "CURRENT_DATE - 20, CURRENT_DATE + 40, 250000)",
              "(22, '0140-9000/1', 14, 1, 'PES', 'Provincia Plazo Fijo Gómez', '02', 3, 4, CURRENT_DATE - 30, "
              "CURRENT_DATE, 100000)",
              "(23, '0140-9000/2', 14, 1, 'PES', 'Provincia Plazo Fijo Vencido Gómez', '', 3, 4, "
              "CURRENT_DATE - 31, CURRENT_DATE - 1, 80000)",
              "(24, '0140-9000/3', 14, 1, 'PES', 'Provincia Plazo Fijo sin Vencimiento', '', 3, 5, "
              "CURRENT_DATE - 10, NULL, 50000)",
              "(25, '0720-6000/5', 72, 1, 'PES', 'Santander Préstamo Personal Gómez', '01', 3, 6, "
              "CURRENT_DATE - 90, CURRENT_DATE + 270, 150000)",
              "(26, '0070-6100/8', 7, 1, 'PES', 'Galicia Préstamo Prendario Ferreyra', '02', 4, 6, "
              "CURRENT_DATE - 60, CURRENT_DATE + 300, 420000)",
              "(27, '0110-8800/0', 11, 1, 'PES', 'Nación Cuenta Recaudadora Gómez', '', 3, 8, NULL, NULL, 0)",
              "(28, '0110-1234/9', 11, 0, 'PES', 'Nación Caja de Ahorro Cerrada Gómez', '', 3, 2, NULL, NULL, 0)",
              "(29, '0140-2020/6', 14, 1, 'PES', 'Provincia Caja de Ahorro Del Plata', '02', 2, 2, NULL, NULL, 0)"});
  // Lists the additional holders; the main holder stands in Id_Cliente of the account row. Account
  // 20 has client 3 there and clients 4 and 2 here, so three clients hold it.
  insertRows(connection, "INSERT INTO BANCOS_CTAS_TITULARES (Id_Cta_Banco, Id_Cliente)",
             {"(20, 4)", "(20, 2)", "(21, 3)", "(26, 3)"});
}

}  // namespace kantova::dictionary
