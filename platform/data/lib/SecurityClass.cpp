#include "platform/data/lib/SecurityClass.h"

#include <utility>

#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Services.h"

namespace kantova::data::SSEC {

GlobalNumber<runtime::Byte> ViewRecord;

void SecurityClass::setUser(Long id, std::string name, Long branch) {
  std::lock_guard lock(mutex_);
  userId_ = id;
  userName_ = std::move(name);
  branch_ = branch;
}

bool SecurityClass::logIn(Long number, std::string& error) {
  SQLODBCClass& sql = SQL;
  bool withBranch = true;
  if (sql.EXEC("SELECT Nombre, COALESCE(Id_Sucursal, 0) FROM SEG_User WHERE No = ?", {BoundValue(number)}) != 0) {
    // A database made before users had a branch has none to limit them to:
    // the user is read without it, and the trace says why.
    const std::string withoutBranch = sql.errorText();
    withBranch = false;
    if (sql.EXEC("SELECT Nombre FROM SEG_User WHERE No = ?", {BoundValue(number)}) != 0) {
      error = traceEngineFailure("No se pudo leer el usuario " + std::to_string(number) + ".", sql.errorText());
      return false;
    }
    traceEngineFailure("No se pudo leer la sucursal del usuario " + std::to_string(number) +
                           "; trabaja en cualquier sucursal.",
                       withoutBranch);
  }
  if (sql.NEXT() != 0) {
    error = "No existe el usuario " + std::to_string(number) + ".";
    return false;
  }
  const Long own = withBranch ? runtime::Value(std::string(runtime::clip(sql.COL(2)))).toLong() : 0;
  const std::string name(runtime::clip(sql.COL(1)));
  std::set<Long> rights = rightsOf(number);
  std::lock_guard lock(mutex_);
  userId_ = number;
  userName_ = name;
  branch_ = own;
  rights_ = std::move(rights);
  return true;
}

// The user's own rows, and his profiles'; a user none of whose profiles has
// a row takes the default profile's, as the menus do.
std::set<runtime::Long> SecurityClass::rightsOf(Long number) {
  SQLODBCClass& sql = SQL;
  std::set<Long> rights;
  if (sql.EXEC("SELECT Id_Derecho FROM Seg_Derechos WHERE (Tipo = 'U' AND Id_Titular = ?) OR (Tipo = 'G' AND "
               "Id_Titular IN (SELECT UGrpNo FROM Seg_UserInGroup WHERE UserNo = ?)) OR (Tipo = 'G' AND Id_Titular = "
               "0 AND NOT EXISTS (SELECT 1 FROM Seg_Derechos D, Seg_UserInGroup G WHERE D.Tipo = 'G' AND "
               "D.Id_Titular = G.UGrpNo AND G.UserNo = ?))",
               {BoundValue(number), BoundValue(number), BoundValue(number)}) != 0) {
    traceEngineFailure("No se pudieron leer los derechos del usuario " + std::to_string(number) +
                           "; trabaja sin derechos numerados.",
                       sql.errorText());
    return rights;
  }
  while (sql.NEXT() == 0)
    rights.insert(runtime::Value(std::string(runtime::clip(sql.COL(1)))).toLong());
  return rights;
}

runtime::Long SecurityClass::userId() const {
  std::lock_guard lock(mutex_);
  return userId_;
}

std::string SecurityClass::userName() const {
  std::lock_guard lock(mutex_);
  return userName_;
}

runtime::Long SecurityClass::branch() const {
  std::lock_guard lock(mutex_);
  return branch_;
}

void SecurityClass::setRights(std::set<Long> rights) {
  std::lock_guard lock(mutex_);
  rights_ = std::move(rights);
}

bool SecurityClass::checkAccess(Long right, bool ask) const {
  std::function<bool(Long)> prompt;
  {
    std::lock_guard lock(mutex_);
    if (userId_ == NoUser || rights_.count(right) != 0) return true;
    prompt = prompt_;
  }
  if (!ask) return false;
  // The prompt and the box are windows: they run without the lock.
  if (prompt) return prompt(right);
  runtime::message("No tiene permiso para realizar esta operación.", "Seguridad", runtime::MessageIcon::Exclamation);
  return false;
}

void SecurityClass::setAccessPrompt(std::function<bool(Long right)> prompt) {
  std::lock_guard lock(mutex_);
  prompt_ = std::move(prompt);
}

void SecurityClass::PrepareViewWindow(runtime::Byte viewOnly, Long cancelControl, Long option) {
  PrepareHook hook;
  {
    std::lock_guard lock(mutex_);
    hook = prepare_;
  }
  if (hook) hook(viewOnly, cancelControl, option);
}

runtime::Byte SecurityClass::TakeViewWindowEvent(runtime::Byte viewOnly, Long cancelControl, Long option) {
  EventHook hook;
  {
    std::lock_guard lock(mutex_);
    hook = takeEvent_;
  }
  return hook ? hook(viewOnly, cancelControl, option) : 0;
}

void SecurityClass::setViewWindowHooks(PrepareHook prepare, EventHook takeEvent) {
  std::lock_guard lock(mutex_);
  prepare_ = std::move(prepare);
  takeEvent_ = std::move(takeEvent);
}

}  // namespace kantova::data::SSEC

namespace kantova::data {

SSEC::SecurityClass Security;

}  // namespace kantova::data
