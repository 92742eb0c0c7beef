#include "clients/form/Clientes_Ficha.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "accounting/CtaCont_BuscarId.h"
#include "clients/form/ClientDescriptions.h"
#include "clients/form/ClientDisplayName.h"
#include "clients/form/ClientFormBase.h"
#include "clients/form/ClientTabReactions.h"
#include "clients/form/ClientFieldLookups.h"
#include "clients/form/ClientMapSheet.h"
#include "clients/form/ClientPhoneMessages.h"
#include "clients/form/ClientReferencedClients.h"
#include "clients/form/ClientPerceptions.h"
#include "clients/form/ClientPhoto.h"
#include "clients/form/ClientVoucherCuit.h"
#include "clients/form/ClientXmlImport.h"
#include "clients/form/Clientes_Adherentes_Ficha.h"
#include "clients/form/HistorialCuotas_FichaCliente.h"
#include "clients/form/HistorialVenta_FichaCliente.h"
#include "dictionary/accounting/PlanCtasCuentasContablesRecord.h"
#include "dictionary/clients/ClientesAdherentesRecord.h"
#include "dictionary/clients/ClientesHorariosCobRecord.h"
#include "dictionary/company/TabMesTramosRecord.h"
#include "dictionary/people/TabPlanosRecord.h"
#include "platform/runtime/base/DynamicCall.h"
#include "clients/form/ClientBranchesList.h"
#include "clients/form/ClientCalendars.h"
#include "clients/form/ClientContactsList.h"
#include "clients/form/ClientExclusionsList.h"
#include "clients/form/ClientFollowUps.h"
#include "clients/form/ClientFormMode.h"
#include "clients/form/ClientFormWindow.h"
#include "clients/form/ClientLookups.h"
#include "clients/form/ClientHistoryList.h"
#include "clients/form/ClientMailsEditor.h"
#include "clients/form/ClientMailsList.h"
#include "clients/form/ClientSalesAccounts.h"
#include "clients/form/ClientReferenceCopy.h"
#include "clients/form/ClientSave.h"
#include "clients/form/ClientSaveChecks.h"
#include "clients/form/ClientSchedulesList.h"
#include "clients/form/ClientSellersList.h"
#include "clients/form/ClientWithholdingsList.h"
#include "platform/classlib/core/BrowseEIPManager.h"
#include "dictionary/clients/ClientesEstadosRecord.h"
#include "dictionary/clients/ClientesFotosRecord.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/clients/ClientesRelacionesRecord.h"
#include "dictionary/clients/ClientesSucRecord.h"
#include "dictionary/clients/ClientesTiposRecord.h"
#include "dictionary/geography/TabPaisesRecord.h"
#include "dictionary/geography/TabProvinciasRecord.h"
#include "dictionary/pickers/DocumentosTiposRecord.h"
#include "dictionary/vouchers/CbtesCondPagoRecord.h"
#include "dictionary/towns/TabLocalidadesRecord.h"
#include "frame/helpers/Calendar.h"
#include "frame/helpers/CalendarKey.h"
#include "frame/services/DbgLog.h"
#include "frame/services/XParamClass.h"
#include "frame/window/FrameConnectionSettings.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/ErrorClass.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/lib/ClientServices.h"
#include "platform/data/lib/DeviceReaders.h"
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
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/FixedText.h"
#include "platform/runtime/values/Text.h"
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

constexpr const char* kProcedure = "Clientes:Ficha";
constexpr Long kBoatMode = 68;
constexpr Long kReferenceInsert = 69;

std::string clip(std::string_view text) {
  const auto end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

Long wholeParameter(const char* name) { return frame::XPARAM.Get(name).toLong(); }

const frame::FrameDescription& frameDescription() {
  static const frame::FrameDescription description{
      .procedure = kProcedure,
      .window = &clientFormWindow(),
      .primary = &CLIENTES,
      .kind = frame::FrameKind::Form,
      .openRelated = true,
      .keyboardNavigation = 1,
      .listArrows = 1,
      .closeControl = clientFormControl("?CANCEL"),
      .okControl = clientFormControl("?OK"),
  };
  return description;
}

// The date entries whose calendar button F3 presses while they are selected.
// The registration date shows on three tabs; the button beside each of its
// entries opens the calendar on it, the property tab's included.
constexpr ClientCalendar kCalendars[] = {
    {"?CLI:FECHA_ALTA_D", "?CALENDARIO:2", "Fecha_Alta_D"},
    {"?CLI:FECHA_BAJA_D", "?CALENDARIO:3", "Fecha_Baja_D"},
    {"?CLI:FECHA_NAC_D", "?CALE:FNACI", "Fecha_Nac_D"},
    {"?CLI:FECHA_VEN_TRIB_D", "?CALENDARIO:4", "Fecha_Ven_Trib_D"},
    {"?CLI:FECHA_APORTE_D", "?CALENDARIO:5", "Fecha_Aporte_D"},
    {"?CLI:FECHA_APORTE_D:2", "?CALENDARIO:INM", "Fecha_Aporte_D"},
    {"?CLI:FECHA_APORTE_D:3", "?CALENDARIO:6", "Fecha_Aporte_D"},
};

class ClientForm : public ClientFormBase {
 public:
  ClientForm() : ClientFormBase(frameDescription()) { registerClientLookups(*this); }

  Byte Init() override;
  void Ask() override;
  void Reset(bool force = false) override;
  Byte TakeEvent() override;
  Byte TakeCompleted() override;
  Byte TakeAccepted() override;
  void PrimeFields() override;

 protected:
  Byte parentInit() override;
  Byte openFiles() override;
  void closeFiles() override;

 private:
  int control(const char* use) const { return clientFormControl(use); }
  void applyMode();
  void showPersonType();
  void require(const char* use, runtime::Byte setting);
  void applyTypeRequirements();
  void setFingerprintIndicators();
  Byte checkOpeningRights();
  void fillAddressDescriptions();
  Byte completeSave() override;
  bool paymentNeedsCard();
  void runPhotoFollowUp(Long client);
  void setListRowHeights();
  void applyRowHeightParameter();
  void CalcularEdad();
  void showStreetInParts();
  void MostrarUltCuota();
  void findAccounts();
  void offerReferenceCopies();
  void resetAfterCopy();
  Byte TakeSelected() override;
  Byte TakeFieldEvent() override;
  // The reactions of accepted controls that are not code lookups.
  struct Reaction {
    const char* use;
    Byte (ClientForm::*take)();
  };
  static const Reaction kReactions[];
  Byte takePersonType();
  Byte takeNameParts();
  Byte takeSheet(bool collection);
  Byte takeMainSheet();
  Byte takeCollectionSheet();
  Byte chooseSheet();
  Byte chooseCollectionPlace(const char* picker);
  Byte chooseCollectionLocality();
  Byte chooseCollectionProvince();
  Byte chooseCollectionCountry();
  Byte takeVoucherCuit();
  Byte takeRemoveReference();
  Byte addSchedule();
  Byte takePerceptions();
  Byte enlargePhoto();
  Byte takePhoto();
  Byte importXml();
  Byte copyReferenceAddress();
  Byte copyReferenceData();
  Byte copyReferenceBranch();
  Byte addContact();
  Byte showSalesHistory();
  Byte showInstalmentHistory();
  Byte verifyMobile(const ClientMessaging::Send& dialog);
  Byte verifyMobileBySms();
  Byte verifyMobileByWhatsApp();
  Byte afterMessage(runtime::Byte sent, const runtime::FixedText& result);
  Byte sendSms();
  Byte sendWhatsApp();
  Byte sendNotification();
  Byte loadReferencedClients();
  Byte openReferencedClient();
  Byte openWebAddress();
  Byte chooseFolder();
  Byte showExtraFields();
  Byte openPortal();
  Byte scanDocument();
  Byte setUpChildLists();
  Byte takeListEditEvent();
  bool childListsChanged() const override;

  Byte openingActive_ = 1;
  Long openingDeactivation_ = 0;
  ClientPhoto photo_;
  ClientMailsList mails_;
  ClientMailsEditor mailsEditor_{mails_};
  // The sales accounts; the foreign one's picker takes its optional second
  // argument.
  ClientSalesAccounts salesAccounts_{{.foreignSecondArgument = true}};
  ClientHistoryList history_;
  ClientWithholdingsList withholdings_;
  ClientBranchesList branches_;
  ClientContactsList contacts_;
  ClientSchedulesList schedules_;
  ClientSellersList sellers_;
  ClientExclusionsList exclusions_;
  ClientReferencedClients referenced_;
  std::string referencedHeading_;  // ?CLIENTEREFERENCIADO
  // The lists edited in place, in the order the form sets them up and saves
  // them (the e-mails come first).
  std::vector<ClientEditedList*> editedLists_{&withholdings_, &branches_, &contacts_,
                                              &schedules_,    &sellers_,   &exclusions_};
  std::string openingEmail_;
  std::string openingEmailCob_;
  Long hint_ = 0;
  bool lookupsOpened_ = false;
  bool sheetsOpened_ = false;
  bool photosOpened_ = false;
  long long age_ = 0;              // LOC:EDAD
  std::string families_;           // Fam_CuotasSoc
  ClientCalendars calendars_{kCalendars};
  ClientTabReactions tabReactions_{{.mobileKeepsVerifiedNumber = true, .oldCodeFillsPassport = true}};
};

const ClientForm::Reaction ClientForm::kReactions[] = {
    {"?CLI:TIPO_PERSONA", &ClientForm::takePersonType},
    // The person tab's surname and name and the property tab's name build
    // the display name; the other tabs' contact names do not.
    {"?CLI:APELLIDO:2", &ClientForm::takeNameParts},
    {"?CLI:NOMBRE:2", &ClientForm::takeNameParts},
    {"?CLI:NOMBRE:4", &ClientForm::takeNameParts},
    {"?CLI:PLANO_MATRIZ:2", &ClientForm::takeMainSheet},
    {"?CLI:PLANO_MATRIZ_COB", &ClientForm::takeCollectionSheet},
    {"?ELEGIRPLANO", &ClientForm::chooseSheet},
    {"?ELELOCCOB", &ClientForm::chooseCollectionLocality},
    {"?ELEPROCOB", &ClientForm::chooseCollectionProvince},
    {"?ELEPAICOB", &ClientForm::chooseCollectionCountry},
    {"?BUTTON1", &ClientForm::takeVoucherCuit},
    {"?ELIMINARCLIREF", &ClientForm::takeRemoveReference},
    {"?AGRHOR", &ClientForm::addSchedule},
    {"?AGRPERCEP", &ClientForm::takePerceptions},
    {"?AMPLIARFOTO", &ClientForm::enlargePhoto},
    {"?TOMARFOTO", &ClientForm::takePhoto},
    {"?XMLIMPORT", &ClientForm::importXml},
    {"?COPIARDOM", &ClientForm::copyReferenceAddress},
    {"?COPIARDATOS", &ClientForm::copyReferenceData},
    {"?COPIARDOMSUC", &ClientForm::copyReferenceBranch},
    {"?AGRE_ADHE", &ClientForm::addContact},
    {"?VENTASHIST", &ClientForm::showSalesHistory},
    {"?CUOTASHIST", &ClientForm::showInstalmentHistory},
    {"?VERIFICARMOVILSMS", &ClientForm::verifyMobileBySms},
    {"?VERIFICARMOVILWAPP", &ClientForm::verifyMobileByWhatsApp},
    {"?SMSENVIAR", &ClientForm::sendSms},
    {"?WAPPENVIAR", &ClientForm::sendWhatsApp},
    {"?NOTIFENVIAR", &ClientForm::sendNotification},
    {"?CLIREF", &ClientForm::loadReferencedClients},
    {"?CLIREFCAMBIAR", &ClientForm::openReferencedClient},
    {"?BCP", &ClientForm::openWebAddress},
    {"?LOOKUPFILE", &ClientForm::chooseFolder},
    {"?DATOSADIC", &ClientForm::showExtraFields},
    {"?CLIENTE:PORTAL", &ClientForm::openPortal},
    {"?DOCSCAN", &ClientForm::scanDocument},
};


// The client as the form opened it: the field history puts a field back to
// this value, and the save compares against it.
data::Record& recordAtOpen() {
  thread_local std::unique_ptr<data::Record> copy = CLIENTES.create(CLIENTES);
  return *copy;
}


// The first steps of the opening, before anything is set up: the boat or
// reference hint and the unspecified sex of a stored client.
Byte ClientForm::parentInit() {
  hint_ = data::GLO.EVENTO.get();
  data::GLO.EVENTO = 0;
  if (clip(CLI.Sexo.get()).empty()) CLI.Sexo = "N";
  families_ = clip(frame::XPARAM.Get("Fam_CuotasSoc").toText()).substr(0, 1000);
  if (const Byte level = FrameWindowManager::parentInit(); level != Level::Benign) return level;
  // The field history: the history key in any control that shows a client
  // field puts back the value the field had when the form opened.
  AddHistoryFile(CLI, recordAtOpen());
  const auto& fields = CLI.fields();
  for (const ClientFormFieldControl& shown : clientFormFieldControls()) {
    for (std::size_t i = 0; i < fields.size(); ++i)
      if (runtime::equalTextNoCase(fields[i]->name(), shown.field)) {
        AddHistoryField(shown.control, static_cast<int>(i) + 1);
        break;
      }
  }
  return Level::Benign;
}

Byte ClientForm::openFiles() {
  if (const Byte level = FrameWindowManager::openFiles(); level != Level::Benign) return level;
  // The lookup files are opened one by one and a missing one does not stop
  // the opening: its fetch in Reset tells the user which file failed.
  openClientDescriptionFiles();
  // The map sheets show no description but are read for their collector.
  sheetsOpened_ = data::RelationManager::of(pickers::TAB_PLANOS).open() == data::ErrorCode::NoError;
  lookupsOpened_ = true;
  photosOpened_ = data::RelationManager::of(CLIENTES_FOTOS).open() == data::ErrorCode::NoError;
  return Level::Benign;
}

void ClientForm::closeFiles() {
  if (lookupsOpened_) closeClientDescriptionFiles();
  if (sheetsOpened_) data::RelationManager::of(pickers::TAB_PLANOS).close();
  if (photosOpened_) data::RelationManager::of(CLIENTES_FOTOS).close();
  sheetsOpened_ = false;
  photosOpened_ = false;
  lookupsOpened_ = false;
  FrameWindowManager::closeFiles();
}

void ClientForm::PrimeFields() {
  CLI.Fecha_Alta_D = runtime::today();
  CLI.Fecha_Alta_T = runtime::clockNow();
  CLI.Activo = 1;
  CLI.Flag_Comunic_Sms = 1;
  CLI.Flag_Comunic_Email = 1;
}

Byte ClientForm::Init() {
  if (const Byte level = FrameWindowManager::Init(); level != Level::Benign) return level;
  // A new client starts with empty lists: rows of client 0 belong to nobody.
  if (!mails_.load(Request == data::InsertRecord ? 0 : CLI.Id_Cliente.get())) {
    runtime::message("No se pudieron leer los e-mails del cliente.", "Error", runtime::MessageIcon::Exclamation);
    Kill();
    return Level::Notify;
  }
  mailsEditor_.bind(window());
  runtime::bindControl(window(), "?LOC:EDAD", runtime::bindNumber(age_));
  history_.init(*this, control("?LIST"));
  runtime::bindRows(window(), "?Q:CLIENTES", referenced_.queue());
  // The tax numbers are entered as ##-########-#, whose empty form reads
  // back as the number 0: an empty entry keeps the field empty.
  for (auto [use, field] : {std::pair{"?CLI:CUIT", &CLI.Cuit}, std::pair{"?CLI:TAR_CUIT", &CLI.Tar_Cuit}})
    runtime::bindControl(window(), use,
                         runtime::bindFunctions([field] { return field->toValue(); },
                                                [field](const runtime::Value& typed) {
                                                  const std::string text = clip(typed.toText());
                                                  field->setValue(runtime::Value(text == "0" ? std::string() : text));
                                                }));
  if (!photo_.init(window())) {
    Kill();
    return Level::Fatal;
  }
  if (const Byte level = setUpChildLists(); level != Level::Benign) {
    Kill();
    return level;
  }
  applyMode();
  setListRowHeights();
  calendars_.addHints(window());
  data::XCAMPOS_CARGAR(Request, "CLIENTE", CLI.Id_Cliente.get(), std::to_string(CLI.Id_Tipo_Cli.get()));
  findAccounts();
  recordAtOpen().assign(CLI);
  openingActive_ = CLI.Activo.get();
  openingDeactivation_ = CLI.Fecha_Baja_D.get();
  window().display();
  // The photo tells its own failures where they happen; whatever happens
  // there, the opening goes on to the rights and the management key below.
  photo_.LeerFoto(Request == data::InsertRecord);
  CalcularEdad();
  showStreetInParts();
  openingEmail_ = CLI.Email.get();
  openingEmailCob_ = CLI.Email_Cob.get();
  MostrarUltCuota();
  setFingerprintIndicators();
  if (const Byte level = checkOpeningRights(); level != Level::Benign) {
    Kill();
    return level;
  }
  if (Request == data::InsertRecord) show("?CLIENTE:PORTAL", false);
  applyRowHeightParameter();
  if (Request == data::InsertRecord && hint_ == kReferenceInsert) offerReferenceCopies();
  Dbg_Log("Fin del init de Clientes:Ficha");
  return Level::Benign;
}

// Each list is bound to its control and reads the client's rows; a list
// that cannot be read ends the opening (the list has said why). A new client
// starts with empty lists, and a form that only shows the client offers no
// list buttons.
Byte ClientForm::setUpChildLists() {
  const Long owner = Request == data::InsertRecord ? 0 : CLI.Id_Cliente.get();
  for (ClientEditedList* list : editedLists_) {
    list->Init(*this);
    if (const Byte level = list->load(owner); level != Level::Benign) return level;
  }
  if (Request != data::ViewRecord) return Level::Benign;
  mailsEditor_.enable(false);
  for (const char* button : {"?INSERTCHILDBUTTON", "?CHANGECHILDBUTTON", "?DELETECHILDBUTTON"})
    for (const char* suffix : {":2", ":3", ":4", ":5", ":6", ":7"}) enable((std::string(button) + suffix).c_str(), false);
  // Contacts and schedules are changed through their tabs' sub-form buttons.
  for (const char* button : {"?CHILDWINDOWBUTTON", "?CHILDWINDOWBUTTON:2"}) enable(button, false);
  return Level::Benign;
}

// A row open in a list takes its keys before the form's keyboard navigation
// does: Enter stores the row instead of moving to the next control.
Byte ClientForm::takeListEditEvent() {
  for (ClientEditedList* list : editedLists_)
    if (list->eip().editing()) return list->TakeEvent(event());
  return Level::Benign;
}

bool ClientForm::childListsChanged() const {
  if (mails_.changed()) return true;
  for (const ClientEditedList* list : editedLists_)
    if (list->changed()) return true;
  return false;
}

void ClientForm::applyMode() {
  const ClientFormMode& mode = clientFormMode(Request);
  enable("?BOTON:BIOMETRICOS", false);
  enable("?TOMARFOTO", false);
  if (Request == data::InsertRecord) {
    CLI.Id_Cliente = 0;
    if (wholeParameter("Skip_Cod_clte_alta") == 1) enable("?CLI:ID_CLIENTE", false);
    CLI.Id_Usuario_Alta = data::Security.userId();
    CLI.Mercado = "I";
    CLI.Tipo_Persona = frame::XPARAM.Get("Tipo_Persona").toText();
    if (hint_ == kBoatMode) CLI.Tipo_Persona = "E";
  } else if (Request == data::ChangeRecord) {
    enable("?BOTON:BIOMETRICOS", mode.photoButtonsEnabled);
    enable("?TOMARFOTO", mode.photoButtonsEnabled);
  }
  enable("?BCONTRATOS", mode.historyButtonsEnabled);
  enable("?VENTASHIST", mode.historyButtonsEnabled);
  enable("?CUOTASHIST", mode.historyButtonsEnabled);
  const bool holder = !(Request == data::ChangeRecord && CLI.Id_Cliente_Ref.get() != 0);
  enable("?CALLLOOKUP:CLIREF", holder);
  enable("?CLI:ID_CLIENTE_REF", holder);
  enable("?ELIMINARCLIREF", !holder);
  if (CLI.Activo.get() != 0) {
    CLI.Id_Motivo_Est = 0;
    CLI.Fecha_Baja_D = 0;
    CLI.Fecha_Baja_T = 0;
  }
  if (Request == data::InsertRecord && hint_ == kReferenceInsert) CLI.Id_Cliente_Ref = data::GLO.ID_CLIENTE.get();
  showPersonType();
  window().display();
}

void ClientForm::showPersonType() {
  const std::string type = clip(CLI.Tipo_Persona.get());
  show("?TAB:EMPRESA", type == "J");
  show("?TAB:PERSONA", type != "J" && type != "E" && type != "I");
  show("?TAB:EMBARCACION", type == "E");
  show("?TAB:INMUEBLE", type == "I");
  // The sheet turns to the tab it leaves visible, rather than keep a hidden
  // one chosen and show nothing.
  if (runtime::Control* sheet = window().find("?SHEETPERSONA"))
    sheet->setChoice(type == "J" ? 2 : type == "I" ? 3 : type == "E" ? 4 : 1);
}

// The fingerprints and the credential are read with the client's number
// bound; a query that fails leaves both indicators hidden.
void ClientForm::setFingerprintIndicators() {
  show("?HUELLADACT", false);
  show("?CREDREGISTRADA", false);
  const Long client = CLI.Id_Cliente.get();
  if (client == 0) return;
  try {
    db::Connection& connection = db::ThreadConnection::get();
    const db::QueryResult fingers = connection.query(
        "SELECT ch.nro FROM Clientes c inner join clientes_hd ch on c.id_cliente = ch.id_cliente "
        "where c.Id_cliente = ? order by ch.nro ",
        {db::SqlValue::integer(client)});
    if (!fingers.rows.empty()) {
      std::string list;
      for (const db::SqlRow& row : fingers.rows) {
        const std::string finger = row.empty() || !row[0] ? std::string() : clip(*row[0]);
        const std::string next = list.empty() ? finger : list + "," + finger;
        if (next.size() <= 32) list = next;
      }
      window().find("?HUELLADACT")->setText(fingerprintCaption(static_cast<long>(fingers.rows.size()), list));
      show("?HUELLADACT", true);
    }
    const db::SqlCell credential = connection.queryValue("SELECT Credencial_Nro FROM Clientes where Id_cliente = ?",
                                                         {db::SqlValue::integer(client)});
    if (credential && !clip(*credential).empty()) show("?CREDREGISTRADA", true);
  } catch (const std::exception& error) {
    Dbg_Log(std::string("Clientes:Ficha: indicadores de huellas: ") + error.what());
  }
}

// The nine lists of the form: the seven child lists, the referenced clients
// and the change history.
constexpr const char* kLists[] = {"?CHILDLIST",   "?CHILDLIST:5", "?CHILDLIST:3", "?CHILDLIST:7", "?CHILDLIST:2",
                                  "?CHILDLIST:4", "?Q:CLIENTES",  "?CHILDLIST:6", "?LIST"};

// The child lists take the default row height of their class; the two
// browses keep the frame's.
void ClientForm::setListRowHeights() {
  for (const char* use : kLists)
    if (runtime::Control* list = window().find(use))
      list->setRowHeight(std::string_view(use).starts_with("?CHILDLIST") ? 0 : frame::FrameWindowManager::kListRowHeight);
}

// An installation's row height applies to all nine lists and is kept for
// the windows opened later.
void ClientForm::applyRowHeightParameter() {
  for (const char* use : kLists) {
    const Long height = frame::XPARAM.Get("Browse_Alto_Fila").toLong();
    if (height == 0) continue;
    data::GLO.BROWSEALTOFILA = height;
    if (runtime::Control* list = window().find(use)) list->setRowHeight(static_cast<int>(height));
  }
}

void ClientForm::CalcularEdad() {
  age_ = CLI.Fecha_Nac_D.get() != 0
             ? runtime::Value(data::FORMULA_EDAD(std::to_string(CLI.Fecha_Nac_D.get()))).toLong()
             : 0;
  if (runtime::Control* found = window().find("?LOC:EDAD")) window().display(found->number());
}

// With the street in parts the address line is composed at the save from
// street, number and flat, so only the parts are shown.
void ClientForm::showStreetInParts() {
  const bool parts = wholeParameter("Cli_Calle_Desc") != 0;
  show("?GCALLE", parts);
  show("?GCALLECOB", parts);
  if (parts) {
    show("?CLI:DIRECCION", false);
    show("?CLI:DIRECCION_COB", false);
  }
}

void ClientForm::MostrarUltCuota() {
  if (families_.empty()) return;
  show("?ULTCUOTA", true);
  show("?CLI:ULT_CUOTA_PAGA_D", true);
}

// The sales accounts show their number and description as the chart of
// accounts has them today.
void ClientForm::findAccounts() {
  if (CLI.Id_Alias_Cta_Cont_Venta.get() != 0)
    accounting::CTACONT_BUSCARID(std::to_string(CLI.Id_Alias_Cta_Cont_Venta.get()), runtime::today());
  if (CLI.Id_Alias_Cta_Cont_Venta_Dol.get() != 0)
    accounting::CTACONT2_BUSCARID(std::to_string(CLI.Id_Alias_Cta_Cont_Venta_Dol.get()), runtime::today());
}

void ClientForm::resetAfterCopy() {
  window().display();
  Reset(true);
}

// A new client of a holder may take the holder's phones and address.
void ClientForm::offerReferenceCopies() {
  CLI2.Id_Cliente = CLI.Id_Cliente_Ref.get();
  if (data::FileManager::of(CLIENTES2).tryFetch(CLI2.PORID) != data::ErrorCode::NoError)
    data::FileManager::of(CLIENTES2).clearBuffer();
  if (runtime::message("¿ Desea copiar los telefonos desde el Cliente Referenciado ?", "Copiado de Datos",
                       runtime::MessageIcon::Question, "&Si|&No", 1) == 1 &&
      CopiarDatosRef())
    resetAfterCopy();
  if (runtime::message("¿ Desea copiar el domicilio desde el Cliente Referenciado ?", "Copiado de Datos",
                       runtime::MessageIcon::Question, "&Si|&No", 1) == 1 &&
      CopiarDomicilioRef())
    resetAfterCopy();
}

// F3 presses the calendar button of the selected date entry, and the card
// holder's name is proposed from the client's names.
Byte ClientForm::TakeSelected() {
  const Byte level = FrameWindowManager::TakeSelected();
  const int selected = event().control;
  calendars_.select(window(), selected);
  // A required place selected is marked changed, so that leaving it always
  // looks it up: an empty one opens its picker on Enter or Tab.
  for (const char* place : {"?CLI:ID_LOCALIDAD", "?CLI:ID_PROVINCIA", "?CLI:ID_LOCALIDAD_COB"})
    if (runtime::Control* found = window().find(place); found != nullptr && found->number() == selected &&
                                                        found->required())
      found->setTouched(true);
  if (selected == control("?CLI:TAR_TITULAR") && !clip(CLI.Id_Tarjeta.get()).empty() &&
      clip(CLI.Tar_Titular.get()).empty()) {
    CLI.Tar_Titular = (clip(CLI.Nombre.get()) + " " + clip(CLI.Apellido.get())).substr(0, 50);
    window().display();
  }
  return level;
}

Byte ClientForm::TakeFieldEvent() {
  const runtime::Event& current = event();
  if (calendars_.press(window(), current)) return Level::Benign;
  return FrameWindowManager::TakeFieldEvent();
}

// The user must hold the client type's right for the request, and a client
// waiting for approval opens for change only with the management key.
Byte ClientForm::checkOpeningRights() {
  if (data::CLIENTES_TIPOS_VERIFICAR_USU(std::to_string(CLI.Id_Tipo_Cli.get()), clientFormLetter(Request)) != 0) {
    runtime::sound("exclamation");
    runtime::message("No tiene permisos para esta operación con este tipo de cliente / categoría.", "Error",
                     runtime::MessageIcon::Exclamation);
    return Level::Notify;
  }
  const Long pending = wholeParameter("Cli_Mot_Pend_Aprob");
  if (Request == data::ChangeRecord && pending != 0 && pending == CLI.Id_Motivo_Est.get() &&
      data::CLAVE("Clave de Autorizacón de Dirección", frame::XPARAM.Get("Cli_Mot_Pend_Clave").toText()) != 0)
    return Level::Notify;
  return Level::Benign;
}

void ClientForm::Ask() {
  window().setStatus(1, std::string(clientFormMode(Request).status));
  FrameWindowManager::Ask();
}

void ClientForm::Reset(bool force) {
  if (force) ForcedReset = 1;
  if (acceptAll()) return;
  fetchClientDescriptions();
  FrameWindowManager::Reset(false);
}

// A client type's setting makes its entries required (1) or not (2); any
// other value leaves them as they are.
void ClientForm::require(const char* use, Byte setting) {
  if (setting != 1 && setting != 2) return;
  if (runtime::Control* found = window().find(use)) found->setRequired(setting == 1);
}

void ClientForm::applyTypeRequirements() {
  // A type typed since the last Reset is read now: its settings apply at once.
  if (CLIT.ID_TIPO_CLI.get() != CLI.Id_Tipo_Cli.get()) {
    CLIT.ID_TIPO_CLI = CLI.Id_Tipo_Cli.get();
    if (data::FileManager::of(CLIENTES_TIPOS).tryFetch(CLIT.PORID) != data::ErrorCode::NoError) {
      data::FileManager::of(CLIENTES_TIPOS).clearBuffer();
      return;
    }
  }
  for (const char* use : {"?CLI:ID_TIPO_DOC", "?CLI:DOC_NRO"}) require(use, CLIT.Req_Documento.get());
  require("?CLI:FECHA_NAC_D", CLIT.Req_Fecha_Nac.get());
  for (const char* use : {"?CLI:DIRECCION", "?CLI:CALLE_DESCRIP", "?CLI:NRO", "?CLI:DEPTO", "?CLI:ID_PAIS",
                          "?CLI:ID_PROVINCIA", "?CLI:ID_LOCALIDAD"})
    require(use, CLIT.Req_Direccion.get());
}

Byte ClientForm::TakeEvent() {
  if (const Byte level = takeListEditEvent(); level != Level::Benign) return level;
  if (Request != data::ViewRecord) {
    const bool mails = !clip(CLI.Email.get()).empty();
    for (const char* use : {"?CHILDLIST", "?INSERTCHILDBUTTON", "?CHANGECHILDBUTTON", "?DELETECHILDBUTTON"})
      enable(use, mails);
    if (CLI.Activo.get() != 0) {
      CLI.Id_Motivo_Est = 0;
      CLI.Id_Usuario_Baja = 0;
      enable("?CALLLOOKUP:MOT_EST", false);
      enable("?GBAJA", false);
    } else {
      enable("?CALLLOOKUP:MOT_EST", true);
      enable("?GBAJA", true);
      if (CLI.Fecha_Baja_D.get() == 0) {
        CLI.Fecha_Baja_D = runtime::today();
        CLI.Fecha_Baja_T = runtime::clockNow();
        CLI.Id_Usuario_Baja = data::Security.userId();
      }
    }
  }
  if (CLI.Id_Tipo_Cli.get() != 0) applyTypeRequirements();
  window().setCaption(hint_ == kBoatMode ? std::string("Ficha de la Embarcación")
                                       : "Ficha de Cliente " + clip(CLI.Razon_Social.get()));
  const bool alphanumeric = pickers::DOCTIP.Flag_Alfa.get() == 1;
  for (const char* use : {"?CLI:DOC_NRO", "?CLI:DOC_NRO:2", "?CLI:DOC_NRO:3", "?CLI:DOC_NRO:4"}) show(use, !alphanumeric);
  for (const char* use : {"?CLI:PASAP_NRO", "?CLI:PASAP_NRO:2", "?CLI:PASAP_NRO:3", "?CLI:PASAP_NRO:4"})
    show(use, alphanumeric);
  enable("?DOCSCAN", !alphanumeric);
  return FrameWindowManager::TakeEvent();
}

// The province and locality names are written with the client as the
// geography tables give them.
void ClientForm::fillAddressDescriptions() {
  if (!clip(CLI.Id_Provincia.get()).empty()) {
    data::PROV.Id_Pais = CLI.Id_Pais.get();
    data::PROV.Id_Provincia = CLI.Id_Provincia.get();
    if (data::FileManager::of(data::TAB_PROVINCIAS).tryFetch(data::PROV.PorPais_Id) == data::ErrorCode::NoError)
      CLI.Provincia_Descrip = clip(data::PROV.Descripcion.get());
  }
  if (CLI.Id_Localidad.get() != 0) {
    data::LOC.Id_Pais = CLI.Id_Pais.get();
    data::LOC.Id_Provincia = CLI.Id_Provincia.get();
    data::LOC.Id_Localidad = CLI.Id_Localidad.get();
    if (data::FileManager::of(data::TAB_LOCALIDADES).tryFetch(data::LOC.PorPais_Prov_Id) == data::ErrorCode::NoError)
      CLI.Localidad_Descrip = clip(data::LOC.Descripcion.get());
  }
  // The collection address, through the second definitions of the tables.
  if (!clip(CLI.Id_Provincia_Cob.get()).empty()) {
    data::TPROV2.Id_Pais = CLI.Id_Pais_Cob.get();
    data::TPROV2.Id_Provincia = CLI.Id_Provincia_Cob.get();
    if (data::FileManager::of(data::TAB_PROVINCIAS2).tryFetch(data::TPROV2.PorPais_Id) == data::ErrorCode::NoError)
      CLI.Provincia_Cob_Descrip = clip(data::TPROV2.Descripcion.get());
  }
  if (CLI.Id_Localidad_Cob.get() != 0) {
    data::LOC2.Id_Pais = CLI.Id_Pais_Cob.get();
    data::LOC2.Id_Provincia = CLI.Id_Provincia_Cob.get();
    data::LOC2.Id_Localidad = CLI.Id_Localidad_Cob.get();
    if (data::FileManager::of(data::TAB_LOCALIDADES2).tryFetch(data::LOC2.PorPais_Prov_Id) == data::ErrorCode::NoError)
      CLI.Localidad_Cob_Descrip = clip(data::LOC2.Descripcion.get());
  }
}

// A form opened to view has no OK control of the class library; its "Aceptar"
// only closes it.
Byte ClientForm::TakeAccepted() {
  if (Request == data::ViewRecord && event().control == control("?OK") && !acceptAll()) {
    SetResponse(data::RequestCancelled);
    return Level::Benign;
  }
  const Byte level = FrameWindowManager::TakeAccepted();
  if (acceptAll()) return level;
  if (Request != data::ViewRecord && mailsEditor_.take(event().control)) return Level::Benign;
  const runtime::Control* accepted = window().find(event().control);
  if (accepted == nullptr) return level;
  const std::string use = accepted->use();
  if (const ClientFieldLookup* lookup = clientFieldLookupOfEntry(use)) {
    const Byte reaction = takeLookupEntry(*this, *lookup, event().control, event().key);
    return reaction == Level::Notify ? reaction : level;
  }
  if (const ClientFieldLookup* lookup = clientFieldLookupOfButton(use)) {
    takeLookupButton(*this, *lookup);
    return level;
  }
  if (const ClientCalendar* date = calendars_.take(*this, use)) {
    if (std::string_view(date->field) == "Fecha_Nac_D") CalcularEdad();
    return level;
  }
  if (salesAccounts_.take(*this, use)) return level;
  if (tabReactions_.take(*this, use)) return level;
  for (const Reaction& reaction : kReactions)
    if (use == reaction.use) {
      const Byte reacted = (this->*reaction.take)();
      return reacted == Level::Notify ? reacted : level;
    }
  return level;
}

// The histories read the client by its number; the code is only shown.
Byte ClientForm::showSalesHistory() {
  Update();
  HistorialVenta_FichaCliente(CLI.Id_Cliente.get(), CLI.Id_Cliente_Externo.get());
  window().display();
  return Level::Benign;
}

Byte ClientForm::showInstalmentHistory() {
  Update();
  HistorialCuotas_FichaCliente(CLI.Id_Cliente.get(), CLI.Id_Cliente_Externo.get());
  window().display();
  return Level::Benign;
}

Byte ClientForm::takePersonType() {
  showPersonType();
  Reset();
  return Level::Benign;
}

Byte ClientForm::takeNameParts() {
  CLI.Razon_Social =
      buildDisplayName(CLI.Tipo_Persona.get(), CLI.Apellido.get(), CLI.Nombre.get(), CLI.Razon_Social.get());
  window().display();
  return Level::Benign;
}

// A sheet typed in an address: its key is the address's number and matrix,
// on a cleared buffer so that no earlier sheet's collector is offered.
Byte ClientForm::takeSheet(bool collection) {
  data::FileManager::of(pickers::TAB_PLANOS).clearBuffer();
  pickers::TPL.PLANO_NRO = (collection ? CLI.Plano_Nro_Cob : CLI.Plano_Nro).get();
  pickers::TPL.PLANO_MATRIZ = (collection ? CLI.Plano_Matriz_Cob : CLI.Plano_Matriz).get();
  assignMapSheet(collection);
  window().display();
  return Level::Benign;
}

Byte ClientForm::takeMainSheet() { return takeSheet(false); }
Byte ClientForm::takeCollectionSheet() { return takeSheet(true); }

Byte ClientForm::chooseSheet() {
  Update();
  data::GlobalRequest = data::SelectRecord;
  if (runtime::DynamicCall::call("KANTOVA", "TAB_PLANOS:ELEGIR@F") != 0)
    data::GlobalResponse = data::RequestCancelled;
  const bool chosen = data::GlobalResponse == data::RequestCompleted;
  Reset();
  if (chosen) assignMapSheet(false);
  window().display();
  return Level::Benign;
}

// The collection address's buttons call their picker at once. A chosen
// place is read again with the places above it, so that every description
// beside the address follows, and gives the address its codes.
Byte ClientForm::chooseCollectionPlace(const char* picker) {
  Update();
  data::GlobalRequest = data::SelectRecord;
  if (runtime::DynamicCall::call("KANTOVA", picker) != 0) data::GlobalResponse = data::RequestCancelled;
  return data::GlobalResponse == data::RequestCompleted ? Level::Benign : Level::Notify;
}

Byte ClientForm::chooseCollectionLocality() {
  if (chooseCollectionPlace("TAB_LOCALIDADES2:ELEGIR@F") == Level::Benign) {
    data::PAI2.Id_Pais = data::LOC2.Id_Pais.get();
    if (data::FileManager::of(data::TAB_PAISES2).tryFetch(data::PAI2.PorId) != data::ErrorCode::NoError)
      data::FileManager::of(data::TAB_PAISES2).clearBuffer();
    data::TPROV2.Id_Pais = data::LOC2.Id_Pais.get();
    data::TPROV2.Id_Provincia = data::LOC2.Id_Provincia.get();
    if (data::FileManager::of(data::TAB_PROVINCIAS2).tryFetch(data::TPROV2.PorPais_Id) != data::ErrorCode::NoError)
      data::FileManager::of(data::TAB_PROVINCIAS2).clearBuffer();
    data::FileManager::of(data::TAB_LOCALIDADES2).tryFetch(data::LOC2.PorPais_Prov_Id);
    CLI.Id_Pais_Cob = data::LOC2.Id_Pais.get();
    CLI.Id_Provincia_Cob = data::LOC2.Id_Provincia.get();
    CLI.Id_Localidad_Cob = data::LOC2.Id_Localidad.get();
  }
  window().display();
  return Level::Benign;
}

Byte ClientForm::chooseCollectionProvince() {
  if (chooseCollectionPlace("TAB_PROVINCIAS2:ELEGIR@F") == Level::Benign) {
    data::PAI2.Id_Pais = data::TPROV2.Id_Pais.get();
    if (data::FileManager::of(data::TAB_PAISES2).tryFetch(data::PAI2.PorId) != data::ErrorCode::NoError)
      data::FileManager::of(data::TAB_PAISES2).clearBuffer();
    data::FileManager::of(data::TAB_PROVINCIAS2).tryFetch(data::TPROV2.PorPais_Id);
    CLI.Id_Pais_Cob = data::TPROV2.Id_Pais.get();
    CLI.Id_Provincia_Cob = data::TPROV2.Id_Provincia.get();
  }
  window().display();
  return Level::Benign;
}

Byte ClientForm::chooseCollectionCountry() {
  if (chooseCollectionPlace("TAB_PAISES2:ELEGIR@F") == Level::Benign) {
    data::FileManager::of(data::TAB_PAISES2).tryFetch(data::PAI2.PorId);
    CLI.Id_Pais_Cob = data::PAI2.Id_Pais.get();
  }
  window().display();
  return Level::Benign;
}

Byte ClientForm::takeVoucherCuit() {
  Update();
  updateVoucherCuit();
  return Level::Benign;
}

// A schedule row filled in its own form joins the list, with its segment's
// description; it is written with the client.
Byte ClientForm::addSchedule() {
  schedules_.addThroughForm();
  return Level::Benign;
}

Byte ClientForm::takePerceptions() {
  Update();
  loadPerceptions(withholdings_);
  window().display();
  if (const int list = control("?CHILDLIST:3"); list != 0) window().select(list);
  return Level::Benign;
}

// The fields of an XML file; a file that cannot be read or converted leaves
// the record as it was.
Byte ClientForm::importXml() {
  Update();
  const std::optional<std::string> path =
      runtime::fileDialog({.title = "Select file to import", .filter = "XML|*.XML"});
  if (!path || path->empty()) {
    runtime::message("An input file is required", "XML Output");
    return Level::Benign;
  }
  if (const ClientXmlOutcome outcome = importClientXmlFile(*path); outcome.error != 0)
    runtime::message(outcome.message, outcome.title);
  window().display();
  return Level::Benign;
}

// A verification sets the flag to what the dialog answered, so a failed one
// also clears an earlier flag; only a number verified here keeps it when it
// is typed again. A failure leaves a CRM contact for follow-up.
Byte ClientForm::verifyMobile(const ClientMessaging::Send& dialog) {
  Update();
  runtime::FixedText result = runtime::FixedText::string(32);
  const std::string phone(CLI.Tel_Movil.clipped());
  const runtime::Byte verified = dialog ? dialog(phone, "VERIF", 1, "", result) : 0;
  CLI.Flag_Tel_Movil_Verif = verified;
  tabReactions_.verifiedMobile(phone, verified == 1);
  Dbg_Log(std::to_string(CLI.Flag_Tel_Movil_Verif.get()));
  if (verified != 1) writeFailedPhoneContact(CLI.Id_Cliente.get(), result.clipped());
  window().display();
  return Level::Benign;
}

Byte ClientForm::verifyMobileBySms() { return verifyMobile(ClientMessaging::current().sms); }
Byte ClientForm::verifyMobileByWhatsApp() { return verifyMobile(ClientMessaging::current().whatsapp); }

// A message leaves a CRM contact only when it could not be sent: one that
// went is no error to follow up.
Byte ClientForm::afterMessage(runtime::Byte sent, const runtime::FixedText& result) {
  if (sent == 0) writeFailedPhoneContact(CLI.Id_Cliente.get(), result.clipped());
  window().display();
  return Level::Benign;
}

Byte ClientForm::sendSms() {
  Update();
  runtime::FixedText result = runtime::FixedText::string(32);
  const ClientMessaging::Send& dialog = ClientMessaging::current().sms;
  return afterMessage(dialog ? dialog(CLI.Tel_Movil.clipped(), "ENVIO", 1, "", result) : 0, result);
}

Byte ClientForm::sendWhatsApp() {
  Update();
  runtime::FixedText result = runtime::FixedText::string(32);
  const ClientMessaging::Send& dialog = ClientMessaging::current().whatsapp;
  return afterMessage(dialog ? dialog(CLI.Tel_Movil.clipped(), "ENVIO", 1, "", result) : 0, result);
}

Byte ClientForm::sendNotification() {
  Update();
  runtime::FixedText result = runtime::FixedText::string(32);
  const ClientMessaging::Notify& dialog = ClientMessaging::current().notification;
  return afterMessage(
      dialog ? dialog(std::to_string(CLI.Id_Cliente.get()), "ENVIO", 1, "", "", result) : 0, result);
}

// The clients that name this one as their reference; for a member without
// any, its reference's members. A client not saved yet has none.
Byte ClientForm::loadReferencedClients() {
  Update();
  if (CLI.Id_Cliente.get() == 0) return Level::Notify;
  runtime::setBusyCursor(true);
  window().display();
  const bool member = CLI.Id_Cliente_Ref.get() != 0;
  if (member) {
    data::FileManager& references = data::FileManager::of(CLIENTES2);
    references.clearBuffer();
    CLI2.Id_Cliente = CLI.Id_Cliente_Ref.get();
    if (references.tryFetch(CLI2.PORID) != data::ErrorCode::NoError) references.clearBuffer();
  }
  referenced_.fill(CLI.Id_Cliente.get(), CLI.Id_Cliente_Ref.get());
  const ClientesRecord& shown = member ? static_cast<const ClientesRecord&>(CLI2) : CLI;
  referencedHeading_ = std::to_string(shown.Id_Cliente.get()) + "    " + std::string(shown.Id_Cliente_Externo.clipped()) +
                       "    " + std::string(shown.Razon_Social.clipped());
  window().control("?CLIENTEREFERENCIADO").setText(referencedHeading_);
  window().display();
  runtime::Control& list = window().control("?Q:CLIENTES");
  if (referenced_.queue().records() > 0) list.setChoice(1);
  runtime::setBusyCursor(false);
  window().display();
  return Level::Benign;
}

// The chosen member opens in a form of its own, beside this one.
Byte ClientForm::openReferencedClient() {
  Update();
  runtime::Control& list = window().control("?Q:CLIENTES");
  const int row = list.choice();
  if (row > 0 && static_cast<std::size_t>(row) <= referenced_.queue().records()) {
    const long long client = referenced_.queue().cell(static_cast<std::size_t>(row), 0).toInt64();
    if (client != 0)
      runtime::Threads::start([](const std::vector<std::string>& args) { Clientes_Cambiar(args.at(0)); },
                              {std::to_string(client)}, 25000);
  }
  window().select(list.number());
  return Level::Benign;
}

Byte ClientForm::enlargePhoto() {
  Update();
  photo_.enlarge();
  return Level::Benign;
}

Byte ClientForm::takePhoto() {
  Update();
  const Byte level = photo_.take(CLI.Id_Cliente.get());
  window().display();
  return level;
}

// The address QP_Web names opens in the desktop's default program.
Byte ClientForm::openWebAddress() {
  Update();
  const std::string address(clip(frame::XPARAM.Get("QP_Web").toText()).substr(0, 63));
  if (!address.empty()) runtime::openDocument(address);
  return Level::Benign;
}

Byte ClientForm::chooseFolder() {
  Update();
  if (const std::optional<std::string> folder =
          runtime::fileDialog({.title = "Carpeta", .folder = std::string(CLI.Carpeta.clipped()), .filter = "All Files|*.*",
                               .folderOnly = true}))
    CLI.Carpeta = *folder;
  window().display();
  return Level::Benign;
}

Byte ClientForm::showExtraFields() {
  Update();
  data::XCAMPOS_DATOS(Request, "CLIENTE", CLI.Id_Cliente.get());
  return Level::Benign;
}

// The portal runs beside the form, on a thread of its own.
Byte ClientForm::openPortal() {
  Update();
  runtime::Threads::start([](const std::vector<std::string>& args) { data::CLIENTE_PORTAL(args.at(0)); },
                          {std::to_string(CLI.Id_Cliente.get())}, 25000);
  window().display();
  return Level::Benign;
}

// The identity-document reader fills the names, sex, number and birth date.
Byte ClientForm::scanDocument() {
  Update();
  std::string surname(CLI.Apellido.clipped());
  std::string name(CLI.Nombre.clipped());
  std::string sex(clip(CLI.Sexo.get()));
  std::string number = CLI.Doc_Nro.get().toText(0);
  Long birth = CLI.Fecha_Nac_D.get();
  if (data::DOC_LECTOR2D_DATOS(surname, name, sex, number, birth) != 0) return Level::Benign;
  CLI.Apellido = surname;
  CLI.Nombre = name;
  CLI.Sexo = sex;
  CLI.Doc_Nro = runtime::Decimal::fromText(clip(number).empty() ? "0" : clip(number));
  CLI.Fecha_Nac_D = birth;
  window().display();
  return Level::Benign;
}






Byte ClientForm::copyReferenceAddress() {
  Update();
  if (CopiarDomicilioRef()) resetAfterCopy();
  return Level::Benign;
}

Byte ClientForm::copyReferenceData() {
  Update();
  if (CopiarDatosRef()) resetAfterCopy();
  return Level::Benign;
}

// One of the reference client's branches, chosen in its picker, becomes the
// client's main address. A branch that can no longer be read changes
// nothing and says so.
Byte ClientForm::copyReferenceBranch() {
  Update();
  const Long reference = CLI.Id_Cliente_Ref.get();
  if (reference == 0) return Level::Benign;
  data::GlobalRequest = data::SelectRecord;
  if (runtime::DynamicCall::call("KANTOVA", "CLIENTES_SUC:ELEGIR@Fl", {std::to_string(reference)}) != 0)
    data::GlobalResponse = data::RequestCancelled;
  if (data::GlobalResponse != data::RequestCompleted) {
    window().display();
    return Level::Benign;
  }
  data::RelationManager& branches = data::RelationManager::of(CLIENTES_SUC);
  const bool opened = branches.open() == data::ErrorCode::NoError;
  const bool copied = opened && CopiarDomicilioSuc();
  if (opened) branches.close();
  if (copied) {
    resetAfterCopy();
  } else {
    window().display();
    runtime::message("No se pudo leer la sucursal " + std::to_string(CLIS.Nro.get()) + " del cliente " +
                         std::to_string(reference) + ".",
                     "Error", runtime::MessageIcon::Error);
  }
  return Level::Benign;
}

// AgregarContacto: the contact filled in its own form joins the list.
Byte ClientForm::addContact() {
  Update();
  const runtime::Long highest = contacts_.highestNumber();
  data::GlobalRequest = data::InsertRecord;
  Clientes_Adherentes_Ficha(highest, 0);
  const bool completed = data::GlobalResponse == data::RequestCompleted;
  Reset();
  if (completed) {
    contacts_.FetchSecondary();
    contacts_.AddRecord();
    contacts_.UpdateWindow();
  }
  return Level::Benign;
}

Byte ClientForm::takeRemoveReference() {
  Update();
  runtime::message("Para ejecutar esta opción, vaya a Opciones Especiales del Administrador de Clientes| Tenga en "
                   "cuenta que esta operación no es reversible.| Los movimientos anteriores quedarán asociados el "
                   "cliente de referencia.",
                   "ATENCIÓN");
  return Level::Benign;
}

Byte ClientForm::TakeCompleted() {
  frame::FrameConnectionSettings::sendLockTimeout();
  frame::FrameConnectionSettings::sendIsolationLevel();
  return ClientFormBase::TakeCompleted();
}

// The payment condition the client holds now decides whether its card data
// must be complete; a condition without a row asks for nothing.
bool ClientForm::paymentNeedsCard() {
  if (CLI.Id_Cond_Pago.get() == 0) return false;
  if (dictionary::CBTCP.Id_Cond_Pago.get() != CLI.Id_Cond_Pago.get()) {
    dictionary::CBTCP.Id_Cond_Pago = CLI.Id_Cond_Pago.get();
    if (data::FileManager::of(dictionary::CBTES_COND_PAGO).tryFetch(dictionary::CBTCP.PORID) !=
        data::ErrorCode::NoError) {
      data::FileManager::of(dictionary::CBTES_COND_PAGO).clearBuffer();
      return false;
    }
  }
  return dictionary::CBTCP.Flag_Tarjeta.get() != 0;
}

Byte ClientForm::completeSave() {
  ClientCheckContext context{.request = Request,
                             .clientNumber = CLI.Id_Cliente.get(),
                             .age = std::stoi("0" + data::FORMULA_EDAD(std::to_string(CLI.Fecha_Nac_D.get()))),
                             .cardDataRequired = paymentNeedsCard(),
                             .parameters = ClientCheckParameters::fromXParam()};
  std::string focus;
  if (runClientSaveChecks(context, &focus) != 0) {
    if (runtime::Control* found = focus.empty() ? nullptr : window().find(focus)) window().select(found->number());
    return Level::Notify;
  }
  fillAddressDescriptions();
  applyClientFixUps(context.parameters);
  if (Request == data::DeleteRecord) mails_.removeAll();
  const Byte request = Request;
  const Byte level = saveClient({.request = request,
                                 .automaticNumber = wholeParameter("Nun_Clie_Auto"),
                                 .openingEmail = openingEmail_,
                                 .openingEmailCob = openingEmailCob_,
                                 .lists = {&mails_, &withholdings_, &branches_, &contacts_, &schedules_,
                                           &sellers_, &exclusions_}});
  if (level != 0) return Level::Notify;
  // A delete ran inside the transaction its opening began: that one commits
  // now, and a refusal keeps the form open as any failed save does.
  if (!commitDelete()) return Level::Notify;
  const Long client = CLI.Id_Cliente.get();
  runClientFollowUps({.request = request,
                      .openingActive = openingActive_,
                      .openingDeactivation = openingDeactivation_,
                      .renumberOnReactivation = wholeParameter("Cli_Renum_Al_React"),
                      .deactivateMembers = wholeParameter("Cli_Baja_Tit")});
  if (request == data::InsertRecord) runPhotoFollowUp(client);
  // The welcome mail shows its own outcome; the form looks at neither its
  // answer nor its text.
  if (request == data::InsertRecord && wholeParameter("Id_Email_Cli_Alta") != 0)
    runtime::DynamicCall::call("KANTOVA", "CLI_MAIL_BIENVENIDA@FsbRsb", {std::to_string(client), ""});
  data::GLO.ID_CLIENTE = client;
  SetResponse(data::RequestCompleted);
  return Level::Benign;
}

// A new client opens again in change mode on a thread of its own, where the
// photo and biometric buttons are enabled, when the installation asks for it.
void ClientForm::runPhotoFollowUp(Long client) {
  const Long ask = wholeParameter("Cli_Pregunt_Foto");
  if (ask == 1 && runtime::message("¿Desea cargar los datos biométricos y/o la foto?",
                                   "Carga de datos biométricos y/o la foto", runtime::MessageIcon::Question,
                                   "&Si|&No", 1) != 1)
    return;
  if (ask != 1 && ask != 2) return;
  runtime::Threads::start([](const std::vector<std::string>& args) { Clientes_Cambiar(args.at(0)); },
                          {std::to_string(client)});
}

}  // namespace

std::string fingerprintCaption(long count, std::string_view fingers) {
  if (count == 1) return "Tiene 1 huella dactilar registrada";
  return "Tiene " + std::to_string(count) + " huellas dactilares registradas (" + std::string(fingers) + " ) ";
}

void Clientes_Ficha() {
  ClientForm form;
  frame::runFrameProcedure(form);
}

void Clientes_Cambiar(std::string_view client) {
  // It registers no name of its own: the trace names whoever is current.
  Dbg_Log("Ingreso al Procedimiento: " + std::string(classlib::AppErrors().GetProcedureName()));
  if (clip(client).empty()) return;
  data::RelationManager& clients = data::RelationManager::of(CLIENTES);
  clients.setOpenRelated();
  if (clients.open() != data::ErrorCode::NoError) return;
  frame::FrameConnectionSettings::sendIsolationLevel();
  frame::FrameConnectionSettings::sendLockTimeout();
  CLI.Id_Cliente = runtime::Value(clip(client)).toLong();
  if (data::FileManager::of(CLIENTES).fetch(CLI.PORID) == data::ErrorCode::NoError) {
    data::GlobalRequest = data::ChangeRecord;
    Clientes_Ficha();
  }
  clients.close();
}

}  // namespace kantova::clients
