#pragma once

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"

namespace kantova::company {

/// A segment of the month (TAB_MES_TRAMOS, prefix TMT): a span of days,
/// from DESDE to HASTA, that collection schedules and programme timetables
/// refer to.
class TabMesTramosRecord : public data::Record {
public:
  explicit TabMesTramosRecord(const data::FileDecl& file) : Record(file) {}

  data::ByteField ID_MES_TRAMO{this, "ID_MES_TRAMO"};
  data::CStringField DESCRIPCION{this, "DESCRIPCION", 51};
  data::ByteField DESDE{this, "DESDE"};
  data::ByteField HASTA{this, "HASTA"};

  data::Key PORID{this, "PORID", {ID_MES_TRAMO}, data::Key::Primary};
  data::Key PORDES{this, "PORDES", {DESCRIPCION}};
};

extern const data::FileDecl TAB_MES_TRAMOS;
extern thread_local TabMesTramosRecord TMT;

}  // namespace kantova::company
