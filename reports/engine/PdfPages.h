#pragma once

#include <string>
#include <vector>

namespace kantova::reports {

struct PrintedReport;

/// Draws the numbered pages into a PDF file with Cairo (drawnPages), one PDF
/// page per report page at its paper's size, the logo (GLO:LOGO_RPT) on
/// each page in any picture format the image control reads. Answers the
/// file, or nothing after telling why it could not be written.
std::vector<std::string> writePdfReport(const PrintedReport& report, const std::string& file);

}  // namespace kantova::reports
