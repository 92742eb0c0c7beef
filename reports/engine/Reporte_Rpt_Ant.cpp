/*
 * Derives the older engine's setup from the newer one's: the window comes from the shared window
 * builder, and the layout is a copy of the dynamic layout with some controls changed. Both are
 * bundled in one variant, which the entry point hands to the shared runner together with the
 * report's id.
 */
#include "reports/engine/Reporte_Rpt_Ant.h"

#include "frame/helpers/ReportLayout.h"
#include "frame/window/FrameDescription.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/ControlKind.h"
#include "reports/engine/DynamicLayout.h"
#include "reports/engine/Reporte_Rpt.h"

namespace kantova::reports {

namespace {

// The runtime's font style: bold weight, and the underline flag.
constexpr int kBold = 700;
constexpr int kUnderline = 0x2000;
// Must stay below 1000: SavedLayout treats 1 to 999 as the layout's own controls and 1001 to 1050
// as column headings.
constexpr runtime::Long kTitleControl = 10;

const runtime::Lazy<runtime::WindowDescription> kReporteRptAntWindow{
    []() -> runtime::WindowDescription { return reportEngineWindow("Reporte:Rpt:Ant", true); }};

const runtime::Lazy<frame::FrameDescription> kReporteRptAntFrame{[]() -> frame::FrameDescription {
  return frame::FrameDescription{
      .procedure = "Reporte:Rpt:Ant",
      .window = &kReporteRptAntWindow.get(),
      .kind = frame::FrameKind::Dialog,
      .report = true,
  };
}};

// Reading the variant pulls in the frame, whose initialiser in turn pulls in the window, so the
// pointers are taken in dependency order.
const runtime::Lazy<EngineVariant> kOlder{[]() -> EngineVariant {
  return EngineVariant{
      .frame = &kReporteRptAntFrame.get(), .layout = olderReportLayout, .older = true};
}};

}  // namespace

frame::ReportLayout olderReportLayout() {
  // The dynamic engine's layout, with its page header and group header
  // changed; detail, totals and footer stay as they are.
  frame::ReportLayout layout = dynamicReportLayout();
  const runtime::Font heading{.name = "Arial", .size = 14, .style = kBold};
  if (frame::ReportControl* header = layout.find(2)) {
    header->text = "GLO:ENCABEZADO_RPT";
    header->font = heading;
    // Position, then width and height: the text ends at 2 + 15 = 17, just above the title at 18.
    header->at = {29, 2, 162, 15};
  }
  // Appended once the header pointer is out of use, since growing the list can invalidate pointers
  // into it.
  layout.controls.push_back({.number = kTitleControl,
                             .type = static_cast<runtime::Short>(runtime::ControlKind::String),
                             .text = "TRPT:Descripcion",
                             .font = heading,
                             .at = {29, 18, 162, 6}});
  if (frame::ReportControl* box = layout.find(3)) box->at = {3, 8, 189, 8};
  if (frame::ReportControl* title = layout.find(5))
    title->font = {.name = "Arial", .size = 10, .style = 400 | kUnderline};
  // Only the vertical position changes, so headings keep their designed x and width; 10 falls
  // inside the box, which spans 8 to 16.
  for (runtime::Long n = 1; n <= 50; ++n)
    if (frame::ReportControl* column = layout.find(1000 + n)) column->at.y = 10;
  return layout;
}

const runtime::WindowDescription& olderReportWindow() { return kReporteRptAntWindow; }

void Reporte_Rpt_Ant(std::string_view reportId) { runReportEngine(kOlder, reportId); }

}  // namespace kantova::reports
