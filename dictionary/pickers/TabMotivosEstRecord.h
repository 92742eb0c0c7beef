#pragma once

#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"
#include "platform/data/dict/StringField.h"

namespace kantova::pickers {

/// A reason given when a client's or voucher's state changes
/// (TAB_MOTIVOS_EST, prefix TME; second definition TAB_MOTIVOS_EST2, TME2).
class TabMotivosEstRecord : public data::Record {
public:
  explicit TabMotivosEstRecord(const data::FileDecl& file) : Record(file) {}

  data::ShortField ID_MOTIVO_EST{this, "ID_MOTIVO_EST"};
  data::StringField DESCRIPCION{this, "DESCRIPCION", 50};

  data::Key PORID{this, "PORID", {ID_MOTIVO_EST}, data::Key::Primary};
  data::Key PORDES{this, "PORDES", {DESCRIPCION}};
};

extern const data::FileDecl TAB_MOTIVOS_EST;
extern const data::FileDecl TAB_MOTIVOS_EST2;
extern thread_local TabMotivosEstRecord TME;
extern thread_local TabMotivosEstRecord TME2;

}  // namespace kantova::pickers
