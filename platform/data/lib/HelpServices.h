#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

// The data library's support and documentation procedures that the help menu
// reaches. This installation has no ticket desk, help centre, manual or news
// page of its own: each of them says so in a message box rather than doing
// nothing, the browser opens its address with the desktop's opener, and a
// test may put a hook in place of all of them.
namespace kantova::data {

/// `TICKET:SOPORTE`: the support-ticket window.
void TICKET_SOPORTE();
/// `EMAIL:ENVIAR`: mail sending; the help menu passes 0, six empty texts and
/// 2 (a screen capture).
void EMAIL_ENVIAR(runtime::Long id, std::string_view to, std::string_view copy, std::string_view hiddenCopy,
                  std::string_view subject, std::string_view body, std::string_view attachment, runtime::Byte mode);
/// `NOVEDADES`: the news and updates.
void NOVEDADES(runtime::Byte mode);
/// `FAQ`: the help centre.
void FAQ();
/// `MANUAL:PROC`: the procedures manual.
void MANUAL_PROC();
/// `WEBBROWSER`: the embedded browser on an address, with a caption; here
/// the address goes to the desktop's opener, and a failure is told.
void WEBBROWSER(std::string_view address, std::string_view caption);
/// `WEBBROWSER:CONLOGIN`: the embedded browser with the suite's login, on
/// an address, with a caption; here the window of `showWebBrowserLogin`,
/// on a thread of its own, shows the address and hands it to the desktop's
/// opener. Returns at once.
void WEBBROWSER_CONLOGIN(std::string_view address, std::string_view caption);
/// `MENSAJE:HTML`: shows a text as an HTML page.
void MENSAJE_HTML(std::string_view html, runtime::Byte mode);
/// `VERSION:CHECK`: the version text the help windows show.
std::string VERSION_CHECK();

/// `ENCRIPTAR`: deciphers a stored certificate text in place. The stored
/// form of this installation is the text in base64; a text that is not
/// base64 is left as it is.
void ENCRIPTAR(std::string& text);

/// Puts a hook in place of the procedures above that show something (all
/// but ENCRIPTAR and VERSION_CHECK): it receives the procedure's name
/// ("FAQ", "WEBBROWSER") and its text arguments joined by "|". An empty
/// function brings the stand-ins back.
void setHelpServicesHook(std::function<void(const std::string& name, const std::string& arguments)> hook);

}  // namespace kantova::data
