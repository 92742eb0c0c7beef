#pragma once

#include <string>
#include <string_view>

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::data {

/// The description of the report-customisation editor, for the window catalogue.
const runtime::WindowDescription& reportConfigEditorDescription();

/// Names the report the next report-customisation editor on this thread
/// works on: the one whose row the report capture has just looked up.
void setReportInEdit(std::string_view reportId);
std::string reportInEdit();

/// The report-customisation editor "Personalización del Reporte" over the
/// report in edit: the report's title and its apply and landscape switches,
/// and for each recorded control its text, its hidden state and the switch
/// that applies them. "&Guardar" stores the report's row and the chosen
/// control's row; the report applies them the next time it opens. Without a
/// report in edit it says so and opens nothing. Runs on the caller's thread.
void runReportConfigEditor();

}  // namespace kantova::data
