#include "platform/classlib/core/StepLocatorClass.h"

#include "platform/classlib/core/BrowseClass.h"
#include "platform/classlib/core/LocatorKeys.h"

namespace kantova::classlib {

bool StepLocatorClass::TakeKey(int key) {
  std::string typed = locatorCharacter(key);
  if (typed.empty()) return false;
  Shadow = std::move(typed);
  browse().stepTo(field(), Shadow, NoCase);
  return true;
}

}  // namespace kantova::classlib
