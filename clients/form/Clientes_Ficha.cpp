#include "clients/form/Clientes_Ficha.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "accounting/CtaCont_BuscarId.h"
#include "clients/form/BlankTrim.h"
#include "clients/form/ClientContracts.h"
#include "clients/form/ClientDescriptions.h"
#include "clients/form/ClientDisplayName.h"
#include "clients/form/ClientRecordForm.h"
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
#include "clients/form/WholeXParam.h"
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

const frame::FrameDescription& frameDescription() {
  static const frame::FrameDescription description =
      clientRecordFormDescription(kProcedure, clientFormWindow(), clientFormControl("?CANCEL"), clientFormControl("?OK"));
  return description;
}

// The date entries whose calendar button F3 presses while they are selected.
// The registration date shows on three tabs; the button beside each of its
// entries opens the calendar on it, the property tab's included.
constexpr auto kCalendars = clientFormCalendars<2>({{
    {"?CLI:FECHA_APORTE_D:2", "?CALENDARIO:INM", "Fecha_Aporte_D"},
    {"?CLI:FECHA_APORTE_D:3", "?CALENDARIO:6", "Fecha_Aporte_D"},
}});

class ClientForm : public ClientRecordForm {
 public:
  ClientForm();

  Byte Init() override;

 protected:
  Byte parentInit() override;

 private:
  int control(const char* use) const { return clientFormControl(use); }
  void applyMode();
  void showPersonType() override;
  bool insertContact() override;
  void takeFormEvent() override;
  void takeSelection(int selected) override;
  void require(const char* use, runtime::Byte setting);
  void applyTypeRequirements();
  void fillAddressDescriptions();
  Byte completeSave() override;
  void disableListButtonsToView();
  void setListRowHeights();
  void applyRowHeightParameter();
  void showStreetInParts();
  void MostrarUltCuota();
  void offerReferenceCopies();
  Byte chooseCollectionPlace(const char* picker);
  Byte chooseCollectionLocality();
  Byte chooseCollectionProvince();
  Byte chooseCollectionCountry();
  Byte takeVoucherCuit();
  Byte takeRemoveReference();
  Byte takePerceptions();
  Byte enlargePhoto();
  Byte takePhoto();
  Byte copyReferenceAddress();
  Byte copyReferenceBranch();
  Byte showSalesHistory();
  Byte showInstalmentHistory();
  Byte openPortal();
  Byte scanDocument();

  ClientPhoto photo_;
  ClientExclusionsList exclusions_;
  std::string openingEmail_;
  /// The client was stored without a sex, which the form shows as "N".
  bool sexShownForEmpty_ = false;
  std::string openingEmailCob_;
  Long hint_ = 0;
  std::string families_;  // Fam_CuotasSoc
};

ClientForm::ClientForm()
    : ClientRecordForm(frameDescription(),
                       {.procedure = kProcedure,
                        .calendars = kCalendars,
                        .accounts = {.foreignSecondArgument = true},
                        .tabs = {.mobileKeepsVerifiedNumber = true, .oldCodeFillsPassport = true},
                        .lookupOfEntry = clientFieldLookupOfEntry,
                        .lookupOfButton = clientFieldLookupOfButton,
                        // The person tab's surname and name and the property
                        // tab's name build the display name; the other tabs'
                        // contact names do not.
                        .nameParts = {"?CLI:APELLIDO:2", "?CLI:NOMBRE:2", "?CLI:NOMBRE:4"},
                        .mainSheet = "?CLI:PLANO_MATRIZ:2"}) {
  registerClientLookups(*this);
  editedLists_.push_back(&exclusions_);
  react("?ELELOCCOB", [this] { return chooseCollectionLocality(); });
  react("?ELEPROCOB", [this] { return chooseCollectionProvince(); });
  react("?ELEPAICOB", [this] { return chooseCollectionCountry(); });
  react("?BUTTON1", [this] { return takeVoucherCuit(); });
  react("?ELIMINARCLIREF", [this] { return takeRemoveReference(); });
  react("?AGRPERCEP", [this] { return takePerceptions(); });
  react("?AMPLIARFOTO", [this] { return enlargePhoto(); });
  react("?TOMARFOTO", [this] { return takePhoto(); });
  react("?COPIARDOM", [this] { return copyReferenceAddress(); });
  react("?COPIARDOMSUC", [this] { return copyReferenceBranch(); });
  react("?VENTASHIST", [this] { return showSalesHistory(); });
  react("?CUOTASHIST", [this] { return showInstalmentHistory(); });
  react("?VERIFICARMOVILSMS", [this] { return verifyMobile(&ClientMessaging::sms); });
  react("?VERIFICARMOVILWAPP", [this] { return verifyMobile(&ClientMessaging::whatsapp); });
  react("?SMSENVIAR", [this] { return sendMessage(&ClientMessaging::sms); });
  react("?WAPPENVIAR", [this] { return sendMessage(&ClientMessaging::whatsapp); });
  react("?NOTIFENVIAR", [this] { return sendNotification(); });
  react("?CLIENTE:PORTAL", [this] { return openPortal(); });
  react("?DOCSCAN", [this] { return scanDocument(); });
}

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
  families_ = clippedText(frame::XPARAM.Get("Fam_CuotasSoc").toText()).substr(0, 1000);
  if (const Byte level = ClientFormBase::parentInit(); level != Level::Benign) return level;
  if (clippedText(CLI.Sexo.get()).empty()) CLI.Sexo = "N";
  // The field history: the history key in any control that shows a client
  // field puts back the value the field had when the form opened.
  addFieldHistory(recordAtOpen(), clientFormFieldControls());
  return Level::Benign;
}

Byte ClientForm::Init() {
  if (const Byte level = openWithMails(); level != Level::Benign) return level;
  // Opening the files reads the stored client again: its sex stored empty
  // shows as not specified here, after that reading.
  if (Request != data::InsertRecord && clippedText(CLI.Sexo.get()).empty()) {
    sexShownForEmpty_ = true;
    CLI.Sexo = "N";
    // The form's own showing, not a change of the person's.
    keepAsPrimed(CLI.Sexo);
  }
  bindSharedControls();
  if (!photo_.init(window())) {
    Kill();
    return Level::Fatal;
  }
  if (const Byte level = loadEditedLists(); level != Level::Benign) {
    Kill();
    return level;
  }
  disableListButtonsToView();
  applyMode();
  setListRowHeights();
  calendars_.addHints(window());
  findOpeningData();
  recordAtOpen().assign(CLI);
  keepOpeningCopy();
  window().display();
  // The photo tells its own failures where they happen; whatever happens
  // there, the opening goes on to the rights and the management key below.
  photo_.LeerFoto(Request == data::InsertRecord);
  // Reading the photo may move its path to the standard one; a save keeps
  // that path, but it is the form's doing, and closing does not ask for it.
  keepAsPrimed(CLI.Foto);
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

// A form that only shows the client offers no list buttons.
void ClientForm::disableListButtonsToView() {
  if (Request != data::ViewRecord) return;
  mailsEditor_.enable(false);
  for (const char* button : {"?INSERTCHILDBUTTON", "?CHANGECHILDBUTTON", "?DELETECHILDBUTTON"})
    for (const char* suffix : {":2", ":3", ":4", ":5", ":6", ":7"}) enable((std::string(button) + suffix).c_str(), false);
  // Contacts and schedules are changed through their tabs' sub-form buttons.
  for (const char* button : {"?CHILDWINDOWBUTTON", "?CHILDWINDOWBUTTON:2"}) enable(button, false);
}

void ClientForm::applyMode() {
  const ClientFormMode& mode = clientFormMode(Request);
  enable("?BOTON:BIOMETRICOS", false);
  enable("?TOMARFOTO", false);
  if (Request == data::InsertRecord) {
    CLI.Id_Cliente = 0;
    if (wholeXParam("Skip_Cod_clte_alta") == 1) enable("?CLI:ID_CLIENTE", false);
    CLI.Id_Usuario_Alta = data::Security.userId();
    CLI.Mercado = "I";
    CLI.Tipo_Persona = frame::XPARAM.Get("Tipo_Persona").toText();
    if (hint_ == kBoatMode) CLI.Tipo_Persona = "E";
    enable("?GALTA", true);
    enable("?GBAJA", false);
  } else if (Request == data::ChangeRecord) {
    // An installation may keep the creation date as the insert left it.
    enable("?GALTA", wholeXParam("Cli_Fecha_Alta") != 0);
    enable("?GBAJA", true);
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
    // An active client keeps no reason or date of leaving; a save stores
    // them cleared, but it is the form's doing, and closing does not ask.
    keepAsPrimed(CLI.Id_Motivo_Est);
    keepAsPrimed(CLI.Fecha_Baja_D);
    keepAsPrimed(CLI.Fecha_Baja_T);
  }
  if (Request == data::InsertRecord && hint_ == kReferenceInsert) CLI.Id_Cliente_Ref = data::GLO.ID_CLIENTE.get();
  showPersonType();
  window().display();
}

void ClientForm::showPersonType() {
  const std::string type = clippedText(CLI.Tipo_Persona.get());
  show("?TAB:EMPRESA", type == "J");
  show("?TAB:PERSONA", type != "J" && type != "E" && type != "I");
  show("?TAB:EMBARCACION", type == "E");
  show("?TAB:INMUEBLE", type == "I");
  // The sheet turns to the tab it leaves visible, rather than keep a hidden
  // one chosen and show nothing.
  if (runtime::Control* sheet = window().find("?SHEETPERSONA"))
    sheet->setChoice(type == "J" ? 2 : type == "I" ? 3 : type == "E" ? 4 : 1);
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

// With the street in parts the address line is composed at the save from
// street, number and flat, so only the parts are shown.
void ClientForm::showStreetInParts() {
  const bool parts = wholeXParam("Cli_Calle_Desc") != 0;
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

// A required place selected is marked changed, so that leaving it always
// looks it up: an empty one opens its picker on Enter or Tab.
void ClientForm::takeSelection(int selected) {
  for (const char* place : {"?CLI:ID_LOCALIDAD", "?CLI:ID_PROVINCIA", "?CLI:ID_LOCALIDAD_COB"})
    if (runtime::Control* found = window().find(place); found != nullptr && found->number() == selected &&
                                                        found->required())
      found->setTouched(true);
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

void ClientForm::takeFormEvent() {
  if (Request != data::ViewRecord) {
    const bool mails = !clippedText(CLI.Email.get()).empty();
    for (const char* use : {"?CHILDLIST", "?INSERTCHILDBUTTON", "?CHANGECHILDBUTTON", "?DELETECHILDBUTTON"})
      enable(use, mails);
    // An inactive client needs the reason and the date of its deactivation.
    for (const char* use : {"?CLI:ID_MOTIVO_EST", "?CLI:FECHA_BAJA_D"})
      if (runtime::Control* found = window().find(use)) found->setRequired(CLI.Activo.get() == 0);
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
                                       : "Ficha de Cliente " + clippedText(CLI.Razon_Social.get()));
  const bool alphanumeric = pickers::DOCTIP.Flag_Alfa.get() == 1;
  for (const char* use : {"?CLI:DOC_NRO", "?CLI:DOC_NRO:2", "?CLI:DOC_NRO:3", "?CLI:DOC_NRO:4"}) show(use, !alphanumeric);
  for (const char* use : {"?CLI:PASAP_NRO", "?CLI:PASAP_NRO:2", "?CLI:PASAP_NRO:3", "?CLI:PASAP_NRO:4"})
    show(use, alphanumeric);
  enable("?DOCSCAN", !alphanumeric);
}

// The province and locality names are written with the client as the
// geography tables give them.
void ClientForm::fillAddressDescriptions() {
  if (!clippedText(CLI.Id_Provincia.get()).empty()) {
    data::PROV.Id_Pais = CLI.Id_Pais.get();
    data::PROV.Id_Provincia = CLI.Id_Provincia.get();
    if (data::FileManager::of(data::TAB_PROVINCIAS).tryFetch(data::PROV.PorPais_Id) == data::ErrorCode::NoError)
      CLI.Provincia_Descrip = clippedText(data::PROV.Descripcion.get());
  }
  if (CLI.Id_Localidad.get() != 0) {
    data::LOC.Id_Pais = CLI.Id_Pais.get();
    data::LOC.Id_Provincia = CLI.Id_Provincia.get();
    data::LOC.Id_Localidad = CLI.Id_Localidad.get();
    if (data::FileManager::of(data::TAB_LOCALIDADES).tryFetch(data::LOC.PorPais_Prov_Id) == data::ErrorCode::NoError)
      CLI.Localidad_Descrip = clippedText(data::LOC.Descripcion.get());
  }
  // The collection address, through the second definitions of the tables.
  if (!clippedText(CLI.Id_Provincia_Cob.get()).empty()) {
    data::TPROV2.Id_Pais = CLI.Id_Pais_Cob.get();
    data::TPROV2.Id_Provincia = CLI.Id_Provincia_Cob.get();
    if (data::FileManager::of(data::TAB_PROVINCIAS2).tryFetch(data::TPROV2.PorPais_Id) == data::ErrorCode::NoError)
      CLI.Provincia_Cob_Descrip = clippedText(data::TPROV2.Descripcion.get());
  }
  if (CLI.Id_Localidad_Cob.get() != 0) {
    data::LOC2.Id_Pais = CLI.Id_Pais_Cob.get();
    data::LOC2.Id_Provincia = CLI.Id_Provincia_Cob.get();
    data::LOC2.Id_Localidad = CLI.Id_Localidad_Cob.get();
    if (data::FileManager::of(data::TAB_LOCALIDADES2).tryFetch(data::LOC2.PorPais_Prov_Id) == data::ErrorCode::NoError)
      CLI.Localidad_Cob_Descrip = clippedText(data::LOC2.Descripcion.get());
  }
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

Byte ClientForm::takePerceptions() {
  Update();
  loadPerceptions(withholdings_);
  window().display();
  if (const int list = control("?CHILDLIST:3"); list != 0) window().select(list);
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
  std::string sex(clippedText(CLI.Sexo.get()));
  std::string number = CLI.Doc_Nro.get().toText(0);
  Long birth = CLI.Fecha_Nac_D.get();
  if (data::DOC_LECTOR2D_DATOS(surname, name, sex, number, birth) != 0) return Level::Benign;
  CLI.Apellido = surname;
  CLI.Nombre = name;
  CLI.Sexo = sex;
  CLI.Doc_Nro = runtime::Decimal::fromText(clippedText(number).empty() ? "0" : clippedText(number));
  CLI.Fecha_Nac_D = birth;
  window().display();
  return Level::Benign;
}

Byte ClientForm::copyReferenceAddress() {
  Update();
  if (CopiarDomicilioRef()) resetAfterCopy();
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

// The contact form is called directly, numbering the new contact after the
// highest the list holds.
bool ClientForm::insertContact() {
  const runtime::Long highest = contacts_.highestNumber();
  data::GlobalRequest = data::InsertRecord;
  Clientes_Adherentes_Ficha(highest, 0);
  return data::GlobalResponse == data::RequestCompleted;
}

Byte ClientForm::takeRemoveReference() {
  Update();
  runtime::message("Para ejecutar esta opción, vaya a Opciones Especiales del Administrador de Clientes| Tenga en "
                   "cuenta que esta operación no es reversible.| Los movimientos anteriores quedarán asociados el "
                   "cliente de referencia.",
                   "ATENCIÓN");
  return Level::Benign;
}

Byte ClientForm::completeSave() {
  ClientCheckContext context{.request = Request,
                             .clientNumber = CLI.Id_Cliente.get(),
                             .age = std::stoi("0" + data::FORMULA_EDAD(std::to_string(CLI.Fecha_Nac_D.get()))),
                             .cardDataRequired = paymentNeedsCard(),
                             .parameters = ClientCheckParameters::fromXParam()};
  std::string focus;
  if (runClientSaveChecks(context, &focus) != 0) {
    if (runtime::Control* found = focus.empty() ? nullptr : window().find(focus)) {
      window().select(found->number());
      // A check that stops on a button presses it: the extra fields open
      // their dialog, where what is missing is typed.
      if (found->kind() == runtime::ControlKind::Button) window().post(runtime::EventCode::Accepted, found->number());
    }
    return Level::Notify;
  }
  fillAddressDescriptions();
  applyClientFixUps(context.parameters);
  setCardDates();
  if (Request == data::DeleteRecord) mails_.removeAll();
  const Byte request = Request;
  // The "N" shown for a sex stored empty, and left so, goes back empty: the
  // save writes only what the person chose.
  const bool sexKeptEmpty = sexShownForEmpty_ && clippedText(CLI.Sexo.get()) == "N";
  if (sexKeptEmpty) CLI.Sexo = "";
  const Byte level = saveClient({.request = request,
                                 .automaticNumber = wholeXParam("Nun_Clie_Auto"),
                                 .openingEmail = openingEmail_,
                                 .openingEmailCob = openingEmailCob_,
                                 .lists = savedLists()});
  if (level != 0) {
    if (sexKeptEmpty) CLI.Sexo = "N";
    return Level::Notify;
  }
  // A delete ran inside the transaction its opening began: that one commits
  // now, and a refusal keeps the form open as any failed save does.
  if (!commitDelete()) return Level::Notify;
  const Long client = CLI.Id_Cliente.get();
  if (request == data::InsertRecord) offerContractToNewClient(client);
  runClientFollowUps({.request = request,
                      .openingActive = openingCopy().Activo.get(),
                      .openingDeactivation = openingCopy().Fecha_Baja_D.get(),
                      .renumberOnReactivation = wholeXParam("Cli_Renum_Al_React"),
                      .deactivateMembers = wholeXParam("Cli_Baja_Tit")});
  if (request == data::InsertRecord) runPhotoFollowUp(client);
  // The welcome mail shows its own outcome; the form looks at neither its
  // answer nor its text.
  if (request == data::InsertRecord && wholeXParam("Id_Email_Cli_Alta") != 0)
    runtime::DynamicCall::call("KANTOVA", "CLI_MAIL_BIENVENIDA@FsbRsb", {std::to_string(client), ""});
  data::GLO.ID_CLIENTE = client;
  SetResponse(data::RequestCompleted);
  return Level::Benign;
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
  if (clippedText(client).empty()) return;
  data::RelationManager& clients = data::RelationManager::of(CLIENTES);
  clients.setOpenRelated();
  if (clients.open() != data::ErrorCode::NoError) return;
  frame::FrameConnectionSettings::sendIsolationLevel();
  frame::FrameConnectionSettings::sendLockTimeout();
  CLI.Id_Cliente = runtime::Value(clippedText(client)).toLong();
  if (data::FileManager::of(CLIENTES).fetch(CLI.PORID) == data::ErrorCode::NoError) {
    data::GlobalRequest = data::ChangeRecord;
    Clientes_Ficha();
  }
  clients.close();
}

}  // namespace kantova::clients
