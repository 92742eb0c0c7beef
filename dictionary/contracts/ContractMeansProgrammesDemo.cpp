#include "dictionary/contracts/ContractMeansProgrammesDemo.h"

#include "platform/db/Connection.h"

namespace kantova::dictionary {

void loadContractMeansProgrammesDemo(db::Connection& connection) {
  // The contracts themselves belong to the client's contracts demo; only
  // their means are set here.
  connection.execute("UPDATE CONTRATOS SET Id_Banco = 11, Id_Cta_Banco = 2 WHERE Id_Contrato IN (41, 42)");
  connection.execute(
      "UPDATE CONTRATOS SET Id_Tarjeta = 'VISA', Tar_Nro = '4509950000045678', Tar_Titular = '' WHERE Id_Contrato = 42");
  connection.execute(
      "INSERT INTO CONTRATOS_PROD_PROGRAMAS_HOR (Id_Cpp, Item, Lunes, Martes, Miercoles, Jueves, Viernes, Sabado, "
      "Domingo, Desde, Hasta, Id_Mes_Tramo, Id_Vendedor, Nota) VALUES (1, 2, 0, 0, 0, 1, 0, 0, 0, "
      "'2026-01-05 09:00:00', '2026-06-30 10:30:00', 4, '12', 'Evaluación mensual')");
}

}  // namespace kantova::dictionary
