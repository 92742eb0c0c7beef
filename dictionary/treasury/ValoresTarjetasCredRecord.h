/*
 * Declares the record of a card, including the settings by which its numbers are validated, along
 * with its file declaration and per-thread buffer.
 */
#pragma once

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/MemoField.h"
#include "platform/data/dict/Record.h"

namespace kantova::dictionary {

/// A card or other means of payment (VALORES_TARJETAS_CRED, prefix TAR). Tipo
/// is the kind letter; Flag_Deb_Auto = 1 makes it usable for automatic debit.
class ValoresTarjetasCredRecord : public data::Record {
 public:
  explicit ValoresTarjetasCredRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField Id_Tarjeta{this, "Id_Tarjeta", 11};
  data::CStringField Comercio_Nro{this, "Comercio_Nro", 51};
  data::CStringField Descripcion{this, "Descripcion", 101};
  data::MemoField Observacion{this, "Observacion", 5000};
  data::CStringField Tipo{this, "Tipo", 2};
  // The number of digits expected, such as 16 for a Visa or 22 for a CBU; 0 goes with no length
  // check.
  data::ByteField Flag_Valida_Long{this, "Flag_Valida_Long"};
  // In the demo rows 1 goes with the Luhn digit, 2 with the two check digits of a CBU and 0 with
  // no check.
  data::ByteField Tipo_Valida_DV{this, "Tipo_Valida_DV"};
  data::ByteField Flag_Deb_Auto{this, "Flag_Deb_Auto"};
  // Kept as text, so a prefix such as '007' does not lose its zeros.
  data::CStringField Valida_PimerDig{this, "Valida_PimerDig", 21};
  data::ByteField Activo{this, "Activo"};

  data::Key PORID{this, "PORID", {Id_Tarjeta}, data::Key::Primary};
  data::Key PORDESCRIP{this, "PORDESCRIP", {Descripcion, Id_Tarjeta}};
};

extern const data::FileDecl VALORES_TARJETAS_CRED;
extern thread_local ValoresTarjetasCredRecord TAR;

}  // namespace kantova::dictionary
