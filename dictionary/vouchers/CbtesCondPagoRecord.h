#pragma once

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::dictionary {

/// A payment condition (CBTES_COND_PAGO, prefix CBTCP; second definition
/// CBTES_COND_PAGO2, CBTCP2): the days from a voucher's date to its due date
/// (Plazo_Venc); Activo 1 = active; Flag_Tarjeta marks payment by credit
/// card.
class CbtesCondPagoRecord : public data::Record {
public:
  explicit CbtesCondPagoRecord(const data::FileDecl& file) : Record(file) {}

  data::ShortField Id_Cond_Pago{this, "Id_Cond_Pago"};
  data::CStringField Descripcion{this, "Descripcion", 51};
  data::ShortField Plazo_Venc{this, "Plazo_Venc"};
  data::ByteField Activo{this, "Activo"};
  data::ByteField Flag_Tarjeta{this, "Flag_Tarjeta"};

  data::Key PORID{this, "PORID", {Id_Cond_Pago}, data::Key::Primary};
  data::Key PORDESCRIPCION_ID{this, "PORDESCRIPCION_ID", {Descripcion, Id_Cond_Pago}};
};

extern const data::FileDecl CBTES_COND_PAGO;
extern const data::FileDecl CBTES_COND_PAGO2;
extern thread_local CbtesCondPagoRecord CBTCP;
extern thread_local CbtesCondPagoRecord CBTCP2;

}  // namespace kantova::dictionary
