#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kantova::reports {

/// One column of a band as its definition row gives it.
struct ReportColumn {
  long order = 0;
  std::string title;
  std::string alignment;
  long x = 0;
  long y = 0;
  long width = 0;
  long height = 0;
  std::string picture;
  std::string total;
  std::string fontName;
  long fontSize = 0;
  long fontColor = 0;
  long fontStyle = 0;
  bool visible = true;
};

/// One band of a report: its statement and, once read, its columns.
struct ReportBand {
  long id = 0;
  std::string title;
  std::string statement;
  long order = 0;
  std::vector<ReportColumn> columns;
};

/// Reads a report's definition rows for both report engines: the report row,
/// its bands in their order and each band's columns in theirs. The report id
/// reaches the statements as a bound parameter, never inside their text.
class ReportDefinition {
public:
  /// The most columns of a band that count; further rows are ignored.
  static constexpr std::size_t MaxColumns = 50;

  /// Fetches the report row into the TRPT buffer by its primary key. The
  /// buffer is cleared first, so an id that is not in the table leaves empty
  /// columns. 0 when found, otherwise the file manager's error code (35 for
  /// an id without a row), without a message.
  static int fetchReport(std::string_view reportId);

  /// The report's bands in ascending Orden, without their columns. 0, or the
  /// query's error code after the query class has shown it (the bands read
  /// until then are kept).
  static int readBands(std::string_view reportId, std::vector<ReportBand>& bands);

  /// The first MaxColumns columns of a band in ascending Orden. The band id
  /// is compared as a number. 0, or the query's error code after showing it.
  static int readColumns(std::string_view reportId, long bandId, std::vector<ReportColumn>& columns);

  /// The bands with their columns: readBands, then readColumns for each band,
  /// stopping at the first failure (whose code is returned).
  static int read(std::string_view reportId, std::vector<ReportBand>& bands);
};

}  // namespace kantova::reports
