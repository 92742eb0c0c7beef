#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"

namespace kantova::dictionary {

/// A unit of measure of products (PROD_UNID_MEDIDAS, prefix PUM; further
/// definitions PROD_UNID_MEDIDAS2/PUM2 and PROD_UNID_MEDIDAS3/PUM3, each with
/// its own buffer). Products point to it by `Id_Unidad_Medida`.
class ProdUnidMedidasRecord : public data::Record {
public:
  explicit ProdUnidMedidasRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField Id_Unidad_Medida{this, "Id_Unidad_Medida", 5};
  data::CStringField Descripcion{this, "Descripcion", 31};

  data::Key PORID{this, "PORID", {Id_Unidad_Medida}, data::Key::Primary};
  data::Key PORDESCRIP{this, "PORDESCRIP", {Descripcion}};
};

extern const data::FileDecl PROD_UNID_MEDIDAS;
extern const data::FileDecl PROD_UNID_MEDIDAS2;
extern const data::FileDecl PROD_UNID_MEDIDAS3;
extern thread_local ProdUnidMedidasRecord PUM;
extern thread_local ProdUnidMedidasRecord PUM2;
extern thread_local ProdUnidMedidasRecord PUM3;

}  // namespace kantova::dictionary
