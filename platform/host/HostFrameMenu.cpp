#include "platform/host/HostFrameMenu.h"

#include <cctype>
#include <cstdio>
#include <iostream>
#include <optional>
#include <set>
#include <string>

#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/InstallationValues.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/DbError.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/base/ExportSignature.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/Threads.h"

namespace kantova::host {

namespace {

using data::MenuEntry;

HostMenuRow menu(runtime::Long control, runtime::Long parent, const char* text) {
  return {MenuEntry{control, parent, text, MenuEntry::Menu, 0, 0}, nullptr};
}

HostMenuRow item(runtime::Long control, runtime::Long parent, const char* text, const char* exportName) {
  return {MenuEntry{control, parent, text, MenuEntry::Item, 0, 0}, exportName};
}

std::vector<HostMenuRow> makeMenu() {
  // Numbers descend in menu order, depth first, so that sorting by
  // descending number gives the menu's own order; the toolbar's demo
  // favourites name -3, -24 and -27.
  return {
      menu(-2, -1, "&Clientes"),
      item(-3, -2, "&Estados de clientes", "CLIENTES_ESTADOS:ELEGIR@F"),
      item(-4, -2, "&Tipos de clientes", "CLIENTES_TIPOS:ELEGIR@F"),
      menu(-5, -1, "&Ventas"),
      item(-6, -5, "&Vendedores", "VENDEDORES:ELEGIR@F"),
      menu(-7, -1, "C&ompras"),
      item(-8, -7, "&Proveedores", "PROVEEDORES:ELEGIR@F"),
      menu(-9, -1, "&Tesorería"),
      item(-10, -9, "&Tramos del mes", "TAB_MES_TRAMOS:ELEGIR@F"),
      menu(-11, -1, "&Stock"),
      item(-12, -11, "Depósitos &físicos", "DEP_FISICO:ELEGIR@F"),
      menu(-13, -1, "Conta&bilidad"),
      item(-14, -13, "&Plan de cuentas", "PLAN_CTAS_CTAS_CONT:ELEGIR@F"),
      item(-15, -13, "&Centros de costos", "CENTRO_COSTOS:ELEGIR@F"),
      menu(-16, -1, "&Logística"),
      item(-17, -16, "&Calles", "TAB_CALLES:ELEGIR@F"),
      menu(-18, -1, "Con&figuración"),
      item(-19, -18, "&Sucursales", "EMPRESAS_SUC:ELEGIR@F"),
      item(-20, -18, "&Idiomas", "IDIOMA:ELEGIR@F"),
      item(-21, -18, "I&mpresoras", "TAB_IMPRESORAS:ELEGIR@F"),
      menu(-22, -1, "&Tablas"),
      menu(-23, -22, "&Geografía"),
      item(-24, -23, "&Países\tCtrl+P", "TAB_PAISES:ELEGIR@F"),
      item(-25, -23, "P&rovincias", "TAB_PROVINCIAS:ELEGIR@F"),
      item(-26, -22, "", nullptr),
      item(-27, -22, "Tipos de &teléfono", "TAB_TEL_TIPOS:ELEGIR@F"),
      item(-28, -22, "Tipos de &documento", "DOCUMENTOS_TIPOS:ELEGIR@F"),
      // The front desk's work, each item asking for the client or contract
      // its window needs before it opens it.
      menu(-29, -1, "&Recepción"),
      item(-30, -29, "&Clientes", "MENU:CLIENTES_FICHA@F"),
      item(-31, -29, "&Nuevo cliente", "MENU:CLIENTES_NUEVO@F"),
      item(-32, -29, "C&ontratos de un cliente", "MENU:CLIENTES_CONTRATOS@F"),
      item(-33, -29, "&Facturar un contrato", "MENU:CONTRATO_FACTURAR@F"),
      item(-34, -29, "&Seleccionador de clientes y contratos", "CLIENTES:SELECCIONADOR@F"),
      menu(-35, -1, "Co&mprobantes"),
      item(-36, -35, "&Borrar un comprobante", "CBTE:BORRAR@FOsb"),
      item(-37, -35, "Cambiar el &estado de un comprobante", "CBTE:CAMBIARESTADO@FOsb"),
      item(-38, -35, "Cambiar el &cliente de un comprobante", "CBTE:CAMBIARCLI@F"),
      item(-39, -35, "Cambiar la &numeración de un comprobante", "CBTE:CAMBIARNRO@FOlOUcOl"),
      item(-40, -35, "&Desaplicar un comprobante", "CBTE:DESAPLICAR@FOsb"),
      item(-41, -35, "&Regenerar el saldo anterior", "CBTE:REGENERAR_SA@F"),
      menu(-42, -1, "&Reportes"),
      item(-43, -42, "&Funciones y reportes especiales", "REPORTES@F"),
  };
}

// The row of a control number, or nullptr.
const HostMenuRow* rowOf(int control) {
  for (const HostMenuRow& row : hostFrameMenu())
    if (row.entry.Nro_Control == control) return &row;
  return nullptr;
}

void runItem(const runtime::ExportTable& exports, int control) {
  const HostMenuRow* row = rowOf(control);
  if (!row || !row->exportName) return;
  const runtime::ExportEntry* entry = exports.find(row->exportName);
  if (!entry) {
    std::cerr << "kantova-host: no existe la exportación " << row->exportName << '\n';
    return;
  }
  runtime::ExportArgs args;
  std::string error;
  if (!runtime::completeExportArgs(*entry, args, error)) {
    std::cerr << "kantova-host: " << error << '\n';
    return;
  }
  runtime::Threads::start([entry](const std::vector<std::string>& given) { entry->function(given); }, args);
}

std::string upperText(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string trimmed(std::string text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  const std::size_t first = text.find_first_not_of(" \t");
  return first == std::string::npos ? std::string() : text.substr(first);
}

// A text as a JSON string's inside.
std::string jsonText(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x",
                    static_cast<unsigned>(static_cast<unsigned char>(c)));
      out += escaped;
    } else {
      out += c;
    }
  }
  return out;
}

// The procedures (upper-cased, without their argument signature) of the
// items of the menu table that `user` may use: the rows the menu procedure
// gives him of the whole table (menu 0), each with the procedure the table
// names for it; nullopt when they cannot be read.
std::optional<std::set<std::string>> usableProcedures(runtime::Long user, const std::string& database) {
  const std::string argument = R"({"Id_Menu":"0","Id_User":")" + std::to_string(user) + R"(","db":")" +
                               jsonText(trimmed(database)) + R"("})";
  try {
    db::Connection& connection = db::ThreadConnection::get();
    db::StatementOptions rowSet;
    rowSet.procedureReturnsRows = true;
    const db::QueryResult given = connection.query("EXEC QPJ_Menu ?", {db::SqlValue::text(argument)}, rowSet);
    std::set<std::string> numbers;
    for (std::size_t r = 0; r < given.rows.size(); ++r) numbers.insert(trimmed(given.cell(r, "COL1").value_or("")));
    const db::QueryResult items = connection.query("SELECT Id_Menu, DLL_Proc FROM SEG_MENU");
    std::set<std::string> procedures;
    for (std::size_t r = 0; r < items.rows.size(); ++r) {
      const std::string procedure = upperText(trimmed(items.cell(r, "DLL_Proc").value_or("")));
      if (!procedure.empty() && numbers.contains(trimmed(items.cell(r, "Id_Menu").value_or(""))))
        procedures.insert(procedure);
    }
    return procedures;
  } catch (const db::DbError& failure) {
    std::cerr << data::traceEngineFailure("No se pudieron leer los permisos del menú del usuario.",
                                          failure.engineText(), failure.nativeCode())
              << '\n';
    return std::nullopt;
  }
}

bool isSeparator(const HostMenuRow& row) {
  return row.entry.Tipo == MenuEntry::Item && !row.exportName &&
         trimmed(row.entry.Descripcion).empty();
}

}  // namespace

std::vector<MenuEntry> menuForUser(const std::function<bool(const std::string&)>& usable) {
  const std::vector<HostMenuRow>& rows = hostFrameMenu();
  std::vector<MenuEntry> published;
  std::vector<bool> shown(rows.size(), false);
  // Items first, then each menu from the deepest up (numbers descend with
  // depth, so a menu's rows come after it): a menu shows when a row in it does.
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].exportName) {
      const std::string name = rows[i].exportName;
      shown[i] = usable(upperText(name.substr(0, name.find('@'))));
    }
  for (std::size_t i = rows.size(); i-- > 0;)
    if (rows[i].entry.Tipo == MenuEntry::Menu)
      for (std::size_t j = i + 1; j < rows.size(); ++j)
        if (rows[j].entry.Nro_Control_Padre == rows[i].entry.Nro_Control && shown[j])
          shown[i] = true;
  // A separator only between two rows of its menu that show, once.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!isSeparator(rows[i])) continue;
    const runtime::Long parent = rows[i].entry.Nro_Control_Padre;
    const HostMenuRow* previous = nullptr;
    for (std::size_t j = 0; j < i; ++j)
      if (rows[j].entry.Nro_Control_Padre == parent && shown[j]) previous = &rows[j];
    const bool before = previous && !isSeparator(*previous);
    bool after = false;
    for (std::size_t j = i + 1; j < rows.size() && !after; ++j)
      after = rows[j].entry.Nro_Control_Padre == parent && shown[j] && !isSeparator(rows[j]);
    shown[i] = before && after;
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    MenuEntry entry = rows[i].entry;
    entry.Oculto = shown[i] ? 0 : 1;
    published.push_back(std::move(entry));
  }
  return published;
}

const std::vector<HostMenuRow>& hostFrameMenu() {
  static const std::vector<HostMenuRow> rows = makeMenu();
  return rows;
}

void installFrameMenu(std::vector<MenuEntry> rows, std::function<void(runtime::Long control)> run) {
  // The frame takes the accept of its own controls only, known here: what
  // Q:MENU says of them is read when one runs, on thread 1.
  std::set<runtime::Long> controls;
  for (const MenuEntry& row : rows) controls.insert(row.Nro_Control);
  data::Q_MENU.publish(std::move(rows));
  runtime::FrameHandler handler;
  handler.takes = [controls = std::move(controls)](const runtime::Event& event) {
    return event.code == runtime::EventCode::Accepted && event.control < -1 && controls.contains(event.control);
  };
  handler.run = [run = std::move(run)](const runtime::Event& event) {
    // What Q:MENU says now counts: a window may have disabled or hidden it.
    const std::optional<MenuEntry> published = data::Q_MENU.find(event.control);
    if (!published || published->Tipo != MenuEntry::Item || published->Deshabilitado != 0 ||
        published->Oculto == 1)
      return;
    run(event.control);
  };
  runtime::Threads::setFrameHandler(std::move(handler));
}

void installHostFrameMenu(const runtime::ExportTable& exports) {
  std::vector<MenuEntry> published;
  for (const HostMenuRow& row : hostFrameMenu()) published.push_back(row.entry);
  installFrameMenu(std::move(published), [&exports](runtime::Long control) { runItem(exports, control); });
}

void removeHostFrameMenu() {
  runtime::Threads::setFrameHandler({});
  data::Q_MENU.clear();
}

void applyMenuRights(runtime::Long user, const std::string& database) {
  // The rights are read when a window first reads the menu: a start that
  // only calls an export never pays for the menu procedure.
  data::Q_MENU.publishWhenRead([user, database] {
    const std::optional<std::set<std::string>> procedures = usableProcedures(user, database);
    // Rights that cannot be read give nothing: the failure is told above.
    return menuForUser([&procedures](const std::string& procedure) {
      return procedures && procedures->count(procedure) > 0;
    });
  });
}

void setFrameGlobals(const std::string& program) {
  data::GLO.SISTEMA = "KANTOVA";
  data::GLO.PROGRAMA = program;
  data::GLO.MAIN_TAM_ALTO = kHostFrameHeight;
  data::GLO.MAIN_TAM_ANCHO = kHostFrameWidth;
}

void openHostFrame(const runtime::ExportTable& exports, const std::string& program) {
  setFrameGlobals(program);
  installHostFrameMenu(exports);
  applyMenuRights(data::Security.userId(), data::GETXSYS("DB", "DB"));
}

void closeHostFrame() { removeHostFrameMenu(); }

}  // namespace kantova::host
