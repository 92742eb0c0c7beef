#pragma once

#include <optional>

#include "platform/runtime/values/NumericTypes.h"
#include "platform/runtime/window/Services.h"

// The data library's transactions, on the calling thread's connection: every
// file write and statement between TRANS_ABRIR and TRANS_CERRAR on that thread
// is part of one database transaction.
//
// Pairs nest by depth. The outermost TRANS_ABRIR starts the transaction (with
// the options the connection settings left for it) and clears GLO:TRANSERROR
// and GLO:TRANSERRORCODE, so a transaction starts unflagged; an inner one sets
// a savepoint. An inner TRANS_CERRAR releases its savepoint, or rolls the work
// since it back, and never commits the outer transaction nor fails because one
// is running; the outermost TRANS_CERRAR commits or rolls back.
namespace kantova::data {

/// Opens a transaction, or a nested level of the running one. 0 on success;
/// 3 when it could not be opened, with the engine's text in GLO:TRANSERROR and
/// GLO:TRANSERRORCODE set.
runtime::Byte TRANS_ABRIR();

/// Closes the innermost level. The level fails, and its work is rolled back,
/// when `failed` is given and not 0, or when GLO:TRANSERRORCODE is not 0 (the
/// callers that omit the argument flag a failure there, with its message in
/// GLO:TRANSERROR). Otherwise the outermost level commits. Returns 0 when the
/// work was kept (committed, or released into the outer level); 1 when it was
/// rolled back, when the commit failed (the transaction is then rolled back,
/// GLO:TRANSERRORCODE is set and GLO:TRANSERROR holds the engine's text) or
/// when no transaction was open on this thread.
runtime::Byte TRANS_CERRAR(std::optional<runtime::Byte> failed = std::nullopt);

/// How many TRANS_ABRIR levels are open on this thread (0 = none).
int transactionDepth();

/// Rolls back the whole transaction of this thread, whatever its depth, and
/// leaves no level open: what the transaction manager does when a child
/// list's save fails. Does nothing when no transaction is open.
void rollbackThreadTransaction();

/// What a piece of work tells the person while its transaction holds rows
/// is told once the transaction has ended. While one of these lives on a
/// thread, a notice the thread tells while a transaction is open there (a
/// message with a single button, runtime::NoticeHold) is held; the
/// outermost TRANS_CERRAR, or rollbackThreadTransaction, shows what was held
/// once the transaction has committed or rolled back, in the same words,
/// title, icon and order, so no other desk waits on the rows while the
/// person reads. A question is still asked at once. What is held when the
/// scope ends with its transaction still open is told when that transaction
/// ends. GLO:TRANSERROR and GLO:TRANSERRORCODE keep the transaction's outcome
/// for the caller whatever runs while the notices wait for their answer.
class NoticesAfterTransaction {
 public:
  NoticesAfterTransaction();
  ~NoticesAfterTransaction();
  NoticesAfterTransaction(const NoticesAfterTransaction&) = delete;
  NoticesAfterTransaction& operator=(const NoticesAfterTransaction&) = delete;

 private:
  runtime::NoticeHold hold_;
};

}  // namespace kantova::data
