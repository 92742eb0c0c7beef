#pragma once

#include <string_view>

namespace kantova::runtime {
enum class MessageIcon;
}

namespace kantova::reports {

/// The question a procedure asks when it closes after exporting: open the
/// file, show the folder that holds it, or neither. Both actions go through
/// the desktop's opener; a launch that fails is not reported (the file is
/// written; only the convenience is lost). Returns the button chosen: 1
/// open the file, 2 show the folder, 3 cancel.
int askToOpenExport(std::string_view fileName);
/// The same question with another icon than the question mark.
int askToOpenExport(std::string_view fileName, runtime::MessageIcon icon);

}  // namespace kantova::reports
