/*
 * Runs a picker over contract types that applies the user's rights twice. When the list is set up,
 * an SQL condition leaves out the types reserved for other users; when a row is chosen, the right
 * is asked for again before the base window sees the event. Three tabs show active types and the
 * fourth inactive ones, all under the same condition. The accepted type is left in the record
 * buffer for the caller.
 */
#include "contracts/pickers/Contratos_Tipos_Elegir.h"

#include "contracts/pickers/ContractPickerWindow.h"
#include "dictionary/contracts/ContratosTiposRecord.h"
#include "pickers/PickerWindow.h"
#include "platform/classlib/core/BrowseClass.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/data/lib/TypeRights.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"

namespace kantova::contracts {

namespace {

using dictionary::CONTRATOS_TIPOS;
using pickers::LocatorKind;

const runtime::Lazy<ContractWindow> kContratosTiposElegirShape{[]() -> ContractWindow {
  // No tab has a button, so the entries are 5, 7, 9 and 11 and the close button is 12.
  return ContractWindow{
      .resourceKey = "KANTOVA$KANTOVA007",
      .name = "P12$QUICKWINDOW",
      .caption = "Elegir un Tipo de Contrato",
      .procedure = "Contratos_Tipos:Elegir",
      .format = "28R(2)|_M~Código~C(0)@n-7@200L(1)|_M~Descripción~C(0)@s50@",
      .tabs = {{"&1) Por Descripción", "?CONTIP:DESCRIPCION", "CONTIP:DESCRIPCION", "@s50"},
               {"&2) (*)", "?CONTIP:DESCRIPCION:2", "CONTIP:DESCRIPCION", "@s50"},
               {"&3) Por Código", "?CONTIP:ID_TIPO_CON", "CONTIP:ID_TIPO_CON", "@n-7",
                "Nro Concepto"},
               {"&4) Inactivos", "?CONTIP:DESCRIPCION:3", "CONTIP:DESCRIPCION", "@s50"}},
      .closeText = "&Cancelar",
      .closeIcon = "Cancelar.ico"};
}};
const runtime::Lazy<runtime::WindowDescription> kContratosTiposElegirWindow{
    []() -> runtime::WindowDescription { return contractWindow(kContratosTiposElegirShape); }};

// Whether the current event chooses the list's row: "&Elegir", or a double
// click or Enter on the list, which reach the same button.
bool isChoice(pickers::PickerWindow& window) {
  const runtime::Event& e = window.event();
  if (e.code != runtime::EventCode::Accepted) return false;
  const frame::FrameDescription& frame = window.picker().frame;
  const runtime::Control* choose = window.window().find(frame.selectControl);
  // A missing, hidden or disabled button means that the window is not choosing, so a double click
  // or Enter on the list is then left to the base window without a check of rights.
  if (!choose || choose->hidden() || choose->disabled()) return false;
  if (e.control == frame.selectControl) return true;
  // The list sends the same Accepted event for other actions as well, so the key tells a choice
  // from a mere selection.
  return e.control == frame.listControl && (e.key == runtime::keys::MouseLeft2 || e.key == runtime::keys::Enter);
}

/// The list holds only the types the user may assign, in one statement: a
/// type without named users, or one naming this user. The user is read once,
/// at opening, and bound; user -1 sees every type.
class ChooseWindow : public pickers::PickerWindow {
 public:
  ChooseWindow() : PickerWindow(kContratosTiposElegir) {}

  // The check comes before the base handler because that handler would carry out the choice. On a
  // refusal the base handler is not called for this event.
  Byte TakeEvent() override {
    if (refused()) return classlib::Level::Notify;
    return PickerWindow::TakeEvent();
  }

 protected:
  void setupList() override {
    PickerWindow::setupList();
    user_ = data::Security.userId();
    // Returning here sets no condition, which is how user -1 gets the full list.
    if (user_ == -1) return;
    // The first part admits types with no user rows, the second those with a row for this user.
    // For user 7, a type naming 7 and 9 is listed, one naming only 9 is not, and one naming nobody
    // is. The single "?" takes the single value given.
    setSqlCondition(
        "+(NOT EXISTS (SELECT 1 FROM CONTRATOS_TIPOS_USERS U WHERE U.ID_TIPO_CON = A.Id_Tipo_Con) OR EXISTS "
        "(SELECT 1 FROM CONTRATOS_TIPOS_USERS U WHERE U.ID_TIPO_CON = A.Id_Tipo_Con AND U.Id_Usuario = ?))",
        {runtime::Value(static_cast<std::int64_t>(user_))});
  }

 private:
  // The row may have lost its right since the list was read: the choice
  // asks again, and a refusal keeps the window open on the same list.
  bool refused() {
    if (!isChoice(*this)) return false;
    const int row = browse().selected();
    // Row 0 means there is no row to check, so the event goes on to the base window.
    if (row == 0) return false;
    // The check below reads the type's number from the CONTIP buffer, so the highlighted row has
    // to be selected first.
    browse().select(row);
    // Here 0 means permitted; other results lead to the refusal message.
    if (data::CONTRATOS_TIPOS_VERIFICAR_USU(dictionary::CONTIP.Id_Tipo_Con.get()) == 0) {
      window().display();
      return false;
    }
    // The stop icon is the hand.
    runtime::message("Usuario no autorizado para asignar este Tipo de Contrato.", "ATENCIÓN",
                     runtime::MessageIcon::Error);
    return true;
  }

  runtime::Long user_ = -1;
};

// The filter is a parameter because the tabs differ in it: the second and fourth share key,
// locator and field, and only the filter separates active from inactive types.
pickers::PickerTab tab(LocatorKind locator, const char* key, const char* field, int number, const char* filter) {
  return {.key = key, .locator = locator, .field = field, .entry = entryOf(kContratosTiposElegirShape, number), .filter = filter};
}

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kContratosTiposElegir{
    []() -> pickers::PickerDescription {
      // The tabs' filters deal only with active and inactive; the condition on the user is not
      // part of this description and is added by ChooseWindow. Running the description without
      // that class would list the types of all users.
      return pickers::PickerDescription{
          .frame = {.procedure = "Contratos_Tipos:Elegir",
                    .window = &kContratosTiposElegirWindow.get(),
                    .primary = &CONTRATOS_TIPOS,
                    .kind = frame::FrameKind::List,
                    .selectControl = 2,
                    .closeControl = closeControlOf(kContratosTiposElegirShape),
                    .sortSheet = sheetOf(kContratosTiposElegirShape),
                    .listLeadingFields = 2},
          .listFields = {"CONTIP:ID_TIPO_CON", "CONTIP:DESCRIPCION"},
          .tabs = {tab(LocatorKind::Incremental, "CONTIP:PORDES", "CONTIP:DESCRIPCION", 1,
                       "(ConTip:Activo = 1)"),
                   tab(LocatorKind::Contains, "CONTIP:PORDES", "CONTIP:DESCRIPCION", 2,
                       "(ConTip:Activo = 1)"),
                   tab(LocatorKind::Incremental, "CONTIP:PORID", "CONTIP:ID_TIPO_CON", 3,
                       "(ConTip:Activo = 1)"),
                   tab(LocatorKind::Contains, "CONTIP:PORDES", "CONTIP:DESCRIPCION", 4,
                       "(ConTip:Activo = 0)")},
          .keepChoose = true,
          .chooseDisabledUnlessSelecting = true,
          .rememberTab = true,
      };
    }};

void Contratos_Tipos_Elegir() {
  // The user is read again for each opening, since each call makes a new window.
  ChooseWindow window;
  frame::runFrameProcedure(window);
}

}  // namespace kantova::contracts
