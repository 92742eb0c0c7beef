#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"

namespace kantova::dictionary {

/// A predefined kind of e-mail (TAB_EMAILS_TIPOS, prefix TEMT) with the
/// subject its mails carry.
class TabEmailsTiposRecord : public data::Record {
 public:
  explicit TabEmailsTiposRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Tipo_Email{this, "Id_Tipo_Email"};
  data::CStringField Descripcion{this, "Descripcion", 101};
  data::CStringField Asunto{this, "Asunto", 401};

  data::Key PORID{this, "PORID", {Id_Tipo_Email}, data::Key::Primary};
  data::Key PORDESCRIP{this, "PORDESCRIP", {Descripcion, Id_Tipo_Email}};
};

extern const data::FileDecl TAB_EMAILS_TIPOS;
extern thread_local TabEmailsTiposRecord TEMT;

}  // namespace kantova::dictionary
