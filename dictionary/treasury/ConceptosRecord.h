#pragma once

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"

namespace kantova::dictionary {

/// A cash concept (CONCEPTOS, prefix CON), arranged in a tree through its parent.
class ConceptosRecord : public data::Record {
 public:
  explicit ConceptosRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Concepto{this, "Id_Concepto"};
  data::LongField Id_Concepto_Padre{this, "Id_Concepto_Padre"};
  data::LongField Id_Cta_Contable{this, "Id_Cta_Contable"};
  data::CStringField Descripcion{this, "Descripcion", 101};
  data::ByteField Activo{this, "Activo"};

  data::Key PORID{this, "PORID", {Id_Concepto}, data::Key::Primary};
  data::Key PORDESCRIPCION{this, "PORDESCRIPCION", {Descripcion, Id_Concepto}};
  data::Key PORPADDES{this, "PORPADDES", {Id_Concepto_Padre, Descripcion, Id_Concepto}};
};

extern const data::FileDecl CONCEPTOS;
extern thread_local ConceptosRecord CON;

/// The second definition of the concepts (CONCEPTOS2, prefix CON2), with a
/// buffer of its own: a concept's parent row is read into it.
extern const data::FileDecl CONCEPTOS2;
extern thread_local ConceptosRecord CON2;

}  // namespace kantova::dictionary
