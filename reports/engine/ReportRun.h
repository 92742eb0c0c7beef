#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/engine/BandLoop.h"
#include "reports/engine/SavedLayout.h"

namespace kantova::reports {

class AsciiExportClass;
class ExportList;

/// Where a printed report goes, as the target selector offers it.
enum class ReportTarget { Printer, Pdf, Html, Xml, Text };

/// The target an item of the selector names ("Impresora", "PDF", "HTML",
/// "XML", "Texto", compared without regard to case); nullopt for anything
/// else, an empty choice included.
std::optional<ReportTarget> targetNamed(std::string_view item);

/// What the window hands a printed run.
struct ReportOptions {
  ReportTarget target = ReportTarget::Printer;
  bool exportCsv = false;
  bool printFilter = true;
  bool showPreview = true;
  std::string paper;  ///< "4" A4, "L" legal, "C" letter; anything else A4.
  int copies = 1;
  std::string printer;
  std::string header;  ///< The header editor's text (rich text or plain).
  /// The older engine's pages: headings under each band's title, and the
  /// separator and filter band before each band is laid out.
  bool olderLayout = false;
  /// The user's saved layout of the report, applied over every band's.
  SavedLayout saved;
};

/// The two runs of the dynamic report engine: the export-only run
/// ("Generar Archivo") and the printed one, which lays the bands out on
/// pages, numbers them when the report has ended, shows the preview and
/// hands the pages to the chosen output.
class ReportRun {
public:
  ReportRun(std::string reportId, const ExportList& exportList, AsciiExportClass& csv);

  void setProgress(BandLoop::Progress progress) { loop_.setProgress(std::move(progress)); }

  /// Writes the CSV file only: nothing is printed.
  void exportOnly(const std::string& header);
  /// The printed run. Returns the files the output wrote (empty when the
  /// preview was cancelled or nothing could be written, which is told).
  std::vector<std::string> printed(const ReportOptions& options);

  /// Whether a band of the last run was refused, its rows missing.
  bool bandFailed() const { return loop_.bandFailed(); }

private:
  std::string reportId_;
  BandLoop loop_;
};

}  // namespace kantova::reports
