/*
 * Describes two client form windows as trees of controls and finds a control's number within such
 * a tree. Small builders supply the parts both windows share, while reduced() and lookAlike()
 * collect controls in vectors, move these into tabs and put the tabs into one sheet followed by
 * the footer. The public functions build each description once and return it by reference.
 * windowControl counts along the same tree, so inserting or moving a control in these lists shifts
 * the numbers of those after it.
 */
#include "clients/variants/ReducedClientWindows.h"

#include "clients/form/ClientWindowControls.h"
#include "clients/variants/ClientLookAlikes.h"

#include <cctype>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kantova::clients {

namespace {

using runtime::ControlDescription;
using runtime::ControlKind;
using namespace controls;

// Both windows carry this key; their names, P80$QUICKWINDOW and P81$QUICKWINDOW, tell them apart.
constexpr const char* kReducedClientWindowsResource = "KANTOVA$KANTOVA013";

// Serves the country, province and town codes of the look-alike window, which have no picker
// button there.
ControlDescription disabledEntry(std::string use) {
  return {.kind = ControlKind::Entry, .use = std::move(use), .disabled = true};
}
// Shares its picture with dateEntry, so the footer dates look like the typed ones; a change of
// date format must be made in both.
ControlDescription readOnlyDate(std::string use) {
  return {.kind = ControlKind::Entry, .use = std::move(use), .picture = "@d6b", .readOnly = true};
}
ControlDescription dateEntry(std::string use) {
  return {.kind = ControlKind::Entry, .use = std::move(use), .picture = "@d6b"};
}
// The children come by value, so a caller can move a finished vector in or write a short list in
// place.
ControlDescription tab(std::string use, std::string caption, std::vector<ControlDescription> children) {
  return {.kind = ControlKind::Tab, .use = std::move(use), .text = std::move(caption), .children = std::move(children)};
}

// The radios have no use-name of their own: a choice is told apart by its value, "M", "F" or "N",
// under the single option control.
ControlDescription sexOption() {
  return {.kind = ControlKind::Option,
          .use = "?CLI:SEXO",
          .children = {{.kind = ControlKind::Radio, .text = "Masculino", .value = "M"},
                       {.kind = ControlKind::Radio, .text = "Femenino", .value = "F"},
                       {.kind = ControlKind::Radio, .text = "No Especificado", .value = "N"}}};
}

// The default e-mail, the further e-mails with their three buttons.
ControlDescription emailGroup() {
  return group("?GEMAILS", "Emails",
               {prompt("Email por Defecto:"), entry("?CLI:EMAIL"),
                {.kind = ControlKind::List, .use = "?CHILDLIST", .format = "400L(2)|M@s100@"},
                button("?INSERTCHILDBUTTON", "Agregar"), button("?CHANGECHILDBUTTON", "Cambiar"),
                button("?DELETECHILDBUTTON", "Borrar")});
}

// The collection plan: number, matrix and the button of the plans picker.
std::vector<ControlDescription> planControls() {
  // Returned as a plain list rather than a group, so that append places these controls directly
  // among the address controls of either window.
  return {prompt("Plano Nro.:"), entry("?CLI:PLANO_NRO"), prompt("Matriz:"), entry("?CLI:PLANO_MATRIZ"),
          button("?PLANOS", "")};
}

ControlDescription calendarButton() { return button("?CALE:FNACI", ""); }

ControlDescription okButton() {
  return {.kind = ControlKind::Button, .use = "?OK", .text = "Aceptar", .defaultButton = true};
}

runtime::WindowDescription reduced() {
  std::vector<ControlDescription> general{prompt("Razón Social:"), entry("?CLI:RAZON_SOCIAL"),
                                          prompt("Nombre de Fantasía:"), entry("?CLI:NOMBRE_FANTASIA")};
  // A lookup stands for several controls, the code, its picker button and the description among
  // them, so it is appended as a list where a single control would use push_back.
  append(general, lookup("Tipo:", "?CLI:ID_TIPO_CLI", "?CALLLOOKUP:TIPO", "?CLIT:DESCRIPCION"));
  general.push_back(prompt("Tipo de Persona:"));
  // The values do not follow the captions: "Humana" carries "F", not "H". Code that tests the type
  // of person must compare with "F" and "J".
  general.push_back({.kind = ControlKind::Option,
                     .use = "?CLI:TIPO_PERSONA",
                     .children = {{.kind = ControlKind::Radio, .text = "&Humana", .value = "F"},
                                  {.kind = ControlKind::Radio, .text = "&Jurídica", .value = "J"}}});
  std::vector<ControlDescription> contact{prompt("Apellido:"), entry("?CLI:APELLIDO"), prompt("Nombre:"),
                                          entry("?CLI:NOMBRE"), prompt("Fecha de Nacimiento:"),
                                          dateEntry("?CLI:FECHA_NAC_D"), calendarButton(), prompt("Sexo"),
                                          sexOption()};
  append(contact, lookup("Tipo de Documento:", "?CLI:ID_TIPO_DOC", "?CALLLOOKUP:DOC", "?DOCTIP:DESCRIPCION"));
  append(contact, {prompt("Nro de Documento:"), entry("?CLI:DOC_NRO")});
  // The contact vector is moved into the group here, so further contact controls must be appended
  // above this line.
  general.push_back(group("?GCONTACTO", "Contacto Principal:", std::move(contact)));

  std::vector<ControlDescription> address{prompt("Direccion:"),     entry("?CLI:DIRECCION"),
                                          prompt("Entre Calle 1:"), entry("?CLI:ENTRE_CALLE_1"),
                                          prompt("Entre Calle 2:"), entry("?CLI:ENTRE_CALLE_2")};
  append(address, lookup("País:", "?CLI:ID_PAIS", "?CALLLOOKUP:PAIS", "?PAI:DESCRIPCION"));
  append(address, lookup("Provincia:", "?CLI:ID_PROVINCIA", "?CALLLOOKUP:PROV", "?PROV:DESCRIPCION"));
  append(address, lookup("Localidad:", "?CLI:ID_LOCALIDAD", "?CALLLOOKUP:LOC", "?LOC:DESCRIPCION"));
  append(address, {prompt("C.P.:"), entry("?CLI:CP")});
  append(address, planControls());

  // The general and address lists are given away here and must be complete by now. The order of
  // the tabs also fixes the order in which windowControl counts their contents.
  std::vector<ControlDescription> tabs{
      tab("?TAB1", "&1) General", std::move(general)),
      tab("?TAB2", "&2) Dirección", std::move(address)),
      tab("?TAB3", "&3) Tel / Fax / Web",
          {prompt("Teléfono/s:"), text("?CLI:TELEFONO"), prompt("Fax/s:"), text("?CLI:FAX"), prompt("Página Web:"),
           entry("?CLI:WEB"), prompt("Tel Movil:"), entry("?CLI:TEL_MOVIL")}),
      tab("?TAB4", "&4) E-mails", {emailGroup()}),
      tab("?TAB5", "&5) Observaciones", {text("?CLI:OBSERVACION")}),
  };
  return {.resourceKey = kReducedClientWindowsResource,
          .name = "P80$QUICKWINDOW",
          .caption = "Ficha del Cliente",
          .procedure = "Clientes:Ficha:Red",
          .mdi = true,
          .statusZones = {-1},
          .controls = {{.kind = ControlKind::Sheet, .use = "?CURRENTTAB", .children = std::move(tabs)},
                       button("?ENVIARMAIL", "&Enviar Mail"), okButton(), button("?CANCEL", "Cancelar"),
                       prompt("Código:"), entry("?CLI:ID_CLIENTE"), prompt("Código Anterior:"),
                       entry("?CLI:ID_CLIENTE_EXTERNO")}};
}

runtime::WindowDescription lookAlike() {
  std::vector<ControlDescription> contact{prompt("Apellido:"), entry("?CLI:APELLIDO"), prompt("Nombre:"),
                                          entry("?CLI:NOMBRE"), prompt("Fecha Nac.:"), dateEntry("?CLI:FECHA_NAC_D"),
                                          calendarButton(), prompt("Sexo:"), sexOption()};
  append(contact, lookup("Tipo Doc.:", "?CLI:ID_TIPO_DOC", "?CALLLOOKUP:DOC", "?DOCTIP:DESCRIPCION"));
  // This e-mail entry and the one emailGroup() places on the second tab share the use-name
  // "?CLI:EMAIL". The one here comes first and keeps the plain name; the other is found as
  // "?CLI:EMAIL:2".
  append(contact, {prompt("Doc. Nro.:"), entry("?CLI:DOC_NRO"), prompt("Telefono:"), entry("?CLI:TELEFONO"),
                   prompt("E-mail:"), entry("?CLI:EMAIL")});

  // The street is the one code here with a picker button, laid out by hand. Country, province and
  // town are shown with disabled codes, unlike in the reduced window, where each has a lookup.
  std::vector<ControlDescription> address{prompt("Calle:"),          entry("?CLI:ID_CALLE"),
                                          button("?CALLLOOKUP:CALLE", ""), shown("?CAL:NOMBRE"),
                                          prompt("Nro:"),            entry("?CLI:NRO"),
                                          prompt("Depto.:"),         entry("?CLI:DEPTO"),
                                          prompt("Entre Calle 1:"),  entry("?CLI:ENTRE_CALLE_1"),
                                          prompt("Entre Calle 2:"),  entry("?CLI:ENTRE_CALLE_2"),
                                          prompt("C.P.:"),           entry("?CLI:CP"),
                                          prompt("País:"),           disabledEntry("?CLI:ID_PAIS"),
                                          shown("?PAI:DESCRIPCION"), prompt("Provincia:"),
                                          disabledEntry("?CLI:ID_PROVINCIA"), shown("?PROV:DESCRIPCION"),
                                          prompt("Localidad:"),      disabledEntry("?CLI:ID_LOCALIDAD"),
                                          shown("?LOC:DESCRIPCION")};
  append(address, planControls());

  std::vector<ControlDescription> general{group("?GCONTACTO", "", std::move(contact)),
                                          group("?GDIRECCION", "", std::move(address))};
  // The column layout comes from ClientLookAlikes::kFormat, so the columns are changed there and
  // not in this window.
  general.push_back({.kind = ControlKind::List, .use = "?LIST:Q", .format = ClientLookAlikes::kFormat});

  std::vector<ControlDescription> more{emailGroup(), prompt("Fax/s:"), text("?CLI:FAX"), prompt("Página Web:"),
                                       entry("?CLI:WEB")};
  std::vector<ControlDescription> tabs{
      tab("?TAB1", "&1) General", std::move(general)),
      tab("?TAB2", "&2) Más", std::move(more)),
      tab("?TAB3", "&3) Observaciones", {text("?CLI:OBSERVACION")}),
  };
  // The footer follows the sheet in the list, so its controls are numbered after those of all
  // three tabs. The "[F4]" and "[F6]" are only caption text; the description itself sets no key.
  return {.resourceKey = kReducedClientWindowsResource,
          .name = "P81$QUICKWINDOW",
          .caption = "Ficha del Cliente",
          .procedure = "Clientes:Ficha:BaseDatos",
          .mdi = true,
          .statusZones = {-1},
          .controls = {{.kind = ControlKind::Sheet, .use = "?CURRENTTAB", .children = std::move(tabs)},
                       button("?ENVIARMAIL", "&Enviar Mail"),
                       button("?MOSTRARNOMBRES", "[F4] - Mostrar Nombre Similares"),
                       button("?MOSTRARDIRECCIONES", "[F6] - Mostrar Direcciones Similares"), okButton(),
                       button("?CANCEL", "Cancelar"), prompt("Código:"), entry("?CLI:ID_CLIENTE"),
                       prompt("Código Ant.:"), entry("?CLI:ID_CLIENTE_EXTERNO"), prompt("Alta:"),
                       readOnlyDate("?CLI:FECHA_ALTA_D"), prompt("Modificado:"), readOnlyDate("?CLI:FECHA_MODIF_D"),
                       prompt("Baja:"), readOnlyDate("?CLI:FECHA_BAJA_D")}};
}

}  // namespace

const runtime::WindowDescription& reducedClientWindow() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  // Initialisation of a local static runs once even when several threads make the first call
  // together.
  static const runtime::WindowDescription window = reduced();
  return window;
}

const runtime::WindowDescription& lookAlikeClientWindow() {
  static const runtime::WindowDescription window = lookAlike();
  return window;
}

// Walks the tree depth first, a parent before its children and these before the next sibling,
// starting at 1. In the reduced window the sheet is 1, "?TAB1" is 2, the prompt "Razón Social:" is
// 3 and "?CLI:RAZON_SOCIAL" is 4. The name asked for must match in case as well, with the suffix
// of a repeated one.
int windowControl(const runtime::WindowDescription& window, std::string_view use) {
  int number = 0;
  int found = 0;
  std::map<std::string, int> seen;
  // The lambda receives itself as `self`, since a lambda with a deduced type cannot call itself by
  // its variable's name.
  const auto walk = [&](const auto& self, const std::vector<ControlDescription>& controls) -> void {
    for (const ControlDescription& control : controls) {
      // Counted before the name is looked at, because controls without a use-name take a number
      // too.
      ++number;
      std::string name = control.use;
      if (!name.empty()) {
        std::string key = name;
        // Only the counting key is upper-cased, so spellings differing in case count as repeats
        // while the name keeps its own case. The cast to unsigned char is needed because toupper
        // is undefined for negative values, which accented characters can have.
        for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // A new key starts at 0, so the first occurrence gives 1 and stays plain; the second gives
        // 2 and becomes "name:2".
        if (const int times = ++seen[key]; times > 1) name += ":" + std::to_string(times);
      }
      // The first match is kept; the walk goes on to the end, but later controls cannot change the
      // result.
      if (found == 0 && name == use) found = number;
      self(self, control.children);
    }
  };
  walk(walk, window.controls);
  return found;
}

}  // namespace kantova::clients
