#pragma once

#include <string>
#include <vector>

#include "platform/classlib/report/PageModel.h"

namespace kantova::reports {

/// The print preview ("Presentación Preliminar"): the pages as they will
/// print, one at a time, each drawn as a picture of the whole page
/// ("?Hoja") under "Página n de m", with buttons to move between pages,
/// print and cancel. True when the user chose to print.
bool showPreview(const std::vector<classlib::PageModel>& pages);

/// The same for pages held as text (a printout laid out as lines): each
/// page drawn as its lines on A4 paper.
bool showPreview(const std::vector<std::string>& pageTexts);

}  // namespace kantova::reports
