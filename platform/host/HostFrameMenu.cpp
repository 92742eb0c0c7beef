#include "platform/host/HostFrameMenu.h"

#include <iostream>
#include <string>

#include "platform/data/lib/Globals.h"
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

bool isItemAccept(const runtime::Event& event) {
  return event.code == runtime::EventCode::Accepted && event.control < -1 && rowOf(event.control) != nullptr;
}

void runItem(const runtime::ExportTable& exports, int control) {
  const HostMenuRow* row = rowOf(control);
  if (!row || !row->exportName) return;
  // What Q:MENU says now counts: a window may have disabled or hidden it.
  const std::optional<MenuEntry> published = data::Q_MENU.find(control);
  if (published && (published->Deshabilitado != 0 || published->Oculto == 1)) return;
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

}  // namespace

const std::vector<HostMenuRow>& hostFrameMenu() {
  static const std::vector<HostMenuRow> rows = makeMenu();
  return rows;
}

void installHostFrameMenu(const runtime::ExportTable& exports) {
  std::vector<MenuEntry> published;
  for (const HostMenuRow& row : hostFrameMenu()) published.push_back(row.entry);
  data::Q_MENU.publish(std::move(published));
  runtime::FrameHandler handler;
  handler.takes = isItemAccept;
  handler.run = [&exports](const runtime::Event& event) { runItem(exports, event.control); };
  runtime::Threads::setFrameHandler(std::move(handler));
}

void removeHostFrameMenu() {
  runtime::Threads::setFrameHandler({});
  data::Q_MENU.clear();
}

void openHostFrame(const runtime::ExportTable& exports, const std::string& program) {
  data::GLO.SISTEMA = "KANTOVA";
  data::GLO.PROGRAMA = program;
  data::GLO.MAIN_TAM_ALTO = kHostFrameHeight;
  data::GLO.MAIN_TAM_ANCHO = kHostFrameWidth;
  installHostFrameMenu(exports);
}

void closeHostFrame() { removeHostFrameMenu(); }

}  // namespace kantova::host
