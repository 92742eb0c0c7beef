#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"

namespace kantova::company {

/// A province as the Buenos Aires transport permit (COT of ARBA) codes it
/// (AR_ARBA_COT_TAB_PROVINCIAS, prefix AACPROV).
class ArArbaCotTabProvinciasRecord : public data::Record {
public:
  explicit ArArbaCotTabProvinciasRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField Id_AR_ARBA_COT_TProv{this, "Id_AR_ARBA_COT_TProv", 3};
  data::CStringField Descripcion{this, "Descripcion", 101};

  data::Key PorId{this, "PorId", {Id_AR_ARBA_COT_TProv}, data::Key::Primary};
  data::Key PorDesc{this, "PorDesc", {Descripcion}};
};

extern const data::FileDecl AR_ARBA_COT_TAB_PROVINCIAS;
extern thread_local ArArbaCotTabProvinciasRecord AACPROV;

}  // namespace kantova::company
