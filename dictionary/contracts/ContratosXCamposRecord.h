#pragma once

#include "dictionary/contracts/ContratosRecord.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"

namespace kantova::dictionary {

/// The extra fields' values of a contract (CONTRATOS_XCAMPOS, prefix CONTXC),
/// one row per contract and extra field of the entity "CONTRATO".
class ContratosXCamposRecord : public data::Record {
 public:
  explicit ContratosXCamposRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Contrato{this, "Id_Contrato"};
  data::LongField Id_XCampo{this, "Id_XCampo"};
  data::CStringField Valor{this, "Valor", 256};

  data::Key PORID{this, "PORID", {Id_Contrato, Id_XCampo}, data::Key::Primary};
};

extern const data::FileDecl CONTRATOS_XCAMPOS;
extern thread_local ContratosXCamposRecord CONTXC;

}  // namespace kantova::dictionary
