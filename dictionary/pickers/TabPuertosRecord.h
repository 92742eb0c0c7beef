#pragma once

#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/StringField.h"

namespace kantova::pickers {

/// A port, which client records and their branch rows refer to (TAB_PUERTOS,
/// prefix TTP; second definition TAB_PUERTOS2, TTP2).
class TabPuertosRecord : public data::Record {
public:
  explicit TabPuertosRecord(const data::FileDecl& file) : Record(file) {}

  data::StringField ID_PUERTO{this, "ID_PUERTO", 3};
  data::StringField DESCRIPCION{this, "DESCRIPCION", 50};

  data::Key PORID{this, "PORID", {ID_PUERTO}, data::Key::Primary};
  data::Key PORDES{this, "PORDES", {DESCRIPCION}};
};

extern const data::FileDecl TAB_PUERTOS;
extern const data::FileDecl TAB_PUERTOS2;
extern thread_local TabPuertosRecord TTP;
extern thread_local TabPuertosRecord TTP2;

}  // namespace kantova::pickers
