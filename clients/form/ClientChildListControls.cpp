/*
 * Builds the list control and the buttons of a client form's child tabs from one constant table.
 * Both functions look the list up by its use-name and turn its row into window descriptions, so a
 * list's columns and captions are changed in a single place. An unknown use-name is no failure: it
 * yields a list without format and no buttons.
 */
#include "clients/form/ClientChildListControls.h"

#include <array>

namespace kantova::clients {

namespace {

struct ChildListLayout {
  const char* use;
  // The columns are matched to queue fields by position: the contacts format shows 14 columns, the
  // first 14 fields of the ClientContactsList queue, and leaves the remaining seven unseen.
  const char* format;
  // The captions of the add, change and delete buttons; null where the list
  // has no such button of its own (contacts and schedules are added and
  // changed through buttons of their tabs, which open their sub-forms).
  const char* insert;
  const char* change;
  const char* remove;
};

// Columns in the order of each list's queue; texts to the left, numbers to
// the right.
constexpr std::array<ChildListLayout, 6> kLayouts{{
    {"?CHILDLIST:2",
     "24R(2)|M~Nro~@n5@80L(2)|M~Descripción~@s100@80L(2)|M~Teléfonos~@s300@60L(2)|M~Fax.~@s300@"
     "80L(2)|M~Dirección~@s100@32R(2)|M~Nro~@n10@24L(2)|M~Piso~@s50@24L(2)|M~Dto~@s50@60L(2)|M~Barrio~@s30@"
     "32L(2)|M~Cp~@s10@80L(2)|M~Localidad~@s200@80L(2)|M~Pcia/Estado~@s200@20L(2)|M~Pais~@s3@"
     "80L(2)|M~Contacto~@s100@48L(2)|M~N° Anmat~@s25@40L(2)|M~Tipo Dom COT ARBA~@s5@"
     "[24L(2)|M@s5@80L(2)|M@s50@]|M~Zona~[20L(2)|M~Cod.~@s3@80L(2)|M~Descripción~@s50@]|M~Puertos~"
     "[40R(2)|M~Transporte~@n10@80L(2)|M~Razon Social~@s100@]|M~Transportista~80L(2)|M~Observación~@s2000@",
     "Agrega&r", "Ca&mbiar", "&Borrar"},
    {"?CHILDLIST:3",
     "44L(2)|M~Código~@s10@120L(2)|M~Descripción~@s50@40R(2)|M~%~@n9.4@48R(2)|M~Coeficiente CM~@n10.5@",
     "&Agregar", "&Cambiar", "&Borrar"},
    {"?CHILDLIST:4",
     "32R(2)|M~Nro.~@n10@120L(2)|M~Apellido, Nombre / Razón Social~@s100@80L(2)|M~E-mail~@s254@"
     "80L(2)|M~Observación~@s5000@40L(2)|M~Fecha Nac.~@d6@[20L(2)|M@s3@48R(2)|M@n10@]|M~Documento~"
     "16L(2)|M~Sexo~@s1@48L(2)|M~Código Externo~@s25@20R(2)|M~Activo~@n3@40L(2)|M~Alta~@d6@40L(2)|M~Baja~@d6@"
     "24R(2)|M~Id Motivo~@n5@80L(2)|M~Motivo Baja~@s50@",
     nullptr, nullptr, "&Borrar"},
    {"?CHILDLIST:5",
     "[12C(2)|M~L~@n1@12C(2)|M~M~@n1@12C(2)|M~M~@n1@12C(2)|M~J~@n1@12C(2)|M~V~@n1@12C(2)|M~S~@n1@"
     "12C(2)|M~D~@n1@]|M~Dia~[28L(2)|M@t1@28L(2)|M@t1@]|M~Horarios~[16R(2)|M@n3@80L(2)|M@s50@]|M~Tramos del Mes~",
     nullptr, nullptr, "&Borrar"},
    {"?CHILDLIST:6", "[44L(2)|M@s10@120L(2)|M@s100@]|M~Vendedores~", "&Agregar", "&Cambiar", "&Borrar"},
    {"?CHILDLIST:7",
     "[44L(2)|M~Código~@s10@120L(2)|M~Retención / Percepción~@s50@40L(2)|M~Desde~@d6@40L(2)|M~Hasta~@d6@"
     "120L(2)|M~Nota~@s10000@]|M~Exclusiones~",
     "&Agregar", "&Cambiar", "&Borrar"},
}};

// Matches the whole use-name exactly, case included; the pointer stays valid because the table is
// a static constant.
const ChildListLayout* layoutOf(std::string_view use) {
  for (const ChildListLayout& layout : kLayouts)
    if (use == layout.use) return &layout;
  return nullptr;
}

}  // namespace

runtime::ControlDescription clientChildListControl(std::string use) {
  runtime::ControlDescription list{.kind = runtime::ControlKind::List, .use = std::move(use)};
  // Looked up through list.use because the parameter has been moved from by now.
  if (const ChildListLayout* layout = layoutOf(list.use)) list.format = layout->format;
  return list;
}

std::vector<runtime::ControlDescription> clientChildListButtons(std::string_view use) {
  std::vector<runtime::ControlDescription> buttons;
  const ChildListLayout* layout = layoutOf(use);
  if (layout == nullptr) return buttons;
  // The suffix ties each button to its list: "?CHILDLIST:2" leaves ":2", which makes
  // "?INSERTCHILDBUTTON:2". A colon is sure to be found, as the name has just matched a table row
  // and each of those has one.
  const std::string suffix(use.substr(use.find(':')));
  const auto add = [&](const char* name, const char* caption) {
    if (caption != nullptr)
      buttons.push_back({.kind = runtime::ControlKind::Button, .use = name + suffix, .text = caption});
  };
  // Add, change, delete is the order of the answer; "?CHILDLIST:4" has null for the first two and
  // gets a single "?DELETECHILDBUTTON:4".
  add("?INSERTCHILDBUTTON", layout->insert);
  add("?CHANGECHILDBUTTON", layout->change);
  add("?DELETECHILDBUTTON", layout->remove);
  return buttons;
}

}  // namespace kantova::clients
