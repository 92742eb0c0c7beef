#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::reports {

/// "SelectTab_Reportes2": chooses any row of the report catalogue, groups
/// and reports alike, by id, description, tree order or parent group. The
/// chosen row stays in the TRPT2 buffer.
extern const runtime::Lazy<pickers::PickerDescription> kSelectTabReportes2;

void SelectTab_Reportes2();

}  // namespace kantova::reports
