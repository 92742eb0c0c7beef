/*
 * Declares the record that splits a cash movement among concepts, along with its file declaration
 * and per-thread buffer.
 */
#pragma once

#include "platform/data/dict/DecimalField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::dictionary {

/// A concept of a cash movement (CAJAS_MOV_CONCEPTOS, prefix CAJMC).
class CajasMovConceptosRecord : public data::Record {
public:
  explicit CajasMovConceptosRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Trans{this, "Id_Trans"};
  data::ShortField Renglon{this, "Renglon"};
  data::ShortField Item{this, "Item"};
  data::LongField Id_Concepto{this, "Id_Concepto"};
  data::DecimalField Importe{this, "Importe", 15, 2};

  data::Key PORID{this, "PORID", {Id_Trans, Renglon, Item}, data::Key::Primary};
};

extern const data::FileDecl CAJAS_MOV_CONCEPTOS;
extern thread_local CajasMovConceptosRecord CAJMC;

}  // namespace kantova::dictionary
