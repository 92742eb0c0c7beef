/*
 * Marks in a tag set the clients that a condition selects, one row at a time. Each row read lands
 * in the shared CLI record, and its client number goes to the set as text. For a set kept in the
 * tag file, the transaction opens before the query and closes after the reader is released.
 */
#include "clients/selection/ClientTagMarking.h"

#include <string>

#include "dictionary/clients/ClientesRecord.h"
#include "frame/services/MirelFile.h"
#include "pickers/TagSet.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/Transactions.h"
#include "platform/runtime/window/Services.h"

namespace kantova::clients {

namespace {

bool inFile(const pickers::TagSet& tags) {
  return tags.storage() == pickers::TagStorage::FileNumber || tags.storage() == pickers::TagStorage::FileText;
}

}  // namespace

ClientTagMarking::Result ClientTagMarking::run(pickers::TagSet& tags, std::string_view condition,
                                               const db::SqlParams& params) {
  const bool oneTransaction = inFile(tags);
  if (oneTransaction && data::TRANS_ABRIR() != 0) {
    data::showEngineFailure("No se pudo guardar la selección", data::GLO.TRANSERROR.get());
    return {};
  }
  frame::MirelFile clients;
  clients.setFile(&data::FileManager::of(CLIENTES));
  clients.Init();
  Result result;
  bool stored = true;
  int read = clients.Query(condition, params);
  if (read == 0) {
    // A refused mark ends the loop with `read` still 0 instead of 33, so `done` stays false: if
    // the third client is refused, `marked` is 2.
    while (stored && (read = clients.Next()) == 0) {
      stored = tags.set(std::to_string(CLI.Id_Cliente.get()));
      if (stored)
        ++result.marked;
    }
  }
  clients.Kill();
  // The file query has shown its own failure; 33 is the end of the rows.
  result.done = stored && read == 33;
  if (!oneTransaction)
    return result;
  if (!result.done) {
    data::TRANS_CERRAR(1);
    result.marked = 0;
    return result;
  }
  // The count is reported only once this close succeeds; otherwise an empty Result goes back.
  if (data::TRANS_CERRAR(0) != 0) {
    data::showEngineFailure("No se pudo guardar la selección", data::GLO.TRANSERROR.get());
    return {};
  }
  return result;
}

}  // namespace kantova::clients
