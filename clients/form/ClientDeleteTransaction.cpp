/*
 * Holds a delete's transaction from begin to either commit or end, with open_ recording that it is
 * still this object's to finish.
 */
#include "clients/form/ClientDeleteTransaction.h"

#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/Transactions.h"
#include "platform/runtime/window/Services.h"

namespace kantova::clients {

runtime::Byte ClientDeleteTransaction::begin(runtime::Byte request) {
  // Other requests leave open_ false, which turns commit and end into no-ops.
  if (request != data::DeleteRecord) return 0;
  if (const runtime::Byte level = data::TRANS_ABRIR(); level != 0) return level;
  open_ = true;
  return 0;
}

bool ClientDeleteTransaction::commit() {
  // A failed save may have rolled back already, leaving depth 0: nothing is committed then.
  const bool pending = open_ && data::transactionDepth() > 0;
  open_ = false;
  if (!pending || data::TRANS_CERRAR(0) == 0) return true;
  runtime::message(data::GLO.TRANSERROR.get(), "Error", runtime::MessageIcon::Error);
  return false;
}

void ClientDeleteTransaction::end() {
  if (open_ && data::transactionDepth() > 0) data::rollbackThreadTransaction();
  open_ = false;
}

}  // namespace kantova::clients
