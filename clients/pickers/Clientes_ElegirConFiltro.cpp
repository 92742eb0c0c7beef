/*
 * Shows a six-tab client picker whose rows are narrowed by an SQL condition from the caller.
 * Clientes_ElegirConFiltro() keeps the caller's text in a FilteredPickerWindow, which joins it to
 * the business unit condition and passes the result to the base picker, once before the list is
 * set up and again whenever the view opens. The tabs add their own key, search and active-client
 * filter through the picker description. That description refers to the window's controls by
 * number, so the two must be kept in step.
 */
#include "clients/pickers/Clientes_ElegirConFiltro.h"

#include <string>

#include "clients/pickers/ClientBaseCondition.h"
#include "clients/pickers/Clientes_Estados_Elegir.h"
#include "dictionary/clients/ClientesEstadosRecord.h"
#include "dictionary/clients/ClientesRecord.h"
#include "pickers/PickerWindow.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

namespace {

using pickers::LocatorKind;
using runtime::ControlDescription;
using runtime::ControlKind;

// All six tabs take their filter from this one text, so a change here reaches them together.
constexpr const char* kClientesElegirConFiltroActive = "(CLI:Activo = 1)";

// The children may be left out: "Por Fecha Alta" is such a page, which just orders the list and
// has nothing to type into. It still takes a control number, 14.
ControlDescription filterPage(const char* caption, std::vector<ControlDescription> children = {}) {
  return {.kind = ControlKind::Tab, .text = caption, .children = std::move(children)};
}
ControlDescription filterEntry(const char* use, const char* field, const char* picture) {
  return {.kind = ControlKind::Entry, .use = use, .field = field, .picture = picture};
}

// 1 list, 2 "&Elegir", 3 sheet; tab 1 (4) with the prompt 5 and the name 6;
// tab 2 (7) with 8; tab 3 (9) with the number 10; tab 4 (11) with "Elegir
// Estados" 12 and the state 13; tab 5 (14); tab 6 (15) with the old code 16;
// "Cancelar" 17.
const runtime::Lazy<runtime::WindowDescription> kClientesElegirConFiltroWindow{
    []() -> runtime::WindowDescription {
      // Numbers run through the tree with children before the next sibling, and prompts count too:
      // the prompt in the first tab is 5, which makes the name entry 6. Adding a control before
      // "Cancelar" moves it from 17 and breaks closeControl below unless that is changed as well.
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA005",
          .name = "P167$QUICKWINDOW",
          .caption = "Elegir un Cliente",
          .procedure = "Clientes:ElegirConFiltro",
          .mdi = true,
          .at = {.width = 420, .height = 300},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List,
               .use = "?BROWSE:1",
               .at = {.height = 200},
               .format =
                   "23R(2)|_M~Código~C(0)@n10@90L(2)|_MS(400)~Razón Social~C(0)@s100@"
                   "56L(2)|_M~Código Anterior~C(0)@s14@50R(2)|_M~Cuit~C(0)@P##-########-#P@"
                   "15C(2)|_M~Iva~C(0)@s3@54L(2)|_M~Dirección~C(0)@s100@45L(2)|_M~Teléfono~C(0)@s255@"},
              {.kind = ControlKind::Button,
               .use = "?ELEGIR",
               .text = "&Elegir",
               .icon = "select.ico"},
              {.kind = ControlKind::Sheet,
               .use = "?CURRENTTAB",
               .children = {filterPage("Por Razón Social",
                                {{.kind = ControlKind::Prompt, .text = "Búsqueda Rápida:"},
                                 filterEntry("?CLI:RAZON_SOCIAL", "CLI:RAZON_SOCIAL", "@s100")}),
                            filterPage("(+)", {filterEntry("?CLI:RAZON_SOCIAL:2", "CLI:RAZON_SOCIAL", "@s100")}),
                            filterPage("Por Código", {filterEntry("?CLI:ID_CLIENTE", "CLI:ID_CLIENTE", "@n10")}),
                            filterPage("Por Estado", {{.kind = ControlKind::Button,
                                                .use = "?ELEGIRESTADOS",
                                                .text = "Elegir Estados",
                                                .icon = "elegir.ico"},
                                               {.kind = ControlKind::String,
                                                .use = "?CLIEST:DESCRIPCION",
                                                .field = "CLIEST:DESCRIPCION",
                                                .picture = "@s50"}}),
                            filterPage("Por Fecha Alta"),
                            filterPage("Por Código Anterior", {filterEntry("?CLI:ID_CLIENTE_EXTERNO",
                                                              "CLI:ID_CLIENTE_EXTERNO", "@s14")})}},
              {.kind = ControlKind::Button,
               .use = "?CLOSE",
               .text = "Cancelar",
               .icon = "Cancelar.ico"},
          }};
    }};

class FilteredPickerWindow : public pickers::PickerWindow {
 public:
  // The description is defined further down; the header's extern declaration lets it be named
  // here. The filter is copied into a string, so the caller's text need not outlive the
  // constructor.
  explicit FilteredPickerWindow(std::string_view filter)
      : PickerWindow(kClientesElegirConFiltro), filter_(filter) {}

 protected:
  void setupList() override {
    // The condition goes in before the base class sets up the list, so that setup already works
    // with the restricted set of clients.
    applyCondition();
    PickerWindow::setupList();
  }
  // Built afresh from the caller's unchanged text at every reading of the
  // view, so it never grows.
  void viewOpening() override { applyCondition(); }

 private:
  // Reads the current client base input anew on each call, so a change in it reaches the next
  // reading of the view. The new condition replaces nothing in filter_, which stays the caller's
  // plain text. The values travel in params, apart from the SQL text, and both must be passed on
  // together to keep placeholders and values matched.
  void applyCondition() {
    const SqlCondition condition = filteredCondition(unitCondition(ClientBaseInput::current()), filter_);
    setSqlCondition(condition.sql, condition.params);
  }

  std::string filter_;
};

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kClientesElegirConFiltro{
    []() -> pickers::PickerDescription {
      // Seven leading fields match the seven columns of the list; the last three have no column
      // and serve the active filter, the state range and the join. The tabs follow the order of
      // the sheet's pages. The "(+)" tab names both entry 6, on the first page, and its own entry
      // 8. "Por Estado" has no typed search: button 12 runs Clientes_Estados_Elegir, and the state
      // left in CLIEST:ID_ESTADO_CLIENTE becomes the range value for CLI:Id_Estado_Cliente.
      return pickers::PickerDescription{
          .frame = {.procedure = "Clientes:ElegirConFiltro",
                    .window = &kClientesElegirConFiltroWindow.get(),
                    .primary = &CLIENTES,
                    .kind = frame::FrameKind::List,
                    .selectControl = 2,
                    .closeControl = 17,
                    .sortSheet = 3,
                    .listLeadingFields = 7},
          .listFields = {"CLI:Id_Cliente", "CLI:Razon_Social", "CLI:Id_Cliente_Externo", "CLI:Cuit",
                         "CLI:Id_Iva", "CLI:Direccion", "CLI:Telefono", "CLI:Activo",
                         "CLI:Id_Estado_Cliente", "CLIEST:Id_Estado_Cliente"},
          .tabs = {{.key = "CLI:PORRAZON_ID",
                    .locator = LocatorKind::Incremental,
                    .field = "CLI:Razon_Social",
                    .entry = 6,
                    .filter = kClientesElegirConFiltroActive},
                   {.key = "CLI:PORRAZON_ID",
                    .locator = LocatorKind::Contains,
                    .field = "CLI:Razon_Social",
                    .entry = 6,
                    .secondEntry = 8,
                    .filter = kClientesElegirConFiltroActive},
                   {.key = "CLI:PORID",
                    .locator = LocatorKind::Incremental,
                    .field = "CLI:Id_Cliente",
                    .entry = 10,
                    .filter = kClientesElegirConFiltroActive},
                   {.key = "CLI:PORESTADO_ID",
                    .rangeField = "CLI:Id_Estado_Cliente",
                    .rangeSource = "CLIEST:ID_ESTADO_CLIENTE",
                    .parentButton = 12,
                    .parentPicker = Clientes_Estados_Elegir,
                    .filter = kClientesElegirConFiltroActive},
                   {.key = "CLI:PORFECHAALTA", .filter = kClientesElegirConFiltroActive},
                   {.key = "CLI:PORIDEXT",
                    .locator = LocatorKind::Filter,
                    .field = "CLI:Id_Cliente_Externo",
                    .entry = 16,
                    .filter = kClientesElegirConFiltroActive}},
          .rememberTab = true,
          .joins = {{.file = &CLIENTES_ESTADOS,
                     .on = {{"CLI:Id_Estado_Cliente", "CLIEST:ID_ESTADO_CLIENTE"}}}},
      };
    }};

void Clientes_ElegirConFiltro(std::string_view callerFilter) {
  // The window object lives for this call, so the caller's condition does not carry over to the
  // next opening.
  FilteredPickerWindow manager(callerFilter);
  frame::runFrameProcedure(manager);
}

}  // namespace kantova::clients
