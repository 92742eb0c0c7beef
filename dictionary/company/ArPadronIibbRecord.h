#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DecimalField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"

namespace kantova::company {

/// A row of the provincial gross-income tax register (AR_PADRON_IIBB, prefix
/// AAPIB): per CUIT, a withholding or perception type with its rate and its
/// multilateral-agreement coefficient.
class ArPadronIibbRecord : public data::Record {
 public:
  explicit ArPadronIibbRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField Cuit{this, "Cuit", 12};
  data::CStringField Id_Reten_Tipo{this, "Id_Reten_Tipo", 11};
  data::DecimalField Alicuota{this, "Alicuota", 7, 2};
  data::DecimalField Coeficiente{this, "Coeficiente", 11, 5};

  data::Key PORCUIT{this, "PORCUIT", {Cuit, Id_Reten_Tipo}, data::Key::Primary};
};

extern const data::FileDecl AR_PADRON_IIBB;
extern thread_local ArPadronIibbRecord AAPIB;

}  // namespace kantova::company
