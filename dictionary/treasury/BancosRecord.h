#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"

namespace kantova::dictionary {

/// A bank (BANCOS, prefix BAN), which clients name for their automatic debit.
class BancosRecord : public data::Record {
 public:
  explicit BancosRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Banco{this, "Id_Banco"};
  data::CStringField Descripcion{this, "Descripcion", 51};

  data::Key PORID{this, "PORID", {Id_Banco}, data::Key::Primary};
  data::Key PORDESCRIP{this, "PORDESCRIP", {Descripcion, Id_Banco}};
};

extern const data::FileDecl BANCOS;
extern thread_local BancosRecord BAN;

/// The second definition of the banks (BANCOS2, prefix BAN2), with a buffer
/// of its own, so that choosing a bank there leaves BAN as the caller had it.
extern const data::FileDecl BANCOS2;
extern thread_local BancosRecord BAN2;

}  // namespace kantova::dictionary
