#include "platform/classlib/report/PagePrinter.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <utility>

#include "platform/classlib/image/ImageControl.h"
#include "platform/classlib/report/CairoCalls.h"
#include "platform/classlib/report/CurrentPrinter.h"
#include "platform/runtime/base/SystemReason.h"
#include "platform/runtime/base/WholeFile.h"
#include "platform/runtime/window/Services.h"

namespace kantova::classlib {

namespace {

constexpr double kLineWidthPoints = 0.75;

double points(double mm) { return mm * 72.0 / 25.4; }

// Hands Cairo's PNG reader a picture held in memory.
struct MemoryPng {
  const std::string& bytes;
  std::size_t at = 0;
};

cairo_status_t readMemoryPng(void* closure, unsigned char* data, unsigned int length) {
  auto* source = static_cast<MemoryPng*>(closure);
  if (source->bytes.size() - source->at < length)
    return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, source->bytes.data() + source->at, length);
  source->at += length;
  return CAIRO_STATUS_SUCCESS;
}

void drawImage(const CairoCalls& cairo, cairo_t* cr, const PageImage& image) {
  if (image.file.empty() || image.widthMm <= 0 || image.heightMm <= 0)
    return;
  std::string why;
  cairo_surface_t* picture = loadReportPicture(image.file, why);
  // An image that cannot be drawn is left out, said in the trace, and the
  // page still printed.
  if (picture == nullptr) {
    traceSkippedImage(image.file, why);
    return;
  }
  const int width = cairo.image_surface_get_width(picture);
  const int height = cairo.image_surface_get_height(picture);
  if (width > 0 && height > 0) {
    const double scale = std::min(points(image.widthMm) / width, points(image.heightMm) / height);
    cairo.save(cr);
    cairo.translate(cr, points(image.xMm), points(image.yMm));
    cairo.scale(cr, scale, scale);
    cairo.set_source_surface(cr, picture, 0, 0);
    cairo.paint(cr);
    cairo.restore(cr);
  }
  cairo.surface_destroy(picture);
}

void setColor(const CairoCalls& cairo, cairo_t* cr, const runtime::Rgb& rgb) {
  cairo.set_source_rgb(cr, rgb.red / 255.0, rgb.green / 255.0, rgb.blue / 255.0);
}

// The bytes of the first `count` characters of a UTF-8 text.
std::size_t utf8Prefix(const std::string& text, std::size_t count) {
  std::size_t at = 0;
  for (std::size_t n = 0; n < count && at < text.size(); ++n) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  }
  return at;
}

std::size_t utf8Length(const std::string& text) {
  std::size_t count = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

// The text as it fits into `room` points in the current font: whole
// characters dropped from its end until it does; its width in `advance`.
std::string fitted(const CairoCalls& cairo, cairo_t* cr, const std::string& text, double room,
                   double& advance) {
  cairo_text_extents_t extents{};
  cairo.text_extents(cr, text.c_str(), &extents);
  advance = extents.x_advance;
  if (room <= 0 || advance <= room) return text;
  // Halves the characters kept until the text fits, then grows it back one
  // by one: a long value costs a few measures, not one per character.
  std::size_t low = 0;
  std::size_t high = utf8Length(text);
  while (low < high) {
    const std::size_t middle = (low + high + 1) / 2;
    cairo.text_extents(cr, text.substr(0, utf8Prefix(text, middle)).c_str(), &extents);
    if (extents.x_advance <= room)
      low = middle;
    else
      high = middle - 1;
  }
  std::string cut = text.substr(0, utf8Prefix(text, low));
  cairo.text_extents(cr, cut.c_str(), &extents);
  advance = extents.x_advance;
  return cut;
}

// The text as a page shows it: a value read from a file or the database may
// end its lines with a carriage return or hold other control characters,
// which have no glyph and would print as boxes; a tab is a blank.
std::string printable(const std::string& text) {
  std::string shown;
  shown.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\t')
      shown += ' ';
    else if (byte >= 0x20 && byte != 0x7f)
      shown += c;
  }
  return shown;
}

void drawText(const CairoCalls& cairo, cairo_t* cr, const PageModel& page, const PageText& given) {
  PageText text = given;
  text.text = printable(given.text);
  if (text.text.empty()) return;
  // The font is found through fontconfig: "Arial" gives a metric-compatible
  // face when one is installed.
  const std::string& face = text.font.empty() ? page.font : text.font;
  cairo.select_font_face(cr, face.c_str(),
                         text.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         text.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo.set_font_size(cr, text.points);
  const double room = points(text.widthMm);
  double advance = 0;
  const std::string shown = fitted(cairo, cr, text.text, room, advance);
  double x = points(text.xMm);
  if (room > 0 && text.align == TextAlign::Right)
    x += room - advance;
  else if (room > 0 && text.align == TextAlign::Center)
    x += (room - advance) / 2;
  setColor(cairo, cr, text.color);
  cairo.move_to(cr, x, points(text.yMm));
  cairo.show_text(cr, shown.c_str());
  if (text.underline) {
    const double under = points(text.yMm) + text.points * 0.12;
    cairo.set_line_width(cr, std::max(0.5, text.points * 0.06));
    cairo.move_to(cr, x, under);
    cairo.line_to(cr, x + advance, under);
    cairo.stroke(cr);
  }
}

// What a page holds, drawn in points on `cr`: the images, the boxes (a
// box's fill under its outline), the lines, then the texts over them.
void drawContents(const CairoCalls& cairo, cairo_t* cr, const PageModel& page) {
  for (const PageImage& image : page.images)
    drawImage(cairo, cr, image);
  for (const PageBox& box : page.boxes) {
    if (!box.fill) continue;
    setColor(cairo, cr, *box.fill);
    cairo.rectangle(cr, points(box.xMm), points(box.yMm), points(box.widthMm),
                    points(box.heightMm));
    cairo.fill(cr);
  }
  cairo.set_source_rgb(cr, 0, 0, 0);
  cairo.set_line_width(cr, kLineWidthPoints);
  for (const PageBox& box : page.boxes) {
    if (!box.outline) continue;
    cairo.rectangle(cr, points(box.xMm), points(box.yMm), points(box.widthMm), points(box.heightMm));
    cairo.stroke(cr);
  }
  for (const PageLine& line : page.lines) {
    cairo.move_to(cr, points(line.x1Mm), points(line.y1Mm));
    cairo.line_to(cr, points(line.x2Mm), points(line.y2Mm));
    cairo.stroke(cr);
  }
  for (const PageText& text : page.texts) drawText(cairo, cr, page, text);
}

// Where a PDF surface writes: a file's descriptor, and the first write's
// failure, after which nothing more is written.
struct PdfOutput {
  int fd;
  std::string failure;
};

cairo_status_t writePdfOutput(void* closure, const unsigned char* data, unsigned int length) {
  auto* output = static_cast<PdfOutput*>(closure);
  if (output->failure.empty())
    output->failure = runtime::writeAll(output->fd, {reinterpret_cast<const char*>(data), length});
  return output->failure.empty() ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

cairo_status_t appendPng(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

// The picture of an image file as a Cairo surface: a PNG file as it is, a
// picture in another format the image control reads (JPEG, BMP...) turned
// into a PNG in memory. Null, with the reason in `why`, when the file is
// missing or holds no picture.
cairo_surface_t* loadReportPicture(const std::string& file, std::string& why) {
  const CairoCalls* calls = CairoCalls::get(why);
  if (calls == nullptr)
    return nullptr;
  const CairoCalls& cairo = *calls;
  cairo_surface_t* picture = cairo.image_surface_create_from_png(file.c_str());
  const cairo_status_t status = cairo.surface_status(picture);
  if (status == CAIRO_STATUS_SUCCESS)
    return picture;
  cairo.surface_destroy(picture);
  if (status == CAIRO_STATUS_FILE_NOT_FOUND) {
    why = "el archivo no existe";
    return nullptr;
  }
  ImageControl control;
  const std::string png = control.LoadFile(file) ? control.Encoded(ImageControl::kPng) : std::string();
  if (png.empty()) {
    why = "el archivo no es una imagen";
    return nullptr;
  }
  MemoryPng source{png};
  picture = cairo.image_surface_create_from_png_stream(readMemoryPng, &source);
  if (cairo.surface_status(picture) == CAIRO_STATUS_SUCCESS)
    return picture;
  why = cairo.status_to_string(cairo.surface_status(picture));
  cairo.surface_destroy(picture);
  return nullptr;
}

void traceSkippedImage(const std::string& file, std::string_view why) {
  std::cerr << "KANTOVA: La imagen " << file << " quedó fuera del informe: " << why << '\n';
}

std::string PagePrinter::writePdf(const std::vector<PageModel>& pages, const std::string& file) {
  return writePdf(pages, file, PdfDocumentInfo{});
}

std::string PagePrinter::writePdf(const std::vector<PageModel>& pages, const std::string& file,
                                  const PdfDocumentInfo& info) {
  if (pages.empty())
    return "No hay páginas para imprimir.";
  std::string why;
  const CairoCalls* calls = CairoCalls::get(why);
  if (calls == nullptr)
    return "No se pudo escribir el archivo " + file + ": " + why;
  const CairoCalls& cairo = *calls;
  // Cairo's own file output keeps the end of the file in a buffer and does
  // not report the failure of its last writes (a full disk), so the file is
  // written through this stream, each write checked, and written whole
  // under a name of its own before it takes the file's place.
  return runtime::writeWhole(file, [&](int fd) -> std::string {
    PdfOutput output{fd};
    cairo_surface_t* surface = cairo.pdf_surface_create_for_stream(
        writePdfOutput, &output, points(pages.front().widthMm), points(pages.front().heightMm));
    if (cairo.surface_status(surface) != CAIRO_STATUS_SUCCESS) {
      const std::string reason = cairo.status_to_string(cairo.surface_status(surface));
      cairo.surface_destroy(surface);
      return reason;
    }
    const std::pair<cairo_pdf_metadata_t, const std::string*> items[] = {
        {CAIRO_PDF_METADATA_TITLE, &info.title},       {CAIRO_PDF_METADATA_AUTHOR, &info.author},
        {CAIRO_PDF_METADATA_SUBJECT, &info.subject},   {CAIRO_PDF_METADATA_KEYWORDS, &info.keywords},
        {CAIRO_PDF_METADATA_CREATOR, &info.creator}};
    for (const auto& [item, value] : items)
      if (!value->empty()) cairo.pdf_surface_set_metadata(surface, item, value->c_str());
    cairo_t* cr = cairo.create(surface);
    for (const PageModel& page : pages) {
      cairo.pdf_surface_set_size(surface, points(page.widthMm), points(page.heightMm));
      drawContents(cairo, cr, page);
      cairo.show_page(cr);
    }
    cairo.destroy(cr);
    cairo.surface_finish(surface);
    const cairo_status_t status = cairo.surface_status(surface);
    cairo.surface_destroy(surface);
    if (!output.failure.empty())
      return output.failure;
    if (status != CAIRO_STATUS_SUCCESS)
      return cairo.status_to_string(status);
    return {};
  });
}

std::string PagePrinter::renderPng(const PageModel& page, double pixelsPerMm, std::string& png) {
  png.clear();
  std::string why;
  const CairoCalls* calls = CairoCalls::get(why);
  if (calls == nullptr) return "No se pudo dibujar la página: " + why;
  const CairoCalls& cairo = *calls;
  const int width = std::max(1, static_cast<int>(page.widthMm * pixelsPerMm + 0.5));
  const int height = std::max(1, static_cast<int>(page.heightMm * pixelsPerMm + 0.5));
  cairo_surface_t* surface = cairo.image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  if (cairo.surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    why = cairo.status_to_string(cairo.surface_status(surface));
    cairo.surface_destroy(surface);
    return "No se pudo dibujar la página: " + why;
  }
  cairo_t* cr = cairo.create(surface);
  // The paper is white; the page is drawn in points, as into a PDF.
  cairo.set_source_rgb(cr, 1, 1, 1);
  cairo.paint(cr);
  const double scale = pixelsPerMm * 25.4 / 72.0;
  cairo.scale(cr, scale, scale);
  drawContents(cairo, cr, page);
  cairo.destroy(cr);
  const cairo_status_t status = cairo.surface_write_to_png_stream(surface, appendPng, &png);
  cairo.surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    png.clear();
    return std::string("No se pudo dibujar la página: ") + cairo.status_to_string(status);
  }
  return {};
}

std::vector<std::string> PagePrinter::spoolerArguments(const std::string& pdf) {
  const std::string printer = CurrentPrinter::name();
  if (printer.empty() || printer == CurrentPrinter::Default)
    return {"--", pdf};
  return {"-d", printer, "--", pdf};
}

std::string PagePrinter::print(const std::vector<PageModel>& pages, std::string_view job) {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  if (error)
    folder = "/tmp";
  // The file is created here, with a name no one could foresee and only
  // its owner allowed to read it: two windows printing the same job get a
  // file each, and a name planted beforehand in the shared temporary folder
  // (a link to another file) is never written through.
  std::string pdf = (folder / (std::string(job) + "-" + std::to_string(::getpid()) + "-XXXXXX.pdf")).string();
  const int created = ::mkstemps(pdf.data(), 4);
  if (created < 0)
    return "No se pudo crear el archivo " + pdf + ": " + runtime::systemReason(errno);
  ::close(created);
  if (std::string why = writePdf(pages, pdf); !why.empty()) {
    std::filesystem::remove(pdf, error);
    return why;
  }
  const runtime::LaunchResult result =
      runtime::launch({.program = "lp", .args = spoolerArguments(pdf), .wait = true});
  // The spooler has copied the job by the time it returns.
  std::filesystem::remove(pdf, error);
  if (!result.started)
    return "No se pudo imprimir: " + (result.error.empty() ? std::string("lp no se pudo iniciar") : result.error);
  if (result.exitStatus != 0)
    return "No se pudo imprimir: lp terminó con " + std::to_string(result.exitStatus);
  return {};
}

}  // namespace kantova::classlib
