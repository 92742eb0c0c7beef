/*
 * Runs the form that adds, changes, deletes or shows one client held in the CLI buffer, on top of
 * the shared ClientRecordForm. The constructor ties buttons and numbered slots to handlers; Init
 * then opens the window, adapts it to the request, loads the photo and checks rights. Saving goes
 * through completeSave, which runs the checks, settles the number, writes the client and starts
 * the follow-ups. The photo lives in two places, the configured folders and the Clientes_Fotos
 * table, and the field CLI:Foto links them. The code keeps to this order because later steps read
 * what earlier ones left in CLI.
 */
#include "clients/variants/Clientes_Ficha_Ant.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "accounting/CtaCont_BuscarId.h"
#include "clients/form/BlankTrim.h"
#include "clients/form/ClientBranchesList.h"
#include "clients/form/ClientCalendars.h"
#include "clients/form/ClientContactsList.h"
#include "clients/form/ClientRecordForm.h"
#include "clients/form/ClientDescriptions.h"
#include "clients/form/ClientDisplayName.h"
#include "clients/form/ClientFieldLookups.h"
#include "clients/form/ClientFollowUps.h"
#include "clients/form/ClientContracts.h"
#include "clients/form/ClientFormMode.h"
#include "clients/form/ClientHistoryList.h"
#include "clients/form/ClientMailsList.h"
#include "clients/form/ClientSalesAccounts.h"
#include "clients/form/ClientTabReactions.h"
#include "clients/form/ClientMapSheet.h"
#include "clients/form/ClientPhoneMessages.h"
#include "clients/form/ClientReferenceCopy.h"
#include "clients/form/ClientReferencedClients.h"
#include "clients/form/ClientSave.h"
#include "clients/form/ClientSaveChecks.h"
#include "clients/form/ClientSchedulesList.h"
#include "clients/form/ClientSellersList.h"
#include "clients/form/ClientWithholdingsList.h"
#include "clients/form/ClientXmlImport.h"
#include "clients/form/Clientes_Adherentes_Ficha.h"
#include "clients/form/Clientes_Ficha.h"
#include "clients/form/Clientes_Horarios_Cob_Ficha.h"
#include "clients/form/ClientMailsEditor.h"
#include "clients/form/WholeXParam.h"
#include "clients/variants/ClientPhotoFiles.h"
#include "clients/variants/OldClientFormWindow.h"
#include "clients/variants/OldClientNumber.h"
#include "clients/variants/OldClientSaveChecks.h"
#include "clients/variants/OldClientSlots.h"
#include "dictionary/accounting/PlanCtasCuentasContablesRecord.h"
#include "dictionary/clients/ClientesAdherentesRecord.h"
#include "dictionary/clients/ClientesFotosRecord.h"
#include "dictionary/clients/ClientesHorariosCobRecord.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/company/TabMesTramosRecord.h"
#include "dictionary/geography/TabPaisesRecord.h"
#include "dictionary/geography/TabProvinciasRecord.h"
#include "dictionary/people/TabPlanosRecord.h"
#include "dictionary/towns/TabLocalidadesRecord.h"
#include "dictionary/vouchers/CbtesCondPagoRecord.h"
#include "frame/helpers/Calendar.h"
#include "frame/helpers/CalendarKey.h"
#include "frame/services/DbgLog.h"
#include "frame/services/SavedValues.h"
#include "frame/services/XParamClass.h"
#include "frame/window/FrameConnectionSettings.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/classlib/core/BrowseEIPManager.h"
#include "platform/classlib/image/ImageControl.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/lib/ClientServices.h"
#include "platform/data/lib/ExtraFields.h"
#include "platform/data/lib/Formulas.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/KeyWindow.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/data/lib/TypeRights.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/FixedText.h"
#include "platform/runtime/values/Picture.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

namespace {

using runtime::Byte;
using runtime::Long;
namespace Level = classlib::Level;
using frame::Dbg_Log;

// Also the key under which parentInit reads and Kill writes the user's saved value, so a changed
// name no longer finds what was stored before.
constexpr const char* kClientesFichaAntProcedure = "Clientes:Ficha:Ant";
constexpr const char* kCanceledOnly = "Loc:MostrarSoloCaneladas";
// The older form reads the first seventeen elements of a client's XML file.
constexpr std::size_t kXmlElements = 17;

// Callers take an empty result to mean that the setting is not configured.
std::string textParameter(const char* name) { return clippedText(frame::XPARAM.Get(name).toText()); }

int oldFormControl(std::string_view use) { return oldClientFormControl(use); }

// The static is built on the first call and shared by later forms, so it can hold nothing that
// differs from one form to the next.
const frame::FrameDescription& frameDescription() {
  static const frame::FrameDescription description = clientRecordFormDescription(
      kClientesFichaAntProcedure, oldClientFormWindow(), oldFormControl("?CANCEL"), oldFormControl("?OK"));
  return description;
}

// The last client saved on this thread: the history key puts a field back
// to its value there.
data::Record& oldFormLastSaved() {
  // Created on the thread's first call and kept until the thread ends. It therefore outlives the
  // form, and the next one opened on the same thread can still offer these values.
  thread_local std::unique_ptr<data::Record> copy = CLIENTES.create(CLIENTES);
  return *copy;
}

// Adds to the shared client form what this variant does its own way: the photo, the pickers of the
// collection address, the last-payment message and its own save sequence. The edited client is not
// a member; it sits in the global CLI buffer, which the methods read and write directly.
class OldClientForm : public ClientRecordForm {
 public:
  OldClientForm();

  Byte Init() override;
  Byte Kill() override;
  Byte TakeAccepted() override;

 protected:
  Byte parentInit() override;

 private:
  void applyMode();
  void showPersonType() override;
  bool insertContact() override;
  void takeFormEvent() override;
  void showStreetInParts();
  void MostrarUltCuota();
  void fillAddressDescriptions();
  Byte completeSave() override;

  // The photo.
  std::string photoFileName();
  // Loads from the file CLI:Foto names, so that field has to be right before the call.
  bool showPhoto();
  void copyPhotoToFolders();
  void readPhoto();
  // Returns 0 when there is nothing to store or the row was written, and 5 after a failure.
  Byte storePhoto();

  Byte chooseCollectionPlace(int what);
  Byte takePhoto();
  Byte enlargePhoto();
  Byte captureBiometrics();

  // Init attaches it to its control after the window is displayed; the photo methods need that
  // done first.
  classlib::ImageControl photo_;  // ?IMAGECTRL
  std::string canceledOnly_;   // Loc:MostrarSoloCaneladas, written back unchanged
  // Read once in parentInit. Its content is not used further than to see whether it is empty,
  // which decides if MostrarUltCuota shows a message.
  std::string families_;       // Fam_CuotasSoc
  // Its control is bound in Init before the text is composed, so a change to it has to be followed
  // by a display of that control, as MostrarUltCuota does.
  std::string message_;        // LOC:MENSAJE
};

OldClientForm::OldClientForm()
    : ClientRecordForm(frameDescription(),
                       {.procedure = kClientesFichaAntProcedure,
                        .calendars = kClientFormDates,
                        // The foreign-currency account's picker is called
                        // without its optional second argument.
                        .accounts = {.foreignSecondArgument = false},
                        .tabs = {.mobileKeepsVerifiedNumber = false, .oldCodeFillsPassport = false},
                        .lookupOfEntry = oldClientLookupOfEntry,
                        .lookupOfButton = oldClientLookupOfButton,
                        // The person sheet's surname and name, and the
                        // company sheet's name, build the display name; the
                        // company sheet's surname does not.
                        .nameParts = {"?CLI:APELLIDO", "?CLI:NOMBRE", "?CLI:NOMBRE:2"},
                        .mainSheet = "?CLI:PLANO_MATRIZ",
                        .withholdingCoefficient = false,
                        .branchDeliveryDetails = false,
                        .contactForm = 6,
                        .scheduleForm = 7,
                        .sellerLookup = 5,
                        .xmlElements = kXmlElements,
                        .xmlMessageIcon = runtime::MessageIcon::Error,
                        .referencedRefusesUnsaved = false,
                        .referencedListTakesFocus = true,
                        .photoQuestionSounds = true,
                        // Its copy takes the holder's address too, and
                        // leaves the member's own mobile and e-mail.
                        .copyReference = CopiarDatosDomicilioRef}) {
  // Slots 6 and 7 are added after the shared registration and match .contactForm and .scheduleForm
  // above. insertContact also runs slot 6 by number, so these numbers have to change together.
  registerOldClientSlots(*this);
  // The lambda asks for the highest contact number when the slot runs, not when the form is built,
  // so contacts added in the meantime count.
  addProcedure(6, [this] { Clientes_Adherentes_Ficha(contacts_.highestNumber(), 0); });
  addProcedure(7, Clientes_Horarios_Cob_Ficha);
  // The collection address's buttons give the address its codes down to
  // the level chosen: 3 locality, 2 province, 1 country.
  react("?ELELOCCOB", [this] { return chooseCollectionPlace(3); });
  react("?ELEPROCOB", [this] { return chooseCollectionPlace(2); });
  react("?ELEPAICOB", [this] { return chooseCollectionPlace(1); });
  // Verifying the mobile and sending a message both use the sms member of ClientMessaging; the
  // pointer to member picks the channel.
  react("?VERIFICARMOVIL", [this] { return verifyMobile(&ClientMessaging::sms); });
  react("?SMSENVIAR", [this] { return sendMessage(&ClientMessaging::sms); });
  react("?TOMARFOTO", [this] { return takePhoto(); });
  react("?AMPLIARFOTO", [this] { return enlargePhoto(); });
  react("?BOTON:BIOMETRICOS", [this] { return captureBiometrics(); });
}

// The saved user value and the setting are read before the base step. The field history is added
// after it, and not at all when the base step stops the form.
Byte OldClientForm::parentInit() {
  canceledOnly_ = frame::UserVar_Get(kClientesFichaAntProcedure, kCanceledOnly);
  families_ = textParameter("Fam_CuotasSoc").substr(0, 1000);
  if (const Byte level = ClientFormBase::parentInit(); level != Level::Benign) return level;
  // The history key in any control that shows a client field puts back the
  // value the field had in the last client saved on this thread.
  addFieldHistory(oldFormLastSaved(), oldClientFormFieldControls());
  return Level::Benign;
}

// The steps build on one another: the lists are loaded before the controls are set up, applyMode
// sets its defaults before the opening copy is taken, and the photo control is attached once the
// window is displayed. A level other than Benign ends the opening.
Byte OldClientForm::Init() {
  if (const Byte level = openWithMails(); level != Level::Benign) return level;
  // From this point a failure calls Kill before returning, because openWithMails has already
  // succeeded and its work has to be undone.
  if (const Byte level = loadEditedLists(); level != Level::Benign) {
    Kill();
    return level;
  }
  runtime::bindControl(window(), "?LOC:MENSAJE", runtime::bindText(message_));
  bindSharedControls();
  applyMode();
  // A row height of 10 is the starting value; the loop near the end of Init replaces it when
  // Browse_Alto_Fila is set.
  for (const char* use : {"?CHILDLIST", "?CHILDLIST:2", "?CHILDLIST:3", "?CHILDLIST:4", "?CHILDLIST:5",
                          "?CHILDLIST:6", "?Q:CLIENTES", "?LIST"})
    if (runtime::Control* list = window().find(use)) list->setRowHeight(10);
  calendars_.addHints(window());
  findOpeningData();
  // Taken after applyMode, so the copy holds the client with the defaults and cleared fields set
  // there. completeSave later reads the opening active flag and deactivation date from it.
  keepOpeningCopy();
  window().display();
  photo_.Init(window(), "?IMAGECTRL");
  photo_.Draw();  // the area stays hidden until a picture is loaded
  readPhoto();
  CalcularEdad();
  showStreetInParts();
  MostrarUltCuota();
  setFingerprintIndicators();
  if (const Byte level = checkOpeningRights(); level != Level::Benign) {
    Kill();
    return level;
  }
  // A configured height wins over the 10 set earlier: with Browse_Alto_Fila at 14 the rows become
  // 14 high, and with 0 they stay at 10.
  for (const char* use : {"?CHILDLIST", "?CHILDLIST:2", "?CHILDLIST:3", "?CHILDLIST:4", "?CHILDLIST:5",
                          "?CHILDLIST:6", "?Q:CLIENTES", "?LIST"})
    if (const Long height = wholeXParam("Browse_Alto_Fila"); height != 0)
      if (runtime::Control* list = window().find(use)) list->setRowHeight(static_cast<int>(height));
  // Comes after readPhoto, which can put a new path into CLI:Foto while the form is opening.
  keepOpeningAsPrimed();
  Dbg_Log("Fin del init de Clientes:Ficha");
  return Level::Benign;
}

// Sets the buttons and the first values by request. It writes into CLI as well as into the
// controls, so it has to run before the opening copy is taken.
void OldClientForm::applyMode() {
  // Both start disabled and a change turns them on again. An insert keeps them off: its client
  // number is still 0 here, and the fingerprint capture passes that number on.
  enable("?BOTON:BIOMETRICOS", false);
  enable("?TOMARFOTO", false);
  if (Request == data::InsertRecord) {
    CLI.Id_Cliente = 0;
    // Exactly 1 locks the number entry; 0, 2 or another value leaves it as it was.
    if (wholeXParam("Skip_Cod_clte_alta") == 1) enable("?CLI:ID_CLIENTE", false);
    enable("?GALTA", true);
    enable("?GBAJA", false);
    CLI.Mercado = "I";
    CLI.Tipo_Persona = textParameter("Tipo_Persona").substr(0, 1);
  } else if (Request == data::ChangeRecord) {
    enable("?GBAJA", true);
    // On a change the registration group can be edited when Cli_Fecha_Alta is not 0; on an insert
    // it is enabled whatever the setting says.
    enable("?GALTA", wholeXParam("Cli_Fecha_Alta") != 0);
    enable("?BOTON:BIOMETRICOS", true);
    enable("?TOMARFOTO", true);
  }
  // The two loops join three button names with six suffixes, the first one empty, which gives 18
  // controls from ?INSERTCHILDBUTTON to ?DELETECHILDBUTTON:6. The other buttons that open child
  // forms follow by name.
  if (Request == data::ViewRecord) {
    for (const char* button : {"?INSERTCHILDBUTTON", "?CHANGECHILDBUTTON", "?DELETECHILDBUTTON"})
      for (const char* suffix : {"", ":2", ":3", ":4", ":5", ":6"})
        enable((std::string(button) + suffix).c_str(), false);
    for (const char* button : {"?CHILDWINDOWBUTTON", "?CHILDWINDOWBUTTON:2", "?AGRHOR", "?AGRE_ADHE"})
      enable(button, false);
  }
  // Has to follow the insert branch, which may just have set the person type this reads.
  showPersonType();
  // An active client carries no deactivation reason, date or time, so values left from an earlier
  // deactivation are cleared in the buffer before the opening copy is made.
  if (CLI.Activo.get() != 0) {
    CLI.Id_Motivo_Est = 0;
    CLI.Fecha_Baja_D = 0;
    CLI.Fecha_Baja_T = 0;
  }
  window().display();
}

void OldClientForm::showPersonType() {
  // "J" shows the company sheet. Another letter, or an empty type, shows the person sheet, so one
  // of the two is shown in every case.
  const bool company = clippedText(CLI.Tipo_Persona.get()) == "J";
  show("?TAB:EMPRESA", company);
  show("?TAB:PERSONA", !company);
}

// One setting swaps the main and the collection address together: nonzero shows the groups with
// the street in parts, 0 shows the single-line entries.
void OldClientForm::showStreetInParts() {
  const bool parts = wholeXParam("Cli_Calle_Desc") != 0;
  show("?GCALLE", parts);
  show("?GCALLECOB", parts);
  show("?CLI:DIRECCION", !parts);
  show("?CLI:DIRECCION_COB", !parts);
}

// With no families configured the text stays empty. The control is redisplayed in both cases, so
// an earlier message does not remain on screen.
void OldClientForm::MostrarUltCuota() {
  message_.clear();
  if (!families_.empty()) {
    const Long paid = CLI.Ult_Cuota_Paga_D.get();
    message_ = "Última Cuota Paga: " + clippedText(runtime::Picture("@d14b").format(runtime::Value(paid)));
  }
  if (runtime::Control* found = window().find("?LOC:MENSAJE")) window().display(found->number());
}

// Keeps the controls in step with the client's state. In a view the first block is skipped, so
// neither the fields nor the controls change, but the caption is still refreshed.
void OldClientForm::takeFormEvent() {
  if (Request != data::ViewRecord) {
    mailsEditor_.enable(!clippedText(CLI.Email.get()).empty());
    const bool active = CLI.Activo.get() != 0;
    if (active) CLI.Id_Motivo_Est = 0;
    // The reason and the date become required as soon as the client is marked inactive, and
    // optional again when it is marked active.
    for (const char* use : {"?CLI:ID_MOTIVO_EST", "?CLI:FECHA_BAJA_D"})
      if (runtime::Control* found = window().find(use)) found->setRequired(!active);
    enable("?GBAJA", !active);
    // Fills in today's date and the current time when the date is still 0. A date already entered
    // is kept, however often this runs.
    if (!active && CLI.Fecha_Baja_D.get() == 0) {
      CLI.Fecha_Baja_D = runtime::today();
      CLI.Fecha_Baja_T = runtime::clockNow();
    }
  }
  window().setCaption("Ficha del Cliente " + clippedText(CLI.Razon_Social.get()));
}

// A collection locality left 0 after its look-up leaves the collection
// address without a place: its country and province, the free-text names
// and the three descriptions shown are cleared with it.
Byte OldClientForm::TakeAccepted() {
  // The base goes first because it carries out the look-up whose result is tested below. It may
  // also close the window, hence the isOpen test before a control is searched for.
  const Byte level = ClientRecordForm::TakeAccepted();
  const runtime::Control* locality = window().isOpen() ? window().find("?CLI:ID_LOCALIDAD_COB") : nullptr;
  // The clearing is meant for the user leaving this one entry. A pass that accepts the whole form,
  // an event of another control or a locality other than 0 returns the base's level unchanged.
  if (acceptAll() || locality == nullptr || locality->number() != event().control || CLI.Id_Localidad_Cob.get() != 0)
    return level;
  CLI.Id_Pais_Cob = "";
  CLI.Id_Provincia_Cob = "";
  CLI.Provincia_Cob_Descrip = "";
  CLI.Localidad_Cob_Descrip = "";
  // These buffers hold the descriptions on screen. Emptying them also keeps
  // fillAddressDescriptions from copying an old province or locality name back at save time.
  for (const data::FileDecl* shown : {&data::TAB_LOCALIDADES2, &data::TAB_PROVINCIAS2, &data::TAB_PAISES2})
    data::FileManager::of(*shown).clearBuffer();
  window().display();
  return level;
}

// The collection address's buttons open their picker at once (slots 36 to
// 38); a chosen place gives the address its codes down to the level chosen
// (1 country, 2 province, 3 locality).
Byte OldClientForm::chooseCollectionPlace(int what) {
  Update();
  const int slot = what == 3 ? 36 : what == 2 ? 37 : 38;
  // A picker that was canceled leaves the address as it was; the window is redisplayed in either
  // case.
  if (Run(slot, data::SelectRecord) == data::RequestCompleted) {
    if (what == 3) {
      CLI.Id_Pais_Cob = data::LOC2.Id_Pais.get();
      CLI.Id_Provincia_Cob = data::LOC2.Id_Provincia.get();
      CLI.Id_Localidad_Cob = data::LOC2.Id_Localidad.get();
    } else if (what == 2) {
      CLI.Id_Pais_Cob = data::TPROV2.Id_Pais.get();
      CLI.Id_Provincia_Cob = data::TPROV2.Id_Provincia.get();
    } else {
      CLI.Id_Pais_Cob = data::PAI2.Id_Pais.get();
    }
    Reset(true);
  }
  window().display();
  return Level::Benign;
}

// The contact form opens through its numbered lookup.
bool OldClientForm::insertContact() { return Run(6, data::InsertRecord) == data::RequestCompleted; }

// The photo file's name by Cli_Foto_Formato; CLI:Foto points into the first
// configured folder.
std::string OldClientForm::photoFileName() {
  // Besides returning the name, this points CLI:Foto at it in Cli_Fotos_Dir, or in
  // Cli_Fotos_Dir_Loc when the first is empty. A refusal is told to the user and gives an empty
  // name with CLI:Foto untouched, so callers have to test for empty. With no folder configured the
  // name comes back but CLI:Foto keeps its value.
  const ClientPhotoName named = clientPhotoName({.format = frame::XPARAM.Get("Cli_Foto_Formato").toText(),
                                                 .documentType = CLI.Id_Tipo_Doc.get(),
                                                 .documentNumber = CLI.Doc_Nro.get(),
                                                 .legajo = CLI.Legajo.get(),
                                                 .client = CLI.Id_Cliente.get()});
  if (!named.refusal.empty()) {
    runtime::message(named.refusal, "Error", runtime::MessageIcon::Exclamation);
    return {};
  }
  const std::string first = textParameter("Cli_Fotos_Dir");
  const std::string folder = first.empty() ? textParameter("Cli_Fotos_Dir_Loc") : first;
  if (!folder.empty()) CLI.Foto = clientPhotoPath(folder, named.name);
  return named.name;
}

// The picture is fitted whole into the image area, keeping its proportions.
// False when the file could not be loaded: nothing is shown.
bool OldClientForm::showPhoto() {
  Dbg_Log("Entro a Mostrar Foto");
  if (!photo_.LoadFile(clippedText(CLI.Foto.get()))) return false;
  photo_.SetZoom(photo_.FitZoom());
  photo_.Draw();
  return true;
}

// The shown picture goes into every configured folder that lacks it; an
// existing file is never overwritten. A form opened to view writes no file.
void OldClientForm::copyPhotoToFolders() {
  Dbg_Log("Entro a Guardar Foto");
  if (Request == data::ViewRecord) return;
  const std::string first = textParameter("Cli_Fotos_Dir");
  const std::string second = textParameter("Cli_Fotos_Dir_Loc");
  if (const std::string refusal = clientPhotoFolderRefusal(first, second, false); !refusal.empty()) {
    runtime::message(refusal, "Error", runtime::MessageIcon::Exclamation);
    return;
  }
  // The call also moves CLI:Foto to the configured folder, which readPhoto relies on when it shows
  // the picture afterwards.
  const std::string name = photoFileName();
  for (const std::string& folder : {first, second}) {
    if (folder.empty() || name.empty()) continue;
    const std::string path = clientPhotoPath(folder, name);
    std::error_code error;
    // The form of exists that takes an error code does not throw. When the check itself fails the
    // result is false and the copy is attempted.
    if (std::filesystem::exists(path, error)) continue;
    if (photo_.SaveFile(path, classlib::ImageControl::kJpeg)) {
      window().setStatus(1, "Se guardo la foto en el archivo \"" + path);
      continue;
    }
    // A folder that cannot be written is reported by itself, and the loop goes on to the next one.
    runtime::sound("exclamation");
    runtime::message("No se pudo guardar la foto en la carpeta.|Foto: " + path + "|Error: 5 " +
                         "No se pudo escribir el archivo.",
                     "Error", runtime::MessageIcon::Exclamation);
  }
}

// Finds the picture for an existing client; an insert has none to look for. With Cli_Fotos_Base at
// 0 just the file in CLI:Foto counts. Otherwise the search goes from the table to the file in
// CLI:Foto, and then to the name built by photoFileName in the two folders.
void OldClientForm::readPhoto() {
  Dbg_Log("Entro a Leer Foto");
  if (Request != data::InsertRecord) {
    const auto exists = [](const std::string& path) {
      std::error_code error;
      return !path.empty() && std::filesystem::exists(path, error);
    };
    if (wholeXParam("Cli_Fotos_Base") == 0) {
      // A photo that could not be loaded is not copied.
      if (!clippedText(CLI.Foto.get()).empty() && showPhoto()) copyPhotoToFolders();
    } else {
      const db::SqlParams client{db::SqlValue::integer(CLI.Id_Cliente.get())};
      std::string stored;
      bool found = false;
      try {
        db::Connection& connection = db::ThreadConnection::get();
        // Rows without a picture are removed first, so the query below does not meet an empty
        // photo under number 1.
        connection.execute("DELETE FROM Clientes_Fotos WHERE Id_Cliente = ? AND Foto IS NULL", client);
        const db::QueryResult rows =
            connection.query("SELECT Foto FROM Clientes_Fotos WHERE Id_Cliente = ? AND Nro = 1", client);
        if (!rows.rows.empty() && rows.rows.front()[0]) {
          stored = *rows.rows.front()[0];
          found = true;
        }
      } catch (const std::exception& error) {
        // A database error is logged and not shown. found stays false, so the search continues
        // with the files.
        Dbg_Log(std::string("Leer Foto: ") + error.what());
      }
      const std::string path = clippedText(CLI.Foto.get());
      if (found) {
        if (photo_.LoadBytes(stored)) {
          Dbg_Log("Foto leida de la base existosamente");
          // The order matters: copying writes the loaded bytes to the folders and points CLI:Foto
          // there, and showPhoto then loads from that path.
          copyPhotoToFolders();
          showPhoto();
        }
      } else if (exists(path)) {
        Dbg_Log("Foto no encontrada en la base pero si en " + path);
        if (showPhoto()) copyPhotoToFolders();
      } else {
        Dbg_Log("Foto no encontrada en la base ni en " + path);
        // This already sets CLI:Foto to the first configured folder, whether or not the file is
        // there. The loop changes it to the first folder that really has the file, and the
        // existence test after the loop covers the case where neither has it.
        const std::string name = photoFileName();
        for (const char* parameter : {"Cli_Fotos_Dir", "Cli_Fotos_Dir_Loc"}) {
          const std::string candidate = clientPhotoPath(textParameter(parameter), name);
          if (!name.empty() && !textParameter(parameter).empty() && exists(candidate)) {
            CLI.Foto = candidate;
            break;
          }
        }
        if (!clippedText(CLI.Foto.get()).empty() && exists(clippedText(CLI.Foto.get())) && showPhoto())
          copyPhotoToFolders();
      }
    }
  }
  Dbg_Log("Salio Leer Foto");
}

// Inside the save's transaction: the client's stored photo is replaced by
// the file CLI:Foto names. A failure is told and rolls the save back.
Byte OldClientForm::storePhoto() {
  // An empty path or Cli_Fotos_Base at 0 counts as success, so a client without a photo can still
  // be saved.
  const std::string path = clippedText(CLI.Foto.get());
  if (path.empty() || wholeXParam("Cli_Fotos_Base") == 0) return 0;
  // Leaves the text and code in the global transaction error fields as well as telling the user,
  // and returns the nonzero value that makes the save fail.
  const auto failure = [](const std::string& text, Long code) {
    data::GLO.TRANSERROR = text;
    data::GLO.TRANSERRORCODE = code;
    runtime::message(text, "Error", runtime::MessageIcon::Error);
    return Byte{5};
  };
  const db::SqlValue client = db::SqlValue::integer(CLI.Id_Cliente.get());
  db::Connection& connection = db::ThreadConnection::get();
  try {
    connection.execute("DELETE FROM Clientes_Fotos WHERE Id_Cliente = ? AND Nro = 1", {client});
  } catch (const std::exception&) {
    return failure("Error al tarta de borrar la foto anterior.", 1);
  }
  std::error_code missing;
  // The old row has been deleted by now, so a missing file has to count as a failure: returning 0
  // here would commit the deletion and lose the stored photo.
  if (!std::filesystem::exists(path, missing)) return failure("Imposible leer la foto para guardarla en la base.", 1);
  // Binary mode keeps the bytes as they are; in text mode Windows would alter line ends and damage
  // the picture.
  std::ifstream in(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Catches a file that exists but could not be opened: opening fails, the stream is not good, and
  // no end of file was reached.
  if (!in.good() && !in.eof())
    return failure("Error al leer la foto para cargarla en la base. No se pudo leer el archivo.", 2);
  data::FileManager& photos = data::FileManager::of(CLIENTES_FOTOS);
  // Cleared first so that no value of a row used earlier goes into the new one.
  photos.clearBuffer();
  CLIFOT.Id_Cliente = CLI.Id_Cliente.get();
  CLIFOT.Nro = 1;  // the one photo a client has; the photo window reads the same row
  CLIFOT.Foto = bytes;
  CLIFOT.Fecha_D = runtime::today();
  CLIFOT.Fecha_T = runtime::clockNow();
  if (photos.tryInsert() != data::ErrorCode::NoError) return failure("Error al cargar la foto en la base.", 1);
  return 0;
}

// The capture program runs through the launcher's map with one path per
// configured folder, and the form waits for it.
Byte OldClientForm::takePhoto() {
  Update();
  const std::string first = textParameter("Cli_Fotos_Dir");
  const std::string second = textParameter("Cli_Fotos_Dir_Loc");
  if (const std::string refusal = clientPhotoFolderRefusal(first, second, true); !refusal.empty()) {
    runtime::message(refusal, "Error", runtime::MessageIcon::Exclamation);
    return Level::Benign;
  }
  // Sets CLI:Foto as well, and that is the path showPhoto reads once the program has ended. An
  // empty name means the refusal was already shown, so nothing is launched.
  const std::string name = photoFileName();
  if (name.empty()) return Level::Benign;
  // Without the wait, showPhoto would run before the capture program had written its file.
  const runtime::LaunchResult launched = runtime::launch({.program = std::string(kClientPhotoCapture),
                                                          .args = clientPhotoCaptureArguments(first, second, name),
                                                          .wait = true});
  if (launched.started) {
    showPhoto();
    if (runtime::Control* entry = window().find("?CLI:FOTO")) window().display(entry->number());
  }
  return Level::Benign;
}

Byte OldClientForm::enlargePhoto() {
  Update();
  if (const std::string path = clippedText(CLI.Foto.get()); !path.empty()) runtime::openDocument(path);
  return Level::Benign;
}

// The capture of fingerprints belongs to the devices; it is called by its
// export so that the button works wherever the devices are built.
Byte OldClientForm::captureBiometrics() {
  Update();
  runtime::DynamicCall::call("KANTOVA", "DATOSBIO:CAPTURAR@Flsb",
                             {std::to_string(CLI.Id_Cliente.get()), std::string(CLI.Razon_Social.clipped())});
  Reset(true);
  return Level::Benign;
}

// The province and locality names are saved as the geography tables give
// them.
void OldClientForm::fillAddressDescriptions() {
  // A name is replaced when the address has a code and the table buffer has a description;
  // otherwise the typed text stays. With locality 0, for example, a locality name typed by hand is
  // kept. PROV and LOC serve the main address, TPROV2 and LOC2 the collection address.
  if (!clippedText(CLI.Id_Provincia.get()).empty() && !clippedText(data::PROV.Descripcion.get()).empty())
    CLI.Provincia_Descrip = clippedText(data::PROV.Descripcion.get());
  if (CLI.Id_Localidad.get() != 0 && !clippedText(data::LOC.Descripcion.get()).empty())
    CLI.Localidad_Descrip = clippedText(data::LOC.Descripcion.get());
  if (!clippedText(CLI.Id_Provincia_Cob.get()).empty() && !clippedText(data::TPROV2.Descripcion.get()).empty())
    CLI.Provincia_Cob_Descrip = clippedText(data::TPROV2.Descripcion.get());
  if (CLI.Id_Localidad_Cob.get() != 0 && !clippedText(data::LOC2.Descripcion.get()).empty())
    CLI.Localidad_Cob_Descrip = clippedText(data::LOC2.Descripcion.get());
}

// Until the client is written, each refusal returns Notify with no response set. The order is
// checks, number, descriptions and fix-ups, write, commit of a delete, then follow-ups, so that
// nothing outside the form acts on a client that was not saved.
Byte OldClientForm::completeSave() {
  // A birth date of 0 gives age 0 without calling the formula.
  const OldClientCheckContext context{
      .request = Request,
      .clientNumber = CLI.Id_Cliente.get(),
      .age = CLI.Fecha_Nac_D.get() == 0
                 ? 0
                 : static_cast<int>(runtime::Value(data::FORMULA_EDAD(std::to_string(CLI.Fecha_Nac_D.get()))).toLong()),
      .cardDataRequired = paymentNeedsCard(),
      .valDuplDocClte = wholeXParam("Val_dupl_Doc_clte"),
  };
  std::string focus;
  if (runOldClientSaveChecks(context, &focus) != 0) {
    // For the additional-data button the form posts an Accepted event, as if it had been pressed,
    // which opens what lies behind it. Other controls named by the checks just receive the focus,
    // and an empty name moves nothing.
    if (focus == "?DATOSADIC") {
      window().post(runtime::EventCode::Accepted, oldFormControl("?DATOSADIC"));
    } else if (runtime::Control* found = focus.empty() ? nullptr : window().find(focus)) {
      window().select(found->number());
    }
    return Level::Notify;
  }
  const Long automatic = wholeXParam("Nun_Clie_Auto");
  if (Request == data::InsertRecord) {
    // Applies to inserts alone, so a change keeps its number. A refusal puts the user back on the
    // number entry; a result of 0 means the number in CLI stays as it is.
    const OldClientNumber number =
        oldClientNumber(automatic, CLI.Id_Cliente.get(), CLI.Id_Cliente_Externo.get(), CLI.Doc_Nro.get());
    if (!number.refusal.empty()) {
      runtime::sound("exclamation");
      runtime::message(number.refusal, "Atención, Error al Agregar", runtime::MessageIcon::Exclamation);
      window().select(oldFormControl("?CLI:ID_CLIENTE"));
      return Level::Notify;
    }
    if (number.number != 0) CLI.Id_Cliente = number.number;
  }
  fillAddressDescriptions();
  applyClientFixUps({.cliCalleDesc = wholeXParam("Cli_Calle_Desc"),
                     .cliCodAntNull = wholeXParam("Cli_Cod_Ant_Null")});
  setCardDates();
  if (Request == data::DeleteRecord) mails_.removeAll();
  const Byte request = Request;
  // storePhoto is passed in to run after the client is written but inside the same transaction, so
  // a photo that fails takes the client's write back with it.
  const Byte level = saveClient({.request = request,
                                 .automaticNumber = automatic,
                                 .lists = savedLists(),
                                 .readdressVouchers = false,
                                 .afterClientWrite = [this] { return storePhoto(); }});
  // Returning here skips the history copy and the follow-ups, so neither sees values that were not
  // stored.
  if (level != 0) {
    mailsEditor_.refresh();
    return Level::Notify;
  }
  if (!commitDelete()) return Level::Notify;
  // Comes after the commit of a delete, so the history key does not offer values from a save that
  // was given up.
  oldFormLastSaved().assign(CLI);
  // Read after the save, so that a number assigned on the way is the one handed to the follow-ups
  // and to GLO.ID_CLIENTE.
  const Long client = CLI.Id_Cliente.get();
  if (request == data::InsertRecord) offerContractToNewClient(client);
  if (request == data::InsertRecord) runPhotoFollowUp(client);
  // The follow-ups get the active flag and deactivation date from the opening, since CLI now holds
  // the new values.
  const ClientesRecord& opened = openingCopy();
  runClientFollowUps({.request = request,
                      .openingActive = opened.Activo.get(),
                      .openingDeactivation = opened.Fecha_Baja_D.get(),
                      .renumberOnReactivation = 0,
                      .deactivateMembers = 1});
  data::GLO.ID_CLIENTE = client;
  SetResponse(data::RequestCompleted);
  return Level::Benign;
}

// A delete the user did not confirm leaves its transaction open: it goes
// back here, exactly once.
Byte OldClientForm::Kill() {
  frame::UserVar_Put(kClientesFichaAntProcedure, kCanceledOnly, clippedText(canceledOnly_));
  return ClientFormBase::Kill();
}

}  // namespace

void Clientes_Ficha_Ant() {
  OldClientForm form;
  frame::runFrameProcedure(form);
}

}  // namespace kantova::clients
