#pragma once

#include <string_view>

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::vouchers {

/// "Cbte:CambiarCobrador" (export CBTE:CAMBIARCOBRADOR@Fl): the seller and
/// the collector of the voucher whose transaction id is `argument`, chosen
/// through "Vendedores:Elegir" and "Vendedores2:Elegir" (their names shown
/// from VEN and VEN2). "Cambiar" (or F10) writes the voucher row back, shows
/// the result and, when asked, prints the receipt of the change straight to
/// the printer (SellerChangeReceipt), then closes the window.
///
/// A voucher that could not be read at opening is never written: "Cambiar"
/// is refused, so the emptied buffer cannot overwrite a row. The receipt
/// reads the voucher's own client for its external id, and a receipt that
/// could not be printed is told instead of the closing success message.
void Cbte_CambiarCobrador(std::string_view argument);

const runtime::WindowDescription& sellerChangeWindow();

}  // namespace kantova::vouchers
