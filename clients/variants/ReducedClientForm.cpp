#include "clients/variants/ReducedClientForm.h"

#include <memory>
#include <string>
#include <string_view>

#include "clients/form/BlankTrim.h"
#include "clients/form/ClientContracts.h"
#include "clients/form/ClientDescriptions.h"
#include "clients/form/ClientSave.h"
#include "clients/form/ClientSaveChecks.h"
#include "clients/form/WholeXParam.h"
#include "clients/variants/ReducedClientSave.h"
#include "clients/variants/ReducedClientWindows.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/clients/ClientesTiposRecord.h"
#include "dictionary/geography/TabPaisesRecord.h"
#include "dictionary/geography/TabProvinciasRecord.h"
#include "dictionary/people/TabPlanosRecord.h"
#include "dictionary/pickers/DocumentosTiposRecord.h"
#include "dictionary/towns/TabLocalidadesRecord.h"
#include "dictionary/vouchers/CbtesCondPagoRecord.h"
#include "frame/helpers/Calendar.h"
#include "frame/helpers/CalendarKey.h"
#include "frame/services/DbgLog.h"
#include "frame/services/XParamClass.h"
#include "frame/window/FrameConnectionSettings.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/ErrorClass.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/files/XRespuestaRecord.h"
#include "platform/data/lib/ClientServices.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/KeyWindow.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/TypeRights.h"
#include "platform/data/lib/XResp.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

namespace {

namespace Level = classlib::Level;
using runtime::Byte;
using runtime::Long;
using data::LOC;
using data::PAI;
using data::PROV;
using pickers::DOCTIP;

constexpr int kF10 = runtime::keys::F1 + 9;
// The birth date and its calendar button, which F3 presses while the date is selected.
constexpr ClientCalendar kBirthCalendar[] = {{"?CLI:FECHA_NAC_D", "?CALE:FNACI", "Fecha_Nac_D"}};
constexpr const char* kReducedClientFormRightsRefused =
    "No tiene permisos para esta operación con este tipo de cliente / categoría.";
constexpr const char* kAddError = "Atención, Error al Agregar";
constexpr int kPlansPicker = 6;

const frame::FrameDescription& reducedDescription() {
  static const frame::FrameDescription description{
      .procedure = "Clientes:Ficha:Red",
      .window = &reducedClientWindow(),
      .primary = &CLIENTES,
      .kind = frame::FrameKind::Form,
      .openRelated = true,
      .keyboardNavigation = 1,
      .listArrows = 1,
      .closeControl = windowControl(reducedClientWindow(), "?CANCEL"),
      .okControl = windowControl(reducedClientWindow(), "?OK"),
  };
  return description;
}

// The client as the form opened it: the history key puts a field back to
// this value.
data::Record& recordAtOpen() {
  thread_local std::unique_ptr<data::Record> copy = CLIENTES.create(CLIENTES);
  return *copy;
}

data::ErrorCode fetch(const data::FileDecl& file, data::Key& key) { return data::FileManager::of(file).tryFetch(key); }

}  // namespace

// One code entry with its lookup button and picker: how its row is read
// for the code the client holds, and what a found or chosen row gives the
// client. `cleared` runs when the code was not found and no choice was made.
struct ReducedClientForm::Lookup {
  const char* entry;
  const char* button;
  int number;
  const char* procedure;
  bool (*empty)();
  bool (*found)();
  void (*take)();
  void (*cleared)();
};

const ReducedClientForm::Lookup ReducedClientForm::kLookups[] = {
    {"?CLI:ID_TIPO_CLI", "?CALLLOOKUP:TIPO", 1, "CLIENTES_TIPOS:ELEGIR@F", [] { return CLI.Id_Tipo_Cli.get() == 0; },
     [] {
       CLIT.ID_TIPO_CLI = CLI.Id_Tipo_Cli.get();
       return fetch(CLIENTES_TIPOS, CLIT.PORID) == data::ErrorCode::NoError;
     },
     [] { CLI.Id_Tipo_Cli = CLIT.ID_TIPO_CLI.get(); }, nullptr},
    {"?CLI:ID_TIPO_DOC", "?CALLLOOKUP:DOC", 2, "DOCUMENTOS_TIPOS:ELEGIR@F",
     [] { return clippedText(CLI.Id_Tipo_Doc.get()).empty(); },
     [] {
       DOCTIP.ID_TIPO_DOC = CLI.Id_Tipo_Doc.get();
       return fetch(pickers::DOCUMENTOS_TIPOS, DOCTIP.PORID) == data::ErrorCode::NoError;
     },
     [] { CLI.Id_Tipo_Doc = DOCTIP.ID_TIPO_DOC.get(); }, nullptr},
    {"?CLI:ID_PAIS", "?CALLLOOKUP:PAIS", 3, "TAB_PAISES:ELEGIR@F",
     [] { return clippedText(CLI.Id_Pais.get()).empty(); },
     [] {
       PAI.Id_Pais = CLI.Id_Pais.get();
       return fetch(data::TAB_PAISES, PAI.PorId) == data::ErrorCode::NoError;
     },
     [] { CLI.Id_Pais = PAI.Id_Pais.get(); }, nullptr},
    {"?CLI:ID_PROVINCIA", "?CALLLOOKUP:PROV", 4, "TAB_PROVINCIAS:ELEGIR@F",
     [] { return clippedText(CLI.Id_Provincia.get()).empty(); },
     [] {
       PROV.Id_Pais = CLI.Id_Pais.get();
       PROV.Id_Provincia = CLI.Id_Provincia.get();
       return fetch(data::TAB_PROVINCIAS, PROV.PorPais_Id) == data::ErrorCode::NoError;
     },
     [] {
       CLI.Id_Provincia = PROV.Id_Provincia.get();
       CLI.Id_Pais = PROV.Id_Pais.get();
     },
     [] { CLI.Id_Pais = ""; }},
    {"?CLI:ID_LOCALIDAD", "?CALLLOOKUP:LOC", 5, "TAB_LOCALIDADES:ELEGIR@F", [] { return CLI.Id_Localidad.get() == 0; },
     [] {
       LOC.Id_Pais = CLI.Id_Pais.get();
       LOC.Id_Provincia = CLI.Id_Provincia.get();
       LOC.Id_Localidad = CLI.Id_Localidad.get();
       return fetch(data::TAB_LOCALIDADES, LOC.PorPais_Prov_Id) == data::ErrorCode::NoError;
     },
     [] {
       CLI.Id_Localidad = LOC.Id_Localidad.get();
       CLI.Id_Pais = LOC.Id_Pais.get();
       CLI.Id_Provincia = LOC.Id_Provincia.get();
     },
     [] {
       CLI.Id_Pais = "";
       CLI.Id_Provincia = "";
     }},
};

ReducedClientForm::ReducedClientForm() : ReducedClientForm(reducedDescription()) {}

ReducedClientForm::ReducedClientForm(const frame::FrameDescription& description)
    : ClientFormBase(description), description_(*description.window), birthCalendar_(kBirthCalendar) {
  for (const Lookup& lookup : kLookups)
    addProcedure(lookup.number, [procedure = lookup.procedure] {
      // A picker this library does not export yet opens nothing.
      if (runtime::DynamicCall::call("KANTOVA", procedure) != 0) data::GlobalResponse = data::RequestCancelled;
    });
  addProcedure(kPlansPicker, [] {
    if (runtime::DynamicCall::call("KANTOVA", "TAB_PLANOS:ELEGIR@F") != 0)
      data::GlobalResponse = data::RequestCancelled;
  });
}

int ReducedClientForm::control(const char* use) const { return windowControl(description_, use); }

bool ReducedClientForm::pick(int number) {
  if (Request == data::ViewRecord) return false;
  return Run(number, data::SelectRecord) == data::RequestCompleted;
}

Long ReducedClientForm::nextClientNumber() {
  if (data::XRESP("SELECT MAX(Id_Cliente) FROM Clientes ") != 0) return 1;
  return runtime::Value(clippedText(data::XR.COL1.get())).toLong() + 1;
}

// Every data field of the window takes part in the field history.
Byte ReducedClientForm::parentInit() {
  if (const Byte level = ClientFormBase::parentInit(); level != Level::Benign) return level;
  AddHistoryFile(CLI, recordAtOpen());
  const auto& fields = CLI.fields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const int shown = control(("?CLI:" + std::string(fields[i]->name())).c_str());
    if (shown == 0) {
      // The use-names are written in capitals.
      std::string upper = "?CLI:" + std::string(fields[i]->name());
      for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (const int found = control(upper.c_str()); found != 0) AddHistoryField(found, static_cast<int>(i) + 1);
      continue;
    }
    AddHistoryField(shown, static_cast<int>(i) + 1);
  }
  return Level::Benign;
}

Byte ReducedClientForm::openFiles() {
  if (const Byte level = FrameWindowManager::openFiles(); level != Level::Benign) return level;
  openClientDescriptionFiles();
  lookupsOpened_ = true;
  return Level::Benign;
}

void ReducedClientForm::closeFiles() {
  if (lookupsOpened_) closeClientDescriptionFiles();
  lookupsOpened_ = false;
  FrameWindowManager::closeFiles();
}

void ReducedClientForm::PrimeFields() {
  CLI.Fecha_Alta_D = runtime::today();
  CLI.Fecha_Alta_T = runtime::clockNow();
  CLI.Activo = 1;
  primeWorkingUnit();
}

void ReducedClientForm::primeNewClient() {
  CLI.Mercado = "I";
  CLI.Id_Cliente = nextClientNumber();
}

Byte ReducedClientForm::Init() {
  if (const Byte level = FrameWindowManager::Init(); level != Level::Benign) return level;
  if (Request == data::InsertRecord) primeNewClient();
  // A new client starts with no e-mails: rows of client 0 belong to nobody.
  if (!mails_.load(Request == data::InsertRecord ? 0 : CLI.Id_Cliente.get())) {
    runtime::message("No se pudieron leer los e-mails del cliente.", "Error", runtime::MessageIcon::Exclamation);
    Kill();
    return Level::Notify;
  }
  mailsEditor_.bind(*this);
  if (const Byte level = checkRights(); level != Level::Benign) {
    Kill();
    return level;
  }
  // Every code entry is checked by the class library when it is accepted and
  // again at "Aceptar".
  for (const Lookup& lookup : kLookups)
    if (const int entry = control(lookup.entry); entry != 0)
      addLookupEntry(entry, [this, &lookup, entry] { return checkLookupEntry(lookup, entry); });
  birthCalendar_.addHints(window());
  window().alert(kF10);
  // The installation's row height applies to the form's lists.
  if (const Long height = wholeXParam("Browse_Alto_Fila"); height != 0)
    for (const char* use : {"?CHILDLIST", "?LIST:Q"})
      if (runtime::Control* list = window().find(use)) list->setRowHeight(static_cast<int>(height));
  recordAtOpen().assign(CLI);
  keepOpeningAsPrimed();
  window().display();
  return Level::Benign;
}

// The user must hold the client type's right for the request, and a client
// waiting for approval opens for change only with the management key.
Byte ReducedClientForm::checkRights() {
  if (data::CLIENTES_TIPOS_VERIFICAR_USU(std::to_string(CLI.Id_Tipo_Cli.get()), clientFormLetter(Request)) != 0) {
    runtime::sound("exclamation");
    runtime::message(kReducedClientFormRightsRefused, "Error", runtime::MessageIcon::Exclamation);
    return Level::Notify;
  }
  const Long pending = wholeXParam("Cli_Mot_Pend_Aprob");
  if (Request == data::ChangeRecord && pending != 0 && pending == CLI.Id_Motivo_Est.get() &&
      data::CLAVE("Clave de Autorizacón de Dirección", frame::XPARAM.Get("Cli_Mot_Pend_Clave").toText()) != 0)
    return Level::Notify;
  return Level::Benign;
}

void ReducedClientForm::Ask() {
  const char* status = Request == data::InsertRecord   ? "Agregando un Registro a Clientes"
                       : Request == data::ChangeRecord ? "Cambiando un Registro de Clientes"
                                                       : "View Record";
  window().setStatus(1, status);
  FrameWindowManager::Ask();
}

void ReducedClientForm::Reset(bool force) {
  if (force) ForcedReset = 1;
  if (acceptAll()) return;
  fetchClientDescriptions();
  FrameWindowManager::Reset(false);
}

Byte ReducedClientForm::TakeEvent() {
  const runtime::Event& current = event();
  // The address being typed in the list takes every event first.
  if (mailsEditor_.editing()) return mailsEditor_.TakeEvent(current);
  if (birthCalendar_.press(window(), current)) return Level::Benign;
  if (current.code == runtime::EventCode::AlertKey) {
    if (current.key == kF10) {
      window().post(runtime::EventCode::Accepted, control("?OK"));
      return Level::Benign;
    }
  }
  const std::string email = clippedText(CLI.Email.get());
  enable("?ENVIARMAIL", email.find('@') != std::string::npos);
  mailsEditor_.enable(!email.empty() && Request != data::ViewRecord);
  window().setCaption("Ficha del Cliente " + clippedText(CLI.Razon_Social.get()));
  return FrameWindowManager::TakeEvent();
}

// Selecting the birth date gives the calendar button the key F3.
Byte ReducedClientForm::TakeSelected() {
  const Byte level = FrameWindowManager::TakeSelected();
  birthCalendar_.select(window(), event().control);
  return level;
}

// The address goes to the desktop's opener as one argument, never through
// a shell.
void ReducedClientForm::sendMail() {
  Update();
  runtime::openDocument("mailto:" + clippedText(CLI.Email.get()));
}

bool ReducedClientForm::takeLookup(int accepted, bool button) {
  for (const Lookup& lookup : kLookups) {
    const int entry = control(lookup.entry);
    if (entry == 0 || accepted != (button ? control(lookup.button) : entry)) continue;
    // An entry was checked by the class library already (Init).
    if (button) {
      Update();
      if (pick(lookup.number)) lookup.take();
      Reset(true);
    }
    return true;
  }
  return false;
}

// A code found takes its row's own spelling; one without a row opens its
// picker, and a picker cancelled selects the entry again and stops there.
Byte ReducedClientForm::checkLookupEntry(const Lookup& lookup, int entry) {
  const runtime::Control* shown = window().find(entry);
  if (lookup.empty() && (shown == nullptr || !shown->required())) {
    Reset(true);
    return Level::Benign;
  }
  if (lookup.found()) {
    lookup.take();
  } else if (pick(lookup.number)) {
    lookup.take();
  } else {
    if (lookup.cleared) lookup.cleared();
    window().select(entry);
    Reset(true);
    return Level::Notify;
  }
  Reset(true);
  return Level::Benign;
}

bool ReducedClientForm::takeOwnAccepted(int) { return false; }

Byte ReducedClientForm::TakeAccepted() {
  const int accepted = event().control;
  if (Request == data::ViewRecord && accepted == control("?OK") && !acceptAll()) {
    SetResponse(data::RequestCancelled);
    return Level::Benign;
  }
  if (!acceptAll()) {
    if (accepted == control("?ENVIARMAIL")) {
      sendMail();
      return Level::Benign;
    }
    if (const runtime::Control* found = window().find(accepted); found != nullptr)
      if (const ClientCalendar* date = birthCalendar_.take(*this, found->use());
          date != nullptr && date->button == found->use())
        return Level::Benign;
    if (takeLookup(accepted, true) || takeLookup(accepted, false)) return FrameWindowManager::TakeAccepted();
    if (accepted == control("?CLI:PLANO_MATRIZ")) {
      pickers::TPL.PLANO_NRO = CLI.Plano_Nro.get();
      pickers::TPL.PLANO_MATRIZ = CLI.Plano_Matriz.get();
    }
    if (accepted == control("?PLANOS")) {
      Update();
      pick(kPlansPicker);
      Reset(true);
      return Level::Benign;
    }
    if (takeOwnAccepted(accepted)) return FrameWindowManager::TakeAccepted();
    if (accepted == control("?CLI:NOMBRE")) {
      Update();
      fillCompanyName();
      window().display();
    }
  }
  return FrameWindowManager::TakeAccepted();
}

// The province and locality names are written with the client as the
// geography tables give them, for both addresses.
void ReducedClientForm::copyAddressDescriptions() {
  if (copiesAddressDescriptions()) {
    if (!clippedText(CLI.Id_Provincia.get()).empty()) CLI.Provincia_Descrip = clippedText(PROV.Descripcion.get());
    if (CLI.Id_Localidad.get() != 0) CLI.Localidad_Descrip = clippedText(LOC.Descripcion.get());
  }
  if (!clippedText(CLI.Id_Provincia_Cob.get()).empty())
    CLI.Provincia_Cob_Descrip = clippedText(data::TPROV2.Descripcion.get());
  if (CLI.Id_Localidad_Cob.get() != 0) CLI.Localidad_Cob_Descrip = clippedText(data::LOC2.Descripcion.get());
}

Byte ReducedClientForm::completeSave() {
  const Byte request = Request;
  if (request != data::DeleteRecord) {
    fillCompanyName();
    beforeSaveChecks();
    if (taxNumberTaken()) {
      runtime::sound("exclamation");
      runtime::message("El Cliente que esta intentando ingresar|ya existe en la Base de Datos. Verifíquelo.", kAddError,
                       runtime::MessageIcon::Exclamation);
    }
    // The payment condition the client holds now decides about the card.
    bool needsCard = false;
    if (CLI.Id_Cond_Pago.get() != 0) {
      dictionary::CBTCP.Id_Cond_Pago = CLI.Id_Cond_Pago.get();
      needsCard = fetch(dictionary::CBTES_COND_PAGO, dictionary::CBTCP.PORID) == data::ErrorCode::NoError &&
                  dictionary::CBTCP.Flag_Tarjeta.get() != 0;
    }
    if (!cardDataComplete(needsCard)) {
      runtime::sound("exclamation");
      runtime::message("Debe configurar los datos de la tarjeta de crédito.", kAddError,
                       runtime::MessageIcon::Exclamation);
      return Level::Notify;
    }
    if (data::CLIENTES_TIPOS_VERIFICAR_USU(std::to_string(CLI.Id_Tipo_Cli.get()), clientFormLetter(request)) != 0) {
      runtime::sound("exclamation");
      runtime::message(kReducedClientFormRightsRefused, "Error", runtime::MessageIcon::Exclamation);
      return Level::Notify;
    }
    copyAddressDescriptions();
    // The empty billing address as NULL, midnight for dates without a time,
    // a deactivated client made inactive.
    // The shared fix-ups also stamp the change date, which this form does
    // not write: the client keeps the one it was opened with.
    const Long modifiedDate = CLI.Fecha_Modif_D.get();
    const Long modifiedTime = CLI.Fecha_Modif_T.get();
    applyClientFixUps(ClientCheckParameters{});
    CLI.Fecha_Modif_D = modifiedDate;
    CLI.Fecha_Modif_T = modifiedTime;
    frame::FrameConnectionSettings::sendLockTimeout();
    frame::FrameConnectionSettings::sendIsolationLevel();
  } else {
    mails_.removeAll();
  }
  // The number shown is the one saved: when another workstation saved a
  // client with it meanwhile, the write fails with the duplicate key, the
  // transaction goes back and the form stays open for another number.
  const Byte level = saveClient({.request = request,
                                 .automaticNumber = 0,
                                 .openingEmail = CLI.Email.get(),
                                 .openingEmailCob = CLI.Email_Cob.get(),
                                 .lists = {&mails_}});
  if (level != 0) {
    mailsEditor_.refresh();
    return Level::Notify;
  }
  if (!commitDelete()) return Level::Notify;
  const Long client = CLI.Id_Cliente.get();
  SetResponse(data::RequestCompleted);
  if (request == data::InsertRecord) {
    // The new client is the program's current one before its contracts open.
    data::GLO.ID_CLIENTE = client;
    offerContractToNewClient(client);
  }
  if (request != data::DeleteRecord) endContractsOfDeactivatedClient();
  if (request == data::InsertRecord) data::CLIENTE_VERIFLISTANEGRA(client);
  data::GLO.ID_CLIENTE = client;
  return Level::Benign;
}

// Closing without "Aceptar" asks first when the record or the e-mails
// changed in a mode that writes: Yes saves as "Aceptar" does, No closes
// without saving, and Cancel, the default, goes back to the first field.
Byte ReducedClientForm::TakeCloseEvent() {
  if (Response == data::RequestCompleted) return Level::Benign;
  Update();
  const bool writes = Request == data::InsertRecord || Request == data::ChangeRecord;
  if (writes && (changed() || mails_.changed())) {
    constexpr int kYes = 1;
    constexpr int kNo = 2;
    constexpr int kCancel = 3;
    const int answer = runtime::message("Se realizaron cambios en el registro.|¿Desea guardarlos?", "Confirmación",
                                        runtime::MessageIcon::Question, "&Si|&No|&Cancelar", kCancel);
    if (answer != kNo) {
      Response = 0;
      if (answer == kYes) window().post(runtime::EventCode::Accepted, control("?OK"));
      else window().select(window().firstControl());
      return Level::Notify;
    }
  }
  Response = data::RequestCancelled;
  return Level::Benign;
}

void Clientes_Ficha_Red() {
  ReducedClientForm form;
  frame::runFrameProcedure(form);
}

void CLIENTES_FICHA_RED_NUEVO() {
  // It registers no name of its own: the trace names its caller.
  frame::Dbg_Log("Ingreso al Procedimiento: " + std::string(classlib::AppErrors().GetProcedureName()));
  CLI.clear();
  data::GlobalRequest = data::InsertRecord;
  Clientes_Ficha_Red();
}

}  // namespace kantova::clients
