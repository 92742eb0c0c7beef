#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::dictionary {

/// A voucher state (CBTES_ESTADOS, prefix CBTEST; second definition
/// CBTES_ESTADOS2, CBTEST2). The voucher operations give three numbers a
/// fixed meaning: 1 pending, 3 voided, 4 partly settled.
class CbtesEstadosRecord : public data::Record {
public:
  explicit CbtesEstadosRecord(const data::FileDecl& file) : Record(file) {}

  data::ShortField Id_Estado_Cbte{this, "Id_Estado_Cbte"};
  data::CStringField Descripcion{this, "Descripcion", 36};

  data::Key PORID{this, "PORID", {Id_Estado_Cbte}, data::Key::Primary};
  data::Key PORDESCRIPCION_ID{this, "PORDESCRIPCION_ID", {Descripcion, Id_Estado_Cbte}};
};

extern const data::FileDecl CBTES_ESTADOS;
extern const data::FileDecl CBTES_ESTADOS2;
extern thread_local CbtesEstadosRecord CBTEST;
extern thread_local CbtesEstadosRecord CBTEST2;

}  // namespace kantova::dictionary
