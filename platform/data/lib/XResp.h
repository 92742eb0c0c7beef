#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/data/lib/BoundValue.h"
#include "platform/runtime/values/NumericTypes.h"

// Statements whose answer lands in the generic result file XRESPUESTA (record
// XR, texts COL1 to COL50) of the calling thread. The statement is written in
// SQL Server's form and rendered for the connection's engine; it runs on the
// thread's connection, inside its transaction when one is running.
//
// 0 means success: the first row of the answer is then in XR:COL1 onward
// (columns beyond 50 are dropped, texts beyond 400 characters cut; NULL is the
// empty text), and XR is empty when the statement answers no row. Any other
// result means the engine refused the statement: XR is emptied and
// lastStatementError() keeps the engine's text for the caller's message.
// Nothing throws.
//
// The frame's connection settings ("SET TRANSACTION ISOLATION LEVEL ...",
// "SET TRANSACTION LOCK TIMEOUT n", "SET LOCK_TIMEOUT n") are recognised: on
// Firebird, where each would start a transaction and end or change the running
// one, they become the options of the thread's next transaction (read
// committed and the lock timeout, applied together when it starts) and are
// never run as text; the statement log shows them as given and the result is
// 0. On SQL Server they are sent as given.
namespace kantova::data {

/// Runs one statement; its first answer row goes to XR.
runtime::Byte XRESP(std::string_view statement);
/// The same into the second definition XRESPUESTA2 (record XR2), for a query
/// run while the answer in XR is still needed.
runtime::Byte XRESP2(std::string_view statement);
/// XRESP2 of a statement that may only read, as text a person wrote (a price
/// formula's Sql()): it must be one query, and anything else (a write, a
/// procedure, a definition, COMMIT, ROLLBACK, a connection setting) is refused
/// before it runs (db::StatementOptions::onlyReads), XR2 emptied and
/// lastStatementError() telling why.
runtime::Byte XRESP2_QUERY(std::string_view statement);
/// Runs a statement that answers a row set (an "EXEC p" of a procedure that
/// returns rows included); its first row goes to XR.
runtime::Byte XRESP_ROWSET(std::string_view statement);

/// The bound forms: the statement has "?" marks and `values` their values, in
/// order, bound rather than written into the text. Everything else is as the
/// forms above; the statement log shows the text with its "?" marks and the
/// values beside it.
runtime::Byte XRESP(std::string_view statement, const BoundValues& values);
runtime::Byte XRESP2(std::string_view statement, const BoundValues& values);
runtime::Byte XRESP_ROWSET(std::string_view statement, const BoundValues& values);
/// XRESP_ROWSET of a statement the suite writes with values spliced into its
/// text (`loggedStatement`), run instead in its bound form: the statement log
/// shows `loggedStatement`, with the bound values beside it.
runtime::Byte XRESP_ROWSET(std::string_view statement, const BoundValues& values, std::string_view loggedStatement);

/// Steps XR to the next row of the last XRESP or XRESP_ROWSET answer of this
/// thread: 0 when a row was loaded, non-zero after the last one.
runtime::Byte XRESP_NEXT();
/// The same for XR2 and XRESP2.
runtime::Byte XRESP2_NEXT();
/// How many rows the last XRESP or XRESP_ROWSET answer of this thread had,
/// so that an answer without rows is told from a row of empty columns.
std::size_t XRESP_ROWS();

/// The engine's text of this thread's last refused statement run through
/// XRESP, XRESP2, XRESP2_QUERY or XRESP_ROWSET; empty after a success.
std::string lastStatementError();

}  // namespace kantova::data
