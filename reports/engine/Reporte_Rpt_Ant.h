#pragma once

#include <string_view>

namespace kantova::frame {
struct ReportLayout;
}
namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::reports {

/// "Reporte:Rpt:Ant", the earlier form of the dynamic report engine, kept
/// beside it: the same report definitions, filters, export list and
/// outputs, under its own name (its per-user values and customisation
/// apart from "Reporte:Rpt"'s), without the header editor, with the filter
/// band before every band whenever the report has filters, and the column
/// headings printed once under each band's title.
void Reporte_Rpt_Ant(std::string_view reportId);

/// Its report layout: the logo, the owner's header text and the report's
/// title in the page header; a group header per band with the band's title
/// underlined over a grey box holding the headings 1001 to 1050.
frame::ReportLayout olderReportLayout();

const runtime::WindowDescription& olderReportWindow();

}  // namespace kantova::reports
