/*
 * Runs a report's progress window from the printer choice to the written output, and turns
 * laid-out pages into a layout an installation can change. Init reads the stored choices, binds
 * the controls and asks for the target; once the user has pressed start, a timer event calls
 * runReport. That takes the pages from the derived class's recordStep, applies the installation's
 * changes, previews them if asked and writes them. Kill stores the choices and puts the earlier
 * printer back. The customisation and the run both build their layout from samplePages, so both
 * number the controls alike.
 */
#include "contracts/client/FixedReport.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

#include "frame/helpers/XReportes.h"
#include "frame/services/SavedValues.h"
#include "platform/classlib/report/CurrentPrinter.h"
#include "platform/classlib/report/DetailPages.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "reports/engine/ReportPreview.h"
#include "reports/export/ExportFileName.h"

namespace kantova::contracts {

namespace Level = classlib::Level;

namespace {

// An inch is 25.4 mm, so 25.4 gives 1000. Rounding to the nearest whole matters: a position
// converted from thousandths to millimetres comes back as the same integer, and applyLayout
// compares positions with ==.
int thou(double mm) { return static_cast<int>(std::lround(mm / 0.0254)); }

runtime::Short kind(runtime::ControlKind k) { return static_cast<runtime::Short>(k); }

bool isLabel(const std::string& name) { return name.rfind("String:", 0) == 0; }

// The control a printed text belongs to: its name and where it starts.
struct TextKey {
  std::string name;
  int x = 0;
  bool operator==(const TextKey&) const = default;
};

}  // namespace

// Controls are numbered images first, then texts, then boxes, in the order the first page holds
// them. applyLayout joins its two layouts by these numbers, so both must come from the same
// numbering. No pages gives a layout without controls.
frame::ReportLayout pagesLayout(const std::string& text, const std::vector<classlib::PageModel>& pages) {
  frame::ReportLayout layout;
  layout.text = text;
  layout.font = {.name = "Arial", .size = 8};
  layout.paper = 9;  // A4, portrait
  layout.units = frame::ReportUnits::Thous;
  if (pages.empty()) return layout;
  const classlib::PageModel& page = pages.front();
  layout.at = {0, 0, thou(page.widthMm), thou(page.heightMm)};
  runtime::Long number = 0;
  for (const classlib::PageImage& image : page.images)
    layout.controls.push_back({.number = ++number,
                               .type = kind(runtime::ControlKind::Image),
                               .at = {thou(image.xMm), thou(image.yMm), thou(image.widthMm), thou(image.heightMm)}});
  // Rows repeat a control down the page, and only its first printing is kept. A column printed in
  // ten rows at one x gives one entry; one name at two x positions gives two.
  std::vector<TextKey> seen;
  for (const classlib::PageText& printed : page.texts) {
    const TextKey key{printed.name, thou(printed.xMm)};
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
    seen.push_back(key);
    // The width stays 0 and the height is the letter size, a point being 0.3528 mm: 8 points are
    // 2.8224 mm, which gives 111.
    layout.controls.push_back({.number = ++number,
                               .type = kind(runtime::ControlKind::String),
                               .text = isLabel(printed.name) ? printed.text : printed.name,
                               .font = {.name = page.font,
                                        .size = static_cast<int>(std::lround(printed.points)),
                                        .style = printed.bold ? 700 : 400},
                               .at = {key.x, thou(printed.yMm), 0, thou(printed.points * 0.3528)}});
  }
  for (const classlib::PageBox& box : page.boxes)
    layout.controls.push_back({.number = ++number,
                               .type = kind(runtime::ControlKind::Box),
                               .at = {thou(box.xMm), thou(box.yMm), thou(box.widthMm), thou(box.heightMm)}});
  return layout;
}

// Matches each printed item to a control of `own`, which still has the captions as drawn, then
// reads the change from the control with the same number in `changed`. Matching against `changed`
// directly would miss a label whose caption was altered. An item without a match prints as drawn.
void applyLayout(const frame::ReportLayout& changed, const frame::ReportLayout& own,
                 std::vector<classlib::PageModel>& pages) {
  const auto image = runtime::ControlKind::Image;
  const auto text = runtime::ControlKind::String;
  // The controls as the report drew them, with what the installation made
  // of each; the texts and images of the pages are found by name and place.
  auto changedOf = [&](runtime::Short type, const std::function<bool(const frame::ReportControl&)>& same)
      -> std::pair<const frame::ReportControl*, const frame::ReportControl*> {
    // The first match wins. The second pointer is null when `changed` has no control of that
    // number, and the callers then leave the item alone.
    for (const frame::ReportControl& control : own.controls)
      if (control.type == type && same(control)) return {&control, changed.find(control.number)};
    return {nullptr, nullptr};
  };
  for (classlib::PageModel& page : pages) {
    std::erase_if(page.images, [&](const classlib::PageImage& printed) {
      const frame::ReportControl* theirs =
          changedOf(kind(image), [&](const frame::ReportControl& c) { return c.at.x == thou(printed.xMm); }).second;
      return theirs != nullptr && theirs->hidden;
    });
    std::erase_if(page.texts, [&](classlib::PageText& printed) {
      const int x = thou(printed.xMm);
      const auto [mine, theirs] = changedOf(kind(text), [&](const frame::ReportControl& c) {
        // pagesLayout stores a label's caption but any other text's name, so the comparison makes
        // the same choice. Comparing printed words for data would match nothing, as they differ
        // from the name.
        return c.at.x == x && c.text == (isLabel(printed.name) ? printed.text : printed.name);
      });
      if (theirs == nullptr) return false;
      if (theirs->hidden) return true;
      // Only labels take new words. For data the control's text is a name such as
      // "CLI:Razon_Social", which must not replace the printed value.
      if (isLabel(printed.name) && theirs->text != mine->text) printed.text = theirs->text;
      return false;
    });
  }
}

FixedReport::FixedReport(const frame::FrameDescription& frame, Setup setup)
    : FrameWindowManager(frame), setup_(std::move(setup)) {}

bool FixedReport::storedFlag(const char* name) const {
  return runtime::Value(std::string(runtime::trim(frame::UserVar_Get(setup_.procedure, name)))).toLong() != 0;
}

// Any value but zero is stored as "1", which storedFlag reads back as true.
void FixedReport::storeFlag(const char* name, long long value) const {
  frame::UserVar_Put(setup_.procedure, name, value != 0 ? "1" : "0");
}

runtime::Byte FixedReport::Init() {
  // Taken before anything here sets another printer, because Kill puts this one back.
  printer_ = classlib::CurrentPrinter::name();
  savedPrinter_ = printer_;
  showPreview_ = storedFlag("MostrarVistaPrevia") ? 1 : 0;
  readOptions();
  classlib::CurrentPrinter::set(printer_);
  // When the window does not open, opened_ stays false, and Kill then stores no choices and skips
  // afterEnd.
  if (const Byte level = FrameWindowManager::Init(); level != Level::Benign) return level;
  opened_ = true;
  // Cancelled is the outcome until runReport completes.
  Response = data::RequestCancelled;
  runtime::Window& w = window();
  runtime::bindControl(w, "?Loc:Impresora", runtime::bindText(printer_));
  runtime::bindControl(w, "?Loc:UsarSiempreMismaImpresora", runtime::bindNumber(samePrinter_));
  runtime::bindControl(w, "?Loc:MostrarVistaPrevia", runtime::bindNumber(showPreview_));
  runtime::bindControl(w, "?Loc:CantidadCopias", runtime::bindNumber(copies_));
  runtime::bindControl(w, "?Progress:Thermometer", runtime::bindNumber(progress_));
  runtime::bindControl(w, "?Progress:UserString", runtime::bindText(userString_));
  runtime::bindControl(w, "?Progress:PctText", runtime::bindText(percent_));
  bindOptions(w);
  // The stored name replaces the current printer only while the choice is ticked. The name is set
  // and then read back, so the window shows the printer CurrentPrinter reports.
  samePrinter_ = storedFlag("UsarSiempreMismaImpresora") ? 1 : 0;
  if (samePrinter_ != 0) printer_ = std::string(runtime::clip(frame::UserVar_Get(setup_.procedure, "Impresora")));
  classlib::CurrentPrinter::set(printer_);
  printer_ = classlib::CurrentPrinter::name();
  runState_.open(w, "?Pause", setup_.captions);
  w.display();
  const std::optional<classlib::ReportTarget> target = classlib::askReportTarget();
  if (!target) {
    // The question left: the procedure ends at once, with nothing printed.
    SetResponse(data::RequestCancelled);
    return Level::Benign;
  }
  target_ = *target;
  return Level::Benign;
}

runtime::Byte FixedReport::TakeAccepted() {
  runtime::Window& w = window();
  const runtime::Control* pressed = w.find(event().control);
  // An event without a known control gives an empty name, which matches none of the buttons and
  // goes on to the base class.
  const std::string use = pressed != nullptr ? pressed->use() : std::string();
  if (use == "?Impresora") {
    Update();
    // Leaving the dialog without a choice keeps the printer as it was.
    if (const std::optional<std::string> chosen = runtime::printerDialog(printer_, "Elegir Impresora")) {
      printer_ = *chosen;
      classlib::CurrentPrinter::set(printer_);
    }
    w.display();
    return Level::Benign;
  }
  if (use == "?Pause") {
    runState_.toggle();
    w.display();
    return Level::Benign;
  }
  if (use == "?Progress:Cancel") {
    runState_.stop();
    SetResponse(data::RequestCancelled);
    return Level::Benign;
  }
  return FrameWindowManager::TakeAccepted();
}

runtime::Byte FixedReport::TakeWindowEvent() {
  if (event().code == runtime::EventCode::Timer) {
    // Timer events end here whether or not they start the report.
    if (runState_.running() && !ran_) runReport();
    return Level::Benign;
  }
  return FrameWindowManager::TakeWindowEvent();
}

void FixedReport::runReport() {
  // Set before any work and never reset, so a timer event arriving while the preview or a message
  // is open cannot start a second run.
  ran_ = true;
  runState_.stop();
  // The copies and the preview tick can be edited until now; this brings them into the fields used
  // below.
  Update();
  userString_.clear();
  classlib::CurrentPrinter::set(printer_);
  std::vector<classlib::PageModel> pages = recordStep();
  {
    // The installation's changes to the report, each time it opens.
    const frame::ReportLayout own = pagesLayout(setup_.title, samplePages());
    // The layout comes from the sample pages, so control numbers do not depend on this run's data.
    // `own` stays untouched for the matching, and the changes go into the copy.
    frame::ReportLayout changed = own;
    frame::XReportes_Apply(setup_.procedure, changed);
    applyLayout(changed, own, pages);
  }
  if (pages.empty()) {
    // Nothing to print (the contract is gone): the run ends without output.
    SetResponse(data::RequestCompleted);
    return;
  }
  progress_ = 100;
  percent_ = "100%";
  window().display();
  if (showPreview_ != 0) {
    if (!reports::showPreview(pages)) {
      SetResponse(data::RequestCancelled);
      return;
    }
  }
  const std::string base = reports::resolveExportFileName(std::string(".\\") + setup_.fileBase);
  const classlib::PdfDocumentInfo info{
      .title = setup_.title, .author = "KANTOVA", .subject = setup_.procedure, .keywords = setup_.procedure};
  // An empty text means the write succeeded; otherwise it is the reason shown to the user.
  if (const std::string failure = classlib::writeReport(pages, target_, base, info, static_cast<int>(copies_));
      !failure.empty()) {
    runtime::message("No se pudo imprimir el reporte.|" + failure, "Error", runtime::MessageIcon::Error);
    SetResponse(data::RequestCancelled);
    return;
  }
  // Set only after a successful write, so it stays empty after a cancelled preview or a failure.
  writtenBase_ = base;
  // A file the report wrote (a generator's, or the "PDF" printer's) is told
  // where it is, as every report of the suite does.
  if (const std::string file = classlib::reportFile(target_, base); !file.empty())
    classlib::tellFileWritten(file, "El reporte se guardó en un archivo.");
  SetResponse(data::RequestCompleted);
}

// layout_ owns the result: the pointer holds until closeReportLayout or the next call here frees
// it.
frame::ReportLayout* FixedReport::openReportLayout() {
  layout_ = std::make_unique<frame::ReportLayout>(pagesLayout(setup_.title, samplePages()));
  return layout_.get();
}

runtime::Byte FixedReport::Kill() {
  if (opened_) {
    storeFlag("UsarSiempreMismaImpresora", samePrinter_);
    // Without the tick the earlier stored name stays in place, and Init does not read it while the
    // tick is off.
    if (samePrinter_ != 0) frame::UserVar_Put(setup_.procedure, "Impresora", printer_);
    storeFlag("MostrarVistaPrevia", showPreview_);
    storeOptions();
  }
  // Outside the check on opened_, because Init sets the current printer before it knows whether
  // the window opens.
  classlib::CurrentPrinter::set(savedPrinter_);
  const Byte level = FrameWindowManager::Kill();
  // Comes after the base class has closed down, so the derived class's last question is not asked
  // over a running window.
  if (opened_) afterEnd();
  // A second Kill then neither stores the choices nor calls afterEnd again.
  opened_ = false;
  return level;
}

}  // namespace kantova::contracts
