#pragma once

#include <string>

#include "platform/classlib/report/PageModel.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::vouchers {

/// The receipt of a seller and collector change, "COMPROBANTE DE CAMBIO DE
/// COBRADOR/VENDEDOR": one page in Arial. The header holds the logo
/// (GLO:LOGO_RPT), the installation's heading (GLO:ENCABEZADO_RPT), "Fecha:"
/// with the day of printing and the title, in a box; the detail, printed
/// once, the four lines of the voucher (description and date), its client
/// (number, addressee and the client's external id), the assigned seller and
/// the assigned collector, each with its name; the footer is a box.
///
/// It reads what the window left in the buffers: the voucher in CBT, its
/// client in CLI, the seller in VEN and the collector in VEN2.
class SellerChangeReceipt {
public:
  /// The page for the voucher described as `descrip`, printed on `printedOn`.
  static classlib::PageModel page(const std::string& descrip, runtime::Long printedOn);
};

}  // namespace kantova::vouchers
