#include "clients/form/ClientRecordForm.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "accounting/CtaCont_BuscarId.h"
#include "clients/form/BlankTrim.h"
#include "clients/form/ClientContracts.h"
#include "clients/form/ClientDescriptions.h"
#include "clients/form/ClientDisplayName.h"
#include "clients/form/ClientFieldLookups.h"
#include "clients/form/ClientFormMode.h"
#include "clients/form/ClientMapSheet.h"
#include "clients/form/ClientReferenceCopy.h"
#include "clients/form/ClientSaveChecks.h"
#include "clients/form/ClientXmlImport.h"
#include "clients/form/Clientes_Ficha.h"
#include "clients/form/WholeXParam.h"
#include "dictionary/clients/ClientesFotosRecord.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/people/TabPlanosRecord.h"
#include "dictionary/vouchers/CbtesCondPagoRecord.h"
#include "frame/services/DbgLog.h"
#include "frame/services/XParamClass.h"
#include "frame/window/FrameConnectionSettings.h"
#include "platform/classlib/core/BrowseEIPManager.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/lib/ExtraFields.h"
#include "platform/data/lib/Formulas.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/KeyWindow.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/TypeRights.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/FixedText.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/Window.h"

namespace kantova::clients {

namespace {

using runtime::Byte;
using runtime::Long;
namespace Level = classlib::Level;
using frame::Dbg_Log;

}  // namespace

frame::FrameDescription clientRecordFormDescription(const char* procedure, const runtime::WindowDescription& window,
                                                    int closeControl, int okControl) {
  return {.procedure = procedure,
          .window = &window,
          .primary = &CLIENTES,
          .kind = frame::FrameKind::Form,
          .openRelated = true,
          .keyboardNavigation = 1,
          .listArrows = 1,
          .closeControl = closeControl,
          .okControl = okControl};
}

ClientRecordForm::ClientRecordForm(const frame::FrameDescription& description, ClientRecordFormRules rules)
    : ClientFormBase(description),
      withholdings_(rules.withholdingCoefficient),
      branches_(rules.branchDeliveryDetails),
      contacts_(rules.contactForm),
      schedules_(rules.scheduleForm),
      sellers_(rules.sellerLookup),
      tabReactions_(rules.tabs),
      calendars_(rules.calendars),
      rules_(std::move(rules)),
      salesAccounts_(rules_.accounts) {
  react("?CLI:TIPO_PERSONA", [this] { return takePersonType(); });
  for (const char* part : rules_.nameParts) react(part, [this] { return takeNameParts(); });
  react(rules_.mainSheet, [this] { return takeSheet(false); });
  react("?CLI:PLANO_MATRIZ_COB", [this] { return takeSheet(true); });
  react("?ELEGIRPLANO", [this] { return chooseSheet(); });
  react("?AGRHOR", [this] {
    schedules_.addThroughForm();
    return Level::Benign;
  });
  react("?AGRE_ADHE", [this] { return addContact(); });
  react("?XMLIMPORT", [this] { return importXml(); });
  react("?COPIARDATOS", [this] { return copyReferenceData(); });
  react("?CLIREF", [this] { return loadReferencedClients(); });
  react("?CLIREFCAMBIAR", [this] { return openReferencedClient(); });
  react("?BCP", [this] { return openWebAddress(); });
  react("?LOOKUPFILE", [this] { return chooseFolder(); });
  react("?DATOSADIC", [this] { return showExtraFields(); });
  react("?BCONTRATOS", [this] { return showContracts(); });
}

void ClientRecordForm::react(std::string use, Reaction take) { reactions_.push_back({std::move(use), std::move(take)}); }

bool ClientRecordForm::isControl(int number, std::string_view use) {
  const runtime::Control* found = window().find(use);
  return found != nullptr && found->number() == number;
}

Byte ClientRecordForm::openFiles() {
  if (const Byte level = FrameWindowManager::openFiles(); level != Level::Benign) return level;
  // The lookup files are opened one by one and a missing one does not stop
  // the opening: its fetch in Reset tells the user which file failed.
  openClientDescriptionFiles();
  // The map sheets show no description but are read for their collector.
  sheetsOpened_ = data::RelationManager::of(pickers::TAB_PLANOS).open() == data::ErrorCode::NoError;
  photosOpened_ = data::RelationManager::of(CLIENTES_FOTOS).open() == data::ErrorCode::NoError;
  lookupsOpened_ = true;
  return Level::Benign;
}

void ClientRecordForm::closeFiles() {
  if (lookupsOpened_) closeClientDescriptionFiles();
  if (sheetsOpened_) data::RelationManager::of(pickers::TAB_PLANOS).close();
  if (photosOpened_) data::RelationManager::of(CLIENTES_FOTOS).close();
  sheetsOpened_ = photosOpened_ = lookupsOpened_ = false;
  FrameWindowManager::closeFiles();
}

void ClientRecordForm::PrimeFields() {
  CLI.Fecha_Alta_D = runtime::today();
  CLI.Fecha_Alta_T = runtime::clockNow();
  CLI.Activo = 1;
  CLI.Flag_Comunic_Sms = 1;
  CLI.Flag_Comunic_Email = 1;
  primeWorkingUnit();
}

void ClientRecordForm::Ask() {
  window().setStatus(1, std::string(clientFormMode(Request).status));
  FrameWindowManager::Ask();
}

void ClientRecordForm::Reset(bool force) {
  if (force) ForcedReset = 1;
  if (acceptAll()) return;
  fetchClientDescriptions();
  FrameWindowManager::Reset(false);
}

void ClientRecordForm::addFieldHistory(data::Record& copy, const std::vector<ClientFormFieldControl>& controls) {
  AddHistoryFile(CLI, copy);
  const auto& fields = CLI.fields();
  for (const ClientFormFieldControl& shown : controls)
    for (std::size_t i = 0; i < fields.size(); ++i)
      if (runtime::equalTextNoCase(fields[i]->name(), shown.field)) {
        AddHistoryField(shown.control, static_cast<int>(i) + 1);
        break;
      }
}

Long ClientRecordForm::listOwner() const { return Request == data::InsertRecord ? 0 : CLI.Id_Cliente.get(); }

Byte ClientRecordForm::openWithMails() {
  if (const Byte level = FrameWindowManager::Init(); level != Level::Benign) return level;
  // A new client starts with empty lists: rows of client 0 belong to nobody.
  if (!loadMails()) {
    Kill();
    return Level::Notify;
  }
  return Level::Benign;
}

bool ClientRecordForm::loadMails() {
  if (!mails_.load(listOwner())) {
    runtime::message("No se pudieron leer los e-mails del cliente.", "Error", runtime::MessageIcon::Exclamation);
    return false;
  }
  mailsEditor_.bind(*this);
  return true;
}

Byte ClientRecordForm::loadEditedLists() {
  const Long owner = listOwner();
  for (ClientEditedList* list : editedLists_) {
    list->Init(*this);
    if (const Byte level = list->load(owner); level != Level::Benign) return level;
  }
  return Level::Benign;
}

std::vector<ClientChildList*> ClientRecordForm::savedLists() {
  std::vector<ClientChildList*> lists{&mails_};
  lists.insert(lists.end(), editedLists_.begin(), editedLists_.end());
  return lists;
}

bool ClientRecordForm::childListsChanged() const {
  if (mails_.changed()) return true;
  for (const ClientEditedList* list : editedLists_)
    if (list->changed()) return true;
  return false;
}

void ClientRecordForm::bindSharedControls() {
  // Every code entry is checked by the class library when it is accepted and
  // again at "Aceptar", whatever tab shows it.
  for (const runtime::Control* entry : window().controls())
    if (const ClientFieldLookup* lookup = rules_.lookupOfEntry(entry->use()))
      addLookupEntry(entry->number(), [this, lookup, number = entry->number()] {
        return takeLookupEntry(*this, *lookup, number, event().key);
      });
  runtime::bindControl(window(), "?LOC:EDAD", runtime::bindNumber(age_));
  history_.init(*this, window().control("?LIST").number());
  runtime::bindRows(window(), "?Q:CLIENTES", referenced_.queue());
  // The tax numbers are entered as ##-########-#, whose empty form reads
  // back as the number 0: an empty entry keeps the field empty. The field is
  // captured through an initialiser: clang 14 cannot capture a structured
  // binding itself.
  for (auto [use, boundField] : {std::pair{"?CLI:CUIT", &CLI.Cuit}, std::pair{"?CLI:TAR_CUIT", &CLI.Tar_Cuit}})
    runtime::bindControl(window(), use,
                         runtime::bindFunctions([field = boundField] { return field->toValue(); },
                                                [field = boundField](const runtime::Value& typed) {
                                                  const std::string text = clippedText(typed.toText());
                                                  field->setValue(runtime::Value(text == "0" ? std::string() : text));
                                                }));
}

void ClientRecordForm::findOpeningData() {
  data::XCAMPOS_CARGAR(Request, "CLIENTE", CLI.Id_Cliente.get(), std::to_string(CLI.Id_Tipo_Cli.get()));
  if (CLI.Id_Alias_Cta_Cont_Venta.get() != 0)
    accounting::CTACONT_BUSCARID(std::to_string(CLI.Id_Alias_Cta_Cont_Venta.get()), runtime::today());
  if (CLI.Id_Alias_Cta_Cont_Venta_Dol.get() != 0)
    accounting::CTACONT2_BUSCARID(std::to_string(CLI.Id_Alias_Cta_Cont_Venta_Dol.get()), runtime::today());
}

void ClientRecordForm::keepOpeningCopy() { opening_->assign(CLI); }

const ClientesRecord& ClientRecordForm::openingCopy() const { return static_cast<const ClientesRecord&>(*opening_); }

// Only a change moves the debit's dates, compared with the client as the
// form opened it; an end taken back is stored as NULL.
void ClientRecordForm::setCardDates() {
  if (Request != data::ChangeRecord) return;
  const ClientesRecord& opened = openingCopy();
  const std::string card = clippedText(CLI.Id_Tarjeta.get());
  const bool cardChanged = card != clippedText(opened.Id_Tarjeta.get());
  if (CLI.Activo.get() != 0 && !card.empty() && cardChanged) {
    CLI.Tar_Fecha_Alta_D = runtime::today();
    CLI.Tar_Fecha_Baja_D.setNull();
  }
  if (card.empty() && CLI.Tar_Fecha_Baja_D.get() == 0 && cardChanged) CLI.Tar_Fecha_Baja_D = runtime::today();
  if (CLI.Activo.get() == 0 && opened.Activo.get() != 0 && !card.empty()) {
    CLI.Id_Tarjeta = "";
    CLI.Tar_Fecha_Baja_D = runtime::today();
  }
}

void ClientRecordForm::CalcularEdad() {
  age_ = CLI.Fecha_Nac_D.get() != 0
             ? runtime::Value(data::FORMULA_EDAD(std::to_string(CLI.Fecha_Nac_D.get()))).toLong()
             : 0;
  if (runtime::Control* found = window().find("?LOC:EDAD")) window().display(found->number());
}

// The fingerprints and the credential are read with the client's number
// bound; a query that fails leaves both indicators hidden and says so in the
// trace.
void ClientRecordForm::setFingerprintIndicators() {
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
        const std::string finger = row.empty() || !row[0] ? std::string() : clippedText(*row[0]);
        const std::string next = list.empty() ? finger : list + "," + finger;
        if (next.size() <= 32) list = next;
      }
      window().control("?HUELLADACT").setText(fingerprintCaption(static_cast<long>(fingers.rows.size()), list));
      show("?HUELLADACT", true);
    }
    const db::SqlCell credential = connection.queryValue("SELECT Credencial_Nro FROM Clientes where Id_cliente = ?",
                                                         {db::SqlValue::integer(client)});
    if (credential && !clippedText(*credential).empty()) show("?CREDREGISTRADA", true);
  } catch (const std::exception& error) {
    Dbg_Log(std::string(rules_.procedure) + ": indicadores de huellas: " + error.what());
  }
}

Byte ClientRecordForm::checkOpeningRights() {
  if (data::CLIENTES_TIPOS_VERIFICAR_USU(std::to_string(CLI.Id_Tipo_Cli.get()),
                                         std::string(clientFormLetter(Request))) != 0) {
    runtime::sound("exclamation");
    runtime::message("No tiene permisos para esta operación con este tipo de cliente / categoría.", "Error",
                     runtime::MessageIcon::Exclamation);
    return Level::Notify;
  }
  const Long pending = wholeXParam("Cli_Mot_Pend_Aprob");
  if (Request == data::ChangeRecord && pending != 0 && pending == CLI.Id_Motivo_Est.get() &&
      data::CLAVE("Clave de Autorizacón de Dirección", frame::XPARAM.Get("Cli_Mot_Pend_Clave").toText()) != 0)
    return Level::Notify;
  return Level::Benign;
}

bool ClientRecordForm::paymentNeedsCard() {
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

void ClientRecordForm::runPhotoFollowUp(Long client) {
  const Long ask = wholeXParam("Cli_Pregunt_Foto");
  if (ask != 1 && ask != 2) return;
  if (ask == 1) {
    if (rules_.photoQuestionSounds) runtime::sound("question");
    if (runtime::message("¿Desea cargar los datos biométricos y/o la foto?", "Carga de datos biométricos y/o la foto",
                         runtime::MessageIcon::Question, "&Si|&No", 1) != 1)
      return;
  }
  runtime::Threads::start([](const std::vector<std::string>& args) { Clientes_Cambiar(args.at(0)); },
                          {std::to_string(client)});
}

// A row open in a list takes its keys before the form's keyboard navigation
// does: Enter stores the row instead of moving to the next control.
Byte ClientRecordForm::TakeEvent() {
  if (mailsEditor_.editing()) return mailsEditor_.TakeEvent(event());
  for (ClientEditedList* list : editedLists_)
    if (list->eip().editing()) return list->TakeEvent(event());
  takeFormEvent();
  return FrameWindowManager::TakeEvent();
}

// F3 presses the calendar button of the selected date entry, and the card
// holder's name is proposed from the client's names.
Byte ClientRecordForm::TakeSelected() {
  const Byte level = FrameWindowManager::TakeSelected();
  const int selected = event().control;
  calendars_.select(window(), selected);
  takeSelection(selected);
  if (isControl(selected, "?CLI:TAR_TITULAR") && !clippedText(CLI.Id_Tarjeta.get()).empty() &&
      clippedText(CLI.Tar_Titular.get()).empty()) {
    CLI.Tar_Titular = (clippedText(CLI.Nombre.get()) + " " + clippedText(CLI.Apellido.get())).substr(0, 50);
    window().display();
  }
  return level;
}

Byte ClientRecordForm::TakeFieldEvent() {
  if (calendars_.press(window(), event())) return Level::Benign;
  return FrameWindowManager::TakeFieldEvent();
}

Byte ClientRecordForm::TakeCompleted() {
  frame::FrameConnectionSettings::sendLockTimeout();
  frame::FrameConnectionSettings::sendIsolationLevel();
  return ClientFormBase::TakeCompleted();
}

// A form opened to view has no OK control of the class library; its
// "Aceptar" only closes it. Otherwise the e-mail buttons, the code lookups,
// the calendars, the sales accounts and the tab entries come first, then the
// named reactions.
Byte ClientRecordForm::TakeAccepted() {
  if (Request == data::ViewRecord && isControl(event().control, "?OK") && !acceptAll()) {
    SetResponse(data::RequestCancelled);
    return Level::Benign;
  }
  const Byte level = FrameWindowManager::TakeAccepted();
  if (acceptAll()) return level;
  const int accepted = event().control;
  const runtime::Control* found = window().find(accepted);
  if (found == nullptr) return level;
  const std::string use = found->use();
  // The class library has checked a code entry already (bindSharedControls).
  if (rules_.lookupOfEntry(use) != nullptr) return level;
  if (const ClientFieldLookup* lookup = rules_.lookupOfButton(use)) {
    takeLookupButton(*this, *lookup);
    return level;
  }
  if (const ClientCalendar* date = calendars_.take(*this, use)) {
    if (std::string_view(date->field) == "Fecha_Nac_D") CalcularEdad();
    return level;
  }
  if (salesAccounts_.take(*this, use)) return level;
  if (tabReactions_.take(*this, use)) return level;
  for (const NamedReaction& reaction : reactions_)
    if (use == reaction.use) {
      const Byte reacted = reaction.take();
      return reacted == Level::Notify ? reacted : level;
    }
  return level;
}

Byte ClientRecordForm::takePersonType() {
  showPersonType();
  Reset();
  return Level::Benign;
}

Byte ClientRecordForm::takeNameParts() {
  CLI.Razon_Social =
      buildDisplayName(CLI.Tipo_Persona.get(), CLI.Apellido.get(), CLI.Nombre.get(), CLI.Razon_Social.get());
  window().display();
  return Level::Benign;
}

// A sheet typed in an address: its key is the address's number and matrix,
// on a cleared buffer so that no earlier sheet's collector is offered.
Byte ClientRecordForm::takeSheet(bool collection) {
  data::FileManager::of(pickers::TAB_PLANOS).clearBuffer();
  pickers::TPL.PLANO_NRO = (collection ? CLI.Plano_Nro_Cob : CLI.Plano_Nro).get();
  pickers::TPL.PLANO_MATRIZ = (collection ? CLI.Plano_Matriz_Cob : CLI.Plano_Matriz).get();
  assignMapSheet(collection);
  window().display();
  return Level::Benign;
}

Byte ClientRecordForm::chooseSheet() {
  Update();
  data::GlobalRequest = data::SelectRecord;
  if (runtime::DynamicCall::call("KANTOVA", "TAB_PLANOS:ELEGIR@F") != 0) data::GlobalResponse = data::RequestCancelled;
  const bool chosen = data::GlobalResponse == data::RequestCompleted;
  Reset();
  if (chosen) assignMapSheet(false);
  window().display();
  return Level::Benign;
}

// The contact filled in its own form joins the list.
Byte ClientRecordForm::addContact() {
  Update();
  const bool completed = insertContact();
  Reset();
  if (completed) {
    contacts_.FetchSecondary();
    contacts_.AddRecord();
    contacts_.UpdateWindow();
  }
  return Level::Benign;
}

// The fields of an XML file; a file that cannot be read or converted leaves
// the record as it was.
Byte ClientRecordForm::importXml() {
  Update();
  const std::optional<std::string> path =
      runtime::fileDialog({.title = "Select file to import", .filter = "XML|*.XML"});
  if (!path || path->empty()) {
    runtime::message("An input file is required", "XML Output", rules_.xmlMessageIcon);
    return Level::Benign;
  }
  if (const ClientXmlOutcome outcome = importClientXmlFile(*path, rules_.xmlElements); outcome.error != 0)
    runtime::message(outcome.message, outcome.title, rules_.xmlMessageIcon);
  window().display();
  return Level::Benign;
}

void ClientRecordForm::resetAfterCopy() {
  window().display();
  Reset(true);
}

Byte ClientRecordForm::copyReferenceData() {
  Update();
  if (rules_.copyReference()) resetAfterCopy();
  return Level::Benign;
}

// The clients that name this one as their reference; for a client without
// any, its reference's members. A client not saved yet has none.
Byte ClientRecordForm::loadReferencedClients() {
  Update();
  if (CLI.Id_Cliente.get() == 0) return rules_.referencedRefusesUnsaved ? Level::Notify : Level::Benign;
  const bool busy = rules_.referencedRefusesUnsaved;
  if (busy) {
    runtime::setBusyCursor(true);
    window().display();
  }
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
  runtime::Control& list = window().control("?Q:CLIENTES");
  if (referenced_.queue().records() > 0) list.setChoice(1);
  if (busy) runtime::setBusyCursor(false);
  window().display();
  if (rules_.referencedListTakesFocus) window().select(list.number());
  return Level::Benign;
}

// The chosen client opens in a form of its own, beside this one.
Byte ClientRecordForm::openReferencedClient() {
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

// The address QP_Web names opens in the desktop's default program.
Byte ClientRecordForm::openWebAddress() {
  Update();
  const std::string address = clippedText(frame::XPARAM.Get("QP_Web").toText()).substr(0, 63);
  if (!address.empty()) runtime::openDocument(address);
  return Level::Benign;
}

Byte ClientRecordForm::chooseFolder() {
  Update();
  if (const std::optional<std::string> folder =
          runtime::fileDialog({.title = "Carpeta", .folder = std::string(CLI.Carpeta.clipped()),
                               .filter = "All Files|*.*", .folderOnly = true}))
    CLI.Carpeta = *folder;
  window().display();
  return Level::Benign;
}

Byte ClientRecordForm::showExtraFields() {
  Update();
  data::XCAMPOS_DATOS(Request, "CLIENTE", CLI.Id_Cliente.get());
  return Level::Benign;
}

// The client's contracts, in their own window; the form waits for it and
// shows itself again afterwards.
Byte ClientRecordForm::showContracts() {
  Update();
  openClientContracts(CLI.Id_Cliente.get());
  window().display();
  return Level::Benign;
}

// A verification sets the flag to what the dialog answered, so a failed one
// also clears an earlier flag; the tab's rules decide whether the verified
// number keeps it when typed again. A failure leaves a CRM contact for
// follow-up.
Byte ClientRecordForm::verifyMobile(ClientMessaging::Send ClientMessaging::*dialog) {
  Update();
  runtime::FixedText result = runtime::FixedText::string(32);
  const ClientMessaging::Send& send = ClientMessaging::current().*dialog;
  const std::string phone(CLI.Tel_Movil.clipped());
  const Byte verified = send ? send(phone, "VERIF", 1, "", result) : 0;
  CLI.Flag_Tel_Movil_Verif = verified;
  tabReactions_.verifiedMobile(phone, verified == 1);
  Dbg_Log(std::to_string(CLI.Flag_Tel_Movil_Verif.get()));
  if (verified != 1) writeFailedPhoneContact(CLI.Id_Cliente.get(), result.clipped());
  window().display();
  return Level::Benign;
}

// A message leaves a CRM contact only when it could not be sent: one that
// went is no error to follow up.
Byte ClientRecordForm::afterMessage(Byte sent, const runtime::FixedText& result) {
  if (sent == 0) writeFailedPhoneContact(CLI.Id_Cliente.get(), result.clipped());
  window().display();
  return Level::Benign;
}

Byte ClientRecordForm::sendMessage(ClientMessaging::Send ClientMessaging::*dialog) {
  Update();
  runtime::FixedText result = runtime::FixedText::string(32);
  const ClientMessaging::Send& send = ClientMessaging::current().*dialog;
  return afterMessage(send ? send(CLI.Tel_Movil.clipped(), "ENVIO", 1, "", result) : 0, result);
}

Byte ClientRecordForm::sendNotification() {
  Update();
  runtime::FixedText result = runtime::FixedText::string(32);
  const ClientMessaging::Notify& dialog = ClientMessaging::current().notification;
  return afterMessage(dialog ? dialog(std::to_string(CLI.Id_Cliente.get()), "ENVIO", 1, "", "", result) : 0, result);
}

}  // namespace kantova::clients
