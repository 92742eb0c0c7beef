#include "frame/services/CurrentUser.h"

#include "platform/data/lib/SecurityClass.h"

namespace kantova::frame {

// The data library's security object holds the user; before anyone logs in it
// answers its "no user" id, which the saved values keep as it is, like the
// audit and the window customisation do.
runtime::Short currentUserId() { return static_cast<runtime::Short>(data::Security.userId()); }

void setCurrentUserId(runtime::Short id) {
  data::Security.setUser(id, data::Security.userName(), data::Security.branch());
}

}  // namespace kantova::frame
