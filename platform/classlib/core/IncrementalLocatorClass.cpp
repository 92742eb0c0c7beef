#include "platform/classlib/core/IncrementalLocatorClass.h"

#include "platform/classlib/core/BrowseClass.h"
#include "platform/classlib/core/LocatorKeys.h"
#include "platform/runtime/window/KeyCode.h"

namespace kantova::classlib {

bool IncrementalLocatorClass::TakeKey(int key) {
  if (!typeOnto(Shadow, key) && key != runtime::keys::Backspace) return false;
  showShadow();
  browse().locate(field(), Shadow);
  return true;
}

}  // namespace kantova::classlib
