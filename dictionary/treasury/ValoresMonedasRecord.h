/*
 * Declares the record of a currency, whose fields and keys receive the record's this pointer,
 * along with its file declaration and per-thread buffer.
 */
#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DecimalField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"

namespace kantova::dictionary {

/// A currency (VALORES_MONEDAS, prefix VMON) with its rate to the national one.
class ValoresMonedasRecord : public data::Record {
 public:
  explicit ValoresMonedasRecord(const data::FileDecl& file) : Record(file) {}

  // Holds a three-letter code such as 'PES', which leaves room for a terminator.
  data::CStringField Id_Moneda{this, "Id_Moneda", 4};
  data::CStringField Descripcion{this, "Descripcion", 51};
  data::DecimalField Cotizacion{this, "Cotizacion", 9, 4};

  data::Key PORID{this, "PORID", {Id_Moneda}, data::Key::Primary};
  // The code follows the description, so currencies with equal descriptions still have distinct
  // keys.
  data::Key PORDESCRIP{this, "PORDESCRIP", {Descripcion, Id_Moneda}};
};

extern const data::FileDecl VALORES_MONEDAS;
extern thread_local ValoresMonedasRecord VMON;

}  // namespace kantova::dictionary
