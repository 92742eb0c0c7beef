#pragma once

#include <string_view>

#include "platform/runtime/window/WindowDescription.h"

namespace kantova::frame {
struct FrameDescription;
struct ReportLayout;
}  // namespace kantova::frame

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

/// What sets one engine of the report definitions apart: its frame (the
/// registered name, under which it keeps its per-user values and its
/// customisation, and the window), its report layout and whether it prints
/// the older way (no header editor, the filter band always, the headings
/// under each band's title).
struct EngineVariant {
  const frame::FrameDescription* frame = nullptr;
  frame::ReportLayout (*layout)() = nullptr;
  bool older = false;
};

/// The engine's window under a registered name: the older engine's has no
/// header tab and configures the paper only.
runtime::WindowDescription reportEngineWindow(std::string_view procedure, bool older);

/// Runs the engine's window for one report.
void runReportEngine(const EngineVariant& variant, std::string_view reportId);

}  // namespace kantova::reports
