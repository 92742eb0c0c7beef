// "Emp_Unid_Negocios:Elegir" and its twin "Emp_Unid_Negocios:Elegir:NoMdi":
// one description serves both; they differ in the procedure name, the
// window and whether it is an MDI child.
#include "company/Emp_Unid_Negocios_Elegir.h"

#include "company/BusinessUnitPicker.h"
#include "dictionary/company/EmpresasUnidNegociosRecord.h"
#include "platform/data/lib/Globals.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::company {

namespace {

using pickers::LocatorKind;
using runtime::ControlKind;

// Shows a list of business units and turns the chosen one into the working unit kept in the global
// data. A Definition holds what sets the two variants apart; window() and picker() each turn it
// into a description, built through Lazy objects. The picker description points at its window
// description and refers to its controls by number, so the two must change together. Both public
// procedures go through run(), which opens a UnitSwitchPicker on one description, and the choice
// reaches the globals in takeChoice() by way of the shared UN buffer.
struct Definition {
  // Goes into both the window and the frame description, so the two carry the same procedure name.
  const char* procedure;
  const char* windowName;
  bool mdi;
};

const Definition kMdi{.procedure = "Emp_Unid_Negocios:Elegir", .windowName = "P41$QUICKWINDOW", .mdi = true};
const Definition kPlain{
    .procedure = "Emp_Unid_Negocios:Elegir:NoMdi", .windowName = "P42$QUICKWINDOW", .mdi = false};

// 1 list, 2 "&Elegir", 3 sheet, 4 tab "Por Descripción", 5 prompt, 6 entry,
// 7 tab "(+)", 8 prompt, 9 entry, 10 tab "Por Código", 11 entry, 12 "Cancelar".
runtime::WindowDescription window(const Definition& d) {
  // Control numbers follow declaration order, with a sheet's and a tab's children counted before
  // the next sibling. The third tab has no prompt, so its entry is 11 and the close button 12;
  // adding a prompt there would make them 12 and 13, and the numbers in picker() would have to
  // follow.
  return {.resourceKey = "KANTOVA$KANTOVA003",
          .name = d.windowName,
          .caption = "Elegir una Unidad de Negocio",
          .procedure = d.procedure,
          .mdi = d.mdi,
          .at = {.width = 320, .height = 200},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List,
               .use = "?Browse:1",
               .at = {.height = 120},
               .format = "40L(2)|_M~Cod.~C(0)@s10@260L(2)|_M~Descripción~C(0)@s65@"},
              {.kind = ControlKind::Button, .use = "?Select", .text = "&Elegir", .icon = "elegir.ico"},
              {.kind = ControlKind::Sheet,
               .use = "?CurrentTab",
               .children = {{.kind = ControlKind::Tab,
                             .text = "Por Descripción",
                             .children = {{.kind = ControlKind::Prompt, .text = "Búsqueda Rápida :"},
                                          {.kind = ControlKind::Entry,
                                           .use = "?UN:Descripcion",
                                           .field = "UN:Descripcion",
                                           .picture = "@s65"}}},
                            {.kind = ControlKind::Tab,
                             .text = "(+)",
                             .children = {{.kind = ControlKind::Prompt, .text = "Búsqueda Rápida :"},
                                          {.kind = ControlKind::Entry,
                                           .use = "?UN:Descripcion:2",
                                           .field = "UN:Descripcion",
                                           .picture = "@s65"}}},
                            {.kind = ControlKind::Tab,
                             .text = "Por Código",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?UN:Id_Unid_Negocio",
                                           .field = "UN:Id_Unid_Negocio",
                                           .picture = "@s10"}}}}},
              {.kind = ControlKind::Button, .use = "?Close", .text = "Cancelar", .icon = "cancelar.ico"},
          }};
}

// Keeps the address of the window description, not a copy, so the caller must pass one that
// outlives the result. The tabs stand in the order of the sheet's tabs; the first two share key
// and field and differ in their locator and entry control.
pickers::PickerDescription picker(const Definition& d, const runtime::WindowDescription& window) {
  return {
      .frame = {.procedure = d.procedure,
                .window = &window,
                .primary = &EMPRESAS_UNID_NEGOCIOS,
                .kind = frame::FrameKind::List,
                .selectControl = 2,
                .closeControl = 12,
                .sortSheet = 3,
                .listLeadingFields = 2},
      // The inclusion list travels unseen, for the switch.
      .listFields = {"UN:Id_Unid_Negocio", "UN:Descripcion", "UN:Id_Unid_Negocio_Inc"},
      .tabs = {{.key = "UN:PorDescrip", .locator = LocatorKind::Filter, .field = "UN:Descripcion", .entry = 6},
               {.key = "UN:PorDescrip", .locator = LocatorKind::Contains, .field = "UN:Descripcion", .entry = 9},
               {.key = "UN:PorId", .locator = LocatorKind::Entry, .field = "UN:Id_Unid_Negocio", .entry = 11}},
      // "&Elegir" stays on the window also when it was opened from a menu.
      .keepChoose = true,
      .rememberTab = true,
  };
}

/// The unit picker: a choice made in it becomes the working unit.
class UnitSwitchPicker : public BusinessUnitPicker {
public:
  using BusinessUnitPicker::BusinessUnitPicker;

protected:
  // Unlike a branch choice, the unit is not compared with the working one:
  // choosing the working unit again still empties the cash period.
  void takeChoice() override {
    // Reads the UN buffer, so the chosen row must still be in it. The code is stored without
    // trailing blanks: "01" followed by eight blanks becomes "01".
    data::GLO.Id_Unid_Negocio = runtime::clip(UN.Id_Unid_Negocio.get());
    data::GLO.ID_UNID_NEGOCIO_INC = runtime::clip(UN.Id_Unid_Negocio_Inc.get());
    data::GLO.Id_Periodo_Caja = 0;
  }
};

// The picker object lives on the stack for one run, so a new opening starts with a fresh object;
// what must survive the call has to be in the globals or the UN buffer.
void run(const pickers::PickerDescription& description) {
  UnitSwitchPicker window(description);
  frame::runFrameProcedure(window);
}

// Has static lifetime because the picker description holds a pointer to the window built here.
const runtime::Lazy<runtime::WindowDescription> kMdiWindow{
    []() -> runtime::WindowDescription { return window(kMdi); }};
const runtime::Lazy<runtime::WindowDescription> kPlainWindow{
    []() -> runtime::WindowDescription { return window(kPlain); }};

}  // namespace

// The definition and the window must belong to the same variant; mixing kMdi with kPlainWindow
// would give the frame one procedure name and its window the other.
const runtime::Lazy<pickers::PickerDescription> kEmpUnidNegociosElegir{
    []() -> pickers::PickerDescription { return picker(kMdi, kMdiWindow); }};
const runtime::Lazy<pickers::PickerDescription> kEmpUnidNegociosElegirNoMdi{
    []() -> pickers::PickerDescription { return picker(kPlain, kPlainWindow); }};

void Emp_Unid_Negocios_Elegir() { run(kEmpUnidNegociosElegir); }
void Emp_Unid_Negocios_Elegir_NoMdi() { run(kEmpUnidNegociosElegirNoMdi); }

}  // namespace kantova::company
