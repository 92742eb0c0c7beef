/*
 * Shows a three-column list of groups with three tabs, two on the description with different
 * locators and one on the code, and runs it as a picker. One shape feeds the window description,
 * the close button, the sort sheet and the entry number of each tab, so the layout is stated once.
 * GroupsWindow hands the picker description to the base class and adds a trace line when the
 * list's selection changes. Each tab carries the same filter, ConTG:Activo = 1.
 */
#include "contracts/pickers/Contratos_Tipos_Grupos_Elegir.h"

#include <string>

#include "contracts/pickers/ContractPickerWindow.h"
#include "dictionary/contracts/ContratosTiposGruposRecord.h"
#include "frame/services/DbgLog.h"
#include "pickers/PickerWindow.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/Event.h"

namespace kantova::contracts {

namespace {

using dictionary::CONTG;
using pickers::LocatorKind;

// Two tabs search the same field, so the second entry has its own control name,
// ?CONTG:DESCRIPCION:2. The format's columns follow the order of listFields in the picker
// description; change both together.
const runtime::Lazy<ContractWindow> kContratosTiposGruposElegirShape{[]() -> ContractWindow {
  return ContractWindow{
      .resourceKey = "KANTOVA$KANTOVA007",
      .name = "P14$QUICKWINDOW",
      .caption = "Grupos de Tipos de Contratos",
      .procedure = "Contratos_Tipos_Grupos:Elegir",
      .format =
          "40L(2)|_M~Grupo~@s10@200L(2)|_M~Descripción~@s50@56R(2)|_M~Cantidad Max.~C(0)@n-14@",
      .tabs = {{"&1) Por Descripción ", "?CONTG:DESCRIPCION", "CONTG:DESCRIPCION", "@s50"},
               {"&2) (*)", "?CONTG:DESCRIPCION:2", "CONTG:DESCRIPCION", "@s50"},
               {"&3) Por Código", "?CONTG:ID_GRUPO_CONT", "CONTG:ID_GRUPO_CONT", "@s10",
                "Nro de Producto"}},
      .closeText = "&Cancelar",
      .closeIcon = "Cancelar.ico"};
}};
const runtime::Lazy<runtime::WindowDescription> kContratosTiposGruposElegirWindow{
    []() -> runtime::WindowDescription {
      return contractWindow(kContratosTiposGruposElegirShape);
    }};

class GroupsWindow : public pickers::PickerWindow {
 public:
  GroupsWindow() : PickerWindow(kContratosTiposGruposElegir) {}

  // The base class handles the event first and its level is returned unchanged, so the trace has
  // no say in what the window does next.
  Byte TakeEvent() override {
    const Byte level = PickerWindow::TakeEvent();
    const runtime::Event& e = event();
    if (e.code == runtime::EventCode::NewSelection && e.control == picker().frame.listControl)
      frame::Dbg_Log("Elijo " + std::string(CONTG.Descripcion.get()));
    return level;
  }
};

// The number counts the shape's tabs from 1: 3 ties the tab to the code entry. Moving a tab in the
// shape means changing its number here.
pickers::PickerTab contractGroupTab(LocatorKind locator, const char* key, const char* field, int number) {
  return {.key = key, .locator = locator, .field = field, .entry = entryOf(kContratosTiposGruposElegirShape, number),
          .filter = "(ConTG:Activo = 1)"};
}

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kContratosTiposGruposElegir{
    []() -> pickers::PickerDescription {
      return pickers::PickerDescription{
          .frame = {.procedure = "Contratos_Tipos_Grupos:Elegir",
                    .window = &kContratosTiposGruposElegirWindow.get(),
                    .primary = &dictionary::CONTRATOS_TIPOS_GRUPOS,
                    .kind = frame::FrameKind::List,
                    .selectControl = 2,
                    .closeControl = closeControlOf(kContratosTiposGruposElegirShape),
                    .sortSheet = sheetOf(kContratosTiposGruposElegirShape),
                    .listLeadingFields = 3},
          .listFields = {"CONTG:ID_GRUPO_CONT", "CONTG:DESCRIPCION", "CONTG:CANTIDAD_MAX"},
          .tabs = {contractGroupTab(LocatorKind::Incremental, "CONTG:PORDESC", "CONTG:DESCRIPCION", 1),
                   contractGroupTab(LocatorKind::Contains, "CONTG:PORDESC", "CONTG:DESCRIPCION", 2),
                   contractGroupTab(LocatorKind::Entry, "CONTG:PORID", "CONTG:ID_GRUPO_CONT", 3)},
          .keepChoose = true,
          .chooseDisabledUnlessSelecting = true,
      };
    }};

void Contratos_Tipos_Grupos_Elegir() {
  GroupsWindow window;
  frame::runFrameProcedure(window);
}

}  // namespace kantova::contracts
