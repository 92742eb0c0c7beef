#include "reports/engine/ReportPreview.h"

#include <array>
#include <charconv>
#include <iterator>
#include <optional>
#include <string_view>

#include "platform/classlib/report/PagePrinter.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/INIClass.h"
#include "platform/classlib/support/TranslatorClass.h"
#include "platform/classlib/support/WindowResizeClass.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::reports {

namespace {

constexpr std::string_view kPreviewSection = "Reporte:Preview";
constexpr const char* kPlaceEntries[] = {"X", "Y", "Ancho", "Alto"};

// Where the preview was when it last closed, from the settings file; nothing
// when an entry is missing or not a number.
std::optional<std::array<int, 4>> savedPreviewPlace() {
  std::array<int, 4> place{};
  for (std::size_t i = 0; i < place.size(); ++i) {
    const std::optional<std::string> entry = classlib::AppIni().TryFetch(kPreviewSection, kPlaceEntries[i]);
    if (!entry) return std::nullopt;
    const std::string_view text = runtime::trim(*entry);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), place[i]);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  }
  return place;
}

void savePreviewPlace(const runtime::Window& window) {
  const int place[] = {window.x(), window.y(), window.width(), window.height()};
  for (std::size_t i = 0; i < std::size(place); ++i)
    classlib::AppIni().Update(kPreviewSection, kPlaceEntries[i], std::to_string(place[i]));
}

// The page's picture: four pixels a millimetre, sharp enough to read when
// the preview is enlarged.
constexpr double kPixelsPerMm = 4;
// The longer side of the page's picture in the window's units.
constexpr int kPageUnits = 297;
constexpr int kWindowWidth = 400;
constexpr int kResizeStrategy = 2;

}  // namespace

bool showPreview(const std::vector<classlib::PageModel>& pages) {
  using runtime::ControlKind;
  // The picture keeps the paper's proportions: the first page's, portrait
  // or landscape.
  const double paperWidth = pages.empty() ? 210 : pages.front().widthMm;
  const double paperHeight = pages.empty() ? 297 : pages.front().heightMm;
  const double longer = std::max(paperWidth, paperHeight);
  const int sheetWidth = static_cast<int>(kPageUnits * paperWidth / longer);
  const int sheetHeight = static_cast<int>(kPageUnits * paperHeight / longer);
  const int width = std::max(kWindowWidth, sheetWidth + 8);
  const int buttons = 16 + sheetHeight + 4;
  const runtime::WindowDescription description{
      .resourceKey = "KANTOVA$REPORTES",
      .name = "REPORTE$PREVIEW",
      .caption = "Presentación Preliminar",
      .procedure = "Reporte:Preview",
      .at = {0, 0, width, buttons + 18},
      .controls = {
          {.kind = ControlKind::String, .use = "?Pagina", .at = {4, 4, 200, 10}},
          {.kind = ControlKind::Image,
           .use = "?Hoja",
           .at = {(width - sheetWidth) / 2, 16, sheetWidth, sheetHeight}},
          {.kind = ControlKind::Button,
           .use = "?Anterior",
           .text = "&Anterior",
           .at = {4, buttons, 60, 14}},
          {.kind = ControlKind::Button,
           .use = "?Siguiente",
           .text = "&Siguiente",
           .at = {68, buttons, 60, 14}},
          {.kind = ControlKind::Button,
           .use = "?Imprimir",
           .text = "&Imprimir",
           .at = {width - 128, buttons, 60, 14},
           .defaultButton = true},
          {.kind = ControlKind::Button,
           .use = "?Cancelar",
           .text = "Cancelar",
           .at = {width - 64, buttons, 60, 14}},
      }};
  runtime::Window window(description);
  // The preview opens where it was last closed.
  if (const std::optional<std::array<int, 4>> place = savedPreviewPlace())
    window.setAt((*place)[0], (*place)[1], (*place)[2], (*place)[3]);
  // An enlarged preview shows the page larger: the picture grows with the
  // window, the buttons keep to its bottom corners.
  classlib::WindowResizeClass resizer;
  resizer.Init(window, kResizeStrategy);
  {
    using R = classlib::WindowResizeClass;
    const auto keep = [&](const char* use, int position, int size) {
      resizer.SetStrategy(window.control(use).number(), position, size);
    };
    keep("?Pagina", R::kFixLeft, R::kLockWidth | R::kLockHeight);
    keep("?Hoja", R::kFixLeft, R::kConstantRight | R::kConstantBottom);
    keep("?Anterior", R::kFixLeft | R::kFixBottom, R::kLockWidth | R::kLockHeight);
    keep("?Siguiente", R::kFixLeft | R::kFixBottom, R::kLockWidth | R::kLockHeight);
    keep("?Imprimir", R::kFixRight | R::kFixBottom, R::kLockWidth | R::kLockHeight);
    keep("?Cancelar", R::kFixRight | R::kFixBottom, R::kLockWidth | R::kLockHeight);
  }
  // The preview speaks the language of the process, as every window does.
  classlib::AppTranslator().TranslateWindow(window);
  std::size_t page = 0;
  std::string pageLine;
  runtime::bindControl(window, "?Pagina", runtime::bindText(pageLine));
  runtime::Control& sheet = window.control("?Hoja");
  auto showPage = [&] {
    // A report always has a page: one with nothing to print shows its
    // header and footer as "Página 1 de 1".
    pageLine = "Página " + std::to_string(page + 1) + " de " +
               std::to_string(std::max<std::size_t>(1, pages.size()));
    std::string png;
    const std::string why = pages.empty()
                                ? std::string()
                                : classlib::PagePrinter::renderPng(pages[page], kPixelsPerMm, png);
    // A page that cannot be drawn says why in the picture's place.
    sheet.setText(why);
    sheet.setContents(std::move(png));
    window.display();
  };
  showPage();
  bool print = false;
  const int previous = window.control("?Anterior").number();
  const int next = window.control("?Siguiente").number();
  const int printButton = window.control("?Imprimir").number();
  const int cancel = window.control("?Cancelar").number();
  window.run([&](const runtime::Event& event) {
    if (event.code != runtime::EventCode::Accepted) return;
    if (event.control == previous && page > 0) {
      --page;
      showPage();
    } else if (event.control == next && page + 1 < pages.size()) {
      ++page;
      showPage();
    } else if (event.control == printButton) {
      print = true;
      window.close();
    } else if (event.control == cancel) {
      window.close();
    }
  });
  savePreviewPlace(window);
  return print;
}

bool showPreview(const std::vector<std::string>& pageTexts) {
  // Each line where a printer of lines puts it: five millimetres apart
  // from the top margin, in a face of fixed width.
  constexpr double kLineMm = 5;
  constexpr double kMarginMm = 10;
  std::vector<classlib::PageModel> pages;
  for (const std::string& text : pageTexts) {
    classlib::PageModel page;
    page.font = "Courier New";
    double y = kMarginMm + kLineMm;
    std::size_t from = 0;
    while (from <= text.size()) {
      const std::size_t end = std::min(text.find('\n', from), text.size());
      std::string line = text.substr(from, end - from);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      page.texts.push_back({.xMm = kMarginMm,
                            .yMm = y,
                            .text = line,
                            .points = 9,
                            .widthMm = page.widthMm - 2 * kMarginMm});
      y += kLineMm;
      from = end + 1;
    }
    pages.push_back(std::move(page));
  }
  return showPreview(pages);
}

}  // namespace kantova::reports
