/*
 * Lays out a time unit row, which states its length twice: as a plain number of days and as a
 * quantity of a type.
 */
#pragma once

#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"
#include "platform/data/dict/StringField.h"

namespace kantova::pickers {

/// A time unit (TAB_UNI_TIEMPO, prefix TUNIT): its code, description, number
/// of days, type and quantity.
class TabUniTiempoRecord : public data::Record {
public:
  explicit TabUniTiempoRecord(const data::FileDecl& file) : Record(file) {}

  data::StringField ID_TIEMPO{this, "ID_TIEMPO", 3};
  data::StringField DESCRIPCION{this, "DESCRIPCION", 60};
  // Kept beside TIPO and CANTIDAD, not computed from them here: the demo row 'BIM' has 60 days,
  // type 'M' and quantity 2.
  data::ShortField CANT_DIAS{this, "CANT_DIAS"};
  // One character; the demo rows use 'D', 'M' and 'A'.
  data::StringField TIPO{this, "TIPO", 1};
  data::LongField CANTIDAD{this, "CANTIDAD"};

  data::Key PORUNI_TIEMPO{this, "PORUNI_TIEMPO", {ID_TIEMPO}, data::Key::Primary};
  data::Key PORDESCRIP_UNID_TIEMPO{this, "PORDESCRIP_UNID_TIEMPO", {DESCRIPCION}};
};

extern const data::FileDecl TAB_UNI_TIEMPO;
extern thread_local TabUniTiempoRecord TUNIT;

}  // namespace kantova::pickers
