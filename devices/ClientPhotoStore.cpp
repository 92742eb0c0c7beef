/*
 * Swaps a client's photo row inside one transaction and tells which step failed. The result starts
 * out as stored, a failing step overwrites it, and that alone decides between rollback and commit.
 */
#include "devices/ClientPhotoStore.h"

#include "dictionary/clients/ClientesFotosRecord.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/FileServices.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/Transactions.h"
#include "platform/runtime/values/Date.h"

namespace kantova::devices {

namespace {
constexpr int kPhotoNumber = 1;
}

PhotoStoreResult storeClientPhoto(runtime::Long client, const std::string& path) {
  using clients::CLIFOT;
  if (data::TRANS_ABRIR() != 0) return {PhotoStoreStep::Transaction, data::GLO.TRANSERROR.get()};
  PhotoStoreResult result;
  data::FileManager& photos = data::FileManager::of(clients::CLIENTES_FOTOS);
  // The delete comes first to make room for the new row with the same client and number. The file
  // is read after it, so an unreadable file also relies on the rollback to bring the old row back.
  if (data::SQL.EXEC("DELETE Clientes_Fotos WHERE Id_Cliente = ? AND Nro = ?", {client, kPhotoNumber}) != 0) {
    result = {PhotoStoreStep::Delete, data::SQL.errorText()};
  } else {
    photos.clearBuffer();
    CLIFOT.Id_Cliente = client;
    CLIFOT.Nro = kPhotoNumber;
    CLIFOT.Fecha_D = static_cast<runtime::Long>(runtime::today());
    CLIFOT.Fecha_T = static_cast<runtime::Long>(runtime::clockNow());
    if (data::FILETOBLOB(path, CLIFOT.Foto) != 0)
      result = {PhotoStoreStep::FileRead, data::lastFileError()};
    else if (photos.tryInsert() != data::ErrorCode::NoError)
      result = {PhotoStoreStep::Insert, photos.lastErrorText()};
  }
  if (!result.stored()) {
    // The reason is already copied into result, so the caller gets the failing step's text
    // whatever the rollback does.
    data::TRANS_CERRAR(1);
    return result;
  }
  if (data::TRANS_CERRAR(0) != 0) return {PhotoStoreStep::Commit, data::GLO.TRANSERROR.get()};
  return result;
}

}  // namespace kantova::devices
