#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

// The formula services of the data library: the age of a birth date, the
// number of persons of a client, and the names price formulas use.
namespace kantova::data {

/// The age in whole years at today's date of a birth date given as its day
/// number in text ("80000"): a birthday not reached yet this year counts one
/// less, and someone born on 29 February reaches it on 1 March in a year
/// without one. No date (empty, 0, not a number) or a date after today gives
/// "0". The second text (a reference date in the older callers) is accepted
/// and, left empty, means today; given, it is the day the age is counted at.
std::string FORMULA_EDAD(std::string_view birthDate, std::string_view atDate = {});

/// The number of persons of the client in this thread's CLIENTES buffer at a
/// date (day number in text; empty or 0 is today): the client itself, the
/// clients whose holder it is, and the adherents of the client and of those
/// clients. The same persons Cant_Personas counts for the price formulas,
/// with the client added. Each counts while it is active at the date:
/// created by that day (or without a creation date), and either active or
/// deactivated only after that day. So a holder with two active members and
/// nobody else counts 3, and a client whose group has nobody active counts 0.
/// A count the database refuses gives -1, the engine's text going to the
/// trace.
runtime::Long FORMULA_CANT_PER(std::string_view date);

/// Makes the names of the formula language known to this thread's expression
/// evaluator: every field of every registered file by its label
/// ("CLI:ID_CLIENTE"), every global ("GLO:ID_EMPRESA"), GLO:Usuario_Actual
/// (the id of the user working in the process) and the formula functions:
/// EDAD(date[, at]) the age in whole years; Sql(statement) the first column
/// of the statement's first row (empty for none), run on the thread's
/// connection and so inside its transaction, and refused unless it is one
/// query (XRESP2_QUERY: no write, procedure, definition, COMMIT or ROLLBACK,
/// told so by the engine's own statement type on Firebird);
/// Cant_PersonasRef(date) the
/// active clients whose holder is the client in the CLIENTES buffer;
/// Cant_Adherentes(date) the active adherents of that client and of those
/// clients; Cant_Personas(date) the two added; Si(condition, then, else).
/// A statement the engine refuses fails the formula with the engine's text.
/// Calls nest; each FORMULAS_DESBINDEAR withdraws the names of the last
/// FORMULAS_BINDEAR of the thread.
void FORMULAS_BINDEAR();
/// Withdraws the names of this thread's last FORMULAS_BINDEAR; nothing when
/// there is none.
void FORMULAS_DESBINDEAR();

}  // namespace kantova::data
