#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"

namespace kantova::dictionary {

/// A form in which products are presented (PROD_PRESENT, prefix PPRE): a
/// box, a bottle, a monthly fee... Products point to it by `Id_Present`.
class ProdPresentRecord : public data::Record {
public:
  explicit ProdPresentRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField Id_Present{this, "Id_Present", 11};
  data::CStringField Descripcion{this, "Descripcion", 51};

  data::Key PORID{this, "PORID", {Id_Present}, data::Key::Primary};
  data::Key PORDESCRIP{this, "PORDESCRIP", {Descripcion}};
};

extern const data::FileDecl PROD_PRESENT;
extern thread_local ProdPresentRecord PPRE;

}  // namespace kantova::dictionary
