#include "reports/engine/ReportPreview.h"

#include <array>
#include <charconv>
#include <iterator>
#include <optional>
#include <string_view>

#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/INIClass.h"
#include "platform/classlib/support/TranslatorClass.h"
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

}  // namespace

bool showPreview(const std::vector<std::string>& pageTexts) {
  using runtime::ControlKind;
  const runtime::WindowDescription description{
      .resourceKey = "KANTOVA$REPORTES",
      .name = "REPORTE$PREVIEW",
      .caption = "Presentación Preliminar",
      .procedure = "Reporte:Preview",
      .at = {0, 0, 400, 300},
      .controls = {
          {.kind = ControlKind::String, .use = "?Pagina", .at = {4, 4, 200, 10}},
          {.kind = ControlKind::Text, .use = "?Texto", .at = {4, 16, 392, 256}, .readOnly = true},
          {.kind = ControlKind::Button, .use = "?Anterior", .text = "&Anterior", .at = {4, 280, 60, 14}},
          {.kind = ControlKind::Button, .use = "?Siguiente", .text = "&Siguiente", .at = {68, 280, 60, 14}},
          {.kind = ControlKind::Button, .use = "?Imprimir", .text = "&Imprimir", .at = {272, 280, 60, 14},
           .defaultButton = true},
          {.kind = ControlKind::Button, .use = "?Cancelar", .text = "Cancelar", .at = {336, 280, 60, 14}},
      }};
  runtime::Window window(description);
  // The preview opens where it was last closed.
  if (const std::optional<std::array<int, 4>> place = savedPreviewPlace())
    window.setAt((*place)[0], (*place)[1], (*place)[2], (*place)[3]);
  // The preview speaks the language of the process, as every window does.
  classlib::AppTranslator().TranslateWindow(window);
  std::size_t page = 0;
  std::string pageLine;
  std::string text;
  runtime::bindControl(window, "?Pagina", runtime::bindText(pageLine));
  runtime::bindControl(window, "?Texto", runtime::bindText(text));
  auto showPage = [&] {
    pageLine = "Página " + std::to_string(page + 1) + " de " + std::to_string(pageTexts.size());
    text = pageTexts.empty() ? std::string() : pageTexts[page];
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
    } else if (event.control == next && page + 1 < pageTexts.size()) {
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

}  // namespace kantova::reports
