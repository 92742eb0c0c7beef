#pragma once

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DateField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"
#include "platform/data/dict/TimeField.h"

namespace kantova::pickers {

/// A CRM campaign (CRM_CAMPANIAS, prefix CRMCA): a number, a name, the days
/// it runs from and to, the price list it sells at and whether it is active.
/// Its two dates are the date halves of date-and-time columns.
class CrmCampaniasRecord : public data::Record {
public:
  explicit CrmCampaniasRecord(const data::FileDecl& file) : Record(file) {}

  data::ShortField ID_CAMP{this, "ID_CAMP"};
  data::CStringField DESCRIPCION{this, "DESCRIPCION", 101};
  data::DateField FECHA_DESDE_D{this, "FECHA_DESDE_D"};
  data::TimeField FECHA_DESDE_T{this, "FECHA_DESDE_T"};
  data::DateField FECHA_HASTA_D{this, "FECHA_HASTA_D"};
  data::TimeField FECHA_HASTA_T{this, "FECHA_HASTA_T"};
  data::ShortField ID_LISTA_PRECIO{this, "ID_LISTA_PRECIO"};
  data::ByteField ACTIVO{this, "ACTIVO"};

  data::Key PORID{this, "PORID", {ID_CAMP}, data::Key::Primary};
  data::Key PORDESCRIP{this, "PORDESCRIP", {DESCRIPCION}};
};

extern const data::FileDecl CRM_CAMPANIAS;
extern thread_local CrmCampaniasRecord CRMCA;

}  // namespace kantova::pickers
