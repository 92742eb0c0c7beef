#pragma once

#include <string>
#include <string_view>

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::shell {

/// The longest text the dialog edits.
inline constexpr std::size_t kRtfTextWidth = 20000;

/// The rich-text dialog "Texto": edits a formatted (RTF) text, cut to 20,000
/// characters on entry. "&Aceptar" gives back the edited text; "&Cancel", or
/// closing the window, the text as it was passed in.
std::string Texto_Rtf(std::string_view text);

const runtime::WindowDescription& rtfTextWindow();

}  // namespace kantova::shell
