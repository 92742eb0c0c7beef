#pragma once

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::dictionary {

/// A voucher type (CBTES_TIPOS, prefix CBTT; further definitions CBTES_TIPOS2
/// to CBTES_TIPOS5, CBTT2 to CBTT5). The "Compromete" flags, tested as 1 or -1,
/// say what the type's vouchers count as: Factura an invoice, Remitos a
/// delivery note, Recibos a receipt, Stock a stock movement; Compromete_CtaCte
/// is the sign a voucher posts to the current account with. Prox_Nro is the
/// next number to give; Id_Estado_Inicial the state that numbering gives (0 =
/// none); Genera_Asientos says whether journal lines are written; Proc_Grabar
/// names a stored procedure run after saving (empty = none). A type belongs to
/// a branch (Id_Sucursal) and, when Id_Unid_Negocio is not empty, to one
/// business unit.
class CbtesTiposRecord : public data::Record {
public:
  explicit CbtesTiposRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField Id_Tipo_Cbte{this, "Id_Tipo_Cbte", 5};
  data::CStringField Descripcion{this, "Descripcion", 101};
  data::CStringField Letra{this, "Letra", 2};
  data::LongField Prox_Nro{this, "Prox_Nro"};
  data::CStringField Tipo_Numeracion{this, "Tipo_Numeracion", 4};
  data::ShortField Compromete_Stock{this, "Compromete_Stock"};
  data::ShortField Compromete_Factura{this, "Compromete_Factura"};
  data::ShortField Compromete_Remitos{this, "Compromete_Remitos"};
  data::ShortField Compromete_Recibos{this, "Compromete_Recibos"};
  data::ShortField Compromete_Entregas{this, "Compromete_Entregas"};
  data::ShortField Compromete_CtaCte{this, "Compromete_CtaCte"};
  data::CStringField Tipo{this, "Tipo", 4};
  data::CStringField Uso{this, "Uso", 2};
  data::ShortField Id_Sucursal{this, "Id_Sucursal"};
  data::ByteField Utiliza_Origen{this, "Utiliza_Origen"};
  data::ByteField Activo{this, "Activo"};
  data::CStringField Id_Unid_Negocio{this, "Id_Unid_Negocio", 11};
  data::ShortField Genera_Asientos{this, "Genera_Asientos"};
  data::ShortField Id_Estado_Inicial{this, "Id_Estado_Inicial"};
  data::CStringField Proc_Grabar{this, "Proc_Grabar", 101};
  data::CStringField Id_Ar_Arba_Cot_CbteTipo{this, "Id_Ar_Arba_Cot_CbteTipo", 5};

  data::Key PORID{this, "PORID", {Id_Tipo_Cbte}, data::Key::Primary};
  data::Key PORDESC{this, "PORDESC", {Descripcion}};
  data::Key PORSUCURSAL{this, "PORSUCURSAL", {Id_Sucursal, Id_Tipo_Cbte}};
};

extern const data::FileDecl CBTES_TIPOS;
extern const data::FileDecl CBTES_TIPOS2;
extern const data::FileDecl CBTES_TIPOS3;
extern const data::FileDecl CBTES_TIPOS4;
extern const data::FileDecl CBTES_TIPOS5;
extern thread_local CbtesTiposRecord CBTT;
extern thread_local CbtesTiposRecord CBTT2;
extern thread_local CbtesTiposRecord CBTT3;
extern thread_local CbtesTiposRecord CBTT4;
extern thread_local CbtesTiposRecord CBTT5;

}  // namespace kantova::dictionary
