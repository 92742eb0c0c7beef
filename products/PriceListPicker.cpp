#include "products/PriceListPicker.h"

#include "dictionary/products/ProdListasPreciosRecord.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/runtime/values/Value.h"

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

void PriceListPicker::setupList() {
  PickerWindow::setupList();
  user_ = data::Security.userId();
  // The administrator sees every list: the statement then needs no rule.
  if (user_ == data::SSEC::SecurityClass::NoUser)
    return;
  setSqlCondition(kUserRight, {runtime::Value(user_), runtime::Value(user_)});
}

}  // namespace kantova::products
