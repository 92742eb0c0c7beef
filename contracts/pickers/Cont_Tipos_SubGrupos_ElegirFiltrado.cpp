/*
 * Runs a picker over the active subgroups of one group, whose code the caller passes in. The code
 * is stored in the window object, bound under a name, and read through that name by the filter
 * that all three tabs share. The window object therefore carries the state of one call, while the
 * shape, the window description and the picker description hold nothing specific to a call. The
 * joined group row supplies the description shown in a read-only entry.
 */
#include "contracts/pickers/Cont_Tipos_SubGrupos_ElegirFiltrado.h"

#include "contracts/pickers/ContractPickerWindow.h"
#include "dictionary/contracts/ContratosTiposGruposRecord.h"
#include "dictionary/contracts/ContratosTiposSubgruposRecord.h"
#include "pickers/PickerWindow.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/expr/BindingFrame.h"
#include "platform/runtime/values/FixedText.h"

namespace kantova::contracts {

namespace {

using pickers::LocatorKind;

const runtime::Lazy<ContractWindow> kContTiposSubGruposElegirFiltradoShape{[]() -> ContractWindow {
  // The group's entry goes in `after`, behind the close button, so it does not shift the numbers
  // before it: 3 sheet, entries 5, 7 and 9, 10 close button, 11 the group's description.
  return ContractWindow{
      .resourceKey = "KANTOVA$KANTOVA007",
      .name = "P17$QUICKWINDOW",
      .caption = "Contratos SubGrupos Elegir",
      .procedure = "Cont_Tipos_SubGrupos:ElegirFiltrado",
      .format =
          "40L(2)|_M~SubGrupo~@s10@196L(2)|_M~Descripción~@s50@56R(2)|_M~Cantidad Max.~C(0)@n-14@",
      .tabs = {{"Por Descripción", "?CONTSG:DESCRIPCION", "CONTSG:DESCRIPCION", "@s50"},
               {"(+)", "?CONTSG:DESCRIPCION:2", "CONTSG:DESCRIPCION", "@s50"},
               {"Por Código", "?CONTSG:ID_SUBGRUPO_CONT", "CONTSG:ID_SUBGRUPO_CONT", "@s10",
                "Nro de Producto"}},
      .closeText = "Cancelar",
      .closeIcon = "Cancelar.ico",
      .after = {{.kind = runtime::ControlKind::Entry,
                 .use = "?CONTG:DESCRIPCION",
                 .field = "CONTG:DESCRIPCION",
                 .picture = "@s50",
                 .readOnly = true}}};
}};
const runtime::Lazy<runtime::WindowDescription> kContTiposSubGruposElegirFiltradoWindow{
    []() -> runtime::WindowDescription {
      return contractWindow(kContTiposSubGruposElegirFiltradoShape);
    }};

/// The group code is copied at opening into 11 zero-terminated bytes, so
/// only its first 10 characters filter, and bound as "Loc:Id_Grupo_Con".
class FilteredSubGroupWindow : public pickers::PickerWindow {
 public:
  explicit FilteredSubGroupWindow(std::string_view group) : PickerWindow(kContTiposSubGruposElegirFiltrado) {
    // The member initializer has already fixed the capacity at 11 bytes, so this assignment fills
    // the text and cuts it: "ABCDEFGHIJKL" filters as "ABCDEFGHIJ".
    Loc_Id_Grupo_Con = group;
  }

 protected:
  // The name must match the one spelled in the tabs' filter; the filter is plain text, so a
  // mismatch would not show when compiling.
  void bindFilterNames() override { bindings_.bind("Loc:Id_Grupo_Con", Loc_Id_Grupo_Con); }

 private:
  runtime::BindingFrame bindings_;
  runtime::FixedText Loc_Id_Grupo_Con = runtime::FixedText::cstring(11);
};

// Each tab repeats the same filter and differs only in key, locator and entry, so the list stays
// within the group whichever tab is in front.
pickers::PickerTab filteredSubGroupTab(LocatorKind locator, const char* key, const char* field, int number) {
  return {.key = key, .locator = locator, .field = field, .entry = entryOf(kContTiposSubGruposElegirFiltradoShape, number),
          .filter = "(ConTSG:Id_Grupo_Cont = Loc:Id_Grupo_Con AND ConTSG:Activo = 1)"};
}

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kContTiposSubGruposElegirFiltrado{
    []() -> pickers::PickerDescription {
      // The first three list fields fill the three columns of the format; the other three have no
      // column. CONTG:DESCRIPCION is among them because the read-only entry below the list shows
      // it.
      return pickers::PickerDescription{
          .frame = {.procedure = "Cont_Tipos_SubGrupos:ElegirFiltrado",
                    .window = &kContTiposSubGruposElegirFiltradoWindow.get(),
                    .primary = &dictionary::CONTRATOS_TIPOS_SUBGRUPOS,
                    .kind = frame::FrameKind::List,
                    .selectControl = 2,
                    .closeControl = closeControlOf(kContTiposSubGruposElegirFiltradoShape),
                    .sortSheet = sheetOf(kContTiposSubGruposElegirFiltradoShape),
                    .listLeadingFields = 3},
          .listFields = {"CONTSG:ID_GRUPO_CONT", "CONTSG:DESCRIPCION", "CONTSG:CANTIDAD_MAX",
                         "CONTSG:ID_SUBGRUPO_CONT", "CONTG:ID_GRUPO_CONT", "CONTG:DESCRIPCION"},
          .tabs = {filteredSubGroupTab(LocatorKind::Filter, "CONTSG:PORDESC", "CONTSG:DESCRIPCION", 1),
                   filteredSubGroupTab(LocatorKind::Contains, "CONTSG:PORDESC", "CONTSG:DESCRIPCION", 2),
                   filteredSubGroupTab(LocatorKind::Entry, "CONTSG:PORID", "CONTSG:ID_SUBGRUPO_CONT", 3)},
          .rememberTab = true,
          .joins = {{.file = &dictionary::CONTRATOS_TIPOS_GRUPOS}},
      };
    }};

void Cont_Tipos_SubGrupos_ElegirFiltrado(std::string_view groupCode) {
  // A window of its own replaces the plain runner because the filter needs the caller's value,
  // which has to be stored before the procedure runs.
  FilteredSubGroupWindow window(groupCode);
  frame::runFrameProcedure(window);
}

}  // namespace kantova::contracts
