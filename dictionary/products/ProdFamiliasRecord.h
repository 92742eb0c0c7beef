#pragma once

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"

namespace kantova::dictionary {

/// A product family (PROD_FAMILIAS, prefix PROFAM; further definitions
/// PROD_FAMILIAS2 and PROD_FAMILIAS3, prefixes PROFAM2 and PROFAM3). A
/// family owns rooms (PROD_FAMILIAS_SALAS); with `Flag_Todas_Salas` set any
/// active room of it serves any of its products, otherwise only the rooms
/// PROD_SALAS links to the product.
class ProdFamiliasRecord : public data::Record {
public:
  explicit ProdFamiliasRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Familia{this, "Id_Familia"};
  data::CStringField Descripcion{this, "Descripcion", 36};
  data::ByteField Activo{this, "Activo"};
  data::ByteField Flag_Todas_Salas{this, "Flag_Todas_Salas"};
  /// 1: the family's products take weekly timetable slots
  /// (PROD_FAMILIAS_HORARIOS). With Flag_Horarios_Todos non-zero every slot
  /// of the family applies to each product; otherwise only the slots
  /// PROD_HORARIOS links to the product.
  data::ByteField Flag_Horarios{this, "Flag_Horarios"};
  data::ByteField Flag_Horarios_Todos{this, "Flag_Horarios_Todos"};
  /// Non-zero: the family's slots take no more contracts than their
  /// capacity, and a contract of it keeps its product once saved.
  data::ByteField Flag_Valida_Cupo{this, "Flag_Valida_Cupo"};

  data::Key PORID{this, "PORID", {Id_Familia}, data::Key::Primary};
  data::Key PORDESCRIP{this, "PORDESCRIP", {Descripcion}};
};

extern const data::FileDecl PROD_FAMILIAS;
extern const data::FileDecl PROD_FAMILIAS2;
extern const data::FileDecl PROD_FAMILIAS3;
extern thread_local ProdFamiliasRecord PROFAM;
extern thread_local ProdFamiliasRecord PROFAM2;
extern thread_local ProdFamiliasRecord PROFAM3;

}  // namespace kantova::dictionary
