/*
 * Builds the rows of the payment detail from one statement and two record lookups. fill runs the
 * statement through the shared data::SQL object and calls addRow for each row fetched; addRow
 * reads that row's columns, looks up the voucher and its type in CBT and CBTT, and appends one
 * queue row. Both buffers are overwritten on the way, so a caller must not count on their former
 * content.
 */
#include "vouchers/operations/PaymentItemRows.h"

#include <string>

#include "dictionary/vouchers/CbtesRecord.h"
#include "dictionary/vouchers/CbtesTiposRecord.h"
#include "frame/services/DbgLog.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/VoucherServices.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Picture.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Services.h"

namespace kantova::vouchers {

namespace {

using dictionary::CBT;
using dictionary::CBTT;
using runtime::QueueFieldKind;

constexpr int kPlaces = 2;
constexpr runtime::Long kPaymentItemRowsVoided = 3;

// The statement as the suite writes it, the given voucher's id a bound mark.
constexpr const char* kStatement =
    "SELECT I.Id_Trans,I.Id_Producto,I.Descripcion_producto,I.Cantidad,I.Precio_Grav,I.Bonif,I.Imp_Gravado,"
    "C.Id_Estado_Cbte,I.Fecha_QA,I.Precio,I.Imp_Final,I.Porc_Iva,I.Imp_Iva  from cbtes c, cbtes_aplica a , "
    "cbtes_aplica ar, cbtes r, cbtes f, cbtes_items i where c.id_trans = a.id_trans and a.id_trans = ?"
    " and r.id_trans = a.id_trans_d  and ar.Id_Trans_D = a.id_trans_d  and ar.id_trans = f.id_trans  "
    " and c.id_trans <> f.id_trans  and i.id_trans = f.id_trans  ";

// An empty column counts as 0, and the rest is rounded to two places: "12.346" becomes 12.35.
runtime::Value amount(const std::string& text) {
  return runtime::Value(runtime::Decimal::fromText(text.empty() ? "0" : text).rounded(kPlaces));
}

// A moment as the statement object gives it ("2026-11-01 00:00:00"), read
// as a date through "@d10-"; 0 when it is none.
runtime::Value periodOf(const std::string& text) {
  if (text.size() < 10)
    return runtime::Value(0LL);
  const auto date = runtime::Picture("@d10-").deformat(text.substr(0, 10));
  return date ? *date : runtime::Value(0LL);
}

}  // namespace

// addRow fills these fields by position from 0 and the window's list picks them by position from
// 1, so a field moved here must be moved in both.
PaymentItemRows::PaymentItemRows()
    : items_({{"QFECHA", QueueFieldKind::Number},
              {"QCBTEDESCRIPCION", QueueFieldKind::Text, 99},
              {"QID_PRODUCTO", QueueFieldKind::Text, 49},
              {"QDESCIPPROD", QueueFieldKind::Text, 99},
              {"QCANTIDAD", QueueFieldKind::Value},
              {"QPRECIO", QueueFieldKind::Value},
              {"QBONIF", QueueFieldKind::Value},
              {"QIMPORTE", QueueFieldKind::Text, 19},
              {"QESTADO", QueueFieldKind::Text, 19},
              {"QPERIODO", QueueFieldKind::Number},
              {"QPRECIOUNITARIO", QueueFieldKind::Value},
              {"QIMPORTEFINAL", QueueFieldKind::Value},
              {"QPORCIVA", QueueFieldKind::Value},
              {"QIMP_IVA", QueueFieldKind::Value},
              {"QID_TRANS", QueueFieldKind::Number}}) {}

const char* PaymentItemRows::statement() { return kStatement; }

// Say voucher 10 was settled by 50, which also settled 11, and 11 has two items: the statement
// gives two rows. If 60 settled both as well, the same items come again and four rows are listed.
bool PaymentItemRows::fill(runtime::Long idTrans) {
  // The statement runs with the id bound; the caller finds it in GLO:FILTRO
  // with the id written as a whole number, as it was run.
  const std::string statement = kStatement;
  std::string told = statement;
  // The statement must hold its mark, or find gives npos and replace throws. With id 1234 the kept
  // text reads "a.id_trans = 1234".
  told.replace(told.find('?'), 1, std::to_string(idTrans));
  data::GLO.FILTRO.set(told);
  const int failed = data::SQL.EXEC(statement, {data::BoundValue(static_cast<long long>(idTrans))});
  frame::Dbg_Log(told);
  // Emptied before the outcome is looked at, so a refused statement cannot leave the rows of an
  // earlier voucher on show.
  items_.free();
  if (failed != 0) {
    // An empty list would read as "nothing was paid together".
    data::showEngineFailure("Error al leer el detalle del pago.", data::SQL.errorText());
    return false;
  }
  while (data::SQL.NEXT() == 0)
    addRow();
  return true;
}

void PaymentItemRows::addRow() {
  const runtime::Long idTrans = static_cast<runtime::Long>(runtime::Value(data::SQL.COL(1)).toLong());
  data::FileManager& vouchers = data::FileManager::of(dictionary::CBTES);
  vouchers.clearBuffer();
  CBT.Id_Trans = idTrans;
  // A voucher not found still gets its row, from a cleared CBT; the row's id comes from the
  // column, not from the buffer.
  if (vouchers.tryFetch(CBT.PORCOD) != data::ErrorCode::NoError)
    vouchers.clearBuffer();
  data::FileManager& types = data::FileManager::of(dictionary::CBTES_TIPOS);
  types.clearBuffer();
  // The type's key comes from the voucher just read, so this lookup has to follow that one.
  CBTT.Id_Tipo_Cbte = CBT.Id_Tipo_Cbte.get();
  if (types.tryFetch(CBTT.PORID) != data::ErrorCode::NoError)
    types.clearBuffer();
  const bool voided = runtime::Value(data::SQL.COL(8)).toLong() == kPaymentItemRowsVoided;
  items_.clearBuffer();
  items_.assign(0, runtime::Value(static_cast<long long>(CBT.Fecha_D.get())));
  items_.assign(1, runtime::Value(data::CBTES_DESCRIP()));
  // Statement columns count from 1 and queue fields from 0, yet columns 2 to 13 land in the field
  // of the same number: fields 0 and 1 hold the looked-up date and description, and column 1, the
  // id, goes to field 14.
  items_.assign(2, runtime::Value(data::SQL.COL(2)));
  items_.assign(3, runtime::Value(data::SQL.COL(3)));
  items_.assign(4, amount(data::SQL.COL(4)));
  items_.assign(5, amount(data::SQL.COL(5)));
  items_.assign(6, amount(data::SQL.COL(6)));
  items_.assign(7, runtime::Value(data::SQL.COL(7)));
  items_.assign(8, runtime::Value(std::string(voided ? "Anulado  " : "Facturado")));
  items_.assign(9, periodOf(data::SQL.COL(9)));
  items_.assign(10, amount(data::SQL.COL(10)));
  items_.assign(11, amount(data::SQL.COL(11)));
  items_.assign(12, amount(data::SQL.COL(12)));
  items_.assign(13, amount(data::SQL.COL(13)));
  items_.assign(14, runtime::Value(static_cast<long long>(idTrans)));
  items_.add();
}

}  // namespace kantova::vouchers
