/*
 * Runs a report band by band: reads the columns, lays them out, completes and executes the
 * statement, then walks the rows to the printed output, the CSV writer or both. run resets the
 * state of the run and calls runBand for each band; a refused statement sets bandFailed_ and the
 * following bands still run. The shared result columns in data::XR carry the titles first when
 * exporting and then the rows, so a row has to be printed and exported before the next is fetched.
 */
#include "reports/engine/BandLoop.h"

#include "frame/services/DbgLog.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/TranslatorClass.h"
#include "platform/data/files/XRespuestaRecord.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/ExtraFields.h"
#include "platform/data/lib/ReportFilters.h"
#include "platform/data/lib/XResp.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Services.h"
#include "reports/engine/BandLayout.h"
#include "reports/engine/ExportList.h"
#include "reports/engine/FilterExpressions.h"
#include "reports/export/AsciiExportClass.h"

namespace kantova::reports {

namespace {

std::string translated(std::string_view text) { return classlib::AppTranslator().TranslateString(text); }

// Result columns count from 1 and the vector from 0, so values[0] is column 1, as BandTotals::add
// expects.
std::vector<std::string> currentRow(std::size_t columns) {
  std::vector<std::string> values;
  values.reserve(columns);
  for (std::size_t n = 1; n <= columns; ++n)
    values.emplace_back(runtime::clip(data::XR.column(static_cast<int>(n)).get()));
  return values;
}

}  // namespace

BandLoop::BandLoop(std::string reportId, const ExportList& exportList, AsciiExportClass& csv)
    : reportId_(std::move(reportId)), exportList_(exportList), csv_(csv) {}

std::string BandLoop::describeFilters() {
  std::string text;
  for (const data::ExtraField& field : data::extraFields()) {
    // The text is empty only for the first filter, which gets the prefix. Labels Zona and Tipo
    // with values 5 and 7 give "Filtro: Zona 5 , Tipo 7".
    text = text.empty() ? "Filtro: " + std::string(runtime::clip(field.description))
                        : std::string(runtime::clip(text)) + " , " + std::string(runtime::clip(field.description));
    text += " " + data::extraFieldText(field);
  }
  return text;
}

void BandLoop::show(int value, const std::string& line) {
  // Setting a progress callback is optional, and calling an empty std::function would throw.
  if (progress_) progress_(value, line);
}

void BandLoop::run(const BandRun& options) {
  filterText_ = describeFilters();
  std::vector<ReportBand> bands;
  ReportDefinition::readBands(reportId_, bands);
  // Both start afresh so that one BandLoop can run more than once.
  bandCount_ = 0;
  bandFailed_ = false;
  for (const ReportBand& band : bands) runBand(band, options);
  frame::Dbg_Log("Salio del loop principal ");
}

void BandLoop::runBand(const ReportBand& band, const BandRun& options) {
  // Every use of options.output below depends on this test, directly or through grouped.
  const bool printing = options.print && options.output != nullptr;
  show(0, {});
  const std::string title(runtime::clip(band.title));
  if (options.filterBeforeLayout) {
    // The increment stands left of the && so that bands count even when nothing prints. Only one
    // of the two branches runs, so each band counts once.
    if (++bandCount_ > 1 && printing) options.output->separator();
    show(0, translated("Ejecutando consulta  de") + " " + title);
    if (printing && !data::extraFields().empty()) options.output->filterBand(filterText_);
  }
  std::vector<ReportColumn> columns;
  ReportDefinition::readColumns(reportId_, band.id, columns);

  // The layout: the CSV writer's columns are this band's marked ones, the
  // result columns read the titles first so the band's block starts with
  // its title line.
  csv_.FreeColumns();
  const BandLayout layout(columns, translated);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const long n = static_cast<long>(i) + 1;
    if (options.exportCsv) data::XR.column(static_cast<int>(n)).set(columns[i].title);
    // Marks are looked up by band id and position, so the CSV may hold fewer columns than the band
    // prints.
    if (exportList_.isMarked(band.id, n))
      csv_.AddColumn(AsciiExportClass::of(data::XR.column(static_cast<int>(n))), columns[i].title, 'T', 'L', 0);
  }
  if (options.exportCsv) csv_.AddLine();

  if (printing) options.output->bandLaidOut(layout);
  if (!options.filterBeforeLayout) {
    if (++bandCount_ > 1 && printing) options.output->separator();
    show(0, translated("Ejecutando consulta  de") + " " + title);
    if (printing && options.printFilter && !data::extraFields().empty()) options.output->filterBand(filterText_);
  }

  const CompletedStatement statement = completeFilterExpressions(band.statement, data::XCAMPOS_VALORSQL);
  frame::Dbg_Log("Antes del loop: " + statement.sql);
  bool haveRow = false;
  // On failure haveRow stays false, so the loop below makes a single pass for the progress and
  // ends without rows.
  if (data::XRESP_ROWSET(statement.sql, statement.values) != 0) {
    bandFailed_ = true;
    data::showEngineFailure("Error en la consulta de la banda " + title, data::lastStatementError(), 0, "Error",
                            runtime::MessageIcon::Exclamation);
  } else {
    haveRow = data::XRESP_ROWS() > 0;
  }
  // Every read is counted and traced before it is tried, the one that finds
  // the end of the rows too; the group's header and footer are printed only
  // around rows that exist.
  BandTotals totals(layout);
  bool grouped = false;
  int progress = 0;
  for (;;) {
    ++progress;
    frame::Dbg_Log("Progress:Thermometer: " + std::to_string(progress));
    show(progress, translated("Procesando ") + title);
    if (progress > 100) progress = 1;
    if (!haveRow) break;
    if (printing) {
      if (!grouped) options.output->groupHeader(band, layout);
      grouped = true;
      const std::vector<std::string> values = currentRow(columns.size());
      totals.add(values);
      options.output->detail(layout, values);
    }
    if (options.exportCsv) csv_.AddLine();
    // Fetching replaces the row held in data::XR, so whatever uses the present one comes before
    // this. Zero means there is another row.
    haveRow = data::XRESP_NEXT() == 0;
  }
  // grouped is set only while printing, so output is not null here.
  if (grouped) options.output->groupFooter(layout, totals);
  show(100, {});
  frame::Dbg_Log("Progress:Thermometer: 100 Salio del loop");
}

}  // namespace kantova::reports
