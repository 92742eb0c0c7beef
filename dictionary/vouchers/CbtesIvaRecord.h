/*
 * Lays out the taxed base and tax of a voucher for each rate and announces the declaration and
 * per-thread buffer.
 */
#pragma once

#include "platform/data/dict/DecimalField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"

namespace kantova::dictionary {

/// The VAT of a voucher at one rate (CBTES_IVA, prefix CBTIVA).
class CbtesIvaRecord : public data::Record {
public:
  explicit CbtesIvaRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Trans{this, "Id_Trans"};
  data::DecimalField Porc_Iva{this, "Porc_Iva", 5, 2};
  data::DecimalField Imp_Gravado{this, "Imp_Gravado", 15, 2};
  data::DecimalField Imp_Iva{this, "Imp_Iva", 15, 2};

  // The rate is part of the key: a voucher taxed at 21.00 and 10.50 has two rows, and never two
  // for the same rate.
  data::Key PORID{this, "PORID", {Id_Trans, Porc_Iva}, data::Key::Primary};
};

extern const data::FileDecl CBTES_IVA;
extern thread_local CbtesIvaRecord CBTIVA;

}  // namespace kantova::dictionary
