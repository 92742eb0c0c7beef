/*
 * Registers the file declarations of the treasury tables and loads their demo rows, through two
 * entry points that do not call each other. Registration passes the FileDecl objects to
 * data::FileRegistry once per process. The demo loader inserts the base rows itself, then hands
 * over to the card and account loaders, whose rows build on them.
 */
#include "dictionary/treasury/TreasuryDictionary.h"
#include "dictionary/DemoRows.h"

#include <initializer_list>
#include <mutex>
#include <string>

#include "dictionary/treasury/BancosCtasRecord.h"
#include "dictionary/treasury/BancosRecord.h"
#include "dictionary/treasury/BancosCtasTipoRecord.h"
#include "dictionary/treasury/BancosCtasTitularesRecord.h"
#include "dictionary/treasury/TreasuryAccountsDemo.h"
#include "dictionary/treasury/ConceptosRecord.h"
#include "dictionary/treasury/TreasuryCardsDemo.h"
#include "dictionary/treasury/ValTarjetasLotesItemsRecord.h"
#include "dictionary/treasury/ValTarjetasLotesRecord.h"
#include "dictionary/treasury/ValoresMonedasRecord.h"
#include "dictionary/treasury/ValoresTarjetasCredRecord.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/db/Connection.h"

namespace kantova::dictionary {

namespace {

}  // namespace

// Can be called repeatedly and from several threads: one caller runs the lambda while concurrent
// callers wait for it to finish. If an add threw, the flag would stay unset and a later call would
// start again from the first list.
void registerTreasuryDictionary() {
  static std::once_flag once;
  std::call_once(once, [] {
    // The list holds pointers, since an initializer_list of the declarations themselves would copy
    // them.
    for (const data::FileDecl* file :
         {&BANCOS, &BANCOS_CTAS, &CONCEPTOS, &VALORES_TARJETAS_CRED, &VALORES_MONEDAS})
      data::FileRegistry::add(*file);
    for (const data::FileDecl* file : {&CONCEPTOS2, &VAL_TARJETAS_LOTES, &VAL_TARJETAS_LOTES_ITEMS})
      data::FileRegistry::add(*file);
    for (const data::FileDecl* file :
         {&BANCOS2, &BANCOS_CTAS2, &BANCOS_CTAS3, &BANCOS_CTAS_TIPO, &BANCOS_CTAS_TIPO2, &BANCOS_CTAS_TIPO3,
          &BANCOS_CTAS_TITULARES, &BANCOS_CTAS_TITULARES2, &BANCOS_CTAS_TITULARES3})
      data::FileRegistry::add(*file);
  });
}

// Banks go in before the accounts that name them. Unlike the registration above, each call issues
// all the inserts again.
void loadTreasuryDictionaryDemoData(db::Connection& connection) {
  insertRows(connection, "INSERT INTO BANCOS (Id_Banco, Descripcion)",
             {"(7, 'Banco de Galicia')", "(11, 'Banco de la Nación Argentina')", "(14, 'Banco Provincia')",
              "(72, 'Banco Santander')"});
  // Account 1 is the company's own (no holder); account 2 is client 3's.
  insertRows(connection,
             "INSERT INTO BANCOS_CTAS (Id_Cta_Banco, Cuenta_Nro, Id_Banco, Activo, Id_Moneda, Descripcion, "
             "Id_Unid_Negocio, Id_Cliente, Id_Bco_Cta_Tipo)",
             {"(1, '0070-1234/5', 7, 1, 'PES', 'Galicia Cuenta Corriente', '', 0, 1)",
              "(2, '0110-9876/1', 11, 1, 'PES', 'Nación Caja de Ahorro Gómez', '', 3, 2)"});
  // Id_Concepto_Padre builds a two-level tree: 1 and 4 are roots with parent 0 and no account,
  // while concept 2, for example, hangs from 1 and posts to account 4101.
  insertRows(connection, "INSERT INTO CONCEPTOS (Id_Concepto, Id_Concepto_Padre, Id_Cta_Contable, Descripcion, Activo)",
             {"(1, 0, 0, 'Ingresos', 1)", "(2, 1, 4101, 'Cuotas Sociales', 1)", "(3, 1, 4101, 'Actividades', 1)",
              "(4, 0, 0, 'Egresos', 1)", "(5, 4, 5101, 'Proveedores', 1)"});
  // Observacion is not in the column list, so these rows take that column's default.
  insertRows(connection,
             "INSERT INTO VALORES_TARJETAS_CRED (Id_Tarjeta, Comercio_Nro, Descripcion, Tipo, Flag_Valida_Long, "
             "Tipo_Valida_DV, Flag_Deb_Auto, Valida_PimerDig, Activo)",
             {"('VISA', '12345678', 'Visa Crédito', 'C', 16, 1, 1, '4', 1)",
              "('MC', '87654321', 'Mastercard', 'C', 16, 1, 1, '5', 1)",
              "('VISAD', '12345679', 'Visa Débito', 'D', 16, 1, 1, '4', 1)",
              "('CBU-GAL', '', 'Débito Banco Galicia', 'B', 22, 2, 1, '007', 1)"});
  // Cotizacion is the rate to the national currency: PES is 1, and 100 DOL come to 105050 PES.
  insertRows(connection, "INSERT INTO VALORES_MONEDAS (Id_Moneda, Descripcion, Cotizacion)",
             {"('PES', 'Pesos', 1)", "('DOL', 'Dólares', 1050.5)"});
  // Has to follow the inserts above: its batch 2 names card MC, and its concepts 6 and 8 hang from
  // concept 4.
  loadTreasuryCardsDemoData(connection);
  loadTreasuryAccountsDemoData(connection);
}

}  // namespace kantova::dictionary
