#pragma once

#include <string_view>

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::vouchers {

/// "Cbte:Exportar": writes the items of vouchers to the semicolon-separated
/// file ".\Cbte.csv" (the "QueltoSoft" folder under the temporary folder),
/// one line per item under one heading line, for as many vouchers as the
/// user exports while the window is open. `argument` is an optional
/// transaction id written as digits: that voucher is read and exported at
/// opening and the window closes after it. `second` is accepted and changes
/// nothing. On closing, once a voucher was named, the user is offered to open
/// the file or its folder.
void Cbte_Exportar(std::string_view argument = {}, std::string_view second = {});

const runtime::WindowDescription& voucherExportWindow();

}  // namespace kantova::vouchers
