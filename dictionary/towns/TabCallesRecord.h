#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"

namespace kantova::pickers {

/// A street (TAB_CALLES, prefix CAL). It names its town by number and keeps
/// the town's country and province codes beside it, so that a street can be
/// shown with its town, province and country.
class TabCallesRecord : public data::Record {
 public:
  explicit TabCallesRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField ID_CALLE{this, "ID_CALLE"};
  data::CStringField ID_PAIS{this, "ID_PAIS", 4};
  data::CStringField ID_PROVINCIA{this, "ID_PROVINCIA", 4};
  data::LongField ID_LOCALIDAD{this, "ID_LOCALIDAD"};
  data::CStringField NOMBRE{this, "NOMBRE", 81};

  data::Key PORCALLE{this, "PORCALLE", {ID_CALLE}, data::Key::Primary};
  data::Key PORDESCRIP{this, "PORDESCRIP", {NOMBRE}};
  data::Key PORLOC{this, "PORLOC", {ID_LOCALIDAD}};
};

extern const data::FileDecl TAB_CALLES;
extern thread_local TabCallesRecord CAL;

}  // namespace kantova::pickers
