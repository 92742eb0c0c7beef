#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"

namespace kantova::company {

/// A voucher type as the Buenos Aires transport permit (COT of ARBA) codes
/// it, with its voucher letter (AR_ARBA_COT_CBTES_TIPOS, prefix AACPCBTT).
class ArArbaCotCbtesTiposRecord : public data::Record {
public:
  explicit ArArbaCotCbtesTiposRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField Id_AR_ARBA_COT_CbteTipo{this, "Id_AR_ARBA_COT_CbteTipo", 3};
  data::CStringField Descripcion{this, "Descripcion", 101};
  data::CStringField Letra{this, "Letra", 4};

  data::Key PorId{this, "PorId", {Id_AR_ARBA_COT_CbteTipo}, data::Key::Primary};
  data::Key PorDesc{this, "PorDesc", {Descripcion}};
};

extern const data::FileDecl AR_ARBA_COT_CBTES_TIPOS;
extern thread_local ArArbaCotCbtesTiposRecord AACPCBTT;

}  // namespace kantova::company
