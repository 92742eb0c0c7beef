/*
 * Prints a client's charges as a table with a heading, one row per charge and a grand total, and
 * can also write them to a CSV file. The caller builds the queue with chargesReportQueue, fills it
 * with addChargeRows and passes it to Reporte_Cargos_RPT, which runs a ChargesReport on the window
 * logic of FixedReport. Its recordStep reads the client and payment form, turns queue rows into
 * lines and passes them to chargesReportPages, which does the drawing. The queue's fields are
 * addressed by number, so the functions that define, fill and read it must keep one order.
 */
#include "contracts/client/Reporte_Cargos_Rpt.h"

#include <string>

#include "contracts/client/ChargesSummary.h"
#include "contracts/client/ClientContractRules.h"
#include "contracts/client/FixedReport.h"
#include "dictionary/clients/ClientesRecord.h"
#include "frame/services/DbgLog.h"
#include "frame/window/FrameDescription.h"
#include "platform/classlib/report/DetailPages.h"
#include "platform/classlib/report/PageModel.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/Globals.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Picture.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::contracts {

namespace {

using classlib::mmFromThou;
using runtime::ControlKind;
using runtime::QueueFieldKind;

// FixedReport also stores the user's choices and looks up the installation's layout changes under
// this name, so changing it would lose sight of both.
constexpr const char* kReporteCargosRptProcedure = "Reporte_Cargos:RPT";

// FixedReport binds and recognises these controls by their use names, so a renamed control loses
// its link to the field or action behind it. "?Loc:Exportar" is the exception: ChargesReport binds
// that one itself.
const runtime::Lazy<runtime::WindowDescription> kReporteCargosRptWindow{
    []() -> runtime::WindowDescription {
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA004",
          .name = "P151$PROGRESSWINDOW",
          .caption = "Resumen de Cargos",
          .procedure = kReporteCargosRptProcedure,
          .at = {.width = 250, .height = 160},
          .controls = {
              {.kind = ControlKind::Button,
               .use = "?Impresora",
               .text = "&Impresora",
               .at = {4, 4, 50, 14}},
              {.kind = ControlKind::Entry,
               .use = "?Loc:Impresora",
               .picture = "@s255",
               .at = {58, 5, 188, 12},
               .readOnly = true},
              {.kind = ControlKind::Check,
               .use = "?Loc:UsarSiempreMismaImpresora",
               .text = "Usar siempre esta impresora para este reporte",
               .at = {4, 22, 200, 10}},
              {.kind = ControlKind::Check,
               .use = "?Loc:MostrarVistaPrevia",
               .text = "Mostrar Presentación Preliminar",
               .at = {4, 34, 200, 10}},
              {.kind = ControlKind::Check,
               .use = "?Loc:Exportar",
               .text = "Exportar a Cargos.Csv",
               .at = {4, 46, 200, 10}},
              {.kind = ControlKind::Prompt,
               .use = "?CantidadCopias",
               .text = "Cantidad de Copias:",
               .at = {4, 60, 70, 10}},
              {.kind = ControlKind::Spin,
               .use = "?Loc:CantidadCopias",
               .picture = "@n3",
               .at = {76, 59, 30, 12},
               .rangeLow = 1,
               .rangeHigh = 255},
              {.kind = ControlKind::Progress,
               .use = "?Progress:Thermometer",
               .at = {4, 80, 242, 8},
               .rangeLow = 0,
               .rangeHigh = 100},
              {.kind = ControlKind::String, .use = "?Progress:UserString", .at = {4, 92, 242, 10}},
              {.kind = ControlKind::String, .use = "?Progress:PctText", .at = {4, 104, 242, 10}},
              {.kind = ControlKind::Button,
               .use = "?Pause",
               .text = "Comenzar",
               .at = {130, 140, 56, 14}},
              {.kind = ControlKind::Button,
               .use = "?Progress:Cancel",
               .text = "Cancelar",
               .at = {190, 140, 56, 14}},
          }};
    }};

// No primary file is named here; recordStep opens CLIENTES itself.
const runtime::Lazy<frame::FrameDescription> kReporteCargosRptFrame{
    []() -> frame::FrameDescription {
      return frame::FrameDescription{
          .procedure = kReporteCargosRptProcedure,
          .window = &kReporteCargosRptWindow.get(),
          .kind = frame::FrameKind::Dialog,
          .report = true,
      };
    }};

// Positions are in thousandths of an inch, as the report's design gives them.
constexpr double kHeaderX = 250;
// The body starts 21 thousandths to the right of the headings. Row positions are offsets from here
// and heading positions are offsets from kHeaderX, so the two sets of numbers cannot be compared
// directly.
constexpr double kReporteCargosRptBodyX = 271;

// Limits the text to `length` and then drops trailing blanks, so a padded value shorter than the
// limit loses its padding too.
std::string cut(const std::string& text, std::size_t length) {
  return std::string(runtime::clip(runtime::clipTo(text, length)));
}

// A width of 12 makes the picture "@n-12.2", with two decimals. The blanks the picture pads with
// are trimmed, because putAmount aligns the text by its box and not by spaces.
std::string amount(const runtime::Decimal& value, int width) {
  const runtime::Picture picture("@n-" + std::to_string(width) + ".2");
  return std::string(runtime::trim(picture.format(runtime::Value(value))));
}

// `x` and `y` are in thousandths of an inch but `top`, the band's position on the page, is already
// in millimetres. With top 30, a y of 110 is 2.794 mm and the text lands at 32.794. The name
// matters beyond the drawing: together with x it identifies the text for the layout changes.
void put(classlib::PageModel& page, double x, double top, double y, std::string text, const char* name,
         double points = 8, bool bold = false) {
  page.texts.push_back({.xMm = mmFromThou(x),
                        .yMm = top + mmFromThou(y),
                        .text = std::move(text),
                        .points = points,
                        .bold = bold,
                        .name = name});
}

// A text cut at the edge of its column, `width` wide, rather than drawn
// over the next one.
void putColumn(classlib::PageModel& page, double x, double width, double top, double y, std::string text,
               const char* name) {
  // put appends the text, so back() on the next line is that same text. Nothing may be added to
  // the page between the two.
  put(page, x, top, y, std::move(text), name);
  page.texts.back().widthMm = mmFromThou(width);
}

// An amount right-aligned in its picture's `positions`, so that the rows'
// amounts and the total end at one edge whatever their lengths.
void putAmount(classlib::PageModel& page, double x, double top, double y, const runtime::Decimal& value,
               int positions, const char* name, double points = 8, bool bold = false) {
  // The box starts at x and is as wide as the picture's positions need at this letter size, and
  // the text is set against its right edge. A different number of positions or points therefore
  // moves the edge unless x changes with it.
  page.texts.push_back({.xMm = mmFromThou(x),
                        .yMm = top + mmFromThou(y),
                        .text = amount(value, positions),
                        .points = points,
                        .bold = bold,
                        .name = name,
                        .widthMm = classlib::numberRoomMm(positions, points),
                        .align = classlib::TextAlign::Right});
}

// Rows count from 1 and fields from 0.
std::string text(const runtime::Queue& queue, std::size_t row, std::size_t field) {
  return std::string(runtime::clip(queue.cell(row, field).toText()));
}

// Adds the export tick, the CSV file and the charge pages to the shared report window. It keeps a
// reference to the caller's queue, which must outlive it.
class ChargesReport : public FixedReport {
public:
  ChargesReport(const runtime::Queue& charges, runtime::Long client)
      : FixedReport(kReporteCargosRptFrame, {.procedure = kReporteCargosRptProcedure,
                             .captions = {.start = "Comenzar", .pause = "Pausa", .resume = "Continuar"},
                             .fileBase = "Reporte_Cargos",
                             .title = "Resumen de Conceptos por Socio"}),
        charges_(charges),
        client_(client) {}

protected:
  // FixedReport calls this before the window opens, so the user's tick is not known yet.
  void readOptions() override {
    frame::Dbg_Log("pasa");
    // The file is emptied at every opening, whether or not it exports.
    csv_.open();
  }
  void bindOptions(runtime::Window& window) override {
    // The tick starts at 0 on each opening, since this class neither reads nor stores it per user.
    runtime::bindControl(window, "?Loc:Exportar", runtime::bindNumber(export_));
  }
  std::vector<classlib::PageModel> recordStep() override;
  std::vector<classlib::PageModel> samplePages() const override {
    // One line is enough, because the layout keeps one control per name and position however many
    // rows are printed. The client and payment values are placeholders; nothing is read from the
    // database for them.
    return chargesReportPages({.number = "Socio", .name = "Socio", .cardId = "Tarjeta", .cardDescription = "Tarjeta"},
                              {ChargeLine{.product = "P"}});
  }
  void afterEnd() override {
    // Closed before the user is offered the file, so that it is complete when opened.
    csv_.close();
    if (export_ != 0) csv_.offerToOpen();
  }

private:
  // Read in recordStep, which runs well after the constructor, so the queue must keep its rows
  // while the window is open.
  const runtime::Queue& charges_;
  runtime::Long client_;
  long long export_ = 0;
  ChargesCsv csv_;
};

std::vector<classlib::PageModel> ChargesReport::recordStep() {
  // Date and time are taken once for the whole run, so the footers of all pages agree even when
  // the clock moves on during the drawing.
  ChargesMember member{.issuedDate = runtime::today(), .issuedTime = runtime::clockNow()};
  data::FileManager& clients = data::FileManager::of(clients::CLIENTES);
  // If the file cannot be opened or the client is not found, number and name stay blank and the
  // charges are still printed.
  if (clients.open() == data::ErrorCode::NoError) {
    clients.clearBuffer();
    clients::CLI.Id_Cliente = client_;
    if (clients.tryFetch(clients::CLI.PORID) == data::ErrorCode::NoError) {
      member.number = std::string(runtime::clip(clients::CLI.Id_Cliente_Externo.get()));
      member.name = std::string(runtime::clip(clients::CLI.Razon_Social.get()));
    }
    // Closed only on the path where the open succeeded; both values have been copied out by then.
    clients.close();
  }
  // Fills both card fields of `member` by reference, independently of whether the client's row was
  // found.
  ChargesSummary::readPaymentForm(client_, member.cardId, member.cardDescription);
  std::vector<ChargeLine> lines;
  // Queue rows count from 1, hence the <= at the end. An empty queue skips the loop and gives
  // pages without charge rows.
  for (std::size_t n = 1; n <= charges_.records(); ++n) {
    // The numbers are positions in chargesReportQueue: 7 is "Importe" and 8 "Tipo_Cliente", while
    // the ids at 4 to 6 are not printed. Each amount is rounded before it is summed, so the total
    // matches the printed rows: two amounts of 10.004 print as 10.00 and add up to 20.00, where
    // the unrounded sum would print 20.01.
    ChargeLine line{.product = text(charges_, n, 0),
                    .productDescription = text(charges_, n, 1),
                    .memberNumber = text(charges_, n, 2),
                    .name = text(charges_, n, 3),
                    .amount = charges_.cell(n, 7).toDecimal().rounded(2),
                    .clientType = text(charges_, n, 8)};
    // Must come before the move on the next line, which leaves the strings of `line` unspecified.
    if (export_ != 0) csv_.add(line);
    lines.push_back(std::move(line));
  }
  return chargesReportPages(member, lines);
}

}  // namespace

// Defines the field order that addChargeRows fills and recordStep reads by number. A new field
// belongs at the end, or the numbers in both must change.
runtime::Queue chargesReportQueue() {
  return runtime::Queue({{"Id_Producto", QueueFieldKind::Text, 14},
                         {"Descripcion_Producto", QueueFieldKind::Text, 200},
                         {"Id_Cliente_Externo", QueueFieldKind::Text, 20},
                         {"Razon_social", QueueFieldKind::Text, 200},
                         {"Id_Contrato", QueueFieldKind::Number},
                         {"Id_Cliente", QueueFieldKind::Number},
                         {"Id_Cliente_Ref", QueueFieldKind::Number},
                         {"Importe", QueueFieldKind::Number},
                         {"Tipo_Cliente", QueueFieldKind::Text, 50},
                         {"Id_Lista_Precio", QueueFieldKind::Number},
                         {"MedioDePago", QueueFieldKind::Text, 40}},
                        "QR");
}

// Appends to what the queue already holds, so several calls can build up one report.
void addChargeRows(runtime::Queue& queue, const std::vector<ChargeRow>& rows) {
  for (const ChargeRow& row : rows) {
    queue.clearBuffer();
    // One value per field, in the order of chargesReportQueue. The loop below pairs them by
    // position alone, so two swapped entries would end up in each other's columns.
    const runtime::Value values[] = {runtime::Value(row.product), runtime::Value(row.productDescription),
                                     runtime::Value(row.memberNumber), runtime::Value(row.name),
                                     runtime::Value(static_cast<long long>(row.contract)),
                                     runtime::Value(static_cast<long long>(row.client)),
                                     runtime::Value(static_cast<long long>(row.reference)), runtime::Value(row.amount),
                                     runtime::Value(row.clientType),
                                     runtime::Value(static_cast<long long>(row.priceList)),
                                     runtime::Value(row.meansOfPayment)};
    for (std::size_t field = 0; field < std::size(values); ++field) queue.assign(field, values[field]);
    queue.add();
  }
}

// Builds the pages from header, footer, row and total callbacks that DetailPages calls with a page
// and the band's top. Apart from the logo and heading globals it depends only on its arguments,
// which lets samplePages use it without a database.
std::vector<classlib::PageModel> chargesReportPages(const ChargesMember& member, const std::vector<ChargeLine>& lines) {
  // Read once before the drawing, so that all pages carry the same logo and heading. The callbacks
  // hold these by reference and must not be called after this function returns.
  const std::string logo(runtime::clip(data::GLO.LOGO_RPT.get()));
  const std::string heading(runtime::clip(data::GLO.ENCABEZADO_RPT.get()));
  auto header = [&](classlib::PageModel& page, double top) {
    const double x = kHeaderX;
    if (!logo.empty())
      page.images.push_back({.file = logo,
                             .xMm = mmFromThou(x + 83),
                             .yMm = top,
                             .widthMm = mmFromThou(650),
                             .heightMm = mmFromThou(650)});
    // Heading lines go down in steps of 125: the first at 150, the second at 275, the third at
    // 400. They share one name and x, so the layout treats them as a single control.
    double y = 150;
    for (const std::string& line : classlib::DetailPages::headingLines(heading)) {
      put(page, x + 781, top, y, line, "GLO:Encabezado_Rpt");
      y += 125;
    }
    // The title is centred across the band.
    page.texts.push_back({.xMm = mmFromThou(x),
                          .yMm = top + mmFromThou(400),
                          .text = "Resumen de Conceptos por Socio",
                          .points = 12,
                          .bold = true,
                          .name = "String:Titulo",
                          .widthMm = mmFromThou(8000),
                          .align = classlib::TextAlign::Center});
    // Names that begin with "String:" mark captions an installation can reword. The client's
    // number and name carry field names instead, so they can be hidden but keep their values.
    put(page, x + 823, top, 650, "SOCIO:", "String:Socio", 8, true);
    put(page, x + 1312, top, 650, cut(member.number, 14), "CLI:Id_Cliente_Externo", 8, true);
    put(page, x + 2396, top, 650, cut(member.name, 100), "CLI:Razon_Social", 8, true);
    put(page, x + 5187, top, 650, "Forma de Pago:", "String:FormaPago", 8, true);
    put(page, x + 6167, top, 650, cut(member.cardId, 20), "Loc:Id_Tarjeta", 8, true);
    put(page, x + 6771, top, 650, cut(member.cardDescription, 200), "Loc:Descripcion_Tarjeta", 8, true);
    // The headings' box closes above the body, where the first row's
    // letters stand.
    page.boxes.push_back({.xMm = mmFromThou(x),
                          .yMm = top + mmFromThou(740),
                          .widthMm = mmFromThou(8000),
                          .heightMm = mmFromThou(200)});
    // The six captions share one name and are told apart by their position. They stand at 880,
    // inside the box that runs from 740 to 940.
    const std::pair<double, const char*> headings[] = {{167, "Código"},           {1115, "Descripcion"},
                                                       {2979, "Codigo"},          {3823, "Apellido y Nombre"},
                                                       {5875, "Categoria"},       {7135, "Resultado"}};
    for (const auto& [at, caption] : headings) put(page, x + at, top, 880, caption, "String:Columna", 8, true);
  };
  auto footer = [&](classlib::PageModel& page, double top, int number) {
    const double x = kHeaderX;
    put(page, x, top, 200, "Fecha de Emisión:", "ReportDatePrompt");
    // The picture's padding is trimmed so that the date starts exactly at its x.
    put(page, x + 1100, top, 200,
        std::string(runtime::trim(runtime::Picture("@d6").format(runtime::Value(member.issuedDate)))),
        "ReportDateStamp");
    put(page, x + 1900, top, 200,
        std::string(runtime::trim(runtime::Picture("@t1").format(runtime::Value(member.issuedTime)))),
        "ReportTimeStamp");
    // Room for three digits; a longer number still prints whole.
    put(page, x + 6900, top, 200, "Page " + std::to_string(number), "ReportPageNumber");
  };
  // The heading's height is 1219 less the margin of 250, that is 969, which leaves room below the
  // box ending at 940. A row is 135 high and its text stands at 110. The paper measures 8.5 by 11
  // inches.
  classlib::DetailPages pages({.headingMm = mmFromThou(1219 - 250),
                               .detailMm = mmFromThou(135),
                               .footerMm = mmFromThou(313),
                               .widthMm = mmFromThou(8500),
                               .heightMm = mmFromThou(11000),
                               .marginMm = mmFromThou(250)},
                              header, footer);
  runtime::Decimal total;
  for (const ChargeLine& line : lines) {
    // Added outside the drawing callback, so the total counts each line once, however DetailPages
    // calls the callback.
    total += line.amount;
    pages.detail([&](classlib::PageModel& page, double top) {
      // Text without a width is limited by its length alone, which suits short codes.
      put(page, kReporteCargosRptBodyX + 42, top, 110, cut(line.product, 14), "QR:Id_Producto");
      // The description column starts at 1010 and is 1698 wide, so it ends at 2708, short of the
      // member number at 2781. The name column likewise ends at 5354, before the client type at
      // 5417.
      putColumn(page, kReporteCargosRptBodyX + 1010, 1698, top, 110, cut(line.productDescription, 200),
                "QR:Descripcion_Producto");
      put(page, kReporteCargosRptBodyX + 2781, top, 110, cut(line.memberNumber, 12), "QR:Id_Cliente_Externo");
      putColumn(page, kReporteCargosRptBodyX + 3667, 1687, top, 110, cut(line.name, 200), "QR:Razon_social");
      put(page, kReporteCargosRptBodyX + 5417, top, 110, cut(line.clientType, 50), "QR:Tipo_Cliente");
      putAmount(page, kReporteCargosRptBodyX + 7115, top, 110, line.amount, 12, "QR:Importe");
    });
  }
  // Called once after the rows, also when there are none, so the total band is drawn in either
  // case. Its height of 417 covers the box, which runs from 40 to 340.
  pages.band(
      [&](classlib::PageModel& page, double top) {
        page.boxes.push_back({.xMm = mmFromThou(kReporteCargosRptBodyX),
                              .yMm = top + mmFromThou(40),
                              .widthMm = mmFromThou(8000),
                              .heightMm = mmFromThou(300)});
        put(page, kReporteCargosRptBodyX + 5240, top, 250, "Importe Total Máximo:", "String:Total", 9);
        // The total needs 17 positions at 9 points where a row has 12 at 8, so its box starts 438
        // further left to bring the right edges together.
        putAmount(page, kReporteCargosRptBodyX + 6677, top, 250, total, 17, "LOC:Imp_Total_Grupo", 9, true);
      },
      mmFromThou(417));
  // Must be reached while the callbacks' captured values still exist, which holds because `pages`
  // is local to this function.
  return pages.finish();
}

// Keeps only a reference to `charges` and runs the window within this call, so the caller's queue
// need only last until it returns.
void Reporte_Cargos_RPT(const runtime::Queue& charges, runtime::Long client) {
  ChargesReport report(charges, client);
  frame::runFrameProcedure(report);
}

const runtime::WindowDescription& chargesReportWindow() { return kReporteCargosRptWindow; }

}  // namespace kantova::contracts
