#include "platform/data/lib/Transactions.h"

#include <exception>
#include <string>

#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/Threads.h"

namespace kantova::data {

namespace {

constexpr runtime::Byte kNotOpened = 3;

thread_local int depth = 0;

// The savepoint of the level opened at depth `level` (1 = the first nested).
std::string savepointName(int level) { return "KANTOVA_NIVEL_" + std::to_string(level); }

// The transaction's failure is kept in the system's words, for the caller
// to show; the engine's text goes to the trace.
void flagFailure(std::string_view what, const std::exception& error) {
  GLO.TRANSERRORCODE = 1;
  const auto* dbError = dynamic_cast<const db::DbError*>(&error);
  GLO.TRANSERROR = traceEngineFailure(what, engineTextOf(error), dbError ? dbError->nativeCode() : 0);
}

// Makes sure nothing of the transaction stays pending after a failure that is
// already flagged; a second failure here would add nothing the caller can use.
void rollBackQuietly() {
  try {
    db::ThreadConnection::get().rollback();
  } catch (const std::exception&) {
  }
}

// The transaction has ended: what was held while it was open is told now.
// The outcome it flagged stays for the caller to read afterwards.
void tellHeldNotices() {
  if (!runtime::noticesHeld())
    return;
  const runtime::Byte code = GLO.TRANSERRORCODE.get();
  const std::string text = GLO.TRANSERROR.get();
  runtime::tellHeldNotices();
  GLO.TRANSERRORCODE = code;
  GLO.TRANSERROR = text;
}

}  // namespace

NoticesAfterTransaction::NoticesAfterTransaction() : hold_([] { return depth > 0; }) {}

NoticesAfterTransaction::~NoticesAfterTransaction() {
  if (depth == 0)
    tellHeldNotices();
}

runtime::Byte TRANS_ABRIR() {
  try {
    db::Connection& connection = db::ThreadConnection::get();
    if (depth == 0) {
      GLO.TRANSERRORCODE = 0;
      GLO.TRANSERROR = "";
      connection.begin();
    } else {
      connection.savepoint(savepointName(depth));
    }
    ++depth;
    return 0;
  } catch (const std::exception& error) {
    flagFailure("No se pudo iniciar la transacción.", error);
    return kNotOpened;
  }
}

runtime::Byte TRANS_CERRAR(std::optional<runtime::Byte> failed) {
  if (depth == 0) return 1;
  const bool rollBack = (failed && *failed != 0) || GLO.TRANSERRORCODE != 0;
  --depth;
  runtime::Byte result = 1;
  try {
    db::Connection& connection = db::ThreadConnection::get();
    if (depth > 0) {
      const std::string name = savepointName(depth);
      if (rollBack) connection.rollbackToSavepoint(name);
      connection.releaseSavepoint(name);
      return rollBack ? 1 : 0;
    }
    if (rollBack) {
      connection.rollback();
    } else {
      connection.commit();
      result = 0;
    }
  } catch (const std::exception& error) {
    // A failed commit has already been rolled back by the connection; a
    // failed savepoint step leaves the outer levels to decide, flagged.
    flagFailure("No se pudo cerrar la transacción.", error);
    if (depth > 0) return 1;
    rollBackQuietly();
  }
  // Told once the transaction's outcome is settled: whatever the person's
  // answer brings about cannot make a commit read as failed.
  tellHeldNotices();
  return result;
}

int transactionDepth() { return depth; }

namespace {

// A procedure of this thread failed and its windows have closed: whatever it
// left open in the database is rolled back, so no half-done save stays, and
// its caller is answered cancelled.
void undoFailedThreadWork() {
  rollbackThreadTransaction();
  if (db::ThreadConnection::isOpen()) {
    db::Connection& connection = db::ThreadConnection::get();
    if (connection.inTransaction())
      connection.rollback();
  }
  GlobalRequest = 0;
  GlobalResponse = RequestCancelled;
}

// Registered here, with the transactions, so that every program that can
// open one has them, whatever else it links. A thread's connection goes back
// to the pool before the thread is seen to end, so that the window opened
// next finds it with its prepared statements. A window's event handling
// that stopped on an arithmetic fault leaves no half-done save either, while
// the window stays open.
const auto failedWorkHooks = runtime::Threads::addHooks({
    .detach = [](int) { db::ThreadConnection::release(); },
    .escaped = [](int) { undoFailedThreadWork(); },
    .faulted = [](int) { rollbackThreadTransaction(); },
});

}  // namespace

void rollbackThreadTransaction() {
  if (depth == 0) return;
  depth = 0;
  try {
    db::ThreadConnection::get().rollback();
  } catch (const std::exception& error) {
    flagFailure("No se pudo deshacer la transacción.", error);
  }
  tellHeldNotices();
}

}  // namespace kantova::data
