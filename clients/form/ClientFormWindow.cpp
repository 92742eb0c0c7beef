#include "clients/form/ClientFormWindow.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

namespace {

using runtime::ControlDescription;
using runtime::ControlKind;

constexpr const char* kResource = "KANTOVA$KANTOVA012";

ControlDescription button(std::string use, std::string text) {
  return {.kind = ControlKind::Button, .use = std::move(use), .text = std::move(text)};
}

ControlDescription entry(std::string use) { return {.kind = ControlKind::Entry, .use = std::move(use)}; }

ControlDescription list(std::string use) { return {.kind = ControlKind::List, .use = std::move(use)}; }

ControlDescription tab(std::string use, std::string caption, std::vector<ControlDescription> children) {
  return {.kind = ControlKind::Tab, .use = std::move(use), .text = std::move(caption), .children = std::move(children)};
}

runtime::WindowDescription formWindow() {
  std::vector<ControlDescription> tabs{
      tab("?TABGENERAL", "&1 - General",
          {entry("?CLI:ID_CLIENTE_REF"), button("?CALLLOOKUP:CLIREF", ""), entry("?CLI:ID_MOTIVO_EST"),
           button("?CALLLOOKUP:MOT_EST", ""), button("?AMPLIARFOTO", ""), button("?TOMARFOTO", ""),
           button("?BOTON:BIOMETRICOS", ""),
           {.kind = ControlKind::String, .use = "?CREDREGISTRADA", .text = "Credencial Registrada"},
           {.kind = ControlKind::String, .use = "?HUELLADACT", .text = "Huella Dactilar"},
           button("?COPIARDATOS", ""), button("?BCONTRATOS", "C&ontratos"),
           button("?VENTASHIST", "Historial de Ventas"), button("?CUOTASHIST", "Historial de Cuotas / Abonos"),
           button("?DOCSCAN", "&Escanear Documento"), button("?ELIMINARCLIREF", "Eliminar Cliente Referencia"),
           entry("?CLI:ID_CLIENTE_GRUPO"), button("?CALLLOOKUP:CLIGRUPO", "")}),
      tab("?TABDIR", "&2) Domicilios",
          {button("?COPIARDOM", "Copiar Datos del Domicilio por Defecto del Cliente de Referencia"),
           button("?COPIARDOMSUC", "Copiar Datos de las Sucursales del Cliente de Referencia")}),
      tab("?TABOMISION", "&3 - Configuración", {button("?BUTTON1", "Actualizar el Nro. de Cuit en Cbtes.")}),
      tab("?TABTEL", "&4 - Tel. / E-mails", {list("?CHILDLIST")}),
      tab("?TABCOB", "&5 - Cobranza", {list("?CHILDLIST:5"), button("?AGRHOR", "")}),
      tab("?TABRET", "&6 - Percepciones/Retenciones",
          {list("?CHILDLIST:3"), list("?CHILDLIST:7"), button("?AGRPERCEP", "Validar Percepciones")}),
      tab("?TABSUC", "&7 - Sucursales / Dir. de Entrega", {list("?CHILDLIST:2")}),
      tab("?TABADHE", "&8 - Contactos", {list("?CHILDLIST:4"), button("?AGRE_ADHE", "")}),
      tab("?TABOBS", "&9 - Observaciones", {}),
      tab("?TABVARIOS", "&R - Clientes Referenciados",
          {button("?CLIREF", "Cargar Clientes Referenciados"), list("?Q:CLIENTES"),
           button("?CLIREFCAMBIAR", "Cambiar")}),
      tab("?TABOTROS", "&O) Otros", {button("?LOOKUPFILE", "")}),
      tab("?TAB18", "&V) Vendedores", {list("?CHILDLIST:6")}),
      tab("?TABHIST", "&H) Historial Cambios", {list("?LIST")}),
  };
  return {
      .resourceKey = kResource,
      .name = "P75$QUICKWINDOW",
      .caption = "Ficha del Cliente",
      .procedure = "Clientes:Ficha",
      .mdi = true,
      .statusZones = {-1},
      .controls = {
          entry("?CLI:ID_CLIENTE"),
          entry("?CLI:ID_CLIENTE_EXTERNO"),
          {.kind = ControlKind::Option,
           .use = "?CLI:TIPO_PERSONA",
           .children = {{.kind = ControlKind::Radio, .text = "&Jurídica", .value = "J"},
                        {.kind = ControlKind::Radio, .text = "&Humana", .value = "F"},
                        {.kind = ControlKind::Radio, .text = "&Embarcación", .value = "E"},
                        {.kind = ControlKind::Radio, .text = "&Inmueble", .value = "I"}}},
          {.kind = ControlKind::Check, .use = "?CLI:ACTIVO", .text = "Ac&tivo"},
          {.kind = ControlKind::Sheet, .use = "?CURRENTTAB", .children = std::move(tabs)},
          button("?DATOSADIC", "Datos Adicionales"),
          button("?CLIENTE:PORTAL", "Portal de Autogestión"),
          button("?XMLIMPORT", "Importar XML"),
          {.kind = ControlKind::String, .use = "?ULTCUOTA", .text = "Últ. Cuota Paga:"},
          {.kind = ControlKind::Entry, .use = "?CLI:ULT_CUOTA_PAGA_D", .readOnly = true},
          {.kind = ControlKind::Button, .use = "?OK", .text = "Aceptar", .defaultButton = true},
          button("?CANCEL", "Cancelar"),
      }};
}

runtime::WindowDescription savingWindow(std::string name) {
  return {.resourceKey = kResource,
          .name = std::move(name),
          .caption = "Saving...",
          .controls = {{.kind = ControlKind::String, .text = "Saving..."}}};
}

}  // namespace

const runtime::WindowDescription& clientFormWindow() {
  static const runtime::WindowDescription window = formWindow();
  return window;
}

const runtime::WindowDescription& clientPhotoWindow() {
  static const runtime::WindowDescription window{
      .resourceKey = kResource,
      .name = "P75$WFOTO",
      .caption = "Foto",
      .controls = {{.kind = ControlKind::String, .text = "Recuperando la Foto ..."}}};
  return window;
}

const std::array<const runtime::WindowDescription*, 7>& clientSavingWindows() {
  static const std::array<runtime::WindowDescription, 7> windows{
      savingWindow("P75$INV9::SAVINGWINDOW"),  savingWindow("P75$INV22::SAVINGWINDOW"),
      savingWindow("P75$INV23::SAVINGWINDOW"), savingWindow("P75$INV38::SAVINGWINDOW"),
      savingWindow("P75$INV46::SAVINGWINDOW"), savingWindow("P75$INV55::SAVINGWINDOW"),
      savingWindow("P75$INV70::SAVINGWINDOW")};
  static const std::array<const runtime::WindowDescription*, 7> pointers{
      &windows[0], &windows[1], &windows[2], &windows[3], &windows[4], &windows[5], &windows[6]};
  return pointers;
}

}  // namespace kantova::clients
