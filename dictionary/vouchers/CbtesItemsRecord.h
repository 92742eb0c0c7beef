/*
 * Lays out a voucher's line with its own copies of the client, state and payment condition, so a
 * line can be found or filtered without reading its voucher. Three declarations share the layout,
 * each with a separate per-thread buffer, so up to three lines can be held at once.
 */
#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DateField.h"
#include "platform/data/dict/DecimalField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"
#include "platform/data/dict/TimeField.h"

namespace kantova::dictionary {

/// An item of a voucher (CBTES_ITEMS, prefix CBTI; further definitions
/// CBTES_ITEMS2/CBTI2 and CBTES_ITEMS3/CBTI3): the product, its quantity and
/// prices, the period it bills (Fecha_QA) and its expiry (Fecha_Venc), each
/// "_D"/"_T" pair one TIMESTAMP column. Id_Estado_Cbte mirrors the voucher's
/// state.
class CbtesItemsRecord : public data::Record {
public:
  explicit CbtesItemsRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Trans{this, "Id_Trans"};
  data::ShortField Item{this, "Item"};
  data::CStringField Id_Producto{this, "Id_Producto", 15};
  // Repeats the voucher's client; PORCLIENTE depends on it, so it must change together with the
  // client in the voucher.
  data::LongField Id_Cliente{this, "Id_Cliente"};
  data::ShortField Id_Estado_Cbte{this, "Id_Estado_Cbte"};
  data::ShortField Id_Cond_Pago{this, "Id_Cond_Pago"};
  data::CStringField Descripcion_Producto{this, "Descripcion_Producto", 101};
  data::DecimalField Cantidad{this, "Cantidad", 13, 4};
  // Has the same size and four decimals as Cantidad, so a balance can equal the full quantity
  // without losing digits.
  data::DecimalField Cantidad_Saldo{this, "Cantidad_Saldo", 13, 4};
  data::CStringField Lote{this, "Lote", 21};
  data::CStringField Flag_QA{this, "Flag_QA", 2};
  data::DateField Fecha_QA_D{this, "Fecha_QA_D"};
  data::TimeField Fecha_QA_T{this, "Fecha_QA_T"};
  data::DateField Fecha_Venc_D{this, "Fecha_Venc_D"};
  data::TimeField Fecha_Venc_T{this, "Fecha_Venc_T"};
  data::CStringField Observacion{this, "Observacion", 1001};
  // Prices keep five decimals while the amounts below keep two: 1.23456 fits here, but an amount
  // has room only for 1.23 or 1.24.
  data::DecimalField Precio{this, "Precio", 21, 5};
  data::DecimalField Precio_Grav{this, "Precio_Grav", 21, 5};
  data::DecimalField Precio_Exen{this, "Precio_Exen", 21, 5};
  data::DecimalField Imp_Gravado{this, "Imp_Gravado", 21, 2};
  data::DecimalField Imp_Exento{this, "Imp_Exento", 21, 2};
  data::DecimalField Imp_Iva{this, "Imp_Iva", 21, 2};
  data::DecimalField Imp_Final{this, "Imp_Final", 21, 2};
  data::DecimalField Bonif{this, "Bonif", 5, 2};
  data::DecimalField Porc_Iva{this, "Porc_Iva", 5, 2};
  data::CStringField Despacho{this, "Despacho", 101};
  data::CStringField Serie{this, "Serie", 101};

  // The keys follow the fields because members are built in declaration order and the keys refer
  // to them.
  data::Key PORID{this, "PORID", {Id_Trans, Item}, data::Key::Primary};
  // The parent links in the .cpp name this key and PORCLIENTE by their text, so renaming either
  // means changing it there too.
  data::Key PORPRODUCTO{this, "PORPRODUCTO", {Id_Producto}};
  data::Key PORCLIENTE{this, "PORCLIENTE", {Id_Cliente}};
};

extern const data::FileDecl CBTES_ITEMS;
extern const data::FileDecl CBTES_ITEMS2;
extern const data::FileDecl CBTES_ITEMS3;
extern thread_local CbtesItemsRecord CBTI;
extern thread_local CbtesItemsRecord CBTI2;
extern thread_local CbtesItemsRecord CBTI3;

}  // namespace kantova::dictionary
