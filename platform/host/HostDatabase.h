#pragma once

#include <functional>
#include <string>

namespace kantova::host {

/// Opens the host's database and makes it every runtime thread's connection.
/// A file path that does not exist yet is made as an embedded Firebird
/// database with every table and the demo data, under a temporary name moved
/// into place only once complete; "host:path" reaches a Firebird server.
/// Processes of the machine started at once on one new file make it once:
/// the first makes it while the others wait for it (saying so on standard
/// error, at most two minutes), then open what it made. Every declared
/// table the database lacks is created. A database that is there is only
/// ever opened: one the engine will not open (shut down for maintenance,
/// not a database) is left as it is. An empty path is refused, and a failed
/// creation leaves no file behind. Returns false with `error` saying, in the
/// system's words, what could not be done; the engine's text goes to the
/// trace (`data::traceEngineFailure`).
///
/// From the opening on, the thread's connection keeps its reads' transaction
/// (`db::Connection::setKeepReads`): the start's burst of reads (the tables,
/// the width mark, the routines, the start hook, the user, the working
/// context) shares one read-committed transaction instead of starting one
/// each, every start writing the database's header page and waiting for the
/// disk. A write or a definition still runs in its own transaction, as
/// before. The program calls `endStartReads` once the start is done.
/// While another desk is making the same new database file, `waiting` (when
/// given) is told what the start waits for, besides standard error.
bool openHostDatabase(const std::string& path, std::string& error,
                      const std::function<void(const std::string& notice)>& waiting = {});

/// Ends the start's kept reads: their transaction commits (a failed commit
/// of reads loses nothing; the next statement starts afresh) and the thread's
/// connection goes back to what its thread asks for.
void endStartReads();

}  // namespace kantova::host
