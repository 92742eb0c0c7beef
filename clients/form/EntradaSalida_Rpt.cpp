/*
 * Turns the access rows handed in by a caller into report pages, and optionally CSV lines, from a
 * window that waits until the user starts it. Init prepares the CSV, the printer and the bindings;
 * after that, timer events reach TakeWindowEvent, which starts printPass once the run state is
 * running. The pass copies each row into one shared record, q_, which feeds both the CSV columns
 * and the page builder, and ends in the preview or the output. Kill stores the user's choices and
 * makes the earlier printer current again.
 */
#include "clients/form/EntradaSalida_Rpt.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clients/form/AccessReportPages.h"
#include "frame/helpers/ReportLayout.h"
#include "frame/helpers/XReportes.h"
#include "frame/services/DbgLog.h"
#include "frame/services/SavedValues.h"
#include "frame/window/FrameDescription.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/classlib/report/CurrentPrinter.h"
#include "platform/classlib/report/DetailPages.h"
#include "platform/classlib/report/ReportFiles.h"
#include "platform/classlib/report/ReportProgress.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Picture.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "reports/engine/ReportPreview.h"
#include "reports/export/AsciiExportClass.h"
#include "reports/export/ExportFileName.h"

namespace kantova::clients {

namespace {

using runtime::ControlKind;
using runtime::EventCode;

constexpr std::string_view kEntradaSalidaRptProcedure = "EntradaSalida:RPT";
constexpr std::string_view kTrace = "APP: KANTOVA.APP. Proc: EntradaSalida:Rpt. Embed: ";

// The `use` names are the keys by which bindControls and TakeAccepted find the controls, so a
// renamed control must be renamed there too. The progress bar's range of 0 to 100 matches the
// percentage printPass computes.
const runtime::Lazy<runtime::WindowDescription> kWindow{[]() -> runtime::WindowDescription {
  return runtime::WindowDescription{
      .resourceKey = "KANTOVA$KANTOVA005",
      .name = "P050$PROGRESSWINDOW",
      .caption = "Registro de Control de Acceso",
      .procedure = "EntradaSalida:RPT",
      .at = {.width = 250, .height = 150},
      .controls = {
          {.kind = ControlKind::Button,
           .use = "?IMPRESORA",
           .text = "&Impresora",
           .at = {4, 4, 50, 14}},
          {.kind = ControlKind::Entry,
           .use = "?LOC:IMPRESORA",
           .picture = "@s40",
           .at = {58, 5, 160, 12}},
          {.kind = ControlKind::Check,
           .use = "?LOC:USARSIEMPREMISMAIMPRESORA",
           .text = "Usar siempre esta impresora para este reporte",
           .at = {4, 22, 200, 10}},
          {.kind = ControlKind::Prompt, .text = "Cantidad de Copias:", .at = {4, 36, 70, 10}},
          {.kind = ControlKind::Spin,
           .use = "?LOC:CANTIDADCOPIAS",
           .picture = "@n3",
           .at = {76, 35, 30, 12},
           .rangeLow = 1,
           .rangeHigh = 999},
          {.kind = ControlKind::Check,
           .use = "?LOC:EXPORTAR",
           .text = "Exportar a Entrada/Salida.csv",
           .at = {4, 52, 140, 10}},
          {.kind = ControlKind::Check,
           .use = "?LOC:MOSTRARVISTAPREVIA",
           .text = "Mostrar Presentación Preliminar",
           .at = {4, 64, 140, 10}},
          {.kind = ControlKind::Progress,
           .use = "?PROGRESS:THERMOMETER",
           .at = {4, 80, 242, 8},
           .rangeLow = 0,
           .rangeHigh = 100},
          {.kind = ControlKind::String, .use = "?PROGRESS:USERSTRING", .at = {4, 92, 242, 10}},
          {.kind = ControlKind::String, .use = "?PROGRESS:PCTTEXT", .at = {4, 104, 242, 10}},
          {.kind = ControlKind::Button,
           .use = "?PROGRESS:CANCEL",
           .text = "Cancelar",
           .at = {130, 130, 56, 14}},
          {.kind = ControlKind::Button, .use = "?PAUSE", .text = "Go", .at = {190, 130, 56, 14}},
      }};
}};

// The window pointer refers to the description that kWindow holds. That object has static
// lifetime, so the pointer stays valid for every window opened from this frame.
const runtime::Lazy<frame::FrameDescription> kFrame{[]() -> frame::FrameDescription {
  return frame::FrameDescription{
      .procedure = kEntradaSalidaRptProcedure,
      .window = &kWindow.get(),
      .kind = frame::FrameKind::Dialog,
      .report = true,
  };
}};

std::string dayText(runtime::Long date) {
  return std::string(runtime::trim(runtime::Picture("@d06").format(runtime::Value(static_cast<long long>(date)))));
}

// An empty or non-numeric setting gives 0 through atoll, so a choice that was never saved reads as
// unticked. The clipped text is copied into a std::string because atoll needs a terminated buffer.
long long storedNumber(std::string_view variable) {
  return std::atoll(std::string(runtime::clip(frame::UserVar_Get(kEntradaSalidaRptProcedure, variable))).c_str());
}

// Keeps only a reference to the caller's queue, so the queue must outlive the window and stay
// unchanged while it runs. The CSV columns and the bound controls are tied to members of this
// object, so it has to stay in place from Init to Kill.
class AccessReport : public frame::FrameWindowManager {
public:
  AccessReport(const runtime::Queue& rows, runtime::Long from, runtime::Long to)
      : FrameWindowManager(kFrame), rows_(rows), from_(from), to_(to) {}

  Byte Init() override;
  Byte Kill() override;
  Byte TakeAccepted() override;
  Byte TakeWindowEvent() override;

protected:
  // The frame gets a plain pointer while layout_ keeps ownership, so the pointer is good only
  // until closeReportLayout. printPass builds a layout of its own and does not print from this
  // one.
  frame::ReportLayout* openReportLayout() override {
    layout_ = std::make_unique<frame::ReportLayout>(AccessReportPages::layout());
    return layout_.get();
  }
  void closeReportLayout(frame::ReportLayout&) override { layout_.reset(); }

private:
  void prepareCsv();
  void bindControls();
  void printPass();
  void output(const std::vector<classlib::PageModel>& pages);
  void savePerUserValues();

  const runtime::Queue& rows_;
  runtime::Long from_;
  runtime::Long to_;
  AccessRow q_;
  std::string printer_;
  // The printer that was current before Init changed anything; Kill sets it again.
  std::string savedPrinter_;
  long long alwaysSamePrinter_ = 0;
  long long showPreview_ = 0;
  long long exportCsv_ = 0;
  long long copies_ = 1;
  long long progress_ = 0;
  std::string progressLine_;
  std::string percent_;
  // True only after the base Init has returned Benign. Kill relies on it to leave the stored
  // settings alone when the window never opened.
  bool opened_ = false;
  // Lets the pass run once per window: timer events that come later, even after a declined
  // preview, find it set and do nothing.
  bool printed_ = false;
  classlib::ReportProgress runState_;
  reports::AsciiExportClass csv_;
  std::unique_ptr<frame::ReportLayout> layout_;
};

runtime::Byte AccessReport::Init() {
  showPreview_ = storedNumber("MostrarVistaPrevia");
  printer_ = classlib::CurrentPrinter::name();
  // Must be taken before CurrentPrinter::set below, or Kill would restore the report's printer
  // instead of the user's.
  savedPrinter_ = printer_;
  frame::Dbg_Log(std::string(kTrace) + "Init. Ingreso a Procedimiento");
  frame::Dbg_Log(std::string(kTrace) + "Init. P:DESDE: " + std::to_string(from_) + ". P:HASTA: " + std::to_string(to_));
  frame::Dbg_Log(std::string(kTrace) + "Init. Desde: " + dayText(from_) + ". Hasta: " + dayText(to_));
  prepareCsv();

  const Byte level = FrameWindowManager::Init();
  if (level != classlib::Level::Benign) return level;
  opened_ = true;
  // Cancelled is the starting answer, so closing the window without a finished pass counts as a
  // cancel.
  Response = data::RequestCancelled;
  alwaysSamePrinter_ = storedNumber("UsarSiempreMismaImpresora");
  // The stored name replaces the current printer only while the choice is ticked; otherwise
  // printer_ keeps the name read at the top.
  if (alwaysSamePrinter_ == 1) printer_ = std::string(runtime::clip(frame::UserVar_Get(kEntradaSalidaRptProcedure, "Impresora")));
  classlib::CurrentPrinter::set(printer_);
  // Reads the name back after setting it, so the window shows the printer that is really current
  // and not merely the one asked for.
  printer_ = classlib::CurrentPrinter::name();
  bindControls();
  runState_.open(window(), "?PAUSE");
  window().display();
  return level;
}

// The file is emptied at every opening, whether or not the export is ticked
// afterwards; its lines are the report variables as each row copies them.
void AccessReport::prepareCsv() {
  csv_.Init(".\\EntradaSalida.csv", ";", "", "", "", 1, 1);
  using reports::AsciiExportClass;
  // Each column is tied to a field of q_, so AddLine needs no arguments but must come after the
  // row has been copied. printPass also fills q_.hora, which has no column here.
  csv_.AddColumn(AsciiExportClass::of(q_.id), "Codigo", 'T', 'L');
  csv_.AddColumn(AsciiExportClass::of(q_.tipo), "Tipo", 'T', 'L');
  csv_.AddColumn(AsciiExportClass::of(q_.origen), "Origen", 'T', 'L');
  csv_.AddColumn(AsciiExportClass::of(q_.tarjeta), "Tarjeta", 'T', 'L');
  csv_.AddColumn(AsciiExportClass::of(q_.fecha), "Fecha", 'D', 'L');
  csv_.AddColumn(AsciiExportClass::of(q_.resultado), "Resultado", 'T', 'L');
  csv_.AddColumn(AsciiExportClass::of(q_.controlador), "Controlador", 'T', 'L');
  csv_.AddColumn(AsciiExportClass::of(q_.acceso), "Acceso", 'T', 'L');
  csv_.AddColumn(AsciiExportClass::of(q_.observacion), "Observacion", 'T', 'L');
}

// The bindings work on the members themselves: what the user enters lands in printer_, copies_,
// exportCsv_ and showPreview_, where printPass and output read it without a separate collecting
// step.
void AccessReport::bindControls() {
  runtime::Window& w = window();
  runtime::bindControl(w, "?LOC:IMPRESORA", runtime::bindText(printer_));
  runtime::bindControl(w, "?LOC:USARSIEMPREMISMAIMPRESORA", runtime::bindNumber(alwaysSamePrinter_));
  runtime::bindControl(w, "?LOC:CANTIDADCOPIAS", runtime::bindNumber(copies_));
  runtime::bindControl(w, "?LOC:EXPORTAR", runtime::bindNumber(exportCsv_));
  runtime::bindControl(w, "?LOC:MOSTRARVISTAPREVIA", runtime::bindNumber(showPreview_));
  runtime::bindControl(w, "?PROGRESS:THERMOMETER", runtime::bindNumber(progress_));
  runtime::bindControl(w, "?PROGRESS:USERSTRING", runtime::bindText(progressLine_));
  runtime::bindControl(w, "?PROGRESS:PCTTEXT", runtime::bindText(percent_));
}

runtime::Byte AccessReport::TakeAccepted() {
  runtime::Window& w = window();
  const int control = event().control;
  if (control == w.control("?IMPRESORA").number()) {
    // A dismissed dialog returns no value and leaves printer_ as it was. A chosen printer is only
    // noted here; printPass makes it current.
    if (const std::optional<std::string> chosen = runtime::printerDialog(printer_, "Elegir Impresora")) {
      printer_ = *chosen;
      w.display();
    }
    return classlib::Level::Benign;
  }
  if (control == w.control("?PAUSE").number()) {
    // Only flips the run state. Printing starts at the next timer event that finds it running.
    runState_.toggle();
    w.display();
    return classlib::Level::Benign;
  }
  if (control == w.control("?PROGRESS:CANCEL").number()) {
    runState_.stop();
    SetResponse(data::RequestCancelled);
    return classlib::Level::Benign;
  }
  return FrameWindowManager::TakeAccepted();
}

// Timer events end here and do not reach the base class; while the run is paused they do nothing.
runtime::Byte AccessReport::TakeWindowEvent() {
  if (event().code == EventCode::Timer) {
    if (runState_.running() && !printed_) printPass();
    return classlib::Level::Benign;
  }
  return FrameWindowManager::TakeWindowEvent();
}

// The one print pass: every row in the caller's order, copied by position
// into the report variables, its CSV line written when asked, its detail
// printed. Then the preview, or the printer without it.
void AccessReport::printPass() {
  // Set before any work, so a timer event handled during the pass or its preview cannot start a
  // second one.
  printed_ = true;
  runState_.stop();
  // Applied again because the printer may have been picked or typed since Init.
  classlib::CurrentPrinter::set(printer_);
  frame::ReportLayout layout = AccessReportPages::layout();
  // Has to come before the move into pages, after which `layout` is spent.
  frame::XReportes_Apply(kEntradaSalidaRptProcedure, layout);
  AccessReportPages pages(std::move(layout), from_, to_, runtime::today(), runtime::clockNow());
  frame::Dbg_Log(std::string(kTrace) + "TakRecord. Ingreso a Procedimiento");
  const std::size_t total = rows_.records();
  // Rows count from 1 but cells from 0, so the first row's code is cell(1, 0) and its time is
  // cell(1, 9).
  for (std::size_t n = 1; n <= total; ++n) {
    q_.id = static_cast<int>(rows_.cell(n, 0).toLong());
    q_.tipo = rows_.cell(n, 1).toText();
    q_.origen = rows_.cell(n, 2).toText();
    q_.tarjeta = rows_.cell(n, 3).toText();
    q_.fecha = static_cast<int>(rows_.cell(n, 4).toLong());
    q_.resultado = rows_.cell(n, 5).toText();
    q_.controlador = static_cast<int>(rows_.cell(n, 6).toLong());
    q_.acceso = static_cast<int>(rows_.cell(n, 7).toLong());
    q_.observacion = rows_.cell(n, 8).toText();
    q_.hora = rows_.cell(n, 9).toText();
    // Follows the copies above because the line is read from q_; earlier, it would repeat the
    // previous row.
    if (exportCsv_ != 0) csv_.AddLine();
    pages.detail(q_);
    // Integer division rounds down: three rows give 33, 66 and 100. With no rows the loop is
    // skipped, so there is no division by zero and progress_ stays 0.
    progress_ = static_cast<long long>(n * 100 / total);
    percent_ = std::to_string(progress_) + "%";
  }
  progressLine_ = "Registros procesados: " + std::to_string(total);
  window().display();
  const std::vector<classlib::PageModel> laidOut = pages.finish();
  if (showPreview_ != 0) {
    // Declining the preview ends the run as cancelled before anything goes to the printer. CSV
    // lines have already been added by then.
    if (!reports::showPreview(laidOut)) {
      SetResponse(data::RequestCancelled);
      return;
    }
  }
  output(laidOut);
  SetResponse(data::RequestCompleted);
}

// An empty string from print means success; other text is shown to the user here and is not handed
// back to printPass. The narrowing of copies_ to int fits the spin control's range of 1 to 999.
void AccessReport::output(const std::vector<classlib::PageModel>& pages) {
  const std::string base = reports::resolveExportFileName(".\\EntradaSalida");
  const std::string failure =
      classlib::DetailPages::print(pages, "EntradaSalida", base + ".pdf", static_cast<int>(copies_));
  if (!failure.empty())
    runtime::message("No se pudo imprimir el reporte.|" + failure, "Error", runtime::MessageIcon::Error);
  // The "PDF" printer's file is told where it is, as every report's is.
  else if (const std::string file = classlib::reportFile(classlib::ReportTarget::Printer, base); !file.empty())
    classlib::tellFileWritten(file, "El reporte se guardó en un archivo.");
}

// The printer name is written only while the choice is ticked, so unticking it keeps the last
// stored name, which Init then ignores. Copies and the export tick are not saved and start at 1
// and 0 each time.
void AccessReport::savePerUserValues() {
  frame::UserVar_Put(kEntradaSalidaRptProcedure, "MostrarVistaPrevia", std::to_string(showPreview_));
  frame::UserVar_Put(kEntradaSalidaRptProcedure, "UsarSiempreMismaImpresora", std::to_string(alwaysSamePrinter_));
  if (alwaysSamePrinter_ != 0) frame::UserVar_Put(kEntradaSalidaRptProcedure, "Impresora", printer_);
}

// The CSV is shut down before the user is offered to open it. Clearing opened_ keeps a repeated
// call from saving the settings or making the offer again.
runtime::Byte AccessReport::Kill() {
  if (opened_) savePerUserValues();
  classlib::CurrentPrinter::set(savedPrinter_);
  csv_.Kill();
  if (opened_ && exportCsv_ != 0) csv_.OfferToOpen();
  opened_ = false;
  return FrameWindowManager::Kill();
}

}  // namespace

// The window lives only for this call, so the reference to `rows` is not kept after it returns.
void EntradaSalida_Rpt(const runtime::Queue& rows, runtime::Long from, runtime::Long to) {
  AccessReport window(rows, from, to);
  frame::runFrameProcedure(window);
}

const runtime::WindowDescription& accessReportWindow() { return kWindow; }

}  // namespace kantova::clients
