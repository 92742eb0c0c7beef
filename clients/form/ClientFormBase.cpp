#include "clients/form/ClientFormBase.h"

#include <string>

#include "clients/form/ClientFormMode.h"
#include "dictionary/clients/ClientesRecord.h"
#include "platform/data/dict/Field.h"
#include "platform/data/dict/FileManager.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"

namespace kantova::clients {

runtime::Byte ClientFormBase::parentInit() {
  if (const runtime::Byte level = FrameWindowManager::parentInit(); level != classlib::Level::Benign) return level;
  if (clientFormKnowsRequest(Request)) return classlib::Level::Benign;
  Request = data::ViewRecord;
  OriginalRequest = data::ViewRecord;
  showStoredClient();
  return classlib::Level::Benign;
}

// The buffer of a form opened without a request may hold anything another
// window left there: the view shows the stored row of its number, or none.
void ClientFormBase::showStoredClient() {
  data::FileManager& file = data::FileManager::of(CLIENTES);
  const bool opened = !file.isOpen() && file.open() == data::ErrorCode::NoError;
  const bool found = file.isOpen() && file.tryFetch(*CLI.primaryKey()) == data::ErrorCode::NoError;
  if (!found) file.clearBuffer();
  if (opened) file.close();
}

runtime::Byte ClientFormBase::PrimeUpdate() {
  if (const runtime::Byte level = deleteTransaction_.begin(Request); level != 0) return level;
  return FrameWindowManager::PrimeUpdate();
}

// A delete the user did not confirm leaves its transaction open; it goes
// back here, so the thread holds neither its locks nor its snapshot.
runtime::Byte ClientFormBase::Kill() {
  deleteTransaction_.end();
  return FrameWindowManager::Kill();
}

runtime::Byte ClientFormBase::TakeCompleted() {
  Update();
  if (Request == data::ViewRecord) {
    window().close();
    return classlib::Level::Benign;
  }
  // The same question the class library asks before any delete.
  if (Request == data::DeleteRecord &&
      runtime::message("¿Esta seguro que desea borrar el registro seleccionado?", "Confirmación de Borrado",
                       runtime::MessageIcon::Question, "&Si|&No", 1) != 1)
    return classlib::Level::Notify;
  if (Request != data::DeleteRecord)
    if (const runtime::Byte level = acceptAllPass(); level != classlib::Level::Benign) return level;
  return completeSave();
}

runtime::Byte ClientFormBase::TakeCloseEvent() {
  if (Response == data::RequestCompleted) return classlib::Level::Benign;
  Update();
  if (clientFormAsksBeforeClosing(Request, changed(), childListsChanged()) &&
      runtime::message("Se realizaron cambios en el registro.|¿Desea salir sin guardarlos?", "Confirmación",
                       runtime::MessageIcon::Question, "&Si|&No", 1) != 1) {
    Response = 0;
    if (const runtime::Control* number = window().find("?CLI:ID_CLIENTE")) window().select(number->number());
    return classlib::Level::Notify;
  }
  Response = data::RequestCancelled;
  return classlib::Level::Benign;
}

void ClientFormBase::primeWorkingUnit() {
  CLI.Id_Unid_Negocio = std::string(runtime::clip(data::GLO.Id_Unid_Negocio.get()));
}

void ClientFormBase::keepOpeningAsPrimed() {
  // The fields as their controls show them (a time to the second), as the
  // close compares them.
  Update();
  for (const data::Field* field : CLI.fields()) keepAsPrimed(*field);
}

void ClientFormBase::enable(const char* use, bool on) {
  if (runtime::Control* found = window().find(use)) found->setDisabled(!on);
}

void ClientFormBase::show(const char* use, bool on) {
  if (runtime::Control* found = window().find(use)) found->setHidden(!on);
}

}  // namespace kantova::clients
