#include "frame/services/CurrentUser.h"

#include "dictionary/frame/SegUserRecord.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/runtime/values/Text.h"

namespace kantova::frame {

// The data library's security object holds the user; before anyone logs in it
// answers its "no user" id, which the saved values keep as it is, like the
// audit and the window customisation do.
runtime::Short currentUserId() { return static_cast<runtime::Short>(data::Security.userId()); }

void setCurrentUserId(runtime::Short id) {
  data::Security.setUser(id, data::Security.userName(), data::Security.branch());
}

bool logIn(runtime::Long number, std::string& error) {
  data::FileManager& users = data::FileManager::of(SEG_USER);
  if (users.open() != data::ErrorCode::NoError) {
    error = data::traceFileFailure("No se pudo leer la tabla de usuarios.", users);
    return false;
  }
  users.clearBuffer();
  SUSR.No = number;
  const data::ErrorCode found = users.tryFetch(SUSR.PORID);
  if (found == data::ErrorCode::RecordNotFound)
    error = "No existe el usuario " + std::to_string(number) + ".";
  else if (found != data::ErrorCode::NoError)
    error = data::traceFileFailure("No se pudo leer el usuario " + std::to_string(number) + ".", users);
  const std::string name(runtime::clip(SUSR.Nombre.get()));
  users.close();
  if (found != data::ErrorCode::NoError)
    return false;
  data::Security.setUser(number, name, data::Security.branch());
  return true;
}

}  // namespace kantova::frame
