#include "platform/classlib/core/FilterLocatorClass.h"

#include "platform/classlib/core/BrowseClass.h"
#include "platform/data/view/View.h"
#include "platform/runtime/window/Runtime.h"

namespace kantova::classlib {

void FilterLocatorClass::deactivate(data::View& view) { view.clearLocator(); }

void FilterLocatorClass::applyTo(data::View& view) {
  view.setLocator(field(), Shadow, FloatRight ? data::LocatorMode::Contains : data::LocatorMode::BeginsWith,
                  NoCase);
  // A "contains" search may walk the whole table; the next keystroke (or any
  // other action of the person) stops it, so the window never waits for a
  // search whose text is already out of date.
  view.setSearchInterrupt(FloatRight ? runtime::Runtime::inputWaitingWatch() : std::function<bool()>());
}

bool FilterLocatorClass::TakeAccepted() {
  applyTo(browse().view());
  browse().ResetQueue(false);
  return true;
}

}  // namespace kantova::classlib
