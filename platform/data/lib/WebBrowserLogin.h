#pragma once

#include <string_view>

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::data {

/// The window behind `WEBBROWSER:CONLOGIN` (a web page of the suite opened
/// with the user's login). This installation has no embedded browser: the
/// window, captioned with `title`, shows the address and hands it to the
/// desktop's opener when the user asks ("&Abrir"); an opener that fails is
/// told. Returns when the window closes.
void showWebBrowserLogin(std::string_view address, std::string_view title);

/// The window's resource, for the window catalogue.
const runtime::WindowDescription& webBrowserLoginWindow();

}  // namespace kantova::data
