#pragma once

#include "dictionary/contracts/ContratosTiposGruposRecord.h"
#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"

namespace kantova::dictionary {

/// A subgroup of a contract-type group (CONTRATOS_TIPOS_SUBGRUPOS, prefix
/// CONTSG; the second definition CONTRATOS_TIPOS_SUBGRUPOS2, prefix CONTSG2,
/// reads the same table into a buffer of its own).
class ContratosTiposSubgruposRecord : public data::Record {
 public:
  explicit ContratosTiposSubgruposRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField Id_SubGrupo_Cont{this, "Id_SubGrupo_Cont", 11};
  data::CStringField Id_Grupo_Cont{this, "Id_Grupo_Cont", 11};
  data::CStringField Descripcion{this, "Descripcion", 51};
  data::LongField Cantidad_Max{this, "Cantidad_Max"};
  data::ByteField Activo{this, "Activo"};

  data::Key PORID{this, "PORID", {Id_SubGrupo_Cont}, data::Key::Primary};
  data::Key PORDESC{this, "PORDESC", {Descripcion, Id_SubGrupo_Cont}};
  data::Key PORGRUPO{this, "PORGRUPO", {Id_Grupo_Cont, Id_SubGrupo_Cont}};
};

extern const data::FileDecl CONTRATOS_TIPOS_SUBGRUPOS;
extern const data::FileDecl CONTRATOS_TIPOS_SUBGRUPOS2;
extern thread_local ContratosTiposSubgruposRecord CONTSG;
extern thread_local ContratosTiposSubgruposRecord CONTSG2;

}  // namespace kantova::dictionary
