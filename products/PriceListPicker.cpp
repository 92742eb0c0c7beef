#include "products/PriceListPicker.h"

#include "dictionary/products/ProdListasPreciosRecord.h"
#include "frame/services/DbgLog.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/DbError.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Services.h"

namespace kantova::products {

namespace {

// The condition added to the tab's own: the named-users table decides only
// the lists whose flag is 0 or 1. A list without a flag counts as flag 0,
// as the record buffer reads it.
constexpr const char* kUserRight =
    "+ (COALESCE(A.Flag_Permitir_Usu, 0) NOT IN (0, 1)"
    " OR (A.Flag_Permitir_Usu = 1 AND EXISTS (SELECT 1 FROM PROD_LISTAS_PRECIOS_USUARIOS U"
    " WHERE U.Id_Lista_Precio = A.Id_Lista_Precio AND U.Id_Usuario = ?))"
    " OR (COALESCE(A.Flag_Permitir_Usu, 0) = 0 AND NOT EXISTS (SELECT 1 FROM PROD_LISTAS_PRECIOS_USUARIOS U"
    " WHERE U.Id_Lista_Precio = A.Id_Lista_Precio AND U.Id_Usuario = ?)))";

// The condition when the named users cannot be read: only the lists that
// do not need them.
constexpr const char* kNoNamesNeeded = "+ COALESCE(A.Flag_Permitir_Usu, 0) NOT IN (0, 1)";

}  // namespace

bool priceListNeedsNoNames(runtime::Long user, runtime::Long flag) {
  return user == data::SSEC::SecurityClass::NoUser || (flag != 0 && flag != 1);
}

runtime::Byte PriceListPicker::openFiles() {
  data::RelationManager& lists = data::RelationManager::of(dictionary::PROD_LISTAS_PRECIOS);
  lists.setOpenRelated();
  return lists.open() == data::ErrorCode::NoError ? classlib::Level::Benign : classlib::Level::Fatal;
}

void PriceListPicker::closeFiles() { data::RelationManager::of(dictionary::PROD_LISTAS_PRECIOS).close(); }

runtime::Byte PriceListPicker::Init() {
  const Byte level = PickerWindow::Init();
  // Told once the window shows, over the lists that need no names.
  if (level == classlib::Level::Benign && !namesRefused_.empty())
    data::showEngineFailure("No se pudo leer la lista.", namesRefused_);
  return level;
}

void PriceListPicker::setupList() {
  PickerWindow::setupList();
  user_ = data::Security.userId();
  // The administrator sees every list: the statement then needs no rule.
  if (user_ == data::SSEC::SecurityClass::NoUser)
    return;
  if (!namedUsersReadable()) {
    setSqlCondition(kNoNamesNeeded, {});
    return;
  }
  setSqlCondition(kUserRight, {runtime::Value(user_), runtime::Value(user_)});
}

// One keyed count of the user's row under list 0: it costs an index probe
// and tells whether the engine lets this connection read the named users at
// all. If it does not, the rule in the list's statement
// would make the whole list fail, the lists open to everybody included.
bool PriceListPicker::namedUsersReadable() {
  try {
    db::ThreadConnection::get().queryValue(
        "SELECT COUNT(*) FROM PROD_LISTAS_PRECIOS_USUARIOS WHERE Id_Lista_Precio = ? AND Id_Usuario = ?",
        {db::SqlValue::integer(0), db::SqlValue::integer(user_)});
    return true;
  } catch (const db::DbError& error) {
    namesRefused_ = error.engineText().empty() ? error.what() : error.engineText();
    frame::Dbg_Log("No se pudo leer la lista: " + namesRefused_);
    return false;
  }
}

}  // namespace kantova::products
