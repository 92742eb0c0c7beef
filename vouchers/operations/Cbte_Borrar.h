#pragma once

#include <string_view>

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::vouchers {

/// "Cbte:Borrar": deletes a voided voucher for good, with every row that
/// hangs on its transaction id, in one database transaction; the
/// transaction's own row stays with a deletion mark naming the operator and
/// the moment. `argument` is an optional transaction id written as digits:
/// that voucher is read at opening and the window closes after a deletion.
/// GlobalResponse is completed after a deletion.
void Cbte_Borrar(std::string_view argument = {});

const runtime::WindowDescription& voucherDeletionWindow();

}  // namespace kantova::vouchers
