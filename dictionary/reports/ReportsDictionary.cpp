#include "dictionary/reports/ReportsDictionary.h"

#include <mutex>


#include "dictionary/reports/TabReportesBandasRecord.h"
#include "dictionary/reports/TabReportesColRecord.h"
#include "dictionary/reports/TabReportesRecord.h"
#include "dictionary/reports/TabReportesUsersRecord.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/db/Connection.h"

namespace kantova::dictionary {

namespace {

struct ReportRow {
  const char* id;
  const char* description;
  int group;
  const char* kind;
  int landscape;
  const char* parent;
  int order;
};

// Two groups of the tree and one report of each kind, and the day's
// vouchers, which the front desk prints after billing. The "D" report's id is
// the procedure of the user library that runs it. The order is the tree's
// from top to bottom: each report follows its group.
constexpr ReportRow kReports[] = {
    {"VENTAS", "Ventas", 1, "", 0, "", 1},
    {"RPT_PRECIOS_PROVEEDORES", "Precios y Proveedores", 0, "Q", 1, "VENTAS", 2},
    {"RPT_CAJA_DIARIA", "Resumen de Caja Diaria", 0, "D", 0, "VENTAS", 3},
    {"GENERAL", "Informes Generales", 1, "", 0, "", 4},
    {"RPT_CLIENTES_EXTERNO", "Listado de Clientes", 0, "R", 0, "GENERAL", 5},
    {"RPT_TURNOS_WEB", "Turnos del Día", 0, "W", 0, "GENERAL", 6},
    {"RPT_CBTES_DIA", "Comprobantes del Día", 0, "Q", 0, "GENERAL", 7},
};

struct BandRow {
  const char* report;
  int id;
  const char* description;
  const char* statement;
  int order;
};

// The first band's statement carries one filter expression, which the
// engine replaces with a bound mark for the user's value of the report's
// filter "Lista de Precios". The day's vouchers are those the front desk
// issued today, newest first.
constexpr BandRow kBands[] = {
    {"RPT_PRECIOS_PROVEEDORES", 1, "Precios por Lista",
     "SELECT Id_Lista_Precio, Id_Producto, Id_Moneda, Precio FROM PROD_LISTAS_PRECIOS_ITEMS "
     "WHERE Id_Lista_Precio = @@Lista de Precios@@ ORDER BY Id_Lista_Precio, Id_Producto",
     1},
    {"RPT_PRECIOS_PROVEEDORES", 2, "Proveedores",
     "SELECT P.ID_PROVEEDOR, P.RAZON_SOCIAL, T.DESCRIPCION FROM PROVEEDORES P "
     "JOIN PROVEEDORES_TIPOS T ON T.ID_TIPO_PRO = P.ID_TIPO_PRO ORDER BY P.RAZON_SOCIAL",
     2},
    {"RPT_CBTES_DIA", 1, "Comprobantes",
     "SELECT Id_Tipo_Cbte, Comprobante_Nro, Id_Cliente, Destinatario, Imp_Total FROM CBTES "
     "WHERE CAST(Fecha AS DATE) = CURRENT_DATE ORDER BY Id_Trans DESC",
     1},
};

struct ColumnRow {
  const char* report;
  int band;
  int id;
  int order;
  const char* title;
  const char* alignment;
  int x;
  int width;
  const char* picture;
  const char* total;
  const char* font;
  int fontSize;
  int visible;
};

// The currency column is hidden from the printout but offered for the CSV
// file; the products are counted and the prices summed, and so are the
// day's vouchers and their totals.
constexpr ColumnRow kColumns[] = {
    {"RPT_PRECIOS_PROVEEDORES", 1, 1, 1, "Lista", "C", 5, 15, "@n4", "N", "", 0, 1},
    {"RPT_PRECIOS_PROVEEDORES", 1, 2, 2, "Producto", "", 25, 45, "@s30", "C", "", 0, 1},
    {"RPT_PRECIOS_PROVEEDORES", 1, 3, 3, "Moneda", "", 75, 15, "@s3", "N", "", 0, 0},
    {"RPT_PRECIOS_PROVEEDORES", 1, 4, 4, "Precio", "D", 95, 35, "@n-15.2", "S", "Arial", 9, 1},
    {"RPT_PRECIOS_PROVEEDORES", 2, 1, 1, "Código", "D", 5, 20, "@n6", "N", "", 0, 1},
    {"RPT_PRECIOS_PROVEEDORES", 2, 2, 2, "Razón Social", "", 30, 90, "@s60", "N", "", 0, 1},
    {"RPT_PRECIOS_PROVEEDORES", 2, 3, 3, "Tipo", "", 125, 50, "@s50", "N", "", 0, 1},
    {"RPT_CBTES_DIA", 1, 1, 1, "Tipo", "C", 5, 12, "@s3", "N", "", 0, 1},
    {"RPT_CBTES_DIA", 1, 2, 2, "Número", "D", 20, 25, "@n_10", "C", "", 0, 1},
    {"RPT_CBTES_DIA", 1, 3, 3, "Cliente", "D", 48, 18, "@n_8", "N", "", 0, 1},
    {"RPT_CBTES_DIA", 1, 4, 4, "Razón Social", "", 70, 75, "@s40", "N", "", 0, 1},
    {"RPT_CBTES_DIA", 1, 5, 5, "Total", "D", 150, 35, "@n-15.2", "S", "", 0, 1},
};
/// The cash summary is for the treasurer only: demo user 2, not the
/// administrator (-1), who may run every report.
constexpr const char* kRestrictedReport = "RPT_CAJA_DIARIA";
constexpr int kRestrictedUser = 2;

}  // namespace

void registerReportsDictionary() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (const data::FileDecl* file :
         {&TAB_REPORTES, &TAB_REPORTES2, &TAB_REPORTES_BANDAS, &TAB_REPORTES_COL, &TAB_REPORTES_USERS})
      data::FileRegistry::add(*file);
  });
}

void loadReportsDictionaryDemoData(db::Connection& connection) {
  using db::SqlValue;
  for (const ReportRow& r : kReports)
    connection.execute(
        "INSERT INTO TAB_REPORTES (Id_Reporte, Descripcion, Flag_Grupo, Tipo, Flag_Apaisado, Id_Reporte_Padre, Orden) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        {SqlValue::text(r.id), SqlValue::text(r.description), SqlValue::integer(r.group), SqlValue::text(r.kind),
         SqlValue::integer(r.landscape), SqlValue::text(r.parent), SqlValue::integer(r.order)});
  for (const BandRow& b : kBands)
    connection.execute(
        "INSERT INTO TAB_REPORTES_BANDAS (Id_Reporte, Id_Banda, Descripcion, Consulta, Orden) VALUES (?, ?, ?, ?, ?)",
        {SqlValue::text(b.report), SqlValue::integer(b.id), SqlValue::text(b.description),
         SqlValue::text(b.statement), SqlValue::integer(b.order)});
  for (const ColumnRow& c : kColumns)
    connection.execute(
        "INSERT INTO TAB_REPORTES_COL (Id_Reporte, Id_Banda, Id_Columna, Orden, Titulo, Alineacion, Pos_X, Pos_Y, "
        "Ancho, Alto, Formato, Total, Font_Nombre, Font_Tamanio, Font_Color, Font_Estilo, Flag_Visible) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, 1, ?, 5, ?, ?, ?, ?, 0, 400, ?)",
        {SqlValue::text(c.report), SqlValue::integer(c.band), SqlValue::integer(c.id), SqlValue::integer(c.order),
         SqlValue::text(c.title), SqlValue::text(c.alignment), SqlValue::integer(c.x), SqlValue::integer(c.width),
         SqlValue::text(c.picture), SqlValue::text(c.total), SqlValue::text(c.font), SqlValue::integer(c.fontSize),
         SqlValue::integer(c.visible)});
  connection.execute("INSERT INTO TAB_REPORTES_USERS (Id_Reporte, Id_Usuario) VALUES (?, ?)",
                     {SqlValue::text(kRestrictedReport), SqlValue::integer(kRestrictedUser)});
}

}  // namespace kantova::dictionary
