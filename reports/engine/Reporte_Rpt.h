#pragma once

#include <string_view>

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::reports {

/// The dynamic report engine's window ("Reporte:Rpt"): runs one report of
/// kind "Q" from its definition rows. The user fills the report's filters,
/// chooses the columns of the CSV file, edits the page header and the paper,
/// and either prints ("Imprimir") or only writes the CSV file ("Generar
/// Archivo"). Returns when the window closes; the response is left in
/// GlobalResponse.
void Reporte_Rpt(std::string_view reportId);

/// The window's resource, for the window catalogue.
const runtime::WindowDescription& dynamicReportWindow();

}  // namespace kantova::reports
