#pragma once

#include <string>
#include <string_view>

namespace kantova::classlib {

/// The plain text of a rich text (RTF): its control words and the groups of
/// its font, colour, style and information tables go, "\par" and "\line"
/// become line breaks, "\tab" a tab, and "\'hh" the Latin-1 character in
/// UTF-8; trailing blanks and line breaks are dropped. A text that does not
/// begin with "{\rtf" is given back as it is.
std::string rtfPlainText(std::string_view text);

}  // namespace kantova::classlib
