#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"

namespace kantova::company {

/// A document type as the Buenos Aires transport permit (COT of ARBA) codes
/// it (AR_ARBA_COT_DOCUMENTOS_TIPOS, prefix AACDOCT).
class ArArbaCotDocumentosTiposRecord : public data::Record {
public:
  explicit ArArbaCotDocumentosTiposRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField Id_AR_ARBA_COT_Tipo_Doc{this, "Id_AR_ARBA_COT_Tipo_Doc", 3};
  data::CStringField Descripcion{this, "Descripcion", 101};

  data::Key PorId{this, "PorId", {Id_AR_ARBA_COT_Tipo_Doc}, data::Key::Primary};
  data::Key PorDesc{this, "PorDesc", {Descripcion}};
};

extern const data::FileDecl AR_ARBA_COT_DOCUMENTOS_TIPOS;
extern thread_local ArArbaCotDocumentosTiposRecord AACDOCT;

}  // namespace kantova::company
