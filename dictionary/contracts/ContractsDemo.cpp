/*
 * Fills the contract tables with demo types, contracts and parameters through one connection.
 * Types go in first with their users, products, groups and subgroups, then contracts with their
 * items, slots and a programme, because later rows name earlier ones by number or code. Parameters
 * take another path: each is looked up by name and inserted when absent, its text going to the
 * column that suits its type. Types 1 and 2, which contracts 6 and 7 use, are inserted by the
 * dictionary loader before it calls in here.
 */
#include "dictionary/contracts/ContractsDemo.h"
#include "dictionary/DemoRows.h"

#include <initializer_list>
#include <string>

#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"

namespace kantova::dictionary {

namespace {

// A row of kParameters. The value is written as text whatever its type, and addParameter turns it
// into a bind value.
struct DemoParameter {
  const char* name;
  // Decides both the column chosen by valueColumn and the conversion in addParameter, so the
  // spelling must match exactly.
  const char* type;  // INTEGER, DECIMAL, STRING, MEMO or DATE
  // With INTEGER the text must start with a number, since std::stoll throws when it finds no
  // digits to convert.
  const char* value;  // nullptr: no value
  const char* description;
};

// Every optional behaviour of the contracts is off: no debt check, no
// grouped current account, no rounding, no appointments. The VAT accounts
// are the demo chart's aliases 2101 to 2104 and sales is 4101; the journal
// debits each product's receivable (see the contracts' billing demo).
constexpr DemoParameter kParameters[] = {
    {"Val_Deuda_Dias_Grac", "INTEGER", "0", "Días de gracia de la deuda de un contrato"},
    {"Val_Deuda_Desde", "DATE", nullptr, "Fecha desde la que cuenta la deuda"},
    {"Cli_Ref_CtaCte_Agrup", "INTEGER", "0", "Agrupar la cuenta corriente con el titular"},
    {"Iva_RI", "STRING", "RI", "Condición de IVA del responsable inscripto"},
    {"Moneda_Nacional", "STRING", "PES", "Moneda nacional"},
    {"Generar_CRM_Turnos", "INTEGER", "0", "Generar los turnos de CRM de los contratos"},
    {"Fac_Lote_x_Store", "INTEGER", "0", "Facturar los contratos por el procedimiento almacenado"},
    {"Lote_Bonif_Prod", "STRING", "", "Producto de la bonificación de la facturación"},
    {"Cont_Prod_Rec", "STRING", "", "Producto del recargo de redondeo"},
    {"Cont_Prod_Red", "STRING", "", "Producto de la bonificación de redondeo"},
    {"Lote_Desc_Redon", "INTEGER", "0", "Redondeo de la facturación (0: sin redondeo)"},
    {"Lote_COND_PAGO", "INTEGER", "0", "Condición de pago de la facturación"},
    {"Cond_Pago_Lotes_Cont", "INTEGER", "0", "Condición de pago de los contratos facturados"},
    {"Asig_Vend_Usuario", "INTEGER", "0", "Asignar el vendedor del usuario"},
    {"Text_Deb_Auto", "MEMO", "Débito automático mensual", "Texto de los débitos automáticos"},
    {"Tasa_Iva_1", "DECIMAL", "21", "Tasa de IVA 1"},
    {"Tasa_Iva_2", "DECIMAL", "10.5", "Tasa de IVA 2"},
    {"Tasa_Iva_3", "DECIMAL", "27", "Tasa de IVA 3"},
    {"ASIENTO_VTAS_PTOS", "INTEGER", "1", "Asiento de ventas por producto"},
    {"Desg_Iva_Deb_Fiscal", "INTEGER", "0", "Desglosar el IVA débito fiscal por tasa"},
    {"Asi_CC_Req_Resul", "INTEGER", "0", "Centro de costos en las cuentas de resultado"},
    {"Iva_Debito_Fiscal", "INTEGER", "2101", "Cuenta del IVA débito fiscal"},
    {"Iva_Deb_Fiscal_T1", "INTEGER", "2102", "Cuenta del IVA débito fiscal de la tasa 1"},
    {"Iva_Deb_Fiscal_T2", "INTEGER", "2103", "Cuenta del IVA débito fiscal de la tasa 2"},
    {"Iva_Deb_Fiscal_T3", "INTEGER", "2104", "Cuenta del IVA débito fiscal de la tasa 3"},
    {"Cta_Cont_Ventas", "INTEGER", "4101", "Cuenta de ventas"},
    {"Fac_Acum_Deuda", "INTEGER", "0", "Acumular la deuda en la factura"},
    {"Cant_Per_Imp_Tar", "INTEGER", "0", "Períodos impagos de los débitos automáticos"},
    {"Cod_Baja_Auto", "INTEGER", "3", "Motivo de la baja automática de los contratos"},
    {"Cont_Permit_CliInac", "INTEGER", "0", "Permitir contratos de clientes inactivos"},
    {"Val_Contr_Facturado", "INTEGER", "0", "Validar los contratos ya facturados"},
    {"Contrato_Cuota_Agui", "INTEGER", "0", "Cuota de aguinaldo de los contratos"},
    {"Incl_Iva_Cons_Pcios", "INTEGER", "0", "Incluir el IVA en la consulta de precios"},
};

// Gives the XPARAMETROS column that holds a value of this type: "DECIMAL" leads to ValorDecimal,
// while STRING and any name not tested here end at ValorString. A column name cannot be a bind
// parameter, so the result is joined into the SQL text and has to remain one of these literals.
const char* valueColumn(const std::string& type) {
  if (type == "INTEGER") return "ValorInteger";
  if (type == "DECIMAL") return "ValorDecimal";
  if (type == "MEMO") return "ValorMemo";
  if (type == "DATE") return "ValorDate";
  return "ValorString";
}

// A parameter another folder already put in keeps its value.
void addParameter(db::Connection& connection, const DemoParameter& parameter) {
  // The count comes back as an optional text cell, hence the comparison with "0" below.
  auto found = connection.queryValue("SELECT COUNT(*) FROM XPARAMETROS WHERE IdParametro = ?",
                                     {db::SqlValue::text(parameter.name)});
  // A cell without a value counts as absent, so the insert goes ahead.
  if (found && *found != "0") return;
  // Copied into a std::string so that == compares characters and not pointers.
  const std::string type = parameter.type;
  // Null is tested first because std::stoll would build a std::string from the pointer. INTEGER
  // alone is converted: "2101" is bound as the number 2101, while "10.5" goes to ValorDecimal as
  // text.
  db::SqlValue value = parameter.value == nullptr ? db::SqlValue::null()
                       : type == "INTEGER"        ? db::SqlValue::integer(std::stoll(parameter.value))
                                                  : db::SqlValue::text(parameter.value);
  // The four bound values follow the question marks: name, description, type, value. SetDatos,
  // Grupo and Orden are the same for every parameter added here.
  connection.execute(std::string("INSERT INTO XPARAMETROS (SetDatos, IdParametro, Grupo, Descripcion, Orden, "
                                 "TipoDato, ") + valueColumn(type) + ") VALUES (0, ?, 'Contratos', ?, 0, ?, ?)",
                     {db::SqlValue::text(parameter.name), db::SqlValue::text(parameter.description),
                      db::SqlValue::text(parameter.type), value});
}

// Users, products and groups carry the type's number, so the types precede them. Group SOC hangs
// from type 1, which is not inserted here and has to be in the table already.
void insertTypes(db::Connection& connection) {
  // 4 lists items; 5 only users 2 and 5 may assign; 6 ended; 7 is one
  // swimming product with a room and slots; 8 is limited to a user the demo
  // has not, so that only the administrator sees it.
  insertRows(connection,
             "INSERT INTO CONTRATOS_TIPOS (Id_Tipo_Con, Descripcion, Id_Tipo_Cbte_RI, Id_Tipo_Cbte_NoRI, "
             "Flag_MonoProducto, Flag_Fact_Titular, Flag_Cbte_x_Prod, Cant_Per_Impagos, Activo, "
             "Flag_Verif_Baja_Socios, Flag_Remitos, Flag_Cli_Ref, Proc_Previo, Texto)",
             {"(4, 'Pase Libre Gimnasio', 'FA', 'FB', 0, 0, 0, 0, 1, 0, 0, 0, '', "
              "'El socio acepta el reglamento del gimnasio.')",
              "(5, 'Convenio Empresas', 'FA', 'FB', 0, 0, 1, 0, 1, 0, 0, 1, '', '')",
              "(6, 'Colonia de Verano 2024', 'FA', 'FB', 0, 0, 0, 0, 0, 0, 0, 0, '', '')",
              "(7, 'Natación con Horario', 'FA', 'FB', 1, 1, 0, 1, 1, 0, 0, 0, '', '')",
              "(8, 'Abono Directivos', 'FA', 'FB', 0, 0, 0, 0, 1, 0, 0, 0, '', '')"});
  // Type 5 lists users 1, 2 and 5; type 8 lists 1 and 99, the latter being the user the demo
  // lacks.
  insertRows(connection, "INSERT INTO CONTRATOS_TIPOS_USERS (ID_TIPO_CON, Id_Usuario)",
             {"(5, 1)", "(5, 2)", "(5, 5)", "(8, 1)", "(8, 99)"});
  // Type 7 has a single product, in keeping with its Flag_MonoProducto of 1. A contract's item
  // holds its own quantity: contract 5 takes 8 of NAT-CLA where the type has 1.
  insertRows(connection, "INSERT INTO CONTRATOS_TIPOS_PROD (Id_Tipo_Con, Id_Producto, Cantidad)",
             {"(4, 'GIM-MES', 1)", "(4, 'TOALLON', 0)", "(7, 'NAT-CLA', 1)"});
  // Each type's groups; the winter group and the veterans' subgroup are
  // closed. One group code is exactly ten characters long.
  insertRows(connection,
             "INSERT INTO CONTRATOS_TIPOS_GRUPOS (Id_Grupo_Cont, Id_Tipo_Con, Descripcion, Cantidad_Max, Activo)",
             {"('GIM', 4, 'Gimnasio', 120, 1)", "('MUSCULA', 4, 'Musculación', 40, 1)",
              "('NAT', 7, 'Natación', 60, 1)", "('NATINVIERN', 7, 'Natación Invierno', 30, 1)",
              "('NATCERRADO', 7, 'Natación Nocturna (cerrado)', 0, 0)", "('SOC', 1, 'Socios', 0, 1)"});
  // A subgroup names its group but no type, which follows through the group: GIM-MAN belongs to
  // GIM, and GIM to type 4. A contract's type, group and subgroup must agree in this way, as they
  // do in contract 4. Activo is 0 for group NATCERRADO and subgroup NAT-VET.
  insertRows(connection,
             "INSERT INTO CONTRATOS_TIPOS_SUBGRUPOS (Id_SubGrupo_Cont, Id_Grupo_Cont, Descripcion, Cantidad_Max, "
             "Activo)",
             {"('GIM-MAN', 'GIM', 'Turno Mañana', 40, 1)", "('GIM-NOC', 'GIM', 'Turno Noche', 40, 1)",
              "('NAT-ADU', 'NAT', 'Adultos', 30, 1)", "('NAT-NIN', 'NAT', 'Niños', 30, 1)",
              "('NAT-VET', 'NAT', 'Veteranos (cerrado)', 10, 0)", "('NATINV-A', 'NATINVIERN', 'Invierno Adultos', 15, 1)",
              "('SOC-VIT', 'SOC', 'Vitalicios', 0, 1)"});
}

// Contract 7 ended on 2025-06-30, before its Fecha_Hasta of 2025-12-31, so the two dates can be
// told apart. Contract 4 has a Porc_Bonif of 10 and contract 8 an Imp_Bonif of 500, one of each
// form.
void insertContracts(db::Connection& connection) {
  // 4 a multi-item gym pass of the holder's member 4; 5 a mono-product
  // swimming contract with two of the natatorium's slots (products domain),
  // eight classes a month at a typed price; 6 a system record; 7 a course that was
  // ended from the contract form; 8 debited from a card.
  insertRows(connection,
             "INSERT INTO CONTRATOS (Id_Contrato, Descripcion, Id_Cliente, Id_Tipo_Con, Fecha_Alta, Fecha_Baja, "
             "Fecha_Desde, Fecha_Hasta, Id_Usuario_Alta, Id_Usuario_Baja, Activo, Porc_Bonif, Imp_Bonif, Id_Tiempo, "
             "Id_Motivo_Est, Id_Tipo_Cbte, Id_Cond_Pago, Id_Lista_Precio, Id_Grupo_Cont, Id_SubGrupo_Cont, "
             "Id_Empleado, Flag_Sistema, Id_Tarjeta, Tar_Titular, Tar_Nro, Tar_Fecha_Vence)",
             {"(4, 'Pase Libre Laura', 4, 4, '2026-01-05 10:00:00', NULL, '2026-01-01 00:00:00', NULL, 2, 0, 1, 10, "
              "0, 'MES', 0, 'FB', 1, 1, 'GIM', 'GIM-MAN', 1, 0, '', '', '', NULL)",
              "(5, 'Natación Tomás', 5, 7, '2026-02-01 09:30:00', NULL, '2026-02-01 00:00:00', '2026-12-31 00:00:00', "
              "2, 0, 1, 0, 0, 'MES', 0, 'FB', 1, 1, 'NAT', 'NAT-NIN', 2, 0, '', '', '', NULL)",
              "(6, 'Cuota Social Sistema', 6, 1, '2018-07-01 08:15:00', NULL, '2018-07-01 00:00:00', NULL, -1, 0, 1, "
              "0, 0, 'MES', 0, 'FB', 1, 1, 'SOC', 'SOC-VIT', 0, 1, '', '', '', NULL)",
              "(7, 'Natación 2025', 8, 2, '2025-03-01 10:00:00', '2025-06-30 12:00:00', '2025-03-01 00:00:00', "
              "'2025-12-31 00:00:00', 2, 2, 0, 0, 0, 'MES', 1, 'FB', 1, 1, '', '', 0, 0, '', '', '', NULL)",
              "(8, 'Pase Libre con Débito', 2, 4, '2026-03-01 11:00:00', NULL, '2026-03-01 00:00:00', NULL, 2, 0, 1, "
              "0, 500, 'MES', 0, 'FA', 1, 1, 'MUSCULA', '', 1, 0, 'VISA', 'Jorge Ferreyra', '4509950000001234', "
              "'2028-09-01 00:00:00')"});
  // Contract 4 has two items, numbered 1 and 2; the second sets Flag_No_Bonificable under a
  // contract with a Porc_Bonif of 10. The item of contract 6 is the one with Flag_Facturable 0.
  insertRows(connection,
             "INSERT INTO CONTRATOS_PROD (Id_Prod_Familia_Sala, Id_Contrato, Item, Id_Producto, Cantidad, Precio, "
             "Precio_Formula, Cant_Cuotas, Cant_Includ, Flag_Facturable, Observa_Fact, Flag_No_Bonificable)",
             {"(0, 4, 1, 'GIM-MES', 1, 0, '', 0, 0, 1, '', 0)", "(0, 4, 2, 'SPIN-PAQ', 1, 18000, '', 0, 0, 1, '', 1)",
              "(6, 5, 1, 'NAT-CLA', 8, 3000, '', 0, 0, 1, '', 0)", "(0, 6, 1, 'GIM-MES', 1, 0, '', 0, 0, 0, '', 0)",
              "(0, 7, 1, 'NAT-CLA', 4, 0, '', 0, 0, 1, '', 0)", "(1, 8, 1, 'GIM-MES', 1, 0, '', 0, 0, 1, '', 0)"});
  // The slots' own numbers are drawn by the database.
  insertRows(connection, "INSERT INTO CONTRATOS_PROD_HORARIOS (Item, Id_Prod_Familia_Horario, Id_Contrato)",
             {"(1, 1, 5)", "(1, 2, 5)"});
  // Id_Cpp is fixed at 1 because the schedule row below and the one the means demo adds both refer
  // to the programme by that number. Contract, product and item match the first CONTRATOS_PROD row
  // above.
  insertRows(connection,
             "INSERT INTO CONTRATOS_PROD_PROGRAMAS (Id_Cpp, Id_Contrato, Id_Producto, Item, Cant_Servicios, Tipo, "
             "Duracion, Nota)",
             {"(1, 4, 'GIM-MES', 1, 8, 'S', 60, 'Rutina con profesor dos veces por semana')"});
  // The seven flags run from Monday to Sunday, so 1, 0, 1 means Monday and Wednesday, the two days
  // a week of the programme's note. Desde and Hasta hold dates and hours together: 5 January to 30
  // June 2026, from 18:00 to 19:00, which is the programme's Duracion of 60. Item 2 is left to the
  // means demo.
  insertRows(connection,
             "INSERT INTO CONTRATOS_PROD_PROGRAMAS_HOR (Id_Cpp, Item, Lunes, Martes, Miercoles, Jueves, Viernes, "
             "Sabado, Domingo, Desde, Hasta, Id_Mes_Tramo, Id_Vendedor, Nota)",
             {"(1, 1, 1, 0, 1, 0, 0, 0, 0, '2026-01-05 18:00:00', '2026-06-30 19:00:00', 1, 'V01', '')"});
}

}  // namespace

// Expects the loader's first types to be in place. The type and contract rows are inserted without
// looking for existing ones, unlike the parameters.
void loadContractsDemo(db::Connection& connection) {
  insertTypes(connection);
  insertContracts(connection);
  // The parameters name none of the rows above; each costs one lookup and, when absent, one
  // insert.
  for (const DemoParameter& parameter : kParameters) addParameter(connection, parameter);
}

}  // namespace kantova::dictionary
