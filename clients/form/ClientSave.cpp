#include "clients/form/ClientSave.h"

#include <memory>
#include "clients/form/BlankTrim.h"
#include "clients/form/ClientChildList.h"
#include "clients/form/ClientFormWindow.h"
#include "dictionary/clients/ClientesRecord.h"
#include "platform/data/dict/ErrorCode.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/ExtraFields.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/Transactions.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

namespace {

// Ends a failed save: the whole transaction goes back, whatever its depth,
// and the thread keeps none open.
runtime::Byte fail(runtime::Byte level) {
  data::rollbackThreadTransaction();
  return level == 0 ? 1 : level;
}

// The file manager remembers the stored row as this save wrote it, and the
// rollback undid that write: the row is read again, so that the next save
// compares with what is stored, while the buffer keeps what the user typed.
void forgetUndoneWrite(const ClientSaveRequest& save) {
  if (save.request != 2) return;
  const std::unique_ptr<data::Record> typed = CLIENTES.create(CLIENTES);
  typed->assign(CLI);
  data::FileManager::of(CLIENTES).tryFetch(CLI.PORID);
  CLI.assign(*typed);
}

runtime::Byte failAfterWrite(const ClientSaveRequest& save, runtime::Byte level) {
  fail(level);
  forgetUndoneWrite(save);
  return level == 0 ? 1 : level;
}

// `drawError` gets the engine's text when a new client's number could not be
// drawn (the server gone, as a rule): the client file itself has no failure
// to tell then.
bool writeClientRow(const ClientSaveRequest& save, std::string& drawError) {
  data::FileManager& clients = data::FileManager::of(CLIENTES);
  if (clients.useFile() != data::ErrorCode::NoError) return false;
  switch (save.request) {
    case 1: {
      const runtime::Long derived = derivedClientNumber(
          {save.automaticNumber, CLI.Id_Cliente.get(), CLI.Id_Cliente_Externo.get(), CLI.Doc_Nro.get()});
      if (derived != 0) {
        CLI.Id_Cliente = derived;
        return clients.tryInsert() == data::ErrorCode::NoError;
      }
      return writeWithDrawnNumber(
                 db::ThreadConnection::get(),
                 [&](runtime::Long number) {
                   CLI.Id_Cliente = number;
                   return clients.tryInsert() == data::ErrorCode::NoError;
                 },
                 &drawError) != 0;
    }
    case 3:
      // Told once, by the save, in its own words.
      return clients.tryDelete() == data::ErrorCode::NoError;
    default:
      return clients.tryUpdate() == data::ErrorCode::NoError;
  }
}

// The vouchers follow the client's address when either e-mail changed; the
// address is a bound value.
bool readdressVouchers(const ClientSaveRequest& save) {
  if (save.request != 2 || !save.readdressVouchers) return true;
  if (clippedText(CLI.Email.get()) == clippedText(save.openingEmail) &&
      clippedText(CLI.Email_Cob.get()) == clippedText(save.openingEmailCob))
    return true;
  try {
    db::ThreadConnection::get().execute(
        "UPDATE Cbtes SET Email = ? WHERE Id_Cliente = ? AND Id_Estado_Cbte <> 2",
        {db::SqlValue::text(voucherEmail(CLI.Email.get(), CLI.Email_Cob.get())),
         db::SqlValue::integer(CLI.Id_Cliente.get())});
    return true;
  } catch (const std::exception&) {
    runtime::message("Error al actualizar los mails de cbtes.", "Error", runtime::MessageIcon::Exclamation);
    return false;
  }
}

// Writes one list with its "Saving..." window shown meanwhile.
runtime::Byte saveList(ClientChildList& list, runtime::Long client) {
  for (const runtime::WindowDescription* description : clientSavingWindows()) {
    if (description->name != list.savingWindow()) continue;
    runtime::Window shown(*description);
    shown.display();
    return list.Save(client);
  }
  return list.Save(client);
}

}  // namespace

std::string voucherEmail(std::string_view email, std::string_view emailCob) {
  const std::string collection = clippedText(emailCob);
  return collection.empty() ? clippedText(email) : collection;
}

runtime::Byte saveClient(const ClientSaveRequest& save) {
  if (const runtime::Byte level = data::TRANS_ABRIR(); level != 0) return level;
  for (ClientChildList* list : save.lists)
    if (const runtime::Byte level = list->SaveInit(); level != 0) return fail(level);
  // A deleted client's rows go first: the client row cannot be removed while
  // rows of its lists still refer to it.
  if (save.request == 3)
    for (ClientChildList* list : save.lists)
      if (const runtime::Byte level = saveList(*list, CLI.Id_Cliente.get()); level != 0) return fail(level);
  std::string drawError;
  if (!writeClientRow(save, drawError)) {
    data::FileManager& clients = data::FileManager::of(CLIENTES);
    const char* failed = save.request == 3 ? "No se pudo borrar el registro." : "No se pudo guardar el registro.";
    const std::string text = drawError.empty() || !clients.engineText().empty()
                                 ? data::traceFileFailure(failed, clients)
                                 : data::traceEngineFailure(failed, drawError);
    fail(1);
    runtime::message(text, "Error", runtime::MessageIcon::Exclamation);
    return 1;
  }
  const runtime::Long client = CLI.Id_Cliente.get();
  if (save.request != 3 && save.afterClientWrite)
    if (const runtime::Byte level = save.afterClientWrite(); level != 0) return failAfterWrite(save, level);
  if (data::XCAMPOS_GUARDAR(save.request, "CLIENTE", client) != 0) {
    // The data library keeps the engine's reason; the user is told it.
    const std::string reason = data::lastExtraFieldError();
    failAfterWrite(save, 1);
    runtime::message("No se pudieron guardar los campos adicionales del cliente.|" + reason, "Error",
                     runtime::MessageIcon::Exclamation);
    return 1;
  }
  if (!readdressVouchers(save)) return failAfterWrite(save, 1);
  if (save.request != 3)
    for (ClientChildList* list : save.lists)
      if (const runtime::Byte level = saveList(*list, client); level != 0) return failAfterWrite(save, level);
  // A commit the server refuses is no save: the reason is shown and the form
  // stays open with what the user typed.
  if (data::TRANS_CERRAR(0) != 0) {
    forgetUndoneWrite(save);
    runtime::message(data::GLO.TRANSERROR.get(), "Error", runtime::MessageIcon::Error);
    return 1;
  }
  data::GLO.ID_CLIENTE = client;
  return 0;
}

}  // namespace kantova::clients
