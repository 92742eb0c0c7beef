#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DecimalField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"

namespace kantova::company {

/// An internal (excise) tax that products may carry (IMP_INTERNOS, prefix
/// IMP), with its percentage.
class ImpInternosRecord : public data::Record {
public:
  explicit ImpInternosRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField ID_IMP_INTERNO{this, "ID_IMP_INTERNO", 11};
  data::CStringField DESCRIPCION{this, "DESCRIPCION", 51};
  data::DecimalField PORC{this, "PORC", 11, 8};

  data::Key PORIMP_INTERNOS{this, "PORIMP_INTERNOS", {ID_IMP_INTERNO}, data::Key::Primary};
  data::Key PORDESCRIP_IMP{this, "PORDESCRIP_IMP", {DESCRIPCION}};
};

extern const data::FileDecl IMP_INTERNOS;
extern thread_local ImpInternosRecord IMP;

}  // namespace kantova::company
