/*
 * Runs a client form that searches for existing clients resembling the one being entered, by name
 * or by street and number, and lists them. It extends ReducedClientForm: most overrides add their
 * own step and hand the rest to the base. Accepted controls arrive in takeOwnAccepted, which
 * starts the searches; F4 and F6 are turned into presses of the two search buttons. The street is
 * checked or picked through the CAL buffer and copied to CLI, from which the searches read. The
 * search data is opened after the base's files and closed before them.
 */
#include "clients/variants/LookAlikeClientForm.h"

#include <string>
#include <string_view>

#include "clients/variants/ClientAddressLoader.h"
#include "clients/variants/ReducedClientSave.h"
#include "clients/variants/ReducedClientWindows.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/towns/TabCallesRecord.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/ErrorCode.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/Validators.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"

namespace kantova::clients {

namespace {

namespace Level = classlib::Level;
using runtime::Byte;
using runtime::Long;
using pickers::CAL;
using pickers::TAB_CALLES;

// Function keys are numbered in sequence, so F1 + 3 is F4 and F1 + 5 is F6.
constexpr int kF4 = runtime::keys::F1 + 3;
constexpr int kF6 = runtime::keys::F1 + 5;
constexpr int kStreetsPicker = 7;

const frame::FrameDescription& lookAlikeDescription() {
  // Static, so the description handed to the base form stays valid after this function returns. It
  // is built at the first call.
  static const frame::FrameDescription description{
      .procedure = "Clientes:Ficha:BaseDatos",
      .window = &lookAlikeClientWindow(),
      .primary = &CLIENTES,
      .kind = frame::FrameKind::Form,
      .openRelated = true,
      .keyboardNavigation = 1,
      .listArrows = 1,
      .closeControl = windowControl(lookAlikeClientWindow(), "?CANCEL"),
      .okControl = windowControl(lookAlikeClientWindow(), "?OK"),
  };
  return description;
}

// The searches run on the window's thread behind the busy pointer.
class BusyPointer {
 public:
  // Tied to a scope, so the normal pointer comes back on every way out of a search. Copying is
  // ruled out because a copy's destructor would restore it too early.
  BusyPointer() { runtime::setBusyCursor(true); }
  ~BusyPointer() { runtime::setBusyCursor(false); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace

LookAlikeClientForm::LookAlikeClientForm() : ReducedClientForm(lookAlikeDescription()) {
  addProcedure(kStreetsPicker, [] {
    // A call that does not answer 0 counts as a cancelled choice, so the street already in the
    // record is not replaced.
    if (runtime::DynamicCall::call("KANTOVA", "TAB_CALLES:ELEGIR@F") != 0) data::GlobalResponse = data::RequestCancelled;
  });
}

Byte LookAlikeClientForm::openFiles() {
  if (const Byte level = ReducedClientForm::openFiles(); level != Level::Benign) return level;
  // Failing to open the streets does not stop the form; the flag only records whether closeFiles
  // has something to close. Failing to open the search data does stop it, with Notify.
  streetsOpened_ = data::RelationManager::of(TAB_CALLES).open() == data::ErrorCode::NoError;
  if (const int code = lookAlikes_.open(); code != 0) return Level::Notify;
  return Level::Benign;
}

void LookAlikeClientForm::closeFiles() {
  lookAlikes_.close();
  if (streetsOpened_) data::RelationManager::of(TAB_CALLES).close();
  // Reset so that a second closeFiles does not close the streets again.
  streetsOpened_ = false;
  ReducedClientForm::closeFiles();
}

// A new client starts from an empty record, whatever the caller left.
void LookAlikeClientForm::primeNewClient() {
  // The clear must come before the defaults, or it would wipe them. The base adds its own values
  // last, on the prepared record.
  CLI.clear();
  CLI.Fecha_Alta_D = runtime::today();
  CLI.Fecha_Alta_T = runtime::clockNow();
  CLI.Activo = 1;
  ReducedClientForm::primeNewClient();
}

Byte LookAlikeClientForm::Init() {
  if (const Byte level = ReducedClientForm::Init(); level != Level::Benign) return level;
  // Binds the queue the searches fill, so later results need only a redraw.
  runtime::bindRows(window(), "?LIST:Q", lookAlikes_.queue());
  window().alert(kF4);
  window().alert(kF6);
  return Level::Benign;
}

Byte LookAlikeClientForm::Kill() {
  lookAlikes_.clear();
  return ReducedClientForm::Kill();
}

void LookAlikeClientForm::Reset(bool force) {
  // Brings CAL back in step with the street in CLI before the base resets the window. With street
  // 0 no lookup is made, and with 0 or an unknown number the buffer is emptied, so the previous
  // street's data is not shown.
  if (!acceptAll()) {
    CAL.ID_CALLE = CLI.Id_Calle.get();
    if (CLI.Id_Calle.get() == 0 ||
        data::FileManager::of(TAB_CALLES).tryFetch(CAL.PORCALLE) != data::ErrorCode::NoError)
      data::FileManager::of(TAB_CALLES).clearBuffer();
  }
  ReducedClientForm::Reset(force);
}

Byte LookAlikeClientForm::TakeEvent() {
  const runtime::Event& current = event();
  // Posting a button press sends the keys down the same path as a click, including the Update
  // before the search.
  if (current.code == runtime::EventCode::AlertKey && (current.key == kF4 || current.key == kF6)) {
    window().post(runtime::EventCode::Accepted, control(current.key == kF4 ? "?MOSTRARNOMBRES" : "?MOSTRARDIRECCIONES"));
    return Level::Benign;
  }
  return ReducedClientForm::TakeEvent();
}

// Reads the names from CLI, not from the screen, so callers run Update first.
void LookAlikeClientForm::searchNames() {
  BusyPointer busy;
  lookAlikes_.searchByName(CLI.Apellido.get(), CLI.Nombre.get());
  window().display();
}

// The postal code follows the street and number on every address search,
// even when there is no street to search; an address whose code the tables
// do not know keeps the client's.
void LookAlikeClientForm::searchAddresses() {
  BusyPointer busy;
  // Without a street the list is emptied, so matches of an earlier address do not remain.
  if (CLI.Id_Calle.get() != 0)
    lookAlikes_.searchByStreet(CLI.Id_Calle.get(), CLI.Nro.get());
  else
    lookAlikes_.clear();
  if (const std::string code = data::CP(CLI.Id_Calle.get(), CLI.Nro.get(), CLI.Depto.get()); !code.empty())
    CLI.Cp = code;
  window().display();
}

// Accepting the street: an unknown number opens the streets picker; a
// choice not completed keeps the focus on the entry and searches nothing.
bool LookAlikeClientForm::takeStreet(bool button) {
  const int entry = control("?CLI:ID_CALLE");
  // With the button, a cancelled choice keeps the old street but still refreshes the window and
  // searches again. The typed entry below stops instead.
  if (button) {
    Update();
    if (pick(kStreetsPicker)) CLI.Id_Calle = CAL.ID_CALLE.get();
    Reset(true);
    searchAddresses();
    return true;
  }
  const runtime::Control* shown = window().find(entry);
  const bool required = shown != nullptr && shown->required();
  // An optional street left at 0 skips the check: no picker opens, and the search below just
  // empties the list. An unknown number, say 42, opens the picker, and a completed choice replaces
  // the 42.
  if (CLI.Id_Calle.get() != 0 || required) {
    CAL.ID_CALLE = CLI.Id_Calle.get();
    if (data::FileManager::of(TAB_CALLES).tryFetch(CAL.PORCALLE) != data::ErrorCode::NoError) {
      if (!pick(kStreetsPicker)) {
        window().select(entry);
        return true;
      }
      CLI.Id_Calle = CAL.ID_CALLE.get();
    }
  }
  Reset(true);
  const int last = event().key;
  // A required street still at 0 after the check above gets the picker once more, but only when
  // the user leaves with Enter or Tab.
  if (required && CLI.Id_Calle.get() == 0 && (last == runtime::keys::Enter || last == runtime::keys::Tab)) {
    if (!pick(kStreetsPicker)) {
      window().select(entry);
      return true;
    }
    CLI.Id_Calle = CAL.ID_CALLE.get();
  }
  window().display();
  searchAddresses();
  return true;
}

// True means the control was dealt with here; false hands it back to the caller.
bool LookAlikeClientForm::takeOwnAccepted(int accepted) {
  if (accepted == control("?CLI:ID_CALLE")) return takeStreet(false);
  if (accepted == control("?CALLLOOKUP:CALLE")) return takeStreet(true);
  if (accepted == control("?CLI:NRO") || accepted == control("?CLI:DEPTO")) {
    searchAddresses();
    return true;
  }
  if (accepted == control("?MOSTRARDIRECCIONES")) {
    Update();
    searchAddresses();
    return true;
  }
  if (accepted == control("?MOSTRARNOMBRES") || accepted == control("?CLI:APELLIDO")) {
    Update();
    searchNames();
    return true;
  }
  // The company name is filled after Update, so it uses the name just typed, and before the search
  // redraws the window.
  if (accepted == control("?CLI:NOMBRE")) {
    Update();
    fillCompanyName();
    searchNames();
    return true;
  }
  return false;
}

// The address line and the geography come from the street.
void LookAlikeClientForm::beforeSaveChecks() { CLI_CARGARDIR(); }

void Clientes_Ficha_BaseDatos() {
  LookAlikeClientForm form;
  frame::runFrameProcedure(form);
}

}  // namespace kantova::clients
