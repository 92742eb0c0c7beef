// The pickers of one client over the second and third definitions of
// CLIENTES: "Clientes2:Elegir", "Clientes3:Elegir" and
// "Clientes_Titulares2:Elegir", one window and one description function
// told by a row of ClientListVariant values.
#include "clients/pickers/Clientes2_Elegir.h"

#include <deque>
#include <string>

#include "clients/pickers/ClientListWindow.h"
#include "clients/pickers/Clientes3_Elegir.h"
#include "clients/pickers/Clientes_Titulares2_Elegir.h"
#include "dictionary/clients/ClientesRecord.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

namespace {

using pickers::LocatorKind;
using runtime::ControlDescription;
using runtime::ControlKind;

// The labels built from a prefix live as long as the descriptions that name
// them, that is for the life of the program.
const char* keep(std::string text) {
  // A deque leaves its elements in place when it grows at the end, so pointers handed out earlier
  // stay valid. A vector would move the strings, and a short one such as "CLI2:PORID" may hold its
  // characters inside the string object itself.
  static std::deque<std::string> texts;
  return texts.emplace_back(std::move(text)).c_str();
}

// Names record fields and sort keys alike: "CLI2" and "PORID" give "CLI2:PORID". Each call stores
// another string, even for a label made before, so this belongs in code that builds a description,
// not in code that runs per row or per event.
const char* label(const ClientListVariant& v, const char* field) {
  return keep(std::string(v.prefix) + ":" + field);
}
// Builds a control's use name, such as "?CLI2:ID_CLIENTE". Unlike a label it is not kept, since
// the description's use member is filled from a temporary string.
std::string use(const ClientListVariant& v, const char* field) {
  return "?" + std::string(v.prefix) + ":" + field;
}

// The children come by value so that a list built beforehand, such as the credential tab's, can be
// moved in. The default gives a tab with nothing on it, as tab 9 is.
ControlDescription tab(const char* caption, std::vector<ControlDescription> children = {}) {
  return {.kind = ControlKind::Tab, .text = caption, .children = std::move(children)};
}

// The suffix in second keeps use names apart when several tabs edit one field. The name entries of
// tabs 1, 2 and 4 become "?CLI2:RAZON_SOCIAL", "?CLI2:RAZON_SOCIAL:2" and "?CLI2:RAZON_SOCIAL:3",
// all on the field "CLI2:RAZON_SOCIAL".
ControlDescription entry(const ClientListVariant& v, const char* field, const char* picture,
                         const char* tip = "", const char* second = "") {
  return {.kind = ControlKind::Entry,
          .use = use(v, field) + second,
          .field = label(v, field),
          .picture = picture,
          .tip = tip};
}

// 1 list, 2 "&Elegir", 3 sheet; tab 1 (4) with the name entry 5; tab 2 (6)
// with 7; tab 3 (8) with the number 9; tab 4 (10) with 11; tab 5 (12) with
// the old code 13; tab 6 (14) with "Elegir &Tipo" 15 and the type 16; tab 7
// (17) with 18; tab 8 (19) with 20; tab 9 (21); tab 10 (22) with 23; tab 11
// (24) with the prompt 25, the birth date 26 and the calendar 27; tab 12 (28)
// with the reading button 29, "Limpiar Filtro" 30, the credential 31, the
// prompt 32, the number read 33 and, where the window has it, "Leer Chip"
// 34; then tab 13 with the document number, and "Cancelar".
runtime::WindowDescription clientListWindow(const ClientListVariant& v) {
  // Built ahead of the window because its last control is optional. Two entries here look alike:
  // the first, on the record's field, is the one the tab's locator uses, while the read-only one
  // shows the number last read.
  std::vector<ControlDescription> credential{
      {.kind = ControlKind::Button, .use = "?CRED", .text = v.credentialText, .icon = "Lector.ico"},
      {.kind = ControlKind::Button, .use = "?LIMPIARFILTRO", .text = "Limpiar Filtro"},
      entry(v, "CREDENCIAL_NRO", "@s30"),
      {.kind = ControlKind::Prompt, .text = "Filtro Actual:"},
      {.kind = ControlKind::Entry,
       .use = "?LOC:CREDENCIAL_NRO",
       .picture = "@s30",
       .readOnly = true},
  };
  // Added at the end of the tab so that the numbers of the controls before it are the same in both
  // forms of the window. A hidden button still takes a number, so what counts is whether it is
  // described, not whether it is shown.
  if (v.chipButton)
    credential.push_back({.kind = ControlKind::Button,
                          .use = "?BTNLEERCHIPCREDENCIAL",
                          .text = "Leer Chip",
                          .icon = "Tags.ico",
                          .hidden = true});
  // Control numbers follow from the order here, a parent before its children, and clientListPicker
  // refers to them as plain numbers. A control added, removed or moved shifts the later ones, and
  // the numbers there must change with it.
  return {
      .resourceKey = v.resourceKey,
      .name = v.windowName,
      .caption = v.caption,
      .procedure = v.procedure,
      .mdi = true,
      .at = {.width = 560, .height = 380},
      .statusZones = {-1},
      .controls = {
          {.kind = ControlKind::List,
           .use = "?BROWSE:1",
           .at = {.height = 250},
           .format = v.format},
          {.kind = ControlKind::Button,
           .use = "?2:ELEGIR",
           .text = "&Elegir",
           .icon = "select.ico"},
          {.kind = ControlKind::Sheet,
           .use = "?CURRENTTAB",
           .children =
               {
                   tab("&1 - Por Razón Social",
                       {entry(v, "RAZON_SOCIAL", "@s100", "Nombre del Cliente")}),
                   tab("&2 - (*)", {entry(v, "RAZON_SOCIAL", "@s100", "", ":2")}),
                   tab("&3 - Por Código",
                       {entry(v, "ID_CLIENTE", "@n14", "Nro de Cliente de la Empresa")}),
                   tab("&4 - Por Razón Social (Incluye Inactivos)",
                       {entry(v, "RAZON_SOCIAL", "@s100", "", ":3")}),
                   tab("&5 - Código Anterior", {entry(v, "ID_CLIENTE_EXTERNO", "@s14")}),
                   tab("&6 - Por Tipo / Categoría", {{.kind = ControlKind::Button,
                                                      .use = "?ELEGIRTIPO",
                                                      .text = "Elegir &Tipo",
                                                      .icon = "elegir.ico"},
                                                     {.kind = ControlKind::String,
                                                      .use = "?CLIT:DESCRIPCION",
                                                      .field = "CLIT:DESCRIPCION",
                                                      .picture = "@s50"}}),
                   tab("&7 - Nombre de Fantasía (*)", {entry(v, "NOMBRE_FANTASIA", "@s100")}),
                   tab("&8) Por Dirección (*)", {entry(v, "DIRECCION", "@s100")}),
                   tab("&9) Por Direccion Cob."),
                   tab("&A) Por Telefonos (*)", {entry(v, "TELEFONO", "@s255")}),
                   tab("&B) Por Fecha de Nacimiento",
                       {{.kind = ControlKind::Prompt, .text = "Fecha Nacimiento:"},
                        entry(v, "FECHA_NAC_D", "@d6", "Fecha de Nacimiento"),
                        {.kind = ControlKind::Button,
                         .use = "?CALENDARIO",
                         .icon = "CALENDAR.ICO"}}),
                   tab("&C) Credencial", std::move(credential)),
                   tab("Por Nro Documento", {entry(v, "DOC_NRO", "@n-27.0", "Nro de Documento")}),
               }},
          {.kind = ControlKind::Button,
           .use = "?CLOSE",
           .text = "Cancelar",
           .icon = "Cancelar.ico"},
      }};
}

// The result keeps the addresses of window and icons, so both must outlive it; the callers pass
// objects of namespace scope. Its tabs match the sheet's by position. The credential tab is at
// index 11, the value of ClientListWindow::kCredentialOrder, so a tab inserted before it calls for
// a new value there too.
pickers::PickerDescription clientListPicker(const ClientListVariant& v,
                                            const runtime::WindowDescription& window,
                                            const pickers::PickerIcons& icons) {
  // everyTab replaces activeCondition instead of joining it, so it has to repeat the test for
  // active clients if that is wanted. With kAny, active is "(CLI2:Activo = 1)" and always is
  // empty, which lets tabs 4, 11, 12 and 13 list inactive clients; with kHolders both hold the
  // everyTab condition. The first character is read unchecked, so everyTab must not be null.
  const bool holders = v.everyTab[0] != '\0';
  const char* active = holders ? v.everyTab : v.activeCondition;
  const char* always = holders ? v.everyTab : "";
  // The shift of the controls behind the optional button: with it the document number entry is 36
  // and "Cancelar" 37, without it they are 35 and 36.
  const int chip = v.chipButton ? 1 : 0;
  const char* name = label(v, "Razon_Social");
  // The views copy no characters; they stay valid because label keeps its strings for good.
  std::vector<std::string_view> fields;
  // The first ten names are the list's columns, in the order of the format string, and
  // listLeadingFields counts them. The last four are read with the row but have no column. A new
  // column therefore needs a change here, in that count and in both format strings.
  for (const char* field : {"Activo", "Id_Cliente", "Razon_Social", "Doc_Nro", "Nombre_Fantasia",
                            "Id_Cliente_Externo", "Cuit", "Id_Iva", "Direccion", "Telefono",
                            "Id_Tipo_Cli", "Fecha_Nac_D", "Credencial_Nro", "Id_Cliente_Ref"})
    fields.push_back(label(v, field));
  // Tabs 2 and 4 name the entry of tab 1, control 5, as their entry and their own, 7 and 11, as
  // the second; all three edit the client's name. Tabs 6 and 9 give only a key and a filter, as
  // they have no entry to type in.
  return {
      .frame = {.procedure = v.procedure,
                .window = &window,
                .primary = v.file,
                .kind = frame::FrameKind::List,
                .selectControl = 2,
                .closeControl = 36 + chip,
                .sortSheet = 3,
                .listLeadingFields = 10},
      .listFields = std::move(fields),
      .tabs = {{.key = label(v, "PORRAZON_ID"),
                .locator = LocatorKind::Incremental,
                .field = name,
                .entry = 5,
                .filter = active},
               {.key = label(v, "PORRAZON_ID"),
                .locator = LocatorKind::Contains,
                .field = name,
                .entry = 5,
                .secondEntry = 7,
                .filter = active},
               {.key = label(v, "PORID"),
                .locator = LocatorKind::Entry,
                .field = label(v, "Id_Cliente"),
                .entry = 9,
                .filter = active},
               {.key = label(v, "PORRAZON_ID"),
                .locator = LocatorKind::Filter,
                .field = name,
                .entry = 5,
                .secondEntry = 11,
                .filter = always},
               {.key = label(v, "PORIDEXT"),
                .locator = LocatorKind::Filter,
                .field = label(v, "Id_Cliente_Externo"),
                .entry = 13,
                .filter = active},
               {.key = label(v, "PORTIPO"), .filter = active},
               {.key = label(v, "PORFANTRAZ"),
                .locator = LocatorKind::Contains,
                .field = label(v, "Nombre_Fantasia"),
                .entry = 18,
                .filter = active},
               {.key = label(v, "PORDOM"),
                .locator = LocatorKind::Contains,
                .field = label(v, "Direccion"),
                .entry = 20,
                .filter = active},
               {.key = label(v, "PORDIRCOB"), .filter = active},
               {.key = label(v, "PORTELRAZID"),
                .locator = LocatorKind::Contains,
                .field = label(v, "Telefono"),
                .entry = 23,
                .filter = active},
               {.key = label(v, "PORFECHANAC"),
                .locator = LocatorKind::Entry,
                .field = label(v, "Fecha_Nac_D"),
                .entry = 26,
                .filter = always},
               {.key = label(v, "PORCRED"),
                .locator = LocatorKind::Filter,
                .field = label(v, "Credencial_Nro"),
                .entry = 31,
                .filter = always},
               // The number entry's 0 means nothing typed: the filter then
               // keeps every client.
               {.key = label(v, "PORNRODOC"),
                .locator = LocatorKind::Filter,
                .field = label(v, "Doc_Nro"),
                .entry = 35 + chip,
                .filter = always}},
      .rememberTab = true,
      .icons = &icons,
  };
}

// A column moved here without its field in clientListPicker would show values under the wrong
// heading.
const char* const kFormat =
    "25R(2)|_MI~Activo~C(0)@n3B@36R(2)|_M~Código~C(0)@n9@100L(2)|_M~Razón "
    "Social~C(0)@s100@71R(2)|_M~Nro "
    "Documento~C(12)@n-27.0@50L(2)|_M~Nombre Fantasía~C(0)@s100@56R(2)|_M~Código "
    "Anterior~C(0)@s14@52R(2)|_M~"
    "Cuit~C(0)@P##-########-#PB@32C(2)|_M~Iva~C(0)@s3@100L(2)|_M~Direccion~C(0)@s100@100L(2)|_M~"
    "Telefono~C(0)@"
    "s255@";
// Has the same ten columns as kFormat. Only C(1) against C(12) in the document number's heading
// and 53 against 50 for the width of "Nombre Fantasía" differ, so a change of columns belongs in
// both.
const char* const kFormat3 =
    "25R(2)|_MI~Activo~C(0)@n3B@36R(2)|_M~Código~C(0)@n9@100L(2)|_M~Razón "
    "Social~C(0)@s100@71R(2)|_M~Nro "
    "Documento~C(1)@n-27.0@53L(2)|_M~Nombre Fantasía~C(0)@s100@56R(2)|_M~Código "
    "Anterior~C(0)@s14@52R(2)|_M~"
    "Cuit~C(0)@P##-########-#PB@32C(2)|_M~Iva~C(0)@s3@100L(2)|_M~Direccion~C(0)@s100@100L(2)|_M~"
    "Telefono~C(0)@"
    "s255@";

// The prefix, the file and the prefix written inside activeCondition must name the same
// definition; the compiler does not check it. The members left out take their defaults, which
// include the chip button and the icons.
const ClientListVariant kAny{.procedure = "Clientes2:Elegir",
                             .resourceKey = "KANTOVA$KANTOVA012",
                             .windowName = "P90$QUICKWINDOW",
                             .caption = "Elegir un Cliente",
                             .format = kFormat,
                             .prefix = "CLI2",
                             .file = &CLIENTES2,
                             .activeCondition = "(CLI2:Activo = 1)"};
// Without the chip button the later controls move up by one. clientListPicker receives its icons
// as an argument and does not look at activeIcons, so this flag and the kNoIcons passed for this
// variant have to be changed together.
const ClientListVariant kGroup{.procedure = "Clientes3:Elegir",
                               .resourceKey = "KANTOVA$KANTOVA011",
                               .windowName = "P84$QUICKWINDOW",
                               .caption = "Elegir un Cliente",
                               .format = kFormat3,
                               .prefix = "CLI3",
                               .file = &CLIENTES3,
                               .activeCondition = "(CLI3:Activo = 1)",
                               .credentialText = "[F3] - Iniciar Lectura",
                               .chipButton = false,
                               .tracedReading = false,
                               .activeIcons = false};
// An active client whose Id_Cliente_Ref is 7 is left out on all thirteen tabs, also when sought by
// credential or document number. The resource key is the same as kGroup's, so the window name is
// what tells the two windows apart.
const ClientListVariant kHolders{.procedure = "Clientes_Titulares2:Elegir",
                                 .resourceKey = "KANTOVA$KANTOVA011",
                                 .windowName = "P65$QUICKWINDOW",
                                 .caption = "Elegir un Cliente de Referencia",
                                 .format = kFormat,
                                 .prefix = "CLI2",
                                 .file = &CLIENTES2,
                                 .activeCondition = "(CLI2:Activo = 1)",
                                 .everyTab = "(CLI2:Activo = 1 and Cli2:Id_Cliente_Ref = 0)"};

// Icon 1 marks an active client, icon 2 an inactive one; the third
// definition's list has no icons.
int activeIcon() { return CLI2.Activo.get() != 0 ? 1 : 2; }
// The images stand in the order of the numbers activeIcon returns, counted from 1. It reads the
// CLI2 record, so these icons suit only variants over CLIENTES2.
const pickers::PickerIcons kActiveIcons{
    .afterField = 0, .images = {"~Activo.ico", "~NoActivo.ICO"}, .icon = activeIcon};
const pickers::PickerIcons kNoIcons{.afterField = 0};

// The pickers' descriptions point at these window objects, so they have to stay at namespace
// scope.
const runtime::Lazy<runtime::WindowDescription> kAnyWindow{
    []() -> runtime::WindowDescription { return clientListWindow(kAny); }};
const runtime::Lazy<runtime::WindowDescription> kGroupWindow{
    []() -> runtime::WindowDescription { return clientListWindow(kGroup); }};
const runtime::Lazy<runtime::WindowDescription> kHoldersWindow{
    []() -> runtime::WindowDescription { return clientListWindow(kHolders); }};

// The manager keeps a reference to the variant, not a copy, and lives on the stack for one run, so
// what one opening reads or filters does not carry over to the next through its members.
void run(const pickers::PickerDescription& description, const ClientListVariant& variant) {
  ClientListWindow window(description, variant);
  frame::runFrameProcedure(window);
}

}  // namespace

// Window, variant and icons must go together: the control numbers in the picker's description
// depend on the same chipButton value that shaped the window.
const runtime::Lazy<pickers::PickerDescription> kClientes2Elegir{
    []() -> pickers::PickerDescription {
      return clientListPicker(kAny, kAnyWindow, kActiveIcons);
    }};
const runtime::Lazy<pickers::PickerDescription> kClientes3Elegir{
    []() -> pickers::PickerDescription {
      // kNoIcons, because activeIcon would look at the CLI2 record while this list reads
      // CLIENTES3.
      return clientListPicker(kGroup, kGroupWindow, kNoIcons);
    }};
const runtime::Lazy<pickers::PickerDescription> kClientesTitulares2Elegir{
    []() -> pickers::PickerDescription {
      return clientListPicker(kHolders, kHoldersWindow, kActiveIcons);
    }};

// Each function passes the variant its description was built from. A mixed pair would compile, but
// the window would then work with one prefix and the list with another.
void Clientes2_Elegir() { run(kClientes2Elegir, kAny); }
void Clientes3_Elegir() { run(kClientes3Elegir, kGroup); }
void Clientes_Titulares2_Elegir() { run(kClientesTitulares2Elegir, kHolders); }

}  // namespace kantova::clients
