/*
 * Lets the user choose an active group belonging to one contract type. The window's shape feeds
 * both the window description and the tabs' entry fields, and the picker description ties these to
 * the groups file and its joined type file. The type passed by the caller reaches the tabs through
 * a bound name that their filter text refers to, so this picker runs through its own window class.
 */
#include "contracts/pickers/Cont_Tipos_Grupos_ElegirFiltrado.h"

#include "contracts/pickers/ContractPickerWindow.h"
#include "dictionary/contracts/ContratosTiposGruposRecord.h"
#include "dictionary/contracts/ContratosTiposRecord.h"
#include "pickers/PickerWindow.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/expr/BindingFrame.h"

namespace kantova::contracts {

namespace {

using pickers::LocatorKind;

// The order of the tabs matters: tab() refers to them by position, counted from 1. The extra
// read-only entry shows the description of the contract type, which comes from the joined file.
const runtime::Lazy<ContractWindow> kShape{[]() -> ContractWindow {
  return ContractWindow{
      .resourceKey = "KANTOVA$KANTOVA007",
      .name = "P15$QUICKWINDOW",
      .caption = "Elegir un Grupo",
      .procedure = "Cont_Tipos_Grupos:ElegirFiltrado",
      .format =
          "40L(2)|_M~Grupo~@s10@198L(2)|_M~Descripcin~@s50@56R(2)|_M~Cantidad Max.~C(0)@n-14@",
      .tabs = {{"Por Descripción", "?CONTG:DESCRIPCION", "CONTG:DESCRIPCION", "@s50"},
               {"(+)", "?CONTG:DESCRIPCION:2", "CONTG:DESCRIPCION", "@s50"},
               {"Por Código", "?CONTG:ID_GRUPO_CONT", "CONTG:ID_GRUPO_CONT", "@s10",
                "Nro de Producto"}},
      .closeText = "Salir",
      .closeIcon = "salir.ico",
      .after = {{.kind = runtime::ControlKind::Entry,
                 .use = "?CONTIP:DESCRIPCION",
                 .field = "CONTIP:DESCRIPCION",
                 .picture = "@s50",
                 .readOnly = true}}};
}};
const runtime::Lazy<runtime::WindowDescription> kWindow{
    []() -> runtime::WindowDescription { return contractWindow(kShape); }};

/// The type is copied at opening and bound as "Loc:Id_Tipo_Con" for the
/// filter of every tab.
class FilteredWindow : public pickers::PickerWindow {
 public:
  explicit FilteredWindow(runtime::Short type) : PickerWindow(kContTiposGruposElegirFiltrado), Loc_Id_Tipo_Con(type) {}

 protected:
  // The name must match the one spelled in the filter text of tab(), since the filter reaches the
  // member through this binding.
  void bindFilterNames() override { bindings_.bind("Loc:Id_Tipo_Con", Loc_Id_Tipo_Con); }

 private:
  runtime::BindingFrame bindings_;
  runtime::Short Loc_Id_Tipo_Con;
};

// The number picks the entry field of the tab at that position in kShape, so a tab moved there
// must be renumbered here. Sharing one filter keeps groups that are inactive or of another type
// out of every tab.
pickers::PickerTab tab(LocatorKind locator, const char* key, const char* field, int number) {
  return {.key = key, .locator = locator, .field = field, .entry = entryOf(kShape, number),
          .filter = "(ConTG:Id_Tipo_Con = Loc:Id_Tipo_Con And ConTG:Activo = 1)"};
}

}  // namespace

// The first three list fields follow the three columns of the window's format, and
// listLeadingFields says so; a new column needs a change in all three places. The CONTIP fields
// depend on the join. The first two tabs read the same key and differ in their locator, while the
// third is ordered by code.
const runtime::Lazy<pickers::PickerDescription> kContTiposGruposElegirFiltrado{
    []() -> pickers::PickerDescription {
      return pickers::PickerDescription{
          .frame = {.procedure = "Cont_Tipos_Grupos:ElegirFiltrado",
                    .window = &kWindow.get(),
                    .primary = &dictionary::CONTRATOS_TIPOS_GRUPOS,
                    .kind = frame::FrameKind::List,
                    .selectControl = 2,
                    .closeControl = closeControlOf(kShape),
                    .sortSheet = sheetOf(kShape),
                    .listLeadingFields = 3},
          .listFields = {"CONTG:ID_GRUPO_CONT", "CONTG:DESCRIPCION", "CONTG:CANTIDAD_MAX",
                         "CONTIP:ID_TIPO_CON", "CONTIP:DESCRIPCION", "CONTG:ACTIVO"},
          .tabs = {tab(LocatorKind::Filter, "CONTG:PORDESC", "CONTG:DESCRIPCION", 1),
                   tab(LocatorKind::Contains, "CONTG:PORDESC", "CONTG:DESCRIPCION", 2),
                   tab(LocatorKind::Entry, "CONTG:PORID", "CONTG:ID_GRUPO_CONT", 3)},
          .rememberTab = true,
          .joins = {{.file = &dictionary::CONTRATOS_TIPOS}},
      };
    }};

// The window object holds the bound type and stays alive until the procedure returns, so the
// filter has its value for the whole run.
void Cont_Tipos_Grupos_ElegirFiltrado(runtime::Short contractType) {
  FilteredWindow window(contractType);
  frame::runFrameProcedure(window);
}

}  // namespace kantova::contracts
