/*
 * Builds the report layout in one call: page settings, nine fixed controls, then four hidden
 * controls for each of the 50 columns, 9 + 4 * 50 = 209 in all. The positions given here are the
 * designed values that a -1 in LayoutControl keeps.
 */
#include "reports/engine/DynamicLayout.h"

#include <string>

#include "frame/helpers/ReportLayout.h"
#include "platform/classlib/report/StampPages.h"
#include "platform/runtime/window/ControlKind.h"

namespace kantova::reports {

namespace {

// Has to agree with the 50 columns BandLayout sets.
constexpr int kColumns = 50;

runtime::Short kind(runtime::ControlKind k) { return static_cast<runtime::Short>(k); }

}  // namespace

frame::ReportLayout dynamicReportLayout() {
  using runtime::ControlKind;
  frame::ReportLayout layout;
  layout.text = "Reporte Dinámico";
  layout.font = {.name = "Arial", .size = 10};
  // On A4, 210 by 297, the area ends at 6 + 198 = 204 and 7 + 284 = 291, inside the paper.
  layout.at = {6, 7, 198, 284};
  layout.paper = 9;  // A4
  layout.units = frame::ReportUnits::Millimetres;
  const runtime::Font bold8{.name = "Arial", .size = 8, .style = 700};
  const runtime::Font small7{.name = "Arial", .size = 7};
  layout.controls = {
      {.number = 1, .type = kind(ControlKind::Image), .at = {3, 2, 23, 23}},
      {.number = 2, .type = kind(ControlKind::Text), .text = "Loc:Cabecera", .font = bold8, .at = {29, 2, 162, 30}},
      {.number = 3, .type = kind(ControlKind::Box), .background = runtime::Rgb{230, 230, 230}, .at = {3, 33, 189, 6}},
      {.number = 4, .type = kind(ControlKind::Text), .text = "Loc:DescFiltro", .at = {0, 0, 188, 62}},
      {.number = 5, .type = kind(ControlKind::String), .text = "TRPTB:Descripcion", .at = {0, 0, 188, 5}},
      {.number = 6, .type = kind(ControlKind::String), .text = "Fecha de Emisión:", .at = {2, 288, 30, 5}},
      {.number = 7, .type = kind(ControlKind::String), .text = "ReportDateStamp", .at = {33, 288, 20, 5}},
      {.number = 8, .type = kind(ControlKind::String), .text = "ReportTimeStamp", .at = {54, 288, 12, 5}},
      {.number = 9, .type = kind(ControlKind::String), .text = std::string(classlib::PagePlaceholder),
       .at = {160, 288, 36, 5}},
  };
  // Column 7 gets the controls 1007, 2007, 3007 and 4007. They start hidden because a band shows
  // only the columns it has.
  for (int n = 1; n <= kColumns; ++n) {
    layout.controls.push_back({.number = 1000 + n, .type = kind(ControlKind::String),
                               .text = "LOC:TIT" + std::to_string(n), .at = {0, 33, 20, 5}, .hidden = true});
    layout.controls.push_back({.number = 2000 + n, .type = kind(ControlKind::String),
                               .text = "XR:COL" + std::to_string(n), .at = {0, 0, 20, 5}, .hidden = true});
    // The total names the same XR:COL text as the value and sits 2 lower.
    layout.controls.push_back({.number = 3000 + n, .type = kind(ControlKind::String),
                               .text = "XR:COL" + std::to_string(n), .at = {0, 2, 20, 5}, .hidden = true});
    // The 7 is the total's 2 plus a height of 5, the offset BandLayout computes for a column at y
    // 0 with height 5.
    layout.controls.push_back({.number = 4000 + n, .type = kind(ControlKind::String),
                               .text = "LOC:TITTOT" + std::to_string(n), .font = small7, .at = {0, 7, 20, 5},
                               .hidden = true});
  }
  return layout;
}

}  // namespace kantova::reports
