#include "dictionary/contracts/ContractsDictionary.h"

#include <mutex>
#include <string>

#include "dictionary/contracts/ContractsDemo.h"
#include "dictionary/contracts/ClientContractsDemo.h"
#include "dictionary/contracts/ContractReportsDemo.h"
#include "dictionary/contracts/ContractMeansProgrammesDemo.h"
#include "dictionary/contracts/ContractBillingDemo.h"
#include "dictionary/contracts/ContratosProdHorariosRecord.h"
#include "dictionary/contracts/ContratosProdProgramasHorRecord.h"
#include "dictionary/contracts/ContratosProdProgramasRecord.h"
#include "dictionary/contracts/ContratosProdRecord.h"
#include "dictionary/contracts/ContratosRecord.h"
#include "dictionary/contracts/ContratosTiposGruposRecord.h"
#include "dictionary/contracts/ContratosTiposProdRecord.h"
#include "dictionary/contracts/ContratosTiposRecord.h"
#include "dictionary/contracts/ContratosTiposSubgruposRecord.h"
#include "dictionary/contracts/ContratosXCamposRecord.h"
#include "dictionary/contracts/CrmTurnosRecord.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/db/Connection.h"

namespace kantova::dictionary {

void registerContractsDictionary() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (const data::FileDecl* file : {&CONTRATOS_TIPOS, &CONTRATOS}) data::FileRegistry::add(*file);
    // Parents before children: types, their groups and subgroups; contracts,
    // their items, slots, programmes and extra fields.
    for (const data::FileDecl* file :
         {&CONTRATOS_TIPOS_GRUPOS, &CONTRATOS_TIPOS_SUBGRUPOS, &CONTRATOS_TIPOS_SUBGRUPOS2, &CONTRATOS_TIPOS_PROD,
          &CONTRATOS2, &CONTRATOS_PROD, &CONTRATOS_PROD2, &CONTRATOS_PROD_HORARIOS, &CONTRATOS_PROD_PROGRAMAS,
          &CONTRATOS_PROD_PROGRAMAS_HOR, &CONTRATOS_XCAMPOS, &CRM_TURNOS})
      data::FileRegistry::add(*file);
  });
}

void loadContractsDictionaryDemoData(db::Connection& connection) {
  // The membership type is the one whose current contracts keep a member
  // active; a course or a locker does not.
  for (const char* row : {"(1, 'Cuota Social', 'FA', 'FB', 1, 0, 0, 2, 1, 1)",
                          "(2, 'Curso de Natación', 'FA', 'FB', 1, 0, 0, 0, 1, 0)",
                          "(3, 'Alquiler de Casillero', 'FA', 'FB', 1, 0, 0, 0, 1, 0)"})
    connection.execute(std::string("INSERT INTO CONTRATOS_TIPOS (Id_Tipo_Con, Descripcion, Id_Tipo_Cbte_RI, "
                                   "Id_Tipo_Cbte_NoRI, Flag_MonoProducto, Flag_Fact_Titular, Flag_Cbte_x_Prod, "
                                   "Cant_Per_Impagos, Activo, Flag_Verif_Baja_Socios) VALUES ") + row);
  // Client 3 holds an open-ended membership and a course that ended with its
  // season (so it is no longer active); client 7 a locker. Each is billed
  // with invoice B (its client is a final consumer) for what a member of the
  // club pays: the fee, the classes, the locker.
  for (const char* row :
       {"(1, 'Cuota Social', 3, 1, '2019-05-20 11:00:00', '2019-06-01 00:00:00', NULL, NULL, 1, 1, 'MES', 1, 2, "
        "'FB')",
        "(2, 'Natación 2024', 3, 2, '2024-03-01 10:00:00', '2024-03-01 00:00:00', '2024-12-31 00:00:00', "
        "'2024-12-31 00:00:00', 1, 0, 'MES', 1, 1, 'FB')",
        "(3, 'Casillero 12', 7, 3, '2025-01-10 09:00:00', '2025-01-10 00:00:00', NULL, NULL, 1, 1, 'MES', 1, 1, "
        "'FB')"})
    connection.execute(std::string("INSERT INTO CONTRATOS (Id_Contrato, Descripcion, Id_Cliente, Id_Tipo_Con, "
                                   "Fecha_Alta, Fecha_Desde, Fecha_Hasta, Fecha_Baja, Id_Usuario_Alta, Activo, "
                                   "Id_Tiempo, Id_Cond_Pago, Id_Lista_Precio, Id_Tipo_Cbte) VALUES ") + row);
  for (const char* row : {"(0, 1, 1, 'CUOTA_SOCIAL', 1, 0, '', 0, 0, 1, '', 0)",
                          "(0, 2, 1, 'NAT-CLA', 4, 0, '', 0, 0, 1, '', 0)",
                          "(0, 3, 1, 'CASILLERO', 1, 2500, '', 0, 0, 1, '', 0)"})
    connection.execute(std::string("INSERT INTO CONTRATOS_PROD (Id_Prod_Familia_Sala, Id_Contrato, Item, "
                                   "Id_Producto, Cantidad, Precio, Precio_Formula, Cant_Cuotas, Cant_Includ, "
                                   "Flag_Facturable, Observa_Fact, Flag_No_Bonificable) VALUES ") + row);
  loadContractsDemo(connection);
  loadClientContractsDemo(connection);
  loadContractMeansProgrammesDemo(connection);
  loadContractBillingDemo(connection);
  loadContractReportsDemo(connection);
  completeDemoContracts(connection);
}

void completeDemoContracts(db::Connection& connection) {
  // Whole as the form saves them: a fixed price without an end keeps the
  // day of the contract's opening, and an inactive contract carries the
  // reason it ended, its day and who ended it.
  connection.execute("UPDATE CONTRATOS SET Fecha_Precio_Fijo_Hasta = CAST(Fecha_Alta AS DATE) "
                     "WHERE Fecha_Precio_Fijo_Hasta IS NULL");
  connection.execute("UPDATE CONTRATOS SET Id_Motivo_Est = 2 WHERE Activo = 0 AND COALESCE(Id_Motivo_Est, 0) = 0");
  connection.execute("UPDATE CONTRATOS SET Fecha_Baja = COALESCE(Fecha_Baja, Fecha_Hasta, Fecha_Alta), "
                     "Id_Usuario_Baja = COALESCE(NULLIF(Id_Usuario_Baja, 0), 1) WHERE Activo = 0");
  // The form holds the day of a deactivation and the month of a card's
  // expiry.
  connection.execute("UPDATE CONTRATOS SET Fecha_Baja = CAST(Fecha_Baja AS DATE) WHERE Fecha_Baja IS NOT NULL");
  connection.execute("UPDATE CONTRATOS SET Tar_Fecha_Vence = DATEADD(1 - EXTRACT(DAY FROM Tar_Fecha_Vence) DAY TO "
                     "CAST(Tar_Fecha_Vence AS DATE)) WHERE Tar_Fecha_Vence IS NOT NULL");
}

}  // namespace kantova::dictionary
