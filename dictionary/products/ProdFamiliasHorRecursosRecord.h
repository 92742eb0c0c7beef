#pragma once

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"

namespace kantova::dictionary {

/// The resources (teachers, rooms of the CRM) that attend a family's
/// timetable slot (table Prod_Familias_Hor_Recursos, prefix PFHREC): a
/// contract's appointments are booked with the slot's active resource.
class ProdFamiliasHorRecursosRecord : public data::Record {
public:
  explicit ProdFamiliasHorRecursosRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Prod_Familia_Horario{this, "Id_Prod_Familia_Horario"};
  data::CStringField Id_Recurso{this, "Id_Recurso", 11};
  data::ByteField Activo{this, "Activo"};

  data::Key PORID{this, "PORID", {Id_Prod_Familia_Horario, Id_Recurso}, data::Key::Primary};
};

extern const data::FileDecl PROD_FAMILIAS_HOR_RECURSOS;
extern thread_local ProdFamiliasHorRecursosRecord PFHREC;

}  // namespace kantova::dictionary
