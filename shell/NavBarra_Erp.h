#pragma once

#include <string>
#include <vector>

#include "platform/data/lib/OpenWindows.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::shell {

/// The ERP navigation bar "Navegación": a tool window docked at an edge of
/// the host frame with a button per business area (each opens its area
/// menu), the user's favourites, the other open windows and the host's menu
/// as a tree. Runs until it closes; one instance per process unless
/// GlobalRequest is select (a second start brings the running one to the
/// front and returns).
void NavBarra_Erp();

/// The thread of the running bar; 0 when none runs.
runtime::Long navigationBarThread();

/// One row of the bar's list of open windows.
struct NavWindowRow {
  std::string NOMBRE;  ///< Up to 150 characters.
  runtime::Long HILO = 0;

  friend bool operator==(const NavWindowRow&, const NavWindowRow&) = default;
};

/// The bar's list of open windows: every window but those of thread 1 (the
/// host frame) and of the bar's own thread `own`, the names cut to 150
/// characters, sorted by name.
std::vector<NavWindowRow> navigationWindows(const std::vector<data::OpenWindow>& windows, runtime::Long own);

}  // namespace kantova::shell
