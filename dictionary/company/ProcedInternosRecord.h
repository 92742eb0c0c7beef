#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"

namespace kantova::company {

/// An internal procedure of the organisation (PROCED_INTERNOS, prefix
/// PROCINT), named by a code of up to 50 characters.
class ProcedInternosRecord : public data::Record {
public:
  explicit ProcedInternosRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField ID_PROC_INT{this, "ID_PROC_INT", 51};
  data::CStringField DESCRIPCION{this, "DESCRIPCION", 101};

  data::Key PORID{this, "PORID", {ID_PROC_INT}, data::Key::Primary};
  data::Key PORDES{this, "PORDES", {DESCRIPCION}};
};

extern const data::FileDecl PROCED_INTERNOS;
extern thread_local ProcedInternosRecord PROCINT;

}  // namespace kantova::company
