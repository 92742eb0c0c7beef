#include "dictionary/products/PriceListFiles.h"
#include "dictionary/DemoRows.h"

#include <initializer_list>
#include <string>

#include "dictionary/products/ProdFamiliasRecord.h"
#include "dictionary/products/ProdFamiliasSalasRecord.h"
#include "dictionary/products/ProdListasPreciosRecord.h"
#include "dictionary/products/ProdListasPreciosUsuariosRecord.h"
#include "dictionary/products/ProdPresentRecord.h"
#include "dictionary/products/ProdSalasRecord.h"
#include "dictionary/products/ProdFamiliasUsuariosRecord.h"
#include "dictionary/products/ProdFamiliasHorRecursosRecord.h"
#include "dictionary/products/ContractFormProductsDemo.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/db/Connection.h"

namespace kantova::dictionary {

namespace {

}  // namespace

void registerPriceListFiles() {
  for (const data::FileDecl* file :
       {&PROD_LISTAS_PRECIOS, &PROD_LISTAS_PRECIOS2, &PROD_LISTAS_PRECIOS_USUARIOS, &PROD_FAMILIAS, &PROD_FAMILIAS2,
        &PROD_FAMILIAS3, &PROD_PRESENT, &PROD_FAMILIAS_SALAS, &PROD_SALAS})
    data::FileRegistry::add(*file);
  data::FileRegistry::add(PROD_FAMILIAS_USUARIOS);
  data::FileRegistry::add(PROD_FAMILIAS_HOR_RECURSOS);
}

void loadPriceListDemoData(db::Connection& connection) {
  // Ordinary lists (kind 0) and the event (1), show (2) and roll (3) lists.
  // User 2, the demo user limited to two business units, is named on the
  // management list (only named users) and on the roll; users 3 and 5 are
  // shut out of the members' list. The wholesale list names nobody, so only
  // the administrator (-1) sees it; the 2025 lists are no longer active.
  insertRows(connection,
             "INSERT INTO PROD_LISTAS_PRECIOS (Id_Lista_Precio, Descripcion, Evento_Desde_D, Evento_Hasta_D, "
             "Flag_Permitir_Usu, Activo, Flag_Localidades)",
             {"(1, 'Lista General', NULL, NULL, 2, 1, 0)", "(2, 'Lista Socios', NULL, NULL, 0, 1, 0)",
              "(3, 'Lista Gerencia', NULL, NULL, 1, 1, 0)", "(4, 'Lista Mayorista', NULL, NULL, 1, 1, 0)",
              "(5, 'Lista 2025', NULL, NULL, 2, 0, 0)",
              "(6, 'Festival de Verano', '2027-01-15', '2027-01-20', 2, 1, 1)",
              "(7, 'Recital de la Orquesta', '2027-03-06', '2027-03-06', 0, 1, 2)",
              "(8, 'Padrón Colonia de Vacaciones', '2027-01-04', '2027-02-26', 1, 1, 3)",
              "(9, 'Feria del Libro 2025', '2025-04-24', '2025-05-12', 2, 0, 1)",
              "(10, 'Obra de Teatro Infantil', '2027-07-18', '2027-07-19', 2, 1, 2)"});
  insertRows(connection, "INSERT INTO PROD_LISTAS_PRECIOS_USUARIOS (Id_Lista_Precio, Id_Usuario)",
             {"(2, 3)", "(2, 5)", "(3, 2)", "(8, 2)"});

  // Family 0 stands for "no family"; "NO DEFINIDO" is the family of products
  // not yet classified. The natatorium lets any of its rooms serve any of
  // its activities; the gym's rooms serve the activities linked to them.
  insertRows(connection, "INSERT INTO PROD_FAMILIAS (Id_Familia, Descripcion, Activo, Flag_Todas_Salas)",
             {"(0, 'Sin Familia', 1, 0)", "(1, 'NO DEFINIDO', 1, 0)", "(10, 'Cuotas Sociales', 1, 0)",
              "(20, 'Gimnasio', 1, 0)", "(30, 'Natatorio', 1, 1)", "(40, 'Colonia de Vacaciones', 1, 0)",
              "(50, 'Escuela de Tenis', 0, 0)", "(9201, 'Talleres Culturales', 1, 0)"});
  insertRows(connection, "INSERT INTO PROD_PRESENT (Id_Present, Descripcion)",
             {"('ND', 'NO DEFINIDO')", "('UNI', 'Unidad')", "('MES', 'Cuota Mensual')", "('CLA', 'Clase Suelta')",
              "('PAQ10', 'Paquete de 10 Clases')", "('anual', 'cuota anual')"});
  insertRows(connection,
             "INSERT INTO PROD_FAMILIAS_SALAS (Id_Prod_Familia_Sala, Activo, Id_Familia, Descripcion, Cupo, Edad_Min, "
             "Edad_Max, Sexo)",
             {"(1, 1, '20', 'Sala de Musculación', 30, 16, 0, 'N')", "(2, 1, '20', 'Sala de Spinning', 20, 14, 70, '')",
              "(3, 0, '20', 'Sala de Aerobics (en obra)', 25, 0, 0, 'N')", "(4, 1, '20', 'Sala de Pilates', 12, 18, 80, 'F')",
              "(5, 1, '30', 'Pileta Olímpica', 60, 6, 0, 'N')", "(6, 1, '30', 'Pileta de Aprendizaje', 15, 3, 12, 'N')",
              "(7, 0, '30', 'Pileta Exterior', 80, 0, 0, 'N')", "(8, 1, '9201', 'Aula de Pintura', 15, 8, 0, 'N')",
              "(9, 1, '09201', 'Aula de Cerámica', 10, 8, 0, 'N')"});
  // The demo products of the gym: the full pass uses every active gym room,
  // spinning only its own room; pilates is linked to the closed aerobics room
  // too, which the picker never offers.
  insertRows(connection, "INSERT INTO Prod_Salas (Id_Producto, Id_Prod_Familia_Sala)",
             {"('PROD0001', 1)", "('PROD0001', 2)", "('PROD0001', 4)", "('PROD0002', 2)", "('PROD0003', 3)",
              "('PROD0003', 4)", "('PROD0003', 8)"});
  loadContractFormProductsDemo(connection);
}

}  // namespace kantova::dictionary
