/*
 * Lays out a group of a contract type, with its description, limit and active flag. Contracts and
 * subgroups refer to it by Id_Grupo_Cont.
 */
#pragma once

#include "dictionary/contracts/ContratosTiposRecord.h"
#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::dictionary {

/// A group of a contract type (CONTRATOS_TIPOS_GRUPOS, prefix CONTG), with the
/// most contracts it takes.
class ContratosTiposGruposRecord : public data::Record {
 public:
  explicit ContratosTiposGruposRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField Id_Grupo_Cont{this, "Id_Grupo_Cont", 11};
  data::ShortField Id_Tipo_Con{this, "Id_Tipo_Con"};
  data::CStringField Descripcion{this, "Descripcion", 51};
  data::LongField Cantidad_Max{this, "Cantidad_Max"};
  data::ByteField Activo{this, "Activo"};

  // The code is unique across all types, not within one: if type 1 has a group "A", type 2 cannot
  // have another "A".
  data::Key PORID{this, "PORID", {Id_Grupo_Cont}, data::Key::Primary};
  data::Key PORDESC{this, "PORDESC", {Descripcion, Id_Grupo_Cont}};
  // Gathers the groups of one type, in the order of their codes.
  data::Key PORTIPO{this, "PORTIPO", {Id_Tipo_Con, Id_Grupo_Cont}};
};

extern const data::FileDecl CONTRATOS_TIPOS_GRUPOS;
extern thread_local ContratosTiposGruposRecord CONTG;

}  // namespace kantova::dictionary
