#pragma once

#include <string_view>

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::vouchers {

/// "Cbte:Desaplicar": undoes the applications of one settling voucher. The
/// window lists the vouchers it settled ("Comprobantes a Desaplicar", whose
/// balances come back) and the exchange-difference and application vouchers
/// to void ("Comprobantes a Eleminar"); "Desaplicar" runs every change in one
/// transaction and closes the window once it is committed. `argument` is an
/// optional transaction id written as digits: that voucher and its lists are
/// loaded at opening.
void Cbte_Desaplicar(std::string_view argument = {});

const runtime::WindowDescription& unapplicationWindow();

}  // namespace kantova::vouchers
