#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::dictionary {

/// A co-holder of a client account (BANCOS_CTAS_TITULARES, prefix BCTIT): one
/// row per further client of the account. The second and third definitions
/// (BCTIT2, BCTIT3) have buffers of their own.
class BancosCtasTitularesRecord : public data::Record {
 public:
  explicit BancosCtasTitularesRecord(const data::FileDecl& file) : Record(file) {}

  data::ShortField Id_Cta_Banco{this, "Id_Cta_Banco"};
  data::LongField Id_Cliente{this, "Id_Cliente"};

  data::Key PORID{this, "PORID", {Id_Cta_Banco, Id_Cliente}, data::Key::Primary};
  data::Key PORCLIENTE{this, "PORCLIENTE", {Id_Cliente, Id_Cta_Banco}};
};

extern const data::FileDecl BANCOS_CTAS_TITULARES;
extern thread_local BancosCtasTitularesRecord BCTIT;

extern const data::FileDecl BANCOS_CTAS_TITULARES2;
extern thread_local BancosCtasTitularesRecord BCTIT2;

extern const data::FileDecl BANCOS_CTAS_TITULARES3;
extern thread_local BancosCtasTitularesRecord BCTIT3;

}  // namespace kantova::dictionary
