#include "dictionary/shell/ShellDictionary.h"

#include <iterator>
#include <mutex>
#include <set>
#include <string>

#include "dictionary/shell/BarraHerrUsuariosRecord.h"
#include "dictionary/shell/HelpDemo.h"
#include "dictionary/shell/RightsDemo.h"
#include "dictionary/shell/SegDerechosRecord.h"
#include "dictionary/shell/SegGruposRecord.h"
#include "dictionary/shell/SegMenuGruposRecord.h"
#include "dictionary/shell/SegMenuRecord.h"
#include "dictionary/shell/ToolbarDemo.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryResult.h"
#include "platform/db/SqlValue.h"

namespace kantova::dictionary {

namespace {

// The library every demo item names, written as the suite's menu table
// writes it; the dynamic call takes it for this library's own exports.
constexpr const char* kLibrary = "KANTOVA.DLL";

struct MenuRow {
  int id;
  int parent;
  const char* caption;
  int order;
  const char* procedure;  ///< Empty for a separator or a row with items of its own.
  bool separator = false;
};

// Items are numbered after their area menu (menu 394's are 39401, ...), the
// second level from 50 on, so that no two areas' numbers meet.
constexpr MenuRow kRows[] = {
    // The area menus themselves.
    {394, 0, "Configuración", 1, ""},
    {39, 0, "Ventas", 2, ""},
    {331, 0, "Clientes", 3, ""},
    {142, 0, "Compras", 4, ""},
    {184, 0, "Tesorería", 5, ""},
    {276, 0, "Contabilidad", 6, ""},
    {244, 0, "Stock", 7, ""},
    {534, 0, "Logística", 8, ""},

    {39401, 394, "Empresa", 1, ""},
    {39451, 39401, "Sucursales", 1, "Empresas_Suc:Elegir"},
    {39452, 39401, "Unidades de negocio", 2, "Emp_Unid_Negocios:Elegir"},
    {39453, 39401, "Sedes", 3, "Empresas_Sedes:Elegir"},
    {39402, 394, "", 2, "", true},
    {39403, 394, "Idiomas", 3, "Idioma:Elegir"},
    {39404, 394, "Impresoras", 4, "Tab_Impresoras:Elegir"},
    {39405, 394, "Tipos de teléfono", 5, "Tab_Tel_Tipos:Elegir"},

    // The front desk's work: each item asks for the client or contract its
    // window needs before it opens it.
    {3906, 39, "Facturar un contrato", 1, "Menu:Contrato_Facturar"},
    {3905, 39, "Comprobantes", 2, ""},
    {3955, 3905, "Borrar un comprobante", 1, "Cbte:Borrar"},
    {3956, 3905, "Cambiar el estado de un comprobante", 2, "Cbte:CambiarEstado"},
    {3957, 3905, "Cambiar el cliente de un comprobante", 3, "Cbte:CambiarCli"},
    {3958, 3905, "Cambiar la numeración de un comprobante", 4, "Cbte:CambiarNro"},
    {3959, 3905, "Desaplicar un comprobante", 5, "Cbte:Desaplicar"},
    {3960, 3905, "Regenerar el saldo anterior", 6, "Cbte:Regenerar_SA"},
    {3961, 3905, "Detalle de un comprobante", 7, "Menu:Cbte_Detalle"},
    {3962, 3905, "Aplicaciones de un comprobante", 8, "Menu:Cbte_Aplicaciones"},
    {3907, 39, "Funciones y reportes especiales", 3, "Reportes"},
    {3908, 39, "", 4, "", true},
    {3909, 39, "Productos", 5, "Productos:Elegir"},
    {3910, 39, "Listas de precios", 6, "Prod_Listas_Precios:Elegir"},
    {3911, 39, "", 7, "", true},
    {3901, 39, "Vendedores", 8, "Vendedores:Elegir"},
    {3902, 39, "Campañas", 9, "Campanas:Elegir"},
    {3903, 39, "", 10, "", true},
    {3904, 39, "Impuestos", 11, ""},
    {3951, 3904, "Categorías de IVA", 1, "Ivas:Elegir"},
    {3952, 3904, "Impuestos internos", 2, "Imp_Internos:Elegir"},
    {3953, 3904, "Tasas de IVA", 3, "Productos_TasaIva:Elegir"},

    {33105, 331, "Clientes", 1, "Menu:Clientes_Ficha"},
    {33106, 331, "Nuevo cliente", 2, "Menu:Clientes_Nuevo"},
    {33107, 331, "Contratos de un cliente", 3, "Menu:Clientes_Contratos"},
    {33108, 331, "Facturar un contrato", 4, "Menu:Contrato_Facturar"},
    {33109, 331, "Seleccionador de clientes y contratos", 5, "Clientes:Seleccionador"},
    {33113, 331, "Ficha reducida de un cliente", 6, "Menu:Clientes_Ficha_Red"},
    {33114, 331, "Ficha anterior de un cliente", 7, "Menu:Clientes_Ficha_Ant"},
    {33110, 331, "", 8, "", true},
    {33101, 331, "Tipos de documento", 9, "Documentos_Tipos:Elegir"},
    {33102, 331, "Motivos de estado", 10, "Tab_Motivos_Est:Elegir"},
    {33111, 331, "Estados de clientes", 11, "Clientes_Estados:Elegir"},
    {33112, 331, "Tipos de clientes", 12, "Clientes_Tipos:Elegir"},
    {33103, 331, "", 13, "", true},
    {33104, 331, "Geografía", 14, ""},
    {33151, 33104, "Países", 1, "Tab_Paises:Elegir"},
    {33152, 33104, "Provincias", 2, "Tab_Provincias:Elegir"},
    {33153, 33104, "Localidades", 3, "Tab_Localidades:Elegir"},
    {33154, 33104, "Zonas", 4, "Tab_Zonas:Elegir"},

    {14201, 142, "Proveedores", 1, "Proveedores:Elegir"},
    {14202, 142, "Tipos de proveedor", 2, "Proveedores_Tipos:Elegir"},
    {14203, 142, "", 3, "", true},
    {14204, 142, "Retenciones", 4, ""},
    {14251, 14204, "Tipos de retención", 1, "Retenciones_Tipos:Elegir"},

    {18401, 184, "Tipos de formulario", 1, "Tab_Formularios_Tipos:Elegir"},
    {18402, 184, "Tramos del mes", 2, "Tab_Mes_Tramos:Elegir"},
    {18403, 184, "", 3, "", true},
    {18404, 184, "Tablas", 4, ""},
    {18451, 18404, "Procedimientos internos", 1, "Proced_Internos:Elegir"},
    {18452, 18404, "Unidades de tiempo", 2, "Tab_Uni_Tiempo:Elegir"},

    {27601, 276, "Plan de cuentas", 1, "Plan_Ctas_Ctas_Cont:Elegir"},
    {27602, 276, "Centros de costos", 2, "Centro_Costos:Elegir"},
    {27603, 276, "", 3, "", true},
    {27604, 276, "Impuestos", 4, ""},
    {27651, 27604, "Categorías de IVA", 1, "Ivas:Elegir"},
    {27652, 27604, "Tipos de retención", 2, "Retenciones_Tipos:Elegir"},

    {24401, 244, "Depósitos físicos", 1, "Dep_Fisico:Elegir"},
    {24402, 244, "Depósitos lógicos", 2, "Dep_Logico:Elegir"},
    {24403, 244, "", 3, "", true},
    {24404, 244, "Ubicaciones", 4, ""},
    {24451, 24404, "Sectores", 1, "Empresas_Sedes_Sectores:Elegir"},
    {24452, 24404, "Recursos", 2, "Recursos:Elegir"},

    {53401, 534, "Transportes", 1, "Transportes:Elegir"},
    {53402, 534, "Puertos", 2, "Tab_Puertos:Elegir"},
    {53403, 534, "", 3, "", true},
    {53404, 534, "Calles y zonas", 4, ""},
    {53451, 53404, "Calles", 1, "Tab_Calles:Elegir"},
    {53452, 53404, "Zonas", 2, "Tab_Zonas:Elegir"},
};

struct Profile {
  int id;
  const char* name;
};

// The installation's default (0) gives nothing: a user is put in a profile
// before his menus show anything.
constexpr Profile kProfiles[] = {
    {0, "Por omisión"},
    {1, "Administrador"},
    {2, "Oficina"},
    {3, "Recepción"},
};

struct Right {
  int profile;
  int menu;  ///< A row of the menu table: an area or a group gives all it holds.
};

constexpr Right kRights[] = {
    // Everything.
    {1, 394},
    {1, 39},
    {1, 331},
    {1, 142},
    {1, 184},
    {1, 276},
    {1, 244},
    {1, 534},
    // The back office: every area but the configuration.
    {2, 39},
    {2, 331},
    {2, 142},
    {2, 184},
    {2, 276},
    {2, 244},
    {2, 534},
    // The front desk: clients, their contracts and billing, and the
    // corrections a cashier makes to the day's vouchers.
    {3, 33105},
    {3, 33106},
    {3, 33107},
    {3, 33108},
    {3, 3906},
    {3, 3955},
    {3, 3956},
    {3, 3957},
    {3, 3959},
};

struct Member {
  int user;
  int profile;
};

// The demo's users: the administrator, the back office's operator and the
// cashier of La Plata.
constexpr Member kMembers[] = {{-1, 1}, {2, 2}, {3, 3}};

}  // namespace

void loadMenuDemoData(db::Connection& connection) {
  using db::SqlValue;
  for (const MenuRow& row : kRows) {
    const bool runs = row.procedure[0] != '\0';
    connection.execute(
        "INSERT INTO SEG_MENU (Id_Menu, Id_Menu_Padre, Descripcion, Separador, Orden, Dll, "
        "DLL_Proc) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        {SqlValue::integer(row.id), SqlValue::integer(row.parent), SqlValue::text(row.caption),
         SqlValue::text(row.separator ? "S" : "N"), SqlValue::integer(row.order),
         SqlValue::text(runs ? kLibrary : ""), SqlValue::text(row.procedure)});
  }
  for (const Profile& profile : kProfiles)
    connection.execute("INSERT INTO SEG_GRUPOS (Id_Grupo, Descripcion) VALUES (?, ?)",
                       {SqlValue::integer(profile.id), SqlValue::text(profile.name)});
  for (const Right& right : kRights)
    connection.execute("INSERT INTO SEG_MENU_GRUPOS (Id_Grupo, Id_Menu) VALUES (?, ?)",
                       {SqlValue::integer(right.profile), SqlValue::integer(right.menu)});
  for (const Member& member : kMembers)
    connection.execute("INSERT INTO Seg_UserInGroup (UserNo, UGrpNo) VALUES (?, ?)",
                       {SqlValue::integer(member.user), SqlValue::integer(member.profile)});
}

void registerShellDictionary() {
  static std::once_flag once;
  std::call_once(once, [] {
    data::FileRegistry::add(SEG_MENU);
    data::FileRegistry::add(SEG_GRUPOS);
    data::FileRegistry::add(SEG_MENU_GRUPOS);
    data::FileRegistry::add(SEG_DERECHOS);
    data::FileRegistry::add(BARRAHERR_USUARIOS);
  });
}

void completeShellDictionaryDemoData(db::Connection& connection, const std::set<std::string>& made) {
  if (!made.count("SEG_DERECHOS")) return;
  // The demo's profiles, as the demo names them: the rights go only where
  // the profiles are the demo's own.
  int demoProfiles = 0;
  for (const Profile& profile : kProfiles) {
    const db::QueryResult found = connection.query(
        "SELECT COUNT(*) FROM SEG_GRUPOS WHERE Id_Grupo = ? AND Descripcion = ?",
        {db::SqlValue::integer(profile.id), db::SqlValue::text(profile.name)});
    if (!found.rows.empty() && found.rows.front().front().value_or("0") == "1") ++demoProfiles;
  }
  if (demoProfiles == static_cast<int>(std::size(kProfiles))) loadRightsDemoData(connection);
}

void loadShellDictionaryDemoData(db::Connection& connection) {
  loadMenuDemoData(connection);
  loadRightsDemoData(connection);
  loadToolbarDemoData(connection);
  loadHelpDemoData(connection);
}

}  // namespace kantova::dictionary
