/*
 * Adds contract 63 with a swimming item, three slots and three extra fields with their values,
 * then gives client 7 a photo path. Parents go in before the rows that name them. Type 4 and the
 * codes GIM and GIM-NOC come from the contracts demo, which the dictionary loader runs earlier.
 */
#include "dictionary/contracts/ContractReportsDemo.h"

#include <string>

#include "platform/db/Connection.h"

namespace kantova::dictionary {

void loadContractReportsDemo(db::Connection& connection) {
  // The card expires on 2029-05-31 here; completeDemoContracts moves it to the first of the month
  // by adding 1 - 31 = -30 days, which gives 2029-05-01.
  connection.execute(
      "INSERT INTO CONTRATOS (Id_Contrato, Descripcion, Id_Cliente, Id_Tipo_Con, Fecha_Alta, Fecha_Baja, Fecha_Desde, "
      "Fecha_Hasta, Id_Usuario_Alta, Id_Usuario_Baja, Activo, Porc_Bonif, Imp_Bonif, Id_Tiempo, Id_Motivo_Est, "
      "Id_Tipo_Cbte, Id_Cond_Pago, Id_Lista_Precio, Id_Grupo_Cont, Id_SubGrupo_Cont, Id_Empleado, Flag_Sistema, "
      "Id_Tarjeta, Id_Banco, Tar_Titular, Tar_Nro, Tar_Fecha_Vence, Observacion, Observa_Fact) VALUES (63, "
      "'Pase Libre y Natación Martín', 7, 4, '2026-03-02 10:00:00', NULL, '2026-03-01 00:00:00', "
      "'2026-12-31 00:00:00', 2, 0, 1, 0, 0, 'MES', 0, 'FB', 1, 1, 'GIM', 'GIM-NOC', 1, 0, 'VISA', 0, 'Martín López', "
      "'4509950000007777', '2029-05-31 00:00:00', 'Presentó apto médico.', 'Débito el día 10')");
  // Two swimming classes a week at a typed price, in the learners' pool.
  connection.execute(
      "INSERT INTO CONTRATOS_PROD (Id_Prod_Familia_Sala, Id_Contrato, Item, Id_Producto, Cantidad, Precio, "
      "Precio_Formula, Cant_Cuotas, Cant_Includ, Flag_Facturable, Observa_Fact, Flag_No_Bonificable) VALUES "
      "(6, 63, 1, 'NAT-CLA', 2, 150, '', 0, 0, 1, '', 0)");
  // Friday's, Wednesday's and Monday's slots, entered in that order.
  for (const char* row : {"(1, 3, 63)", "(1, 2, 63)", "(1, 1, 63)"})
    connection.execute(
        std::string("INSERT INTO CONTRATOS_PROD_HORARIOS (Item, Id_Prod_Familia_Horario, Id_Contrato) VALUES ") + row);
  // Extra fields of the gym type's contracts, one of each kind of value.
  for (const char* row : {"('CONTRATO', 63, '4', 'Apto médico hasta', 0, 0, 2, 'DATE')",
                          "('CONTRATO', 61, '4', 'Clases por semana', 0, 0, 3, 'INTEGER')",
                          "('CONTRATO', 62, '4', 'Indicaciones del médico', 2000, 0, 4, 'MEMO')"})
    connection.execute(std::string("INSERT INTO XCAMPOS (ENTIDAD, ID_XCAMPO, TIPO, DESCRIPCION, LARGO, OBLIGATORIO, "
                                   "ORDEN, TIPO_DATO) VALUES ") +
                       row);
  // The second column is the contract and the third the field, so the first row is field 63 of
  // contract 63. Values are text whatever the field's TIPO_DATO: the DATE is written year, month,
  // day, the INTEGER as '2'.
  for (const char* row : {"('CONTRATO', 63, 63, '20270301')", "('CONTRATO', 63, 61, '2')",
                          "('CONTRATO', 63, 62, 'Sin impacto')"})
    connection.execute(std::string("INSERT INTO XCAMPOS_VALORES (ENTIDAD, ID_ENTIDAD, ID_XCAMPO, VALOR) VALUES ") + row);
  // An update, not an insert: the client's row must already be there, or no row changes and no
  // photo is named.
  connection.execute("UPDATE CLIENTES SET Foto = 'fotos/socio_7.png' WHERE Id_Cliente = 7");
}

}  // namespace kantova::dictionary
