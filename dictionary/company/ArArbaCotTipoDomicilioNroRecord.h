#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"

namespace kantova::company {

/// An address type as the Buenos Aires transport permit (COT of ARBA) codes
/// it (AR_ARBA_COT_TIPO_DOMICILIO_NRO, prefix AACRDN).
class ArArbaCotTipoDomicilioNroRecord : public data::Record {
public:
  explicit ArArbaCotTipoDomicilioNroRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField Id_AR_ARBA_COT_Tipo_Dom_Nro{this, "Id_AR_ARBA_COT_Tipo_Dom_Nro", 6};
  data::CStringField Descripcion{this, "Descripcion", 101};

  data::Key PorId{this, "PorId", {Id_AR_ARBA_COT_Tipo_Dom_Nro}, data::Key::Primary};
  data::Key PorDesc{this, "PorDesc", {Descripcion}};
};

extern const data::FileDecl AR_ARBA_COT_TIPO_DOMICILIO_NRO;
extern thread_local ArArbaCotTipoDomicilioNroRecord AACRDN;

}  // namespace kantova::company
