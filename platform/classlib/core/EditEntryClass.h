#pragma once

#include <string>

#include "platform/classlib/core/EditClass.h"

namespace kantova::classlib {

/// A plain entry over the cell, with the picture set here, else its field's.
class EditEntryClass : public EditClass {
public:
  std::string Picture;

protected:
  void describe(runtime::ControlDescription& description) const override;
};

}  // namespace kantova::classlib
