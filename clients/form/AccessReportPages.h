#pragma once

#include <string>
#include <vector>

#include "frame/helpers/ReportLayout.h"
#include "platform/classlib/report/DetailPages.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::clients {

/// One printed passage: the report's variables QID_ES … QHORA.
struct AccessRow {
  int id = 0;
  std::string tipo;
  std::string origen;
  std::string tarjeta;
  int fecha = 0;
  std::string resultado;
  int controlador = 0;
  int acceso = 0;
  std::string observacion;
  std::string hora;
};

/// The pages of the access entries and exits report, drawn from its layout
/// (which the report customisation may have changed): a page heading with
/// the logo (GLO:LOGO_RPT), the heading text (GLO:ENCABEZADO_RPT), the title
/// "Registro de Control de Acceso", the range and the column headings; one
/// detail line per passage; a footer with the moment the report opened and
/// the page number.
class AccessReportPages {
public:
  /// The report's own layout, in millimetres: controls 1–99 belong to the
  /// page heading, 100–199 to the detail, 200–299 to the footer. A control
  /// whose text names a report variable ("QID_ES", "LOC:DESDE",
  /// "GLO:ENCABEZADO_RPT", "ReportDateStamp", "PageNumber"…) prints its value.
  static frame::ReportLayout layout();

  AccessReportPages(frame::ReportLayout layout, runtime::Long from, runtime::Long to, runtime::Long issuedDate,
                    runtime::Long issuedTime);

  void detail(const AccessRow& row);
  std::vector<classlib::PageModel> finish() { return pages_.finish(); }

private:
  void draw(classlib::PageModel& page, double top, int first, int last, const AccessRow* row, int pageNumber) const;
  std::string valueOf(const std::string& name, const AccessRow* row, int pageNumber, bool& known) const;

  frame::ReportLayout layout_;
  runtime::Long from_;
  runtime::Long to_;
  runtime::Long issuedDate_;
  runtime::Long issuedTime_;
  classlib::DetailPages pages_;
};

}  // namespace kantova::clients
