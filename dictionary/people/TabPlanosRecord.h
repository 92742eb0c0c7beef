#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"

namespace kantova::pickers {

/// A plan (TAB_PLANOS, prefix TPL): a plan number, its matrix and the code
/// of the collector assigned to it, a VEN:ID_VENDEDOR of the sellers file.
/// Client records carry the plan number and matrix.
class TabPlanosRecord : public data::Record {
public:
  explicit TabPlanosRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField PLANO_NRO{this, "PLANO_NRO", 11};
  data::CStringField PLANO_MATRIZ{this, "PLANO_MATRIZ", 11};
  data::CStringField ID_COBRADOR{this, "ID_COBRADOR", 11};

  data::Key PORID{this, "PORID", {PLANO_NRO, PLANO_MATRIZ}, data::Key::Primary};
  data::Key PORCOB{this, "PORCOB", {ID_COBRADOR}};
};

/// Its collector is a row of VENDEDORES (any of its definitions).
extern const data::FileDecl TAB_PLANOS;
extern thread_local TabPlanosRecord TPL;

}  // namespace kantova::pickers
