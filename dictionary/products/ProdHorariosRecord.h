#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"

namespace kantova::dictionary {

/// The timetable slots of its family that a product is given in (PROD_HORARIOS,
/// prefix PRHOR): one row per product and slot.
class ProdHorariosRecord : public data::Record {
public:
  explicit ProdHorariosRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField Id_Producto{this, "Id_Producto", 15};
  data::LongField Id_Prod_Familia_Horario{this, "Id_Prod_Familia_Horario"};

  data::Key PORID{this, "PORID", {Id_Producto, Id_Prod_Familia_Horario}, data::Key::Primary};
};

extern const data::FileDecl PROD_HORARIOS;
extern thread_local ProdHorariosRecord PRHOR;

}  // namespace kantova::dictionary
