#pragma once

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::data {

/// The description of the trace-settings window, for the window catalogue.
const runtime::WindowDescription& debugSettingsWindowDescription();

/// The trace-settings window "Configuración de la Depuración" that Ctrl+2
/// and Ctrl+D open in every window: the Glo:Dbg_* switches of the trace with
/// their category filters and the trace file's name. "&Aceptar" stores what
/// the window shows into the globals, so the following trace lines follow
/// it; "&Cancelar" or closing the window leaves the globals as they were.
/// Runs on the caller's thread until the window closes.
void runDebugSettingsWindow();

}  // namespace kantova::data
