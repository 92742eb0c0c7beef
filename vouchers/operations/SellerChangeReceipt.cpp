/*
 * Lays out the one-page receipt of a change of seller or collector as a page model of images,
 * texts and boxes placed in millimetres. page takes the voucher, client, seller and collector from
 * the shared record buffers and the logo and heading from GLO, so the caller must have all of them
 * loaded first. It does no record lookup itself.
 */
#include "vouchers/operations/SellerChangeReceipt.h"

#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/people/VendedoresRecord.h"
#include "dictionary/vouchers/CbtesRecord.h"
#include "platform/classlib/report/DetailPages.h"
#include "platform/data/lib/Globals.h"
#include "platform/runtime/values/Picture.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"

namespace kantova::vouchers {

namespace {

using classlib::PageText;

// Detail labels start 10 mm across and their values 48 mm, which leaves 38 mm for the longest
// label.
constexpr double kLeft = 10;
constexpr double kValue = 48;
constexpr double kPoints = 9;

// A field through its picture, without the picture's padding.
std::string shown(const char* picture, const runtime::Value& value) {
  return std::string(runtime::trim(runtime::Picture(picture).format(value)));
}

std::string text(std::string_view value, const char* picture) { return shown(picture, runtime::Value(std::string(value))); }

}  // namespace

classlib::PageModel SellerChangeReceipt::page(const std::string& descrip, runtime::Long printedOn) {
  using dictionary::CBT;
  classlib::PageModel page;
  // Header.
  page.images.push_back({.file = std::string(runtime::clip(data::GLO.LOGO_RPT.get())),
                         .xMm = 8, .yMm = 7, .widthMm = 30, .heightMm = 22});
  // The installation's heading, line under line: three lines fit above
  // the title.
  double headingY = 13;
  for (const std::string& heading :
       classlib::DetailPages::headingLines(data::GLO.ENCABEZADO_RPT.get())) {
    // Lines go at 13, 16.5 and 20 mm; a fourth would fall at 23.5, too close to the title at 26,
    // and is dropped with those after it.
    if (headingY > 20) break;
    page.texts.push_back({.xMm = 42, .yMm = headingY, .text = heading, .points = kPoints});
    headingY += 3.5;
  }
  page.texts.push_back({.xMm = 160, .yMm = 13, .text = "Fecha:", .points = kPoints});
  page.texts.push_back({.xMm = 172, .yMm = 13, .text = shown("@d6", runtime::Value(static_cast<long long>(printedOn))),
                        .points = kPoints});
  page.texts.push_back({.xMm = 42, .yMm = 26, .text = "COMPROBANTE DE CAMBIO DE COBRADOR/VENDEDOR", .points = 12,
                        .bold = true});
  // This box runs from 5 to 32 mm down and the detail's from 34 to 71, so the detail lines at 42,
  // 50, 58 and 66 stay inside the second one.
  page.boxes.push_back({.xMm = 5, .yMm = 5, .widthMm = 200, .heightMm = 27});
  // Detail, printed once.
  const auto line = [&page](double y, const char* label, std::string value) {
    page.texts.push_back({.xMm = kLeft, .yMm = y, .text = label, .points = kPoints, .bold = true});
    page.texts.push_back({.xMm = kValue, .yMm = y, .text = std::move(value), .points = kPoints});
  };
  // The picture keeps the description to 50 characters, which matters because the voucher's date
  // shares this line from 140 mm on.
  line(42, "Comprobante:", text(descrip, "@s50"));
  page.texts.push_back({.xMm = 140, .yMm = 42, .text = "Fecha Cbte.:", .points = kPoints, .bold = true});
  page.texts.push_back({.xMm = 162, .yMm = 42,
                        .text = shown("@d6", runtime::Value(static_cast<long long>(CBT.Fecha_D.get()))),
                        .points = kPoints});
  line(50, "Cliente:", shown("@n14", runtime::Value(static_cast<long long>(CBT.Id_Cliente.get()))));
  page.texts.push_back({.xMm = 75, .yMm = 50, .text = text(runtime::clip(CBT.Destinatario.get()), "@s100"),
                        .points = kPoints});
  page.texts.push_back({.xMm = 172, .yMm = 50, .text = text(runtime::clip(clients::CLI.Id_Cliente_Externo.get()), "@s14"),
                        .points = kPoints});
  line(58, "Vendedor Asignado:", text(runtime::clip(CBT.Id_Vendedor.get()), "@s10"));
  // VEN and VEN2 are separate buffers, so the seller's and the collector's descriptions can be
  // held at once.
  page.texts.push_back({.xMm = 75, .yMm = 58, .text = text(runtime::clip(data::VEN.DESCRIPCION.get()), "@s100"),
                        .points = kPoints});
  line(66, "Cobrador Asignado:", text(runtime::clip(CBT.Id_Cobrador.get()), "@s10"));
  page.texts.push_back({.xMm = 75, .yMm = 66, .text = text(runtime::clip(data::VEN2.DESCRIPCION.get()), "@s100"),
                        .points = kPoints});
  // Footer.
  page.boxes.push_back({.xMm = 5, .yMm = 34, .widthMm = 200, .heightMm = 37});
  return page;
}

}  // namespace kantova::vouchers
