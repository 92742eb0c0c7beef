#pragma once

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::reports {

/// The report tree "Funciones y Reportes Especiales": the groups and
/// reports of TAB_REPORTES in their order, two levels deep, and the run of
/// the chosen report by its kind ("[F10] Ejecutar", F10 or a double click).
/// The window stays open after each run until "&Salir".
void Reportes();

/// The window's resource, for the window catalogue.
const runtime::WindowDescription& reportTreeWindow();

}  // namespace kantova::reports
