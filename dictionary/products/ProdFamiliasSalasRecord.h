#pragma once

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::dictionary {

/// A room of a product family (PROD_FAMILIAS_SALAS, prefix PFSAL), where the
/// family's activities take place, with its capacity and the ages and sex it
/// admits. The family is held as text ('9201') although families are
/// numbered: whoever compares the two writes the number in decimal.
class ProdFamiliasSalasRecord : public data::Record {
public:
  explicit ProdFamiliasSalasRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Prod_Familia_Sala{this, "Id_Prod_Familia_Sala"};
  data::ByteField Activo{this, "Activo"};
  data::CStringField Id_Familia{this, "Id_Familia", 15};
  data::CStringField Descripcion{this, "Descripcion", 101};
  data::ShortField Cupo{this, "Cupo"};
  data::ByteField Edad_Min{this, "Edad_Min"};
  data::ByteField Edad_Max{this, "Edad_Max"};
  /// 1: the ages are counted as a school year does, by the birth date
  /// against 30 June and 1 July, not by the age on the day.
  data::ByteField Flag_Edad_Corte{this, "Flag_Edad_Corte"};
  data::CStringField Sexo{this, "Sexo", 2};

  data::Key PORID{this, "PORID", {Id_Prod_Familia_Sala}, data::Key::Primary};
  data::Key PORID_FAMILIA{this, "PORID_FAMILIA", {Id_Familia}};
};

extern const data::FileDecl PROD_FAMILIAS_SALAS;
extern thread_local ProdFamiliasSalasRecord PFSAL;

}  // namespace kantova::dictionary
