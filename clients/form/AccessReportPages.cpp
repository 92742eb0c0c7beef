/*
 * Lays out and draws the printed access report in three bands: heading, detail lines and footer.
 * The layout supplies numbered controls, and pages_ decides when a band is due and at what height,
 * then calls back into draw. draw picks the band's controls by number range and asks valueOf
 * whether a control's text names a variable or is to be printed as it stands. Rows go in through
 * detail one at a time, and finish hands over the pages afterwards.
 */
#include "clients/form/AccessReportPages.h"

#include <utility>

#include "platform/data/lib/Globals.h"
#include "platform/runtime/values/Picture.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/ControlKind.h"

namespace kantova::clients {

namespace {

using runtime::ControlKind;

// Each band ends one below the next one's first number, so control 99 is drawn with the heading
// and 100 with the detail. A control numbered outside 1 to 299 falls in no band and is not
// printed.
constexpr int kHeadingFirst = 1;
constexpr int kDetailFirst = 100;
constexpr int kFooterFirst = 200;
constexpr int kLast = 299;
// Band heights given to pages_. Control positions are measured from the top of their own band, so
// a control moved further down has to be weighed against these.
constexpr double kHeadingMm = 42;
constexpr double kDetailMm = 5;
constexpr double kFooterMm = 8;

runtime::Short kind(ControlKind k) { return static_cast<runtime::Short>(k); }

std::string formatted(long long value, const char* picture) {
  return std::string(runtime::trim(runtime::Picture(picture).format(runtime::Value(value))));
}

// The cut comes before the clip, so blanks that the cut leaves at the end go too.
std::string firstCharacters(const std::string& text, std::size_t count) {
  return std::string(runtime::clip(runtime::clipTo(text, count)));
}

}  // namespace

frame::ReportLayout AccessReportPages::layout() {
  frame::ReportLayout layout;
  layout.text = "Registro de Control de Acceso";
  layout.font = {.name = "Arial", .size = 8};
  layout.at = {7, 7, 196, 283};
  layout.paper = 9;  // A4, portrait
  layout.units = frame::ReportUnits::Millimetres;
  // 700 is the weight from which draw prints a text bold.
  const runtime::Font bold{.name = "Arial", .size = 8, .style = 700};
  const runtime::Font title{.name = "Arial", .size = 12, .style = 700};
  const runtime::Font small{.name = "Arial", .size = 7};
  // A text given no font of its own still prints: draw falls back to the layout's size where a
  // control's size is 0.
  const auto text = [](int number, std::string value, runtime::Rect at, runtime::Font font = {}) {
    return frame::ReportControl{.number = number, .type = kind(ControlKind::String), .text = std::move(value),
                                .font = std::move(font), .at = at};
  };
  // Column headings 10 to 19 and detail controls 101 to 110 go in pairs with the same left edge
  // and width: heading 13 and value 104 both start at 62 and are 22 wide. Move or widen both
  // together. A text that valueOf does not know, such as "Page" or "Desde", prints literally.
  layout.controls = {
      {.number = 1, .type = kind(ControlKind::Image), .text = "GLO:LOGO_RPT", .at = {0, 0, 22, 22}},
      text(2, "GLO:ENCABEZADO_RPT", {25, 4, 60, 20}, bold),
      text(3, "Registro de Control de Acceso", {70, 14, 70, 6}, title),
      text(4, "Fecha de Emisión", {150, 4, 40, 5}, bold),
      text(5, "Desde", {150, 10, 12, 5}),
      text(6, "LOC:DESDE", {164, 10, 25, 5}),
      text(7, "Hasta", {150, 15, 12, 5}),
      text(8, "LOC:HASTA", {164, 15, 25, 5}),
      {.number = 9, .type = kind(ControlKind::Box), .at = {0, 28, 196, 8}},
      text(10, "Código", {1, 33, 14, 5}, bold),
      text(11, "Tipo", {16, 33, 22, 5}, bold),
      text(12, "Origen", {39, 33, 22, 5}, bold),
      text(13, "Id Tarjeta", {62, 33, 22, 5}, bold),
      text(14, "Fecha", {85, 33, 16, 5}, bold),
      text(15, "Hora", {102, 33, 13, 5}, bold),
      text(16, "Resultado", {116, 33, 6, 5}, bold),
      text(17, "Controlador", {123, 33, 12, 5}, bold),
      text(18, "Acceso", {136, 33, 10, 5}, bold),
      text(19, "Observación", {147, 33, 49, 5}, bold),
      text(101, "QID_ES", {1, 4, 14, 5}, small),
      text(102, "QTIPO", {16, 4, 22, 5}, small),
      text(103, "QORIGEN", {39, 4, 22, 5}, small),
      text(104, "QIDTARJETA", {62, 4, 22, 5}, small),
      text(105, "QFECHA", {85, 4, 16, 5}, small),
      text(106, "QHORA", {102, 4, 13, 5}, small),
      text(107, "QRESULTADO", {116, 4, 6, 5}, small),
      text(108, "QIDCONTROLADOR", {123, 4, 12, 5}, small),
      text(109, "QIDACCESO", {136, 4, 10, 5}, small),
      text(110, "QOBSERVACION", {147, 4, 49, 5}, small),
      text(201, "Fecha de Emisión:", {0, 5, 25, 5}, small),
      text(202, "ReportDateStamp", {26, 5, 18, 5}, small),
      text(203, "ReportTimeStamp", {45, 5, 12, 5}, small),
      text(204, "Page", {170, 5, 10, 5}, small),
      text(205, "PageNumber", {181, 5, 15, 5}, small),
  };
  return layout;
}

// pages_ is the last member, so the layout, range and issue moment are set before its callbacks
// exist. The callbacks hold this, so the object must stay where it is while pages are being made.
AccessReportPages::AccessReportPages(frame::ReportLayout layout, runtime::Long from, runtime::Long to,
                                     runtime::Long issuedDate, runtime::Long issuedTime)
    : layout_(std::move(layout)),
      from_(from),
      to_(to),
      issuedDate_(issuedDate),
      issuedTime_(issuedTime),
      pages_({.headingMm = kHeadingMm, .detailMm = kDetailMm, .footerMm = kFooterMm},
             [this](classlib::PageModel& page, double top) { draw(page, top, kHeadingFirst, kDetailFirst - 1, nullptr, 0); },
             [this](classlib::PageModel& page, double top, int number) {
               // Only the footer receives the page number. The heading and the detail pass 0, so a
               // "PageNumber" control renumbered into those bands would print 0.
               draw(page, top, kFooterFirst, kLast, nullptr, number);
             }) {}

// The callback holds the row by reference, so it is good only while the caller's row lives.
void AccessReportPages::detail(const AccessRow& row) {
  pages_.detail([this, &row](classlib::PageModel& page, double top) {
    draw(page, top, kDetailFirst, kFooterFirst - 1, &row, 0);
  });
}

// Draws the controls numbered first to last, both included, with the band's top at `top`. row is
// null for the heading and the footer.
void AccessReportPages::draw(classlib::PageModel& page, double top, int first, int last, const AccessRow* row,
                             int pageNumber) const {
  // Only the left margin comes from the layout here: the card id column at 62 lands at 7 + 62 = 69
  // mm. The vertical offset is already in `top`.
  const double left = layout_.at.x;
  for (const frame::ReportControl& control : layout_.controls) {
    if (control.number < first || control.number > last || control.hidden) continue;
    const double x = left + control.at.x;
    const double y = top + control.at.y;
    // Any image control shows the global logo, whatever its own text says, and an empty logo
    // leaves the place blank.
    if (control.type == kind(ControlKind::Image)) {
      const std::string logo(runtime::clip(data::GLO.LOGO_RPT.get()));
      if (!logo.empty()) page.images.push_back({logo, x, y, double(control.at.width), double(control.at.height)});
      continue;
    }
    if (control.type == kind(ControlKind::Box)) {
      page.boxes.push_back({x, y, double(control.at.width), double(control.at.height)});
      continue;
    }
    // The flag tells an empty value from an unknown name: a passage without a remark prints
    // nothing, not the word "QOBSERVACION".
    bool known = false;
    std::string value = valueOf(control.text, row, pageNumber, known);
    if (!known) value = control.text;
    const double points = control.font.size != 0 ? control.font.size : layout_.font.size;
    const bool bold = control.font.style >= 700;
    // A text of several lines (the heading text) prints one line under another.
    std::size_t start = 0;
    double lineY = y;
    // The loop leaves through the break at the last line. An empty value, or one ending in a line
    // break, still passes once with start equal to the size, where substr is valid, and adds an
    // empty text.
    while (start <= value.size()) {
      std::size_t end = value.find_first_of("\r\n", start);
      const std::string line = value.substr(start, end == std::string::npos ? std::string::npos : end - start);
      if (!line.empty() || end == std::string::npos)
        page.texts.push_back({.xMm = x, .yMm = lineY, .text = line, .points = points, .bold = bold});
      if (end == std::string::npos) break;
      // Only a line with text moves down, by 3.6 mm at 8 points. The empty piece between "\r" and
      // "\n" therefore adds no gap, and blank lines inside the text close up as well.
      if (!line.empty()) lineY += points * 0.45;
      start = end + 1;
    }
  }
}

// Names must match exactly, capitals included. The result means something only when known comes
// back true.
std::string AccessReportPages::valueOf(const std::string& name, const AccessRow* row, int pageNumber,
                                       bool& known) const {
  known = true;
  if (name == "GLO:ENCABEZADO_RPT") return std::string(runtime::clip(data::GLO.ENCABEZADO_RPT.get()));
  if (name == "LOC:DESDE") return formatted(from_, "@d17");
  if (name == "LOC:HASTA") return formatted(to_, "@d17");
  if (name == "ReportDateStamp") return formatted(issuedDate_, "@d17");
  if (name == "ReportTimeStamp") return formatted(issuedTime_, "@t7");
  if (name == "PageNumber") return std::to_string(pageNumber);
  // Row variables exist only in the detail band; in the heading or the footer "QTIPO" stays
  // unknown and prints as that word.
  if (row != nullptr) {
    if (name == "QID_ES") return formatted(row->id, "@n_10b");
    if (name == "QTIPO") return firstCharacters(row->tipo, 19);
    if (name == "QORIGEN") return firstCharacters(row->origen, 19);
    if (name == "QIDTARJETA") return firstCharacters(row->tarjeta, 19);
    if (name == "QFECHA") return formatted(row->fecha, "@d17");
    if (name == "QHORA") return firstCharacters(row->hora, 8);
    if (name == "QRESULTADO") return firstCharacters(row->resultado, 1);
    if (name == "QIDCONTROLADOR") return formatted(row->controlador, "@n_10b");
    if (name == "QIDACCESO") return formatted(row->acceso, "@n_10b");
    // The row may carry a far longer remark; the page takes its first 100 characters.
    if (name == "QOBSERVACION") return firstCharacters(row->observacion, 100);
  }
  known = false;
  return {};
}

}  // namespace kantova::clients
