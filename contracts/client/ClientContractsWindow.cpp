// The window "Contratos del Cliente": the contracts' tab (its sort tabs, the
// list, the buttons and the selected contract's panel), the summary's tab,
// and the options around them.
#include "contracts/client/Contratos_Cli.h"

#include "platform/runtime/window/WindowDescription.h"

namespace kantova::contracts {

namespace {

using runtime::ControlDescription;
using runtime::ControlKind;

// A button carries its use name and its text; the other members keep the defaults of
// ControlDescription. An "&" in the text marks the letter that works as its shortcut, as in
// "&Agregar", and a text without one, such as "Cambiar Periodo", has no such key. The callers
// below pass literals, which live as long as the program, so it makes no difference to them
// whether the description keeps the pointer or copies the text.
ControlDescription contractsButton(const char* use, const char* text) {
  return {.kind = ControlKind::Button, .use = use, .text = text};
}
// A value shown but not typed into: it has a use name and a picture but no text, because what
// appears comes from the value formatted by the picture. "@s40" shows up to 40 characters,
// "@n-15.2" a number with a place for the minus sign and two decimals, and "@d06" a date.
// Designated initialisers have to follow the order in which the members are declared, so a member
// added here goes in its declared place, not simply at the end.
ControlDescription contractsShown(const char* use, const char* picture) {
  return {.kind = ControlKind::String, .use = use, .picture = picture};
}
// A fixed caption. It shares the String kind with contractsShown, but sets the text and neither a
// use name nor a picture, so there is no name by which to find it later. A caption that has to
// change or be hidden while the window runs needs a use name, and therefore a description of its
// own.
ControlDescription contractsLabel(const char* text) {
  return {.kind = ControlKind::String, .text = text};
}

}  // namespace

// The tree decides what the user sees together. ?Browse:1, its buttons and ?GroupItems stand
// beside the ?CurrentTab sheet, not inside its tabs, so the four sort tabs share them and hold
// only their own filter. Those tabs stand in the order of ContractListQuery's tab, 1 to 4, though
// their captions say 3 to 6 because the outer tabs take 1 and 2. ?Browse:1 has no format here;
// contractListFormat builds one. The radios' values are the letters orderCharges takes, "N"
// falling to its ordering by name.
const runtime::WindowDescription& clientContractsWindow() {
  static const runtime::WindowDescription window{
      .resourceKey = "KANTOVA$KANTOVA140",
      .name = "P140$WINDOW",
      .caption = "Contratos del Cliente",
      .procedure = "Contratos:Cli",
      .mdi = true,
      .at = {.width = 640, .height = 400},
      .controls = {
          {.kind = ControlKind::Check,
           .use = "?Loc:Agrupar_GF",
           .text = "Mostrar Grupo Familiar completo"},
          {.kind = ControlKind::Sheet,
           .use = "?Sheet",
           .children =
               {{.kind = ControlKind::Tab,
                 .use = "?TabContratos",
                 .text = "&1) Contratos",
                 .children =
                     {{.kind = ControlKind::Sheet,
                       .use = "?CurrentTab",
                       .children = {{.kind = ControlKind::Tab,
                                     .use = "?TabVigencia",
                                     .text = "&3) Por Vigencia",
                                     .children = {{.kind = ControlKind::Check,
                                                   .use = "?Loc:SoloActivos",
                                                   .text = "Mostrar Solo Contratos Activos"}}},
                                    {.kind = ControlKind::Tab,
                                     .use = "?TabTipo",
                                     .text = "4) Por Tipo",
                                     .children = {contractsButton("?ElegirTipo", "Elegir Tipo"),
                                                  contractsShown("?CONTIP:Descripcion", "@s40")}},
                                    {.kind = ControlKind::Tab,
                                     .use = "?TabEstado",
                                     .text = "&5) Por Estado",
                                     .children = {contractsButton("?ElegirEstado", "Elegir Estado"),
                                                  contractsShown("?TME:Descripcion", "@s40")}},
                                    {.kind = ControlKind::Tab,
                                     .use = "?TabDescripcion",
                                     .text = "&6) Por Descripción",
                                     .children = {{.kind = ControlKind::Entry,
                                                   .use = "?Loc:Descripcion",
                                                   .picture = "@s50"}}}}},
                      {.kind = ControlKind::List, .use = "?Browse:1", .at = {.height = 140}},
                      contractsButton("?Insert", "&Agregar"),
                      contractsButton("?Change", "&Cambiar"),
                      contractsButton("?Delete", "&Borrar"),
                      contractsButton("?View", "&Ver"),
                      contractsButton("?Facturar", "Facturar / Remitir"),
                      contractsButton("?Imprimir", "&Imprimir"),
                      contractsButton("?CambiarPeriodo", "Cambiar Periodo"),
                      contractsButton("?Procedimiento1", "Ejectuar Procedimiento 1"),
                      contractsButton("?Procedimiento2", "Ejectuar Procedimiento 2"),
                      contractsButton("?GenerarTurnos", "Generar Turnos"),
                      {.kind = ControlKind::Group,
                       .use = "?GroupItems",
                       .text = "Datos del Contrato Seleccionado",
                       .children = {{.kind = ControlKind::List,
                                     .use = "?List:Items",
                                     .at = {.height = 80},
                                     .format = "50L(2)|M~Cód.~@s14@120L(2)|M~Descripción~@s150@"
                                               "[60L(2)|M~Formulado~@s100@]|M~Precio~"
                                               "[30R(2)|M~Cuotas~@n5B@]|M~Cantidad~"
                                               "50R(2)|M~Digitado~@n-14.4B@50R(2)|M~Asignado~@n-14.4@"
                                               "50R(2)|M~C/Iva~@n-14.2@50R(2)|M~a Facturar~@n-14.4@"
                                               "20C(2)|M~Incluida~@n1@"},
                                    contractsButton("?ActualizarPantalla", "&Actualizar Pantalla"),
                                    contractsLabel("Ultimo Importe Final Generado:"),
                                    contractsShown("?CONT:Ult_Imp_Final", "@n-15.2"),
                                    contractsShown("?CONT:Ult_Fecha_IF_D", "@d06"),
                                    contractsLabel("Total:"),
                                    contractsShown("?Loc:Total", "@n-15.2"),
                                    contractsLabel("% Bonif:"),
                                    contractsShown("?CONT:Porc_Bonif", "@n-7.2"),
                                    contractsLabel("Bonif. Importe:"),
                                    contractsShown("?CONT:Imp_Bonif", "@n-15.2"),
                                    contractsLabel("Total C/Desc:"),
                                    contractsShown("?Loc:TotalCDesc", "@n-15.2")}}}},
                {.kind = ControlKind::Tab,
                 .use = "?TabResumen",
                 .text = "&2) Vista Resumida",
                 .children = {{.kind = ControlKind::List,
                               .use = "?List:Resumen",
                               .at = {.height = 200},
                               .format = "50L(2)|M~Producto~@s14@120L(2)|M~Descripcion ~@s200@"
                                         "50L(2)|M~Codigo~@s20@120L(2)|M~RazonSocial~@s200@"
                                         "50R(2)|M~Importe~@n-15.2@80L(2)|M~Tipo/Categoria~@s50@"
                                         "80L(2)|M~Medio de Pago~@s40@"},
                              contractsButton("?Actualizar", "Actualizar"),
                              contractsLabel("Importe Total Grupo:"),
                              contractsShown("?Loc:Imp_Total_Grupo", "@n-15.2"),
                              contractsButton("?Reporte", "Reporte"),
                              contractsLabel("Forma de Pago:"),
                              contractsShown("?Loc:Id_Tarjeta", "@s20"),
                              contractsShown("?Loc:Descripcion_Tarjeta", "@s100"),
                              {.kind = ControlKind::Option,
                               .use = "?Loc:Orden",
                               .text = "Ordenado por:",
                               .children = {{.kind = ControlKind::Radio,
                                             .use = "?Orden:S",
                                             .text = "NroSocio",
                                             .value = "S"},
                                            {.kind = ControlKind::Radio,
                                             .use = "?Orden:N",
                                             .text = "Nombre",
                                             .value = "N"},
                                            {.kind = ControlKind::Radio,
                                             .use = "?Orden:P",
                                             .text = "Producto",
                                             .value = "P"}}},
                              contractsButton("?Aplicar", "Aplicar")}}}},
          {.kind = ControlKind::Check,
           .use = "?Loc:FiltrarCuotaAguinaldo",
           .text = "No Incluir Cuota Aguinaldo"},
          contractsButton("?Salir", "Salir"),
      }};
  // The description is static, so it is built on the first call and the reference stays good after
  // the return, where a plain local would be gone. Later calls get the same object. It is constant
  // and shared, so whatever varies while a window is open, such as the totals, the chosen tab or
  // the state of a check, has to be kept elsewhere.
  return window;
}

}  // namespace kantova::contracts
