#pragma once

#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

/// The progress window "Impresión del Formulario".
const runtime::WindowDescription& clientFormPrintoutWindow();

/// "Cliente:Form:Rpt" (export CLIENTE:FORM:RPT@F): prints one form of the
/// type in the FORT buffer for the client in the CLI buffer. It asks for the
/// target (the printer or a PDF, HTML, XML or text file) and opens paused;
/// "Comenzar" records the issue in CLIENTES_FORM and prints the three bands,
/// each template expanded by FORMULADOR. Nothing is recorded when the target
/// is declined or the window cancelled before it starts, and nothing is
/// printed when the issue cannot be recorded. The printer current before it
/// opened is current again when it closes.
void Cliente_Form_Rpt();

}  // namespace kantova::clients
