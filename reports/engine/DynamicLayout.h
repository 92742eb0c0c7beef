#pragma once

namespace kantova::frame {
struct ReportLayout;
}

namespace kantova::reports {

/// The engine's one fixed report layout, in millimetres on A4 portrait with
/// Arial 10: the page header (logo 1, header text 2, the grey box 3 and the
/// headings 1001 to 1050), the filter text 4, the band title 5, the values
/// 2001 to 2050, the totals 3001 to 3050 and their labels 4001 to 4050, and
/// the page footer (date prompt 6, date 7, time 8, page number 9). This is
/// what the report customisation (Ctrl+4, Ctrl+R) captures and applies.
frame::ReportLayout dynamicReportLayout();

}  // namespace kantova::reports
