#include "frame/services/CurrentUser.h"

#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/SQLODBCClass.h"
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
  data::SQLODBCClass& sql = data::SQL;
  if (sql.EXEC("SELECT Nombre FROM SEG_User WHERE No = ?", {data::BoundValue(number)}) != 0) {
    error = data::traceEngineFailure("No se pudo leer el usuario " + std::to_string(number) + ".", sql.errorText());
    return false;
  }
  if (sql.NEXT() != 0) {
    error = "No existe el usuario " + std::to_string(number) + ".";
    return false;
  }
  data::Security.setUser(number, std::string(runtime::clip(sql.COL(1))), data::Security.branch());
  return true;
}

}  // namespace kantova::frame
