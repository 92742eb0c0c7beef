#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"

namespace kantova::company {

/// A physical depot, a warehouse (DEP_FISICOS, prefix DEPFIS; second
/// definition DEP_FISICOS2, prefix DEPFIS2). A row whose number is empty is
/// kept by older data but is not a depot anyone may choose.
class DepFisicosRecord : public data::Record {
public:
  explicit DepFisicosRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField ID_DEPOSITO_FISICO{this, "ID_DEPOSITO_FISICO", 4};
  data::CStringField DESCRIPCION{this, "DESCRIPCION", 51};

  data::Key PORID{this, "PORID", {ID_DEPOSITO_FISICO}, data::Key::Primary};
  data::Key PORDESCRIP_ID{this, "PORDESCRIP_ID", {DESCRIPCION, ID_DEPOSITO_FISICO}};
};

extern const data::FileDecl DEP_FISICOS;
extern const data::FileDecl DEP_FISICOS2;
extern thread_local DepFisicosRecord DEPFIS;
extern thread_local DepFisicosRecord DEPFIS2;

}  // namespace kantova::company
