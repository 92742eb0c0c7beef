#pragma once

#include <functional>
#include <string>
#include <vector>

#include "reports/definitions/ReportDefinition.h"

namespace kantova::reports {

class AsciiExportClass;
class BandLayout;
class BandTotals;
class ExportList;

/// Where a printed run puts its bands: the report layout's page maker.
class BandOutput {
public:
  virtual ~BandOutput() = default;
  /// The layout as the next band set it, before anything of the band prints.
  virtual void bandLaidOut(const BandLayout& layout) = 0;
  /// The band separator: every band after the first starts on a new page.
  virtual void separator() = 0;
  /// The filter band, with the filter text.
  virtual void filterBand(const std::string& text) = 0;
  /// The group header, before the band's first row, with the layout set for
  /// the band (its headings are the page header's from here on).
  virtual void groupHeader(const ReportBand& band, const BandLayout& layout) = 0;
  /// One detail row: value n is the text of the band's column n.
  virtual void detail(const BandLayout& layout, const std::vector<std::string>& values) = 0;
  /// The group footer, after the band's last row, with its totals.
  virtual void groupFooter(const BandLayout& layout, const BandTotals& totals) = 0;
};

/// What a run does with the bands' rows.
struct BandRun {
  bool print = false;        ///< Print the rows on `output`.
  bool exportCsv = false;    ///< Write the CSV file: a title line per band, then one line per row.
  bool printFilter = true;   ///< Print the filter band before each band's rows (when there are filters).
  BandOutput* output = nullptr;
  /// The older engine's order: the separator and the filter band (whenever
  /// there are filters) come before the band is laid out.
  bool filterBeforeLayout = false;
};

/// The band loop of the dynamic report engine, shared by the printed run and
/// the export-only one: each band of the report in its order, its statement
/// completed with the filter values (bound, never spliced), its rows read
/// one by one into the result file's columns, printed and written to the CSV
/// file with the columns the export list marks.
class BandLoop {
public:
  /// The progress of the run: the thermometer's value (0 to 100) and the
  /// progress line.
  using Progress = std::function<void(int value, const std::string& line)>;

  BandLoop(std::string reportId, const ExportList& exportList, AsciiExportClass& csv);

  void setProgress(Progress progress) { progress_ = std::move(progress); }
  /// Runs every band. A band whose statement the engine refuses is told
  /// ("Error en la consulta de la banda ...") and the next one runs.
  void run(const BandRun& options);

  /// Whether a band of the last run was refused: its rows are missing from
  /// what the run wrote.
  bool bandFailed() const { return bandFailed_; }

  /// The filter text built at the start of the run: "Filtro: " and each
  /// filter's label and value, " , " between them.
  const std::string& filterText() const { return filterText_; }

  /// The filter text of the report's filters loaded on this thread.
  static std::string describeFilters();

private:
  void runBand(const ReportBand& band, const BandRun& options);
  void show(int value, const std::string& line);

  std::string reportId_;
  const ExportList& exportList_;
  AsciiExportClass& csv_;
  Progress progress_;
  std::string filterText_;
  int bandCount_ = 0;
  bool bandFailed_ = false;
};

}  // namespace kantova::reports
