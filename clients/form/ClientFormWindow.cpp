#include "clients/form/ClientFormWindow.h"

#include <string>
#include <utility>
#include <vector>

#include "clients/form/ClientChildListControls.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

namespace {

using runtime::ControlDescription;
using runtime::ControlKind;

// The relations picker holds P75 of the twelfth set; the form is P75 of this one.
constexpr const char* kResource = "KANTOVA$KANTOVA013";

ControlDescription button(std::string use, std::string text) {
  return {.kind = ControlKind::Button, .use = std::move(use), .text = std::move(text)};
}

ControlDescription entry(std::string use) { return {.kind = ControlKind::Entry, .use = std::move(use)}; }

ControlDescription tab(std::string use, std::string caption, std::vector<ControlDescription> children) {
  // A child list is followed by its own add, change and delete buttons.
  std::vector<ControlDescription> withButtons;
  for (ControlDescription& child : children) {
    const bool list = child.kind == ControlKind::List;
    const std::string listUse = child.use;
    withButtons.push_back(std::move(child));
    if (list)
      for (ControlDescription& button : clientChildListButtons(listUse)) withButtons.push_back(std::move(button));
  }
  return {.kind = ControlKind::Tab, .use = std::move(use), .text = std::move(caption),
          .children = std::move(withButtons)};
}

ControlDescription prompt(std::string text) { return {.kind = ControlKind::Prompt, .text = std::move(text)}; }

ControlDescription dateEntry(std::string use) {
  return {.kind = ControlKind::Entry, .use = std::move(use), .picture = "@d6"};
}

ControlDescription timeEntry(std::string use) {
  return {.kind = ControlKind::Entry, .use = std::move(use), .picture = "@t1"};
}

ControlDescription shown(std::string use) { return {.kind = ControlKind::String, .use = std::move(use)}; }

ControlDescription group(std::string use, std::string caption, std::vector<ControlDescription> children) {
  return {.kind = ControlKind::Group, .use = std::move(use), .text = std::move(caption), .children = std::move(children)};
}

// The sex of a person or of a company's main contact.
ControlDescription sexOption() {
  return {.kind = ControlKind::Option,
          .use = "?CLI:SEXO",
          .children = {{.kind = ControlKind::Radio, .text = "Masculino", .value = "M"},
                       {.kind = ControlKind::Radio, .text = "Femenino", .value = "F"},
                       {.kind = ControlKind::Radio, .text = "No Binario", .value = "X"},
                       {.kind = ControlKind::Radio, .text = "No Especif.", .value = "N"}}};
}

// The document of the main contact: its type, the lookup button, and the
// number as digits or as text (only one of the two is shown).
std::vector<ControlDescription> documentControls(std::string lookup) {
  return {prompt("Tipo Doc.:"),           entry("?CLI:ID_TIPO_DOC"),    button(std::move(lookup), ""),
          shown("?DOCTIP:DESCRIPCION"),   prompt("Nro de Documento"),   entry("?CLI:DOC_NRO"),
          entry("?CLI:PASAP_NRO")};
}

// The four sub-tabs of the person types; only the one of the client's type
// is visible.
ControlDescription personTypeSheet() {
  std::vector<ControlDescription> person{prompt("Apellido:"),       entry("?CLI:APELLIDO"),
                                         prompt("Nombre:"),         entry("?CLI:NOMBRE"),
                                         prompt("Nombre.Mostrar:"), entry("?CLI:RAZON_SOCIAL"),
                                         prompt("Apodo:"),          entry("?CLI:NOMBRE_FANTASIA"),
                                         prompt("Fecha Nac.:"),     dateEntry("?CLI:FECHA_NAC_D"),
                                         button("?CALE:FNACI", ""), prompt("Edad:"),
                                         shown("?LOC:EDAD"),        sexOption()};
  for (ControlDescription& control : documentControls("?CALLLOOKUP:TIPODOC")) person.push_back(std::move(control));
  for (ControlDescription control :
       {prompt("Nacionalidad:"), entry("?CLI:ID_NACIONALIDAD"), prompt("Relación:"), entry("?CLI:ID_CLI_RELAC"),
        shown("?CREL:DESCRIPCION"),
        ControlDescription{.kind = ControlKind::Option,
                           .use = "?CLI:ESTADO_CIVIL",
                           .children = {{.kind = ControlKind::Radio, .text = "Soltero", .value = "S"},
                                        {.kind = ControlKind::Radio, .text = "Casado", .value = "C"},
                                        {.kind = ControlKind::Radio, .text = "Divorciado", .value = "D"},
                                        {.kind = ControlKind::Radio, .text = "Viudo", .value = "V"},
                                        {.kind = ControlKind::Radio, .text = "Union de Hecho", .value = "U"},
                                        {.kind = ControlKind::Radio, .text = "No Especificado", .value = " "}}}})
    person.push_back(std::move(control));

  std::vector<ControlDescription> company{prompt("Razón Social:"),  entry("?CLI:RAZON_SOCIAL"),
                                          prompt("Nom. Fantasía:"), entry("?CLI:NOMBRE_FANTASIA"),
                                          prompt("Apellido:"),      entry("?CLI:APELLIDO"),
                                          prompt("Nombre:"),        entry("?CLI:NOMBRE"),
                                          sexOption()};
  for (ControlDescription& control : documentControls("?ELEGIRDOCEMP")) company.push_back(std::move(control));
  company.push_back({.kind = ControlKind::Check, .use = "?DOCTIP:FLAG_ALFA", .text = "Alfanumérico", .readOnly = true});
  company.push_back({.kind = ControlKind::Option,
                     .use = "?CLI:MERCADO",
                     .children = {{.kind = ControlKind::Radio, .text = "Interno", .value = "I"},
                                  {.kind = ControlKind::Radio, .text = "Externo", .value = "E"},
                                  {.kind = ControlKind::Radio, .text = "Ambos", .value = "A"}}});

  const auto registered = [](const char* codeCaption, const char* lookup) {
    std::vector<ControlDescription> controls{prompt("Nombre:"),         entry("?CLI:RAZON_SOCIAL"),
                                             prompt(codeCaption),       entry("?CLI:ID_CLIENTE_EXTERNO"),
                                             prompt("Matrícula:"),      entry("?CLI:NOMBRE_FANTASIA"),
                                             prompt("Fecha Mat.:"),     dateEntry("?CLI:FECHA_APORTE_D"),
                                             prompt("Apellido:"),       entry("?CLI:APELLIDO"),
                                             prompt("Nombre:"),         entry("?CLI:NOMBRE")};
    for (ControlDescription& control : documentControls(lookup)) controls.push_back(std::move(control));
    return controls;
  };
  return {.kind = ControlKind::Sheet,
          .use = "?SHEETPERSONA",
          .children = {tab("?TAB:PERSONA", "Datos de &Persona", std::move(person)),
                       tab("?TAB:EMPRESA", "Datos de &Empresa", std::move(company)),
                       tab("?TAB:EMBARCACION", "Datos de la Embarcacion ", registered("Rey:", "?ELEGIRDOCEMB")),
                       tab("?TAB:INMUEBLE", "Datos del Inmueble", registered("Lote/Pertida:", "?ELEGIRDOCINM"))}};
}

ControlDescription list(std::string use) { return clientChildListControl(std::move(use)); }

runtime::WindowDescription formWindow() {
  std::vector<ControlDescription> tabs{
      tab("?TABGENERAL", "&1 - General",
          {personTypeSheet(), prompt("Cliente de Referencia:"), entry("?CLI:ID_CLIENTE_REF"), button("?CALLLOOKUP:CLIREF", ""), group("?GALTA", "", {prompt("Fecha Alta:"), dateEntry("?CLI:FECHA_ALTA_D"), timeEntry("?CLI:FECHA_ALTA_T"),
                                button("?CALENDARIO:2", "")}),
           group("?GBAJA", "", {prompt("F. Baja:"), dateEntry("?CLI:FECHA_BAJA_D"), timeEntry("?CLI:FECHA_BAJA_T"),
                                button("?CALENDARIO:3", "")}),
           prompt("Motivo Baja:"), entry("?CLI:ID_MOTIVO_EST"),
           button("?CALLLOOKUP:MOT_EST", ""), {.kind = ControlKind::Region, .use = "?IMAGECTRL"},
           entry("?CLI:FOTO"), button("?AMPLIARFOTO", ""), button("?TOMARFOTO", ""),
           button("?BOTON:BIOMETRICOS", ""),
           {.kind = ControlKind::String, .use = "?CREDREGISTRADA", .text = "Credencial Registrada"},
           {.kind = ControlKind::String, .use = "?HUELLADACT", .text = "Huella Dactilar"},
           button("?COPIARDATOS", ""), button("?BCONTRATOS", "C&ontratos"),
           button("?VENTASHIST", "Historial de Ventas"), button("?CUOTASHIST", "Historial de Cuotas / Abonos"),
           button("?DOCSCAN", "&Escanear Documento"), button("?ELIMINARCLIREF", "Eliminar Cliente Referencia"),
           entry("?CLI:ID_CLIENTE_GRUPO"), button("?CALLLOOKUP:CLIGRUPO", "")}),
      tab("?TABDIR", "&2) Domicilios",
          {group("?GDOMICILIO", "Domicilio Principal",
                 {prompt("Dirección:"), entry("?CLI:DIRECCION"), group("?GCALLE", "", {entry("?CLI:CALLE_DESCRIP")}),
                  prompt("N°.:"), entry("?CLI:NRO"), prompt("Depto.:"), entry("?CLI:DEPTO"), prompt("Cp:"),
                  entry("?CLI:CP"), entry("?CLI:ID_PAIS"), shown("?PAI:DESCRIPCION"), entry("?CLI:ID_PROVINCIA"),
                  shown("?PROV:DESCRIPCION"), entry("?CLI:ID_LOCALIDAD"), shown("?LOC:DESCRIPCION")}),
           button("?COPIARDOM", "Copiar Datos del Domicilio por Defecto del Cliente de Referencia"),
           button("?COPIARDOMSUC", "Copiar Datos de las Sucursales del Cliente de Referencia")}),
      tab("?TABOMISION", "&3 - Configuración",
          {group("?GTRIB", "",
                 {prompt("Categoria de Iva:"), entry("?CLI:ID_IVA"), prompt("CUIT / CUIL:"),
                  {.kind = ControlKind::Entry, .use = "?CLI:CUIT", .picture = "@p##-########-#p"}}),
           group("?GVENTAS", "",
                 {entry("?CLI:ID_TIPO_CLI"), shown("?CLIT:DESCRIPCION"), prompt("Estado:"),
                  entry("?CLI:ID_ESTADO_CLIENTE"), shown("?CLIEST:DESCRIPCION")}),
           button("?BUTTON1", "Actualizar el Nro. de Cuit en Cbtes.")}),
      tab("?TABTEL", "&4 - Tel. / E-mails",
          {entry("?CLI:TEL_MOVIL"), prompt("Otros Teléfonos:"), entry("?CLI:TELEFONO"), prompt("Email Principal:"),
           entry("?CLI:EMAIL"), prompt("Email para Reclamo Pagos:"), entry("?CLI:EMAIL_COB"),
           prompt("Email para Acceso Web:"), entry("?CLI:EMAIL_WEB"), list("?CHILDLIST"),
           button("?INSERTCHILDBUTTON", "&Agregar"), button("?CHANGECHILDBUTTON", "&Cambiar"),
           button("?DELETECHILDBUTTON", "&Borrar"), prompt("Página Web:"), entry("?CLI:WEB")}),
      tab("?TABCOB", "&5 - Cobranza", {list("?CHILDLIST:5"), button("?AGRHOR", "")}),
      tab("?TABRET", "&6 - Percepciones/Retenciones",
          {list("?CHILDLIST:3"), list("?CHILDLIST:7"), button("?AGRPERCEP", "Validar Percepciones")}),
      tab("?TABSUC", "&7 - Sucursales / Dir. de Entrega", {list("?CHILDLIST:2")}),
      tab("?TABADHE", "&8 - Contactos", {list("?CHILDLIST:4"), button("?AGRE_ADHE", "")}),
      tab("?TABOBS", "&9 - Observaciones", {prompt("Observación:"), entry("?CLI:OBSERVACION")}),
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

int clientFormControl(std::string_view use) {
  int number = 0;
  int found = 0;
  const auto walk = [&](const auto& self, const std::vector<ControlDescription>& controls) -> void {
    for (const ControlDescription& control : controls) {
      ++number;
      if (found == 0 && control.use == use) found = number;
      self(self, control.children);
    }
  };
  walk(walk, clientFormWindow().controls);
  return found;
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
