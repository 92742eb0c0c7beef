#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::dictionary {

/// An account type (BANCOS_CTAS_TIPO, prefix BCT): savings, fixed-term
/// deposit, loan... The second and third definitions (BCT2, BCT3) have
/// buffers of their own.
class BancosCtasTipoRecord : public data::Record {
 public:
  explicit BancosCtasTipoRecord(const data::FileDecl& file) : Record(file) {}

  data::ShortField Id_Bco_Cta_Tipo{this, "Id_Bco_Cta_Tipo"};
  data::CStringField Descripcion{this, "Descripcion", 101};

  data::Key PORID{this, "PORID", {Id_Bco_Cta_Tipo}, data::Key::Primary};
};

extern const data::FileDecl BANCOS_CTAS_TIPO;
extern thread_local BancosCtasTipoRecord BCT;

extern const data::FileDecl BANCOS_CTAS_TIPO2;
extern thread_local BancosCtasTipoRecord BCT2;

extern const data::FileDecl BANCOS_CTAS_TIPO3;
extern thread_local BancosCtasTipoRecord BCT3;

}  // namespace kantova::dictionary
