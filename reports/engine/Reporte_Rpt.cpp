/*
 * Runs the dialog from which a person emits a dynamic report: choosing the output, filling in
 * filters, marking the columns to export and printing or generating the CSV. Init loads the
 * filters and the report's definition and binds the controls to the window object's members, so
 * handlers change a member and redraw. The print button only starts a timer; the timer event
 * gathers the members into ReportOptions and hands them to ReportRun. Kill stores the per-user
 * values and undoes what Init set up. An EngineVariant tells the two engines apart, and the older
 * one gets no header tab and no filter-band check box.
 */
#include "reports/engine/Reporte_Rpt.h"

#include <memory>
#include <optional>
#include <string>

#include "dictionary/reports/TabReportesRecord.h"
#include "frame/services/DbgLog.h"
#include "frame/services/SavedValues.h"
#include "frame/services/XParamClass.h"
#include "frame/helpers/ReportLayout.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/classlib/core/RTFControlClass.h"
#include "platform/classlib/core/RTFToolbar.h"
#include "platform/classlib/report/CurrentPrinter.h"
#include "platform/classlib/support/Level.h"
#include "platform/classlib/support/PopupClass.h"
#include "platform/data/lib/ExtraFields.h"
#include "platform/data/lib/Formulas.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/ReportFilters.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "reports/definitions/ReportDefinition.h"
#include "reports/engine/BandLoop.h"
#include "reports/engine/DynamicLayout.h"
#include "reports/engine/ExportList.h"
#include "reports/engine/ReportRun.h"
#include "reports/engine/ReportPages.h"
#include "reports/engine/SavedLayout.h"
#include "reports/export/AsciiExportClass.h"

namespace kantova::reports {

namespace {

using runtime::ControlKind;
using runtime::EventCode;
using runtime::Value;

// The filters are loaded in Init and stored in Kill with this same request and set. If the two
// calls used different values, what the person typed would not come back at the next opening.
constexpr std::string_view kFilterSet = "RPT";
constexpr runtime::Byte kFilterRequest = 2;
// The window description has to list these keys as alerts for TakeEvent to receive them as
// AlertKey events.
constexpr int kF2 = runtime::keys::F1 + 1;
constexpr int kF3 = runtime::keys::F1 + 2;
constexpr int kF4 = runtime::keys::F1 + 3;
// The page-header text holds at most this many characters.
constexpr std::size_t kHeaderLength = 10000;
// The run starts paused: the timer's period is kept while it is stopped.
constexpr int kTimerPeriod = 10;

// The configuration tab of the dynamic engine offers the paper and the
// filter band; the older engine's only the paper.
runtime::ControlDescription configurationTab(bool older) {
  // The tab's number follows its place in the sheet: third in the older engine, fourth when the
  // header tab stands before it. The radio values are the letters paperLetter() answers, so the
  // bound paper_ selects one of them directly.
  runtime::ControlDescription tab{
      .kind = ControlKind::Tab,
      .text = older ? "&3) Configuración" : "&4) Configuración",
      .children = {{.kind = ControlKind::Option, .use = "?LOC:TAM", .text = "Tamaño de Hoja:",
                    .at = {8, 86, 120, 50},
                    .children = {{.kind = ControlKind::Radio, .text = "A4", .at = {14, 96, 60, 10}, .value = "4"},
                                 {.kind = ControlKind::Radio, .text = "Legal - Oficio", .at = {14, 108, 80, 10},
                                  .value = "L"},
                                 {.kind = ControlKind::Radio, .text = "Carta", .at = {14, 120, 60, 10},
                                  .value = "C"}}}}};
  // Code that touches this check box has to look for it first, as bindControls does. In the older
  // engine printFilter_ keeps its initial 1, and ReportRun prints the filter band there anyway.
  if (!older)
    tab.children.push_back({.kind = ControlKind::Check, .use = "?LOC:Imprimir_Filtro", .text = "Imprimir Filtros",
                            .at = {8, 142, 100, 10}});
  return tab;
}

// The page-header editor: the class library's rich-text toolbar over the
// text, and the editor's status fields under it.
runtime::ControlDescription headerTab() {
  // Two rows of tools, as the class library lays its toolbar out: the
  // editing tools, then the font's.
  runtime::ControlDescription toolbar = classlib::rtfToolbarGroupInSpanish();
  toolbar.at = {8, 86, 314, 32};
  // The fields share one line at y 206, just under the text, which ends at 120 + 84 = 204.
  auto status = [](const char* use, int x, int width) {
    return runtime::ControlDescription{.kind = ControlKind::String, .use = use, .at = {x, 206, width, 10}};
  };
  return {.kind = ControlKind::Tab,
          .text = "&3) Cabecera",
          .children = {toolbar,
                       {.kind = ControlKind::RichText, .use = "?Loc:Cabecera", .at = {8, 120, 314, 84}},
                       {.kind = ControlKind::Group,
                        .use = "?INFOGROUP",
                        .at = {8, 204, 314, 14},
                        .children = {status("?SHOWFILENAME", 10, 150), status("?SHOWLINENO", 164, 50),
                                     status("?SHOWPOSINLINE", 218, 50), status("?SHOWDIRTY", 272, 48)}}}};
}

// The filter tab has to stay first: filterMissing brings it forward by its number, 1, not by name.
std::vector<runtime::ControlDescription> sheetTabs(bool older) {
  std::vector<runtime::ControlDescription> tabs = {
      {.kind = ControlKind::Tab,
       .text = "&1) Filtros",
       .children = {{.kind = ControlKind::List, .use = "?ListFiltros", .at = {8, 86, 314, 116},
                     .format = "140L(2)|M~Filtro~@s100@160L(2)|MI~Valor~@s100@"},
                    {.kind = ControlKind::Button, .use = "?Cambiar", .text = "&Cambiar", .at = {272, 204, 50, 14}}}},
      {.kind = ControlKind::Tab,
       .text = "&2) Campos a Exportar",
       .children = {{.kind = ControlKind::List, .use = "?ListCampos", .at = {8, 86, 314, 116},
                     .format = "180L(2)|MT~Campo~@s100@40R(2)|MI~Exportar~@n_3b@30R(2)|M~Pos~@n_3@"
                               "40L(2)|M~Banda~@s10@"},
                    {.kind = ControlKind::Button, .use = "?Marcar", .text = "[F2] - Marcar  / Desmarcar",
                     .at = {8, 204, 100, 14}},
                    {.kind = ControlKind::Button, .use = "?MarcarTodos", .text = "[F3] - Marcar Todos",
                     .at = {112, 204, 100, 14}},
                    {.kind = ControlKind::Button, .use = "?DesmarcarTodos", .text = "[F4] - Desmarcar Todos",
                     .at = {216, 204, 100, 14}}}}};
  // Without this tab the window has no "?Loc:Cabecera", and that absence is what bindControls and
  // runPrinted test to leave the header editor alone.
  if (!older)
    tabs.push_back(headerTab());
  tabs.push_back(configurationTab(older));
  return tabs;
}

// Kept at namespace scope because the frame description below holds a pointer to it, which must
// stay valid as long as any window uses that frame.
const runtime::Lazy<runtime::WindowDescription> kWindow{
    []() -> runtime::WindowDescription { return reportEngineWindow("Reporte:Rpt", false); }};

const runtime::Lazy<frame::FrameDescription> kFrame{[]() -> frame::FrameDescription {
  return frame::FrameDescription{
      .procedure = "Reporte:Rpt",
      .window = &kWindow.get(),
      .kind = frame::FrameKind::Dialog,
      .report = true,
  };
}};

// DynamicReport keeps a reference to its variant, not a copy, so a variant has to outlive the
// window that runs with it. The layout is given as a function, called whenever the designed layout
// is needed.
const runtime::Lazy<EngineVariant> kDynamic{[]() -> EngineVariant {
  return EngineVariant{.frame = &kFrame.get(), .layout = dynamicReportLayout, .older = false};
}};

// What the target selector offers, in its order.
constexpr std::string_view kTargets = "Impresora|-|PDF|HTML|XML|Texto";

// One opening of the report dialog, for either engine. Four flags carry its state: opened_ and
// formulasBound_ record how far Init came, so that Kill undoes just that much; paused_ and
// printing_ decide whether a timer event may start the printed run, and started_ keeps it from
// starting twice.
class DynamicReport : public frame::FrameWindowManager {
public:
  DynamicReport(const EngineVariant& variant, std::string_view reportId)
      : FrameWindowManager(*variant.frame),
        variant_(variant),
        procedure_(variant.frame->procedure),
        reportId_(runtime::clip(reportId)),
        run_(reportId_, exportList_, csv_) {}

  Byte Init() override;
  Byte Kill() override;
  Byte TakeAccepted() override;
  Byte TakeEvent() override;
  Byte TakeWindowEvent() override;

protected:
  // The fixed layout the report customisation captures (Ctrl+4, Ctrl+R).
  frame::ReportLayout* openReportLayout() override {
    // The customisation gets a copy it may change, leaving the designed layout as it is. The
    // window owns the copy, and the pointer handed out is valid until closeReportLayout drops it.
    layout_ = std::make_unique<frame::ReportLayout>(variant_.layout());
    return layout_.get();
  }
  void closeReportLayout(frame::ReportLayout&) override { layout_.reset(); }

private:
  bool chooseTarget();
  void bindControls();
  void buildExportList();
  void fillFilterList();
  void selectedFilterChange();
  void flipSelected();
  void markAll(bool mark);
  /// The row of the filter that still needs a value, selected; false when
  /// every required filter has one.
  bool filterMissing();
  void startOrPause();
  void generateFile();
  void runPrinted();
  void showProgress(int value, const std::string& line);
  void savePerUserValues();

  const EngineVariant& variant_;
  // The name the window keeps its per-user values under.
  std::string procedure_;
  std::string reportId_;
  // The printer shown and used for this report, which can come from the system, the user's saved
  // choice or the printer dialog. savedPrinter_ keeps the system's own one, to be put back at the
  // end.
  std::string printer_;
  std::string savedPrinter_;
  // The check boxes and the copies are bound as numbers, hence integers tested against zero
  // instead of bool.
  long long alwaysSamePrinter_ = 0;
  long long showPreview_ = 0;
  long long exportCsv_ = 0;
  long long copies_ = 1;
  // Empty until bindControls fills it from the user's saved layout or the designed one.
  std::string paper_;
  long long printFilter_ = 1;
  std::string header_;
  std::string progressLine_;
  std::string percent_;
  long long progress_ = 0;
  // Set once the person asks to print and cleared by generateFile, so a timer event left over
  // after an export does not start the printed run.
  bool printing_ = false;
  bool paused_ = true;
  bool started_ = false;
  bool opened_ = false;
  bool formulasBound_ = false;
  ReportTarget target_ = ReportTarget::Printer;
  ExportList exportList_;
  AsciiExportClass csv_;
  std::unique_ptr<frame::ReportLayout> layout_;
  classlib::RTFControlClass headerEditor_;
  // Declared after reportId_, exportList_ and csv_ because its constructor is given all three and
  // members are built in the order of declaration. Moving it above them would hand it objects that
  // do not exist yet.
  ReportRun run_;
  // Columns are addressed by their position here: 0 label, 1 value, 2 icon, 3 field id.
  // fillFilterList writes them and selectedFilterChange and filterMissing read them by these
  // numbers, so a new column belongs at the end.
  runtime::Queue filters_{{{"Etiqueta", runtime::QueueFieldKind::Text, 101},
                           {"Valor", runtime::QueueFieldKind::Text, 101},
                           {"Icono", runtime::QueueFieldKind::Number},
                           {"Id_Campo", runtime::QueueFieldKind::Number}},
                          "GQXC"};
};

runtime::Byte DynamicReport::Init() {
  // The printer the system had is given back when the window closes.
  printer_ = classlib::CurrentPrinter::name();
  // Taken before any other printer is set, since this is the name Kill gives back.
  savedPrinter_ = printer_;
  // Text that is not a number reads as 0, which leaves the preview off.
  showPreview_ = std::atoi(frame::UserVar_Get(procedure_, "MostrarVistaPrevia").c_str());
  classlib::CurrentPrinter::set(printer_);
  // The CSV file is emptied at every opening, whatever is done afterwards.
  csv_.Init(".\\Reporte.csv", ";", "", "", "", 1, 0);

  // Nothing below may run unless the base window opened. On an early return opened_ and
  // formulasBound_ are still false, so Kill restores the printer but stores no per-user values and
  // unbinds nothing.
  const Byte level = FrameWindowManager::Init();
  if (level != classlib::Level::Benign) return level;
  opened_ = true;
  frame::Dbg_Log("Reporte Dinámico: " + reportId_);
  data::FORMULAS_BINDEAR();
  formulasBound_ = true;
  data::XCAMPOS_CARGAR(kFilterRequest, kFilterSet, reportId_);
  // Cancelled is the answer until a run finishes and sets RequestCompleted, so closing the window
  // by any other way counts as a cancellation.
  Response = data::RequestCancelled;
  data::GlobalResponse = data::RequestCancelled;

  // With no target chosen the window closes through a posted event, and the level is still Benign;
  // the formulas bound above are released in Kill.
  if (!chooseTarget()) {
    window().post(EventCode::CloseWindow);
    return level;
  }
  // The description calls the button "Pausa", but no run is going yet, so it reads "Imprimir"
  // until startOrPause first changes it.
  window().setTimer(0);
  window().control("?Pausa").setText("Imprimir");

  // The stored printer replaces the system's only when the person asked for that and the stored
  // name is not blank.
  if (std::atoi(frame::UserVar_Get(procedure_, "UsarSiempreMismaImpresora").c_str()) != 0) {
    alwaysSamePrinter_ = 1;
    const std::string saved(runtime::clip(frame::UserVar_Get(procedure_, "Impresora")));
    if (!saved.empty()) printer_ = saved;
  }
  classlib::CurrentPrinter::set(printer_);

  // Has to come before TRPT is read: the description becomes the caption and part of the header
  // text, and ReportRun later takes the landscape flag and the title from the same record.
  ReportDefinition::fetchReport(reportId_);
  const std::string description(runtime::clip(dictionary::TRPT.Descripcion.get()));
  window().setCaption(description);
  // The older engine has no header editor: its page header is the owner's
  // header text over the report's title.
  header_ = variant_.older ? std::string(runtime::clip(data::GLO.ENCABEZADO_RPT.get())) + "\r\n" + description
                           : description + "\r\n" + std::string(runtime::clip(data::GLO.ENCABEZADO_RPT.get()));
  // header_ must be ready by now, because the header editor is started on it. The lists are bound
  // while still empty and filled next, and the display() at the end shows it all.
  bindControls();
  buildExportList();
  fillFilterList();
  window().display();
  return level;
}

bool DynamicReport::chooseTarget() {
  classlib::PopupClass selector;
  selector.Init();
  selector.AddMenu(kTargets);
  const std::string chosen = selector.Ask();
  selector.Kill();
  // A dismissed menu gives no known name, so targetNamed answers nullopt and target_ keeps its
  // value.
  const std::optional<ReportTarget> target = targetNamed(chosen);
  if (!target) return false;
  target_ = *target;
  return true;
}

// Ties each control to a member, which lets later code assign the member and call display().
// Controls that just one engine has are looked up with find() first; the others are taken as
// present.
void DynamicReport::bindControls() {
  runtime::Window& w = window();
  runtime::bindControl(w, "?LOC:Impresora", runtime::bindText(printer_));
  runtime::bindControl(w, "?LOC:UsarSiempreMismaImpresora", runtime::bindNumber(alwaysSamePrinter_));
  runtime::bindControl(w, "?LOC:Exportar", runtime::bindNumber(exportCsv_));
  runtime::bindControl(w, "?LOC:MostrarVistaPrevia", runtime::bindNumber(showPreview_));
  runtime::bindControl(w, "?LOC:CantidadCopias", runtime::bindNumber(copies_));
  runtime::bindControl(w, "?Progress:Thermometer", runtime::bindNumber(progress_));
  runtime::bindControl(w, "?Progress:PctText", runtime::bindText(percent_));
  runtime::bindControl(w, "?Progress:UserString", runtime::bindText(progressLine_));
  if (const runtime::Control* headerText = w.find("?Loc:Cabecera")) {
    runtime::bindControl(w, "?Loc:Cabecera", runtime::bindText(header_));
    classlib::bindRtfToolbar(headerEditor_, w);
    headerEditor_.Init(w, headerText->number(), kHeaderLength);
    headerEditor_.SetContextMenuText("");
    AddItem(headerEditor_);
  }
  // The paper shown is the one the report prints on: the user's saved
  // layout's, else the designed one's.
  if (paper_.empty()) {
    // Read under the same name and designed layout as in runPrinted, so the paper offered comes
    // from the layout the run will use. A size of its own shows as "4", since paperLetter knows no
    // other letter for it.
    const SavedLayout saved = SavedLayout::read(procedure_, variant_.layout());
    paper_ = paperLetter(saved.layout() ? *saved.layout() : variant_.layout());
  }
  runtime::bindControl(w, "?LOC:TAM", runtime::bindText(paper_));
  if (w.find("?LOC:Imprimir_Filtro")) runtime::bindControl(w, "?LOC:Imprimir_Filtro", runtime::bindNumber(printFilter_));
  runtime::Control& fields = w.control("?ListCampos");
  fields.setIcons({"~tagone.ico", "~untagone.ico"});
  runtime::bindRows(w, "?ListCampos", exportList_.queue());
  runtime::Control& filterList = w.control("?ListFiltros");
  filterList.setIcons({"~required.ico"});
  runtime::bindRows(w, "?ListFiltros", filters_);
  // Both lists share the suite's list look: the grey background and the row
  // height "Browse_Alto_Fila" gives, when it gives one.
  const runtime::Long height = frame::XPARAM.Get("Browse_Alto_Fila").toLong();
  for (runtime::Control* list : {&fields, &filterList}) {
    // A setting of zero falls back to the frame's own row height.
    list->setRowHeight(height != 0 ? static_cast<int>(height) : frame::FrameWindowManager::kListRowHeight);
    list->setBackground(frame::FrameWindowManager::kListBackground);
  }
  // The callback captures this; it is held by run_, a member, and so goes away together with the
  // window.
  run_.setProgress([this](int value, const std::string& line) { showProgress(value, line); });
}

// Lists every band followed by its columns. Column numbers start again in each band: a band of
// three columns gets 1, 2 and 3, and the next band begins at 1.
void DynamicReport::buildExportList() {
  exportList_.clear();
  std::vector<ReportBand> bands;
  ReportDefinition::readBands(reportId_, bands);
  for (ReportBand& band : bands) {
    exportList_.addBand(band.id, runtime::clip(band.title));
    // A failed read ends the whole list, not just this band: the band's title is already in it,
    // while the bands after it are left out. The sort below still runs on what was gathered.
    if (ReportDefinition::readColumns(reportId_, band.id, band.columns) != 0) break;
    long n = 0;
    for (const ReportColumn& column : band.columns) {
      frame::Dbg_Log(column.title);
      exportList_.addColumn(band.id, ++n, runtime::clip(column.title));
    }
  }
  exportList_.sort();
}

// Rebuilds the queue from the loaded filters, one row per field in their own order. filterMissing
// relies on that order, as it uses the row number the validation answers directly as a row of this
// list.
void DynamicReport::fillFilterList() {
  filters_.free();
  for (const data::ExtraField& field : data::extraFields()) {
    filters_.clearBuffer();
    filters_.assign(std::size_t{0}, Value(field.description));
    filters_.assign(std::size_t{1}, Value(data::extraFieldText(field)));
    // 1 picks the first icon of the list, "~required.ico", and 0 shows none.
    filters_.assign(std::size_t{2}, Value(field.required ? 1 : 0));
    filters_.assign(std::size_t{3}, Value(field.id));
    filters_.add();
  }
}

void DynamicReport::selectedFilterChange() {
  runtime::Control& list = window().control("?ListFiltros");
  const int row = list.choice();
  // The choice is 0 when no row is selected, and rows count from 1. With three filters, 1 to 3
  // pass and 0 or 4 return without asking anything.
  if (row < 1 || static_cast<std::size_t>(row) > filters_.records()) return;
  // The field is asked for by its id from column 3, not by its row. Refilling empties the queue,
  // so the selected row is set again afterwards.
  data::XCAMPOS_CARGARCAMPO(static_cast<runtime::Long>(filters_.cell(row, 3).toInt64()));
  fillFilterList();
  list.setChoice(row);
  window().display();
}

void DynamicReport::flipSelected() {
  const int row = window().control("?ListCampos").choice();
  // The row is tested before the cast, since a negative number would turn into a huge unsigned
  // one. The window is redrawn only when flip() reports a change.
  if (row > 0 && exportList_.flip(static_cast<std::size_t>(row))) window().display();
}

void DynamicReport::markAll(bool mark) {
  exportList_.markAll(mark);
  // This loop only writes to the trace and changes no mark; rows whose position is 0 are passed
  // over.
  if (mark) {
    for (std::size_t row = 1; row <= exportList_.rows(); ++row) {
      if (exportList_.position(row) == 0) continue;
      frame::Dbg_Log("X#:" + std::to_string(row) + " de (local)" + std::to_string(exportList_.rows()));
      frame::Dbg_Log("X#:" + std::to_string(row) + " de (global)" + std::to_string(csv_.columns().size()));
    }
  }
  window().display();
}

bool DynamicReport::filterMissing() {
  // Answers the first row to complete, counted from 1, or 0 when nothing is missing. The number
  // serves both as the list's choice and as the row whose label is told.
  const runtime::Long row = data::XCAMPOS_VALIDAR_FILA();
  if (row == 0) return false;
  // The filter tab comes forward before the list gets the focus, as the person may be on another
  // tab.
  window().control("?Sheet").setChoice(1);
  runtime::Control& list = window().control("?ListFiltros");
  list.setChoice(static_cast<int>(row));
  window().select(list.number());
  window().display();
  // The person is told which filter the report needs, not left wondering
  // why nothing started.
  const std::string label(runtime::clip(filters_.cell(static_cast<std::size_t>(row), 0).toText()));
  runtime::message("Debe completar el filtro " + label + " para emitir el reporte.", "Filtros",
                   runtime::MessageIcon::Exclamation);
  return true;
}

// Does not print by itself: it starts or stops the timer. The first press finds paused_ true, sets
// the period to 10 and turns the button to "Pausa"; a press before the timer event arrives stops
// it again and shows "Continuar". The filters are checked at every press.
void DynamicReport::startOrPause() {
  if (filterMissing()) return;
  printing_ = true;
  runtime::Control& button = window().control("?Pausa");
  if (paused_) {
    paused_ = false;
    window().setTimer(kTimerPeriod);
    button.setText("Pausa");
  } else {
    paused_ = true;
    window().setTimer(0);
    button.setText("Continuar");
  }
  window().display();
}

// Exports at once, without the timer or any page. Setting exportCsv_ ticks the check box and also
// makes Kill offer the file, which it does only for a run whose export was on.
void DynamicReport::generateFile() {
  if (filterMissing()) return;
  printing_ = false;
  exportCsv_ = 1;
  window().display();
  run_.exportOnly(header_);
  SetResponse(data::RequestCompleted);
}

void DynamicReport::runPrinted() {
  if (started_) return;
  // Set before the work starts and never cleared, so one window prints at most once, even if
  // another timer event comes in while the run is going.
  started_ = true;
  window().setTimer(0);
  // The page header is what the header editor holds now, formatting and all.
  if (window().find("?Loc:Cabecera")) header_ = headerEditor_.text();
  // Everything is copied from the members now, so the run uses what the controls held when the
  // timer event came. The cast of the copies loses nothing within the spin control's range of 1 to
  // 99.
  ReportOptions options{.target = target_,
                        .exportCsv = exportCsv_ != 0,
                        .printFilter = printFilter_ != 0,
                        .showPreview = showPreview_ != 0,
                        .paper = paper_,
                        .copies = static_cast<int>(copies_),
                        .printer = printer_,
                        .header = header_,
                        .olderLayout = variant_.older,
                        // Opening the report: the user's saved layout, under
                        // the name the engine registers.
                        .saved = SavedLayout::read(procedure_, variant_.layout())};
  // The returned file names are not needed here, because ReportRun itself tells the person where
  // the files are. The response is RequestCompleted whatever comes back, an empty list included.
  run_.printed(options);
  SetResponse(data::RequestCompleted);
}

void DynamicReport::showProgress(int value, const std::string& line) {
  progress_ = value;
  percent_ = std::to_string(value) + "%";
  // An empty line keeps the text already shown, except at the two ends. After (40, "Clientes"), a
  // call with (60, "") moves the bar and leaves "Clientes", while (100, "") clears it.
  if (!line.empty() || value == 0 || value == 100) progressLine_ = line;
  window().display();
}

// Controls handled here end with Benign and do not reach the base class; whatever is not matched
// goes on to it.
runtime::Byte DynamicReport::TakeAccepted() {
  const int control = event().control;
  runtime::Window& w = window();
  if (control == w.control("?Impresora").number()) {
    // A dialog closed without a choice gives nothing and leaves the printer as it was.
    if (const std::optional<std::string> chosen = runtime::printerDialog(printer_)) {
      printer_ = *chosen;
      w.display();
    }
    return classlib::Level::Benign;
  }
  if (control == w.control("?Cambiar").number()) {
    selectedFilterChange();
    return classlib::Level::Benign;
  }
  // Only a double click opens the filter; a single click that selects a row falls through to the
  // base class.
  if (control == w.control("?ListFiltros").number() && event().key == runtime::keys::MouseLeft2) {
    selectedFilterChange();
    return classlib::Level::Benign;
  }
  if (control == w.control("?ListCampos").number() && event().key == runtime::keys::MouseLeft2) {
    flipSelected();
    return classlib::Level::Benign;
  }
  if (control == w.control("?Marcar").number()) {
    flipSelected();
    return classlib::Level::Benign;
  }
  if (control == w.control("?MarcarTodos").number()) {
    markAll(true);
    return classlib::Level::Benign;
  }
  if (control == w.control("?DesmarcarTodos").number()) {
    markAll(false);
    return classlib::Level::Benign;
  }
  if (control == w.control("?Pausa").number()) {
    startOrPause();
    return classlib::Level::Benign;
  }
  if (control == w.control("?GenerarArchivo").number()) {
    generateFile();
    return classlib::Level::Benign;
  }
  if (control == w.control("?Cancelar").number()) {
    SetResponse(data::RequestCancelled);
    return classlib::Level::Benign;
  }
  return FrameWindowManager::TakeAccepted();
}

runtime::Byte DynamicReport::TakeEvent() {
  const runtime::Event& e = event();
  if (e.code == EventCode::AlertKey) {
    if (e.key == kF2) {
      flipSelected();
      return classlib::Level::Benign;
    }
    if (e.key == kF3 || e.key == kF4) {
      // F3 marks and F4 unmarks: the comparison gives true for the first and false for the second.
      markAll(e.key == kF3);
      return classlib::Level::Benign;
    }
  }
  // Enter on the filter list does the same as a double click or the "Cambiar" button. It is caught
  // here, before the base class hands events out.
  if (e.code == EventCode::Accepted && e.control == window().control("?ListFiltros").number() &&
      e.key == runtime::keys::Enter) {
    selectedFilterChange();
    return classlib::Level::Benign;
  }
  return FrameWindowManager::TakeEvent();
}

runtime::Byte DynamicReport::TakeWindowEvent() {
  // A timer event counts only after "Imprimir" was pressed and while the run is not paused;
  // otherwise the base class gets it.
  if (event().code == EventCode::Timer && printing_ && !paused_) {
    runPrinted();
    return classlib::Level::Benign;
  }
  return FrameWindowManager::TakeWindowEvent();
}

void DynamicReport::savePerUserValues() {
  frame::UserVar_Put(procedure_, "UsarSiempreMismaImpresora", std::to_string(alwaysSamePrinter_));
  // Without the check box the name stored earlier stays as it is, and Init ignores it for as long
  // as the stored flag is 0.
  if (alwaysSamePrinter_ != 0) frame::UserVar_Put(procedure_, "Impresora", printer_);
  classlib::CurrentPrinter::set(savedPrinter_);
  frame::UserVar_Put(procedure_, "MostrarVistaPrevia", std::to_string(showPreview_));
}

runtime::Byte DynamicReport::Kill() {
  // A window that never opened has no choices to store, but the system's printer is given back on
  // both paths.
  if (opened_) savePerUserValues();
  else classlib::CurrentPrinter::set(savedPrinter_);
  // Matches the binding in Init. The flag is cleared so that a second Kill neither unbinds nor
  // stores the filters again.
  if (formulasBound_) {
    data::FORMULAS_DESBINDEAR();
    formulasBound_ = false;
    data::XCAMPOS_GUARDAR(kFilterRequest, kFilterSet, reportId_);
  }
  // The export is ended before the file is offered. opened_ is still needed for that offer, which
  // is why it is cleared after it.
  csv_.Kill();
  // A file that lacks a refused band's rows is not offered as generated.
  if (opened_ && exportCsv_ != 0 && !run_.bandFailed()) csv_.OfferToOpen();
  opened_ = false;
  return FrameWindowManager::Kill();
}

}  // namespace

// Builds the window for both engines; they differ in the resource name and the tabs. The "?" names
// are the ones bindControls and the event handlers look up, so a renamed control has to change in
// both places. The sheet ends at 70 + 154 = 224, which leaves the button row at 230 free within
// the height of 250.
runtime::WindowDescription reportEngineWindow(std::string_view procedure, bool older) {
  return {
      .resourceKey = "KANTOVA$REPORTES",
      .name = older ? "REPORTERPTANT$PROGRESSWINDOW" : "REPORTERPT$PROGRESSWINDOW",
      .caption = "Reporte",
      .procedure = std::string(procedure),
      .mdi = true,
      .at = {.x = 0, .y = 0, .width = 330, .height = 250},
      .alerts = {kF2, kF3, kF4},
      .controls = {
          {.kind = ControlKind::Button, .use = "?Impresora", .text = "&Impresora", .at = {4, 4, 50, 14}},
          {.kind = ControlKind::String, .use = "?LOC:Impresora", .at = {58, 7, 160, 10}},
          {.kind = ControlKind::Check, .use = "?LOC:UsarSiempreMismaImpresora",
           .text = "Usar siempre esta impresora para este reporte", .at = {4, 22, 200, 10}},
          {.kind = ControlKind::Check, .use = "?LOC:Exportar", .text = "Exportar a Reporte.csv",
           .at = {4, 34, 110, 10}},
          {.kind = ControlKind::Check, .use = "?LOC:MostrarVistaPrevia", .text = "Mostrar Presentación Preliminar",
           .at = {120, 34, 130, 10}},
          {.kind = ControlKind::Prompt, .text = "Copias:", .at = {256, 34, 30, 10}},
          {.kind = ControlKind::Spin, .use = "?LOC:CantidadCopias", .picture = "@n3", .at = {288, 33, 36, 12},
           .rangeLow = 1, .rangeHigh = 99},
          {.kind = ControlKind::Progress, .use = "?Progress:Thermometer", .at = {4, 48, 270, 8},
           .rangeLow = 0, .rangeHigh = 100},
          {.kind = ControlKind::String, .use = "?Progress:PctText", .at = {278, 48, 46, 8}},
          {.kind = ControlKind::String, .use = "?Progress:UserString", .at = {4, 58, 320, 10}},
          {.kind = ControlKind::Sheet, .use = "?Sheet", .at = {4, 70, 322, 154}, .children = sheetTabs(older)},
          {.kind = ControlKind::Button, .use = "?Pausa", .text = "Pausa", .at = {150, 230, 56, 14}},
          {.kind = ControlKind::Button, .use = "?Cancelar", .text = "Cancelar", .at = {210, 230, 56, 14}},
          {.kind = ControlKind::Button, .use = "?GenerarArchivo", .text = "Generar Archivo",
           .at = {270, 230, 56, 14}},
      }};
}

void runReportEngine(const EngineVariant& variant, std::string_view reportId) {
  // Lives on the stack for one run of the dialog, so a later opening starts again with fresh flags
  // and lists.
  DynamicReport window(variant, reportId);
  frame::runFrameProcedure(window);
}

void Reporte_Rpt(std::string_view reportId) { runReportEngine(kDynamic, reportId); }

// Hands out the very description the dynamic engine's frame points to, not a copy.
const runtime::WindowDescription& dynamicReportWindow() { return kWindow; }

}  // namespace kantova::reports
