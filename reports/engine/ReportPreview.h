#pragma once

#include <string>
#include <vector>

namespace kantova::reports {

/// The print preview ("Presentación Preliminar"): the stamped pages' texts
/// one at a time, with buttons to move between pages, print and cancel.
/// True when the user chose to print.
bool showPreview(const std::vector<std::string>& pageTexts);

}  // namespace kantova::reports
