#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"

namespace kantova::company {

/// A VAT category of clients and providers (IVA, prefix IVA): Responsable
/// Inscripto, Monotributo, Exento...
class IvaRecord : public data::Record {
public:
  explicit IvaRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField ID_IVA{this, "ID_IVA", 4};
  data::CStringField DESCRIPCION{this, "DESCRIPCION", 36};

  data::Key PORID{this, "PORID", {ID_IVA}, data::Key::Primary};
  data::Key PORDESC{this, "PORDESC", {DESCRIPCION}};
};

/// The file is IVA in the data library; its record prefix is IVA too, so in
/// C++ the declaration takes the name IVA_FILE and the buffer keeps IVA.
extern const data::FileDecl IVA_FILE;
extern thread_local IvaRecord IVA;

}  // namespace kantova::company
