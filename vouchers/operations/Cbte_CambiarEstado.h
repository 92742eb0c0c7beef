#pragma once

#include <string_view>

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::vouchers {

/// "Cbte:CambiarEstado": gives one voucher, or every voucher of the in-memory
/// tag set 300 (transaction ids), a new state, written into the voucher and
/// into every mirror that carries it (the client and supplier accounts, the
/// cash movements, the items), with a note of the previous state, the
/// operator and the moment appended to the voucher's observation.
///
/// The set's size when the window opens decides the run: a set that held
/// vouchers is walked (each changed voucher leaves it, the refused ones stay
/// tagged); an empty set changes the voucher on screen. Each voucher's five
/// statements run in one database transaction: a voucher whose statements
/// fail keeps its state everywhere, stays tagged and turns the report into
/// the error report. A new state 0 or one no row holds, and a single run
/// without a voucher read, are refused before the question.
///
/// `argument` is an optional transaction id written as digits: that voucher
/// is read at opening, the group "Comprobante:" is disabled and the window
/// closes after a confirmed run. GlobalResponse is completed once a run has
/// gone past the question.
void Cbte_CambiarEstado(std::string_view argument = {});

const runtime::WindowDescription& voucherStateChangeWindow();

}  // namespace kantova::vouchers
