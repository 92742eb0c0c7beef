#pragma once

#include <string>
#include <string_view>

namespace kantova::pickers {

/// A text that a picker or window description refers to by view but that a
/// builder makes at run time (a member's prefix joined to a label): kept for
/// the life of the program, once for each distinct text. Safe from any thread.
std::string_view keptText(std::string text);

}  // namespace kantova::pickers
