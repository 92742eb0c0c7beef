#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"

namespace kantova::company {

/// A kind of tax withholding, perception or other charge that a voucher can
/// carry (CBTES_RETEN_TIPOS, prefix CBTRETT; second definition
/// CBTES_RETEN_TIPOS2, prefix CBTRETT2, with a buffer of its own).
class CbtesRetenTiposRecord : public data::Record {
public:
  explicit CbtesRetenTiposRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField ID_TIPO_RETEN{this, "ID_TIPO_RETEN", 11};
  data::CStringField DESCRIPCION{this, "DESCRIPCION", 51};
  data::CStringField OBSERVACIONES{this, "OBSERVACIONES", 2001};
  /// "R" withholding, "P" perception, "O" other.
  data::CStringField TIPO{this, "TIPO", 2};

  data::Key PORCODIGO{this, "PORCODIGO", {ID_TIPO_RETEN}, data::Key::Primary};
  data::Key PORDESC{this, "PORDESC", {DESCRIPCION}};
};

extern const data::FileDecl CBTES_RETEN_TIPOS;
extern const data::FileDecl CBTES_RETEN_TIPOS2;
extern thread_local CbtesRetenTiposRecord CBTRETT;
extern thread_local CbtesRetenTiposRecord CBTRETT2;

}  // namespace kantova::company
