/*
 * Reads a report's stored definition into plain structs. walk() drives one query and lets a
 * callback copy each row out of the shared record buffer before the next row replaces it. read()
 * joins the two levels, first the bands and then one column query per band. fetchReport() works
 * differently: it leaves its row in the TRPT buffer for the caller to read. Zero means success
 * throughout.
 */
#include "reports/definitions/ReportDefinition.h"

#include "dictionary/reports/TabReportesBandasRecord.h"
#include "dictionary/reports/TabReportesColRecord.h"
#include "dictionary/reports/TabReportesRecord.h"
#include "frame/services/MirelFile.h"
#include "platform/data/dict/ErrorCode.h"
#include "platform/data/dict/FileManager.h"
#include "platform/runtime/values/Text.h"

namespace kantova::reports {

namespace {

using dictionary::TRPT;
using dictionary::TRPTB;
using dictionary::TRPTC;

/// The end of the rows, which the query class returns without a message.
constexpr int kEndOfRows = 33;

// Trailing blanks are dropped, so an id taken from a padded field finds the same rows as the bare
// one.
std::string reportKey(std::string_view reportId) { return std::string(runtime::clip(reportId)); }

// The columns stay empty here; read() fills them with a query per band.
ReportBand bandFromBuffer() {
  ReportBand band;
  band.id = TRPTB.Id_Banda.get();
  band.title = TRPTB.Descripcion.get();
  band.statement = TRPTB.Consulta.get();
  band.order = TRPTB.Orden.get();
  return band;
}

// The alignment and total letters are copied raw; alignmentOf and totalOf give them their meaning
// later.
ReportColumn columnFromBuffer() {
  ReportColumn column;
  column.order = TRPTC.Orden.get();
  column.title = TRPTC.Titulo.get();
  column.alignment = TRPTC.Alineacion.get();
  column.x = TRPTC.Pos_X.get();
  column.y = TRPTC.Pos_Y.get();
  column.width = TRPTC.Ancho.get();
  column.height = TRPTC.Alto.get();
  column.picture = TRPTC.Formato.get();
  column.total = TRPTC.Total.get();
  column.fontName = TRPTC.Font_Nombre.get();
  column.fontSize = TRPTC.Font_Tamanio.get();
  column.fontColor = TRPTC.Font_Color.get();
  column.fontStyle = TRPTC.Font_Estilo.get();
  column.visible = TRPTC.Flag_Visible.get() != 0;
  return column;
}

/// Runs one query over a file and hands each row, read into the file's
/// buffer, to `take` until it answers false or the rows end.
template <typename Take>
int walk(const data::FileDecl& file, std::string_view condition, const db::SqlParams& params, Take take) {
  // Kill() is reached on every return, also after a failed Init() or Query().
  frame::MirelFile query;
  query.setFile(&data::FileManager::of(file));
  int code = query.Init();
  if (code == 0) code = query.Query(condition, params);
  // Two rows make Next() answer 0, 0 and 33, and the 33 becomes 0 on return. A stop asked for by
  // `take` leaves the code at 0, so it counts as success too.
  while (code == 0) {
    code = query.Next();
    if (code == 0 && !take()) break;
  }
  query.Kill();
  return code == kEndOfRows ? 0 : code;
}

}  // namespace

int ReportDefinition::fetchReport(std::string_view reportId) {
  data::FileManager& reports = data::FileManager::of(dictionary::TAB_REPORTES);
  // Clearing must come before the key is set, or it would wipe the key that the fetch looks for.
  reports.clearBuffer();
  TRPT.Id_Reporte = reportKey(reportId);
  const data::ErrorCode opened = reports.useFile();
  if (opened != data::ErrorCode::NoError) return data::errorNumber(opened);
  const data::ErrorCode found = reports.tryFetch(TRPT.PORID);
  if (found != data::ErrorCode::NoError) {
    // A missing report leaves the buffer as empty as it was cleared, not
    // holding the id that was looked for.
    reports.clearBuffer();
  }
  return data::errorNumber(found);
}

int ReportDefinition::readBands(std::string_view reportId, std::vector<ReportBand>& bands) {
  bands.clear();
  return walk(dictionary::TAB_REPORTES_BANDAS, "Id_Reporte = ? ORDER BY Orden",
              {db::SqlValue::text(reportKey(reportId))}, [&] {
                bands.push_back(bandFromBuffer());
                return true;
              });
}

int ReportDefinition::readColumns(std::string_view reportId, long bandId, std::vector<ReportColumn>& columns) {
  columns.clear();
  return walk(dictionary::TAB_REPORTES_COL, "Id_Reporte = ? AND Id_Banda = ? ORDER BY Orden",
              {db::SqlValue::text(reportKey(reportId)), db::SqlValue::integer(bandId)}, [&] {
                columns.push_back(columnFromBuffer());
                // The row is stored before the count is tested: the fiftieth makes 50 < 50 false,
                // so the fifty-first is never fetched.
                return columns.size() < MaxColumns;
              });
}

// The band query is finished before the first column query starts. An id without a report row is
// no error here: it gives 0 and no bands, and only fetchReport() tells the difference. After a
// failure, the bands already handled keep their columns.
int ReportDefinition::read(std::string_view reportId, std::vector<ReportBand>& bands) {
  if (const int code = readBands(reportId, bands); code != 0) return code;
  for (ReportBand& band : bands)
    if (const int code = readColumns(reportId, band.id, band.columns); code != 0) return code;
  return 0;
}

}  // namespace kantova::reports
