/*
 * Seeds the billing and access histories of client 8. Products go in first, then vouchers and
 * their items, tied together by Id_Trans, and last the passages through the access points. The
 * vouchers have fixed dates in 2026, while the passages are dated back from the day of loading, so
 * that they keep their distance from today. The parameter Fam_CuotasSoc must exist beforehand,
 * because it is only updated here.
 */
#include "dictionary/clients/ClientHistoriesDemo.h"
#include "dictionary/DemoRows.h"

#include <chrono>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"

namespace kantova::clients {

using dictionary::insertRows;

namespace {

// The day `daysAgo` days before today, as a timestamp at the given time.
db::SqlValue momentDaysAgo(int daysAgo, const char* time) {
  using namespace std::chrono;
  // The calendar day is taken from the system clock in UTC, so around midnight it can differ from
  // the local one. Subtracting whole days before converting to year, month and day handles month
  // ends: 30 days before 2026-03-01 is 2026-01-30.
  const year_month_day day{floor<days>(system_clock::now()) - days{daysAgo}};
  char text[32];
  // The zero padding gives the fixed ISO layout, as in "2026-01-30 18:05:12". That is 19
  // characters plus the terminator, which fits the 32 bytes of the buffer.
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %s", static_cast<int>(day.year()),
                static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()), time);
  return db::SqlValue::timestampFromIso(text);
}

}  // namespace

// Expects client 8 to be there already, and the parameters of the client form to have been added.
void loadClientHistoriesDemoData(db::Connection& connection) {
  // The 10 is the Id_Familia of SOC-CUOTA below; the two must stay equal for the monthly fee to
  // count as belonging to a named family. TALLER-CER (9201) and VIANDA (40) stay outside it.
  connection.execute("UPDATE XPARAMETROS SET ValorMemo = '10' WHERE IdParametro = 'Fam_CuotasSoc'");
  // Each product sets exactly one of the last three flags: SOC-CUOTA has Flag_Mes, TALLER-CER has
  // Flag_Periodo and VIANDA has Flag_Entregas.
  insertRows(connection,
             "INSERT INTO PRODUCTOS (Id_Producto, Descripcion_Detallada, Descripcion_Resumida, Vendible, Activo, "
             "Id_Familia, Id_Iva, Id_Unidad_Medida, Flag_Mes, Flag_Periodo, Flag_Entregas)",
             {"('SOC-CUOTA', 'Cuota Social Mensual', 'Cuota Mensual', 1, 1, 10, '5', 'UN', 1, 0, 0)",
              "('TALLER-CER', 'Taller de Cerámica', 'Cerámica', 1, 1, 9201, '5', 'UN', 0, 1, 0)",
              "('VIANDA', 'Vianda de Colonia', 'Vianda', 1, 1, 40, '5', 'UN', 0, 0, 1)"});
  // 901 and 904 pending, 902 paid, 903 voided.
  insertRows(connection,
             "INSERT INTO CBTES (Id_Trans, Id_Sucursal, Id_Tipo_Cbte, Cbte_Grupo, Comprobante_Nro, Id_Cliente, "
             "Destinatario, Fecha, Fecha_Venc, Periodo_Iva, Periodo, Id_Moneda, Cotizacion, Imp_Gravado, Imp_Iva, "
             "Imp_Total, Saldo, Id_Estado_Cbte, Id_Unid_Negocio)",
             {"(901, 1, 'FB', 0, 2001, 8, 'Martínez Sofía', '2026-09-01 10:00:00', '2026-09-30 00:00:00', "
              "'2026-09-01', '2026-09-01', 'PES', 1, 8264.46, 1735.54, 10000, 10000, 1, '01')",
              "(902, 1, 'FB', 0, 2002, 8, 'Martínez Sofía', '2026-10-01 10:00:00', '2026-10-31 00:00:00', "
              "'2026-10-01', '2026-10-01', 'PES', 1, 8264.46, 1735.54, 10000, 0, 2, '01')",
              "(903, 1, 'FB', 0, 2003, 8, 'Martínez Sofía', '2026-10-15 10:00:00', '2026-10-31 00:00:00', "
              "'2026-10-01', '2026-10-01', 'PES', 1, 3305.79, 694.21, 4000, 4000, 3, '01')",
              "(904, 1, 'FB', 0, 2004, 8, 'Martínez Sofía', '2026-11-01 10:00:00', '2026-11-30 00:00:00', "
              "'2026-11-01', '2026-11-01', 'PES', 1, 8264.46, 1735.54, 10000, 10000, 1, '01')"});
  // Items repeat the client and state of their voucher, so a change of state must be made in both
  // tables. Net amounts are rounded per item at 21%: 6000 / 1.21 is 4958.68 and 4000 / 1.21 is
  // 3305.79, together 8264.47, while the header rounds 10000 / 1.21 to 8264.46. The final prices
  // still add up to 10000. Only the items of the paid voucher 902 have Cantidad_Saldo 0; the
  // voided 903 keeps both its quantity and its balance, so it is told apart by state 3 alone.
  insertRows(connection,
             "INSERT INTO CBTES_ITEMS (Id_Trans, Item, Id_Producto, Id_Cliente, Id_Estado_Cbte, Descripcion_Producto, "
             "Cantidad, Cantidad_Saldo, Fecha_QA, Fecha_Venc, Precio, Precio_Grav, Imp_Gravado, Imp_Iva, Imp_Final, "
             "Bonif, Porc_Iva)",
             {"(901, 1, 'SOC-CUOTA', 8, 1, 'Cuota social septiembre 2026', 1, 1, '2026-09-01', '2026-09-30', 6000, "
              "4958.68, 4958.68, 1041.32, 6000, 0, 21)",
              "(901, 2, 'TALLER-CER', 8, 1, 'Taller de cerámica septiembre', 1, 1, '2026-09-01', '2026-09-30', 4000, "
              "3305.79, 3305.79, 694.21, 4000, 0, 21)",
              "(902, 1, 'SOC-CUOTA', 8, 2, 'Cuota social octubre 2026', 1, 0, '2026-10-01', '2026-10-31', 6000, "
              "4958.68, 4958.68, 1041.32, 6000, 0, 21)",
              "(902, 2, 'TALLER-CER', 8, 2, 'Taller de cerámica octubre', 1, 0, '2026-10-01', '2026-10-31', 4000, "
              "3305.79, 3305.79, 694.21, 4000, 0, 21)",
              "(903, 1, 'TALLER-CER', 8, 3, 'Taller de cerámica (anulada)', 1, 1, '2026-10-01', '2026-10-31', 4000, "
              "3305.79, 3305.79, 694.21, 4000, 0, 21)",
              "(904, 1, 'SOC-CUOTA', 8, 1, 'Cuota social noviembre 2026', 1, 1, '2026-11-01', '2026-11-30', 6000, "
              "4958.68, 4958.68, 1041.32, 6000, 0, 21)",
              "(904, 2, 'TALLER-CER', 8, 1, 'Taller de cerámica noviembre', 1, 1, '2026-11-01', '2026-11-30', "
              "4000, 3305.79, 3305.79, 694.21, 4000, 0, 21)"});
  struct Passage {
    int id;
    // Counted back from the day of loading, not a fixed date.
    int daysAgo;
    const char* time;
    const char* kind;
    // R on the passage whose remark tells of an expired credential, A on the other four.
    const char* result;
    int access;
    const char* remark;
  };
  // The first four passages, at 1, 1, 30 and 60 days, fall within a 90-day range and the fifth, at
  // 120, falls outside it, so a list with that limit shows four of the five.
  const Passage passages[] = {
      {1, 1, "08:15:00", "Entrada", "A", 1, "Ingreso por molinete principal"},
      {2, 1, "10:40:30", "Salida", "A", 1, ""},
      {3, 30, "18:05:12", "Entrada", "R", 2, "Credencial vencida: se le indicó pasar por secretaría"},
      {4, 60, "07:59:59", "Entrada", "A", 2, ""},
      {5, 120, "09:00:00", "Entrada", "A", 1, "Fuera del rango de los últimos 90 días"},
  };
  // Card, controller and client are the same for all five passages and stand in the statement
  // itself; the rest is bound, as the timestamp is worked out at run time. The ids are fixed and
  // nothing checks for them first, so the table must not hold 1 to 5 yet.
  for (const Passage& p : passages)
    connection.execute("INSERT INTO CD_ES (Id_es, Tipo, Origen, id_tarjeta, fecha, resultado, id_controlador, "
                       "id_acceso, observacion, Id_Cliente) VALUES (?, ?, 'Molinete', 'MF-000888', ?, ?, 1, ?, ?, 8)",
                       {db::SqlValue::integer(p.id), db::SqlValue::text(p.kind), momentDaysAgo(p.daysAgo, p.time),
                        db::SqlValue::text(p.result), db::SqlValue::integer(p.access), db::SqlValue::text(p.remark)});
}

}  // namespace kantova::clients
