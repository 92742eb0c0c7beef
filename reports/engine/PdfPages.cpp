#include "reports/engine/PdfPages.h"

#include <algorithm>

#include "frame/services/DbgLog.h"
#include "platform/classlib/report/CairoCalls.h"
#include "platform/classlib/report/PagePrinter.h"
#include "platform/data/lib/Globals.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Services.h"
#include "reports/engine/ReportOutputs.h"

namespace kantova::reports {

namespace {

constexpr double kMarginMm = 6;
constexpr double kHeaderMm = 7;
constexpr double kLineMm = 5;
constexpr double kFontPoints = 10;
constexpr double kLogoMm = 23;

void drawLogo(const classlib::CairoCalls& cairo, cairo_t* cr, cairo_surface_t* logo) {
  const int width = cairo.image_surface_get_width(logo);
  const int height = cairo.image_surface_get_height(logo);
  if (width <= 0 || height <= 0) return;
  const double side = pointsFromMm(kLogoMm);
  const double scale = std::min(side / width, side / height);
  cairo.save(cr);
  cairo.translate(cr, pointsFromMm(3 + kMarginMm), pointsFromMm(2 + kHeaderMm));
  cairo.scale(cr, scale, scale);
  cairo.set_source_surface(cr, logo, 0, 0);
  cairo.paint(cr);
  cairo.restore(cr);
}

}  // namespace

double pointsFromMm(double mm) { return mm * 72.0 / 25.4; }

std::vector<std::string> writePdfReport(const PrintedReport& report, const std::string& file) {
  const double width = pointsFromMm(report.paper.widthMm);
  const double height = pointsFromMm(report.paper.heightMm);
  std::string missing;
  const classlib::CairoCalls* calls = classlib::CairoCalls::get(missing);
  if (calls == nullptr) {
    runtime::message("No se pudo escribir el archivo " + file + ": " + missing, "Error",
                     runtime::MessageIcon::Exclamation);
    return {};
  }
  const classlib::CairoCalls& cairo = *calls;
  cairo_surface_t* surface = cairo.pdf_surface_create(file.c_str(), width, height);
  if (cairo.surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    runtime::message("No se pudo escribir el archivo " + file + ": " +
                         cairo.status_to_string(cairo.surface_status(surface)),
                     "Error", runtime::MessageIcon::Exclamation);
    cairo.surface_destroy(surface);
    return {};
  }
  const std::string logoFile(runtime::clip(data::GLO.LOGO_RPT.get()));
  cairo_surface_t* logo = nullptr;
  if (!logoFile.empty()) {
    std::string why;
    logo = classlib::loadReportPicture(logoFile, why);
    if (!logo) frame::Dbg_Log("Logo del reporte omitido (" + why + "): " + logoFile);
  }
  cairo_t* cr = cairo.create(surface);
  // "Arial" is found through fontconfig: a metric-compatible face when one
  // is installed.
  cairo.select_font_face(cr, "Arial", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo.set_font_size(cr, kFontPoints);
  for (const std::string& text : report.stampedTexts) {
    if (logo && cairo.surface_status(logo) == CAIRO_STATUS_SUCCESS) drawLogo(cairo, cr, logo);
    cairo.set_source_rgb(cr, 0, 0, 0);
    double y = kHeaderMm + kLineMm;
    const std::vector<std::string> lines = pageLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // The footer sits at the page footer's place, whatever the body used.
      const double at = i + 1 == lines.size() ? report.paper.footerMm + kLineMm : y;
      cairo.move_to(cr, pointsFromMm(kMarginMm), pointsFromMm(at));
      cairo.show_text(cr, lines[i].c_str());
      y += kLineMm;
    }
    cairo.show_page(cr);
  }
  cairo.destroy(cr);
  if (logo) cairo.surface_destroy(logo);
  cairo.surface_finish(surface);
  const cairo_status_t status = cairo.surface_status(surface);
  cairo.surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    runtime::message("No se pudo escribir el archivo " + file + ": " + cairo.status_to_string(status), "Error",
                     runtime::MessageIcon::Exclamation);
    return {};
  }
  return {file};
}

}  // namespace kantova::reports
