#include "contracts/client/FixedReport.h"

#include <optional>
#include <utility>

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

FixedReport::FixedReport(const frame::FrameDescription& frame, Setup setup)
    : FrameWindowManager(frame), setup_(std::move(setup)) {}

bool FixedReport::storedFlag(const char* name) const {
  return runtime::Value(std::string(runtime::trim(frame::UserVar_Get(setup_.procedure, name)))).toLong() != 0;
}

void FixedReport::storeFlag(const char* name, long long value) const {
  frame::UserVar_Put(setup_.procedure, name, value != 0 ? "1" : "0");
}

runtime::Byte FixedReport::Init() {
  printer_ = classlib::CurrentPrinter::name();
  savedPrinter_ = printer_;
  showPreview_ = storedFlag("MostrarVistaPrevia") ? 1 : 0;
  readOptions();
  classlib::CurrentPrinter::set(printer_);
  if (const Byte level = FrameWindowManager::Init(); level != Level::Benign) return level;
  opened_ = true;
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
  const std::string use = pressed != nullptr ? pressed->use() : std::string();
  if (use == "?Impresora") {
    Update();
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
    if (runState_.running() && !ran_) runReport();
    return Level::Benign;
  }
  return FrameWindowManager::TakeWindowEvent();
}

void FixedReport::runReport() {
  ran_ = true;
  runState_.stop();
  Update();
  userString_.clear();
  classlib::CurrentPrinter::set(printer_);
  const std::vector<classlib::PageModel> pages = recordStep();
  if (pages.empty()) {
    // Nothing to print (the contract is gone): the run ends without output.
    SetResponse(data::RequestCompleted);
    return;
  }
  progress_ = 100;
  percent_ = "100%";
  window().display();
  if (showPreview_ != 0) {
    std::vector<std::string> texts;
    for (const classlib::PageModel& page : pages) texts.push_back(classlib::DetailPages::text(page));
    if (!reports::showPreview(texts)) {
      SetResponse(data::RequestCancelled);
      return;
    }
  }
  const std::string base = reports::resolveExportFileName(std::string(".\\") + setup_.fileBase);
  const classlib::PdfDocumentInfo info{
      .title = setup_.title, .author = "KANTOVA", .subject = setup_.procedure, .keywords = setup_.procedure};
  if (const std::string failure = classlib::writeReport(pages, target_, base, info, static_cast<int>(copies_));
      !failure.empty()) {
    runtime::message("No se pudo imprimir el reporte.|" + failure, "Error", runtime::MessageIcon::Error);
    SetResponse(data::RequestCancelled);
    return;
  }
  writtenBase_ = base;
  SetResponse(data::RequestCompleted);
}

runtime::Byte FixedReport::Kill() {
  if (opened_) {
    storeFlag("UsarSiempreMismaImpresora", samePrinter_);
    if (samePrinter_ != 0) frame::UserVar_Put(setup_.procedure, "Impresora", printer_);
    storeFlag("MostrarVistaPrevia", showPreview_);
    storeOptions();
  }
  classlib::CurrentPrinter::set(savedPrinter_);
  const Byte level = FrameWindowManager::Kill();
  if (opened_) afterEnd();
  opened_ = false;
  return level;
}

}  // namespace kantova::contracts
