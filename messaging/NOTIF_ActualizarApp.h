#pragma once

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::messaging {

/// "NOTIF:ActualizarApp" (export NOTIF:ACTUALIZARAPP@F): asks the
/// notification server which clients of the installation have the mobile
/// app on a device and stamps their app date where it is still empty. Its
/// window runs the update as soon as it opens, tells the outcome and closes.
/// Only the client numbers the reply lists are used, bound; an entry that
/// is not a client number is left out and written to the debug trace.
void NOTIF_ActualizarApp();

/// The window "P1$WINDOW", for the window catalogue.
const runtime::WindowDescription& appSyncWindow();

}  // namespace kantova::messaging
