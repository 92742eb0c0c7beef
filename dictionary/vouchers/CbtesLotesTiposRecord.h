#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::dictionary {

/// A voucher-lot type (CBTES_LOTES_TIPOS, prefix CBTLT; further
/// definitions CBTLT2 and CBTLT3). Type 0 stands for "no type" and the
/// pickers leave it out.
class CbtesLotesTiposRecord : public data::Record {
public:
  explicit CbtesLotesTiposRecord(const data::FileDecl& file) : Record(file) {}

  data::ShortField Id_Lote_Tipo{this, "Id_Lote_Tipo"};
  data::CStringField Descripcion{this, "Descripcion", 51};

  data::Key PORID{this, "PORID", {Id_Lote_Tipo}, data::Key::Primary};
  data::Key PORDES{this, "PORDES", {Descripcion}};
};

extern const data::FileDecl CBTES_LOTES_TIPOS;
extern const data::FileDecl CBTES_LOTES_TIPOS2;
extern const data::FileDecl CBTES_LOTES_TIPOS3;
extern thread_local CbtesLotesTiposRecord CBTLT;
extern thread_local CbtesLotesTiposRecord CBTLT2;
extern thread_local CbtesLotesTiposRecord CBTLT3;

}  // namespace kantova::dictionary
