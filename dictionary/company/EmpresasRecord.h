#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"

namespace kantova::company {

/// A company of the installation (EMPRESAS, prefix EPRE); GLO:ID_EMPRESA
/// names the one the user works for.
class EmpresasRecord : public data::Record {
public:
  explicit EmpresasRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField ID_EMPRESA{this, "ID_EMPRESA"};
  data::CStringField RAZON_SOCIAL{this, "RAZON_SOCIAL", 101};

  data::Key PORID{this, "PORID", {ID_EMPRESA}, data::Key::Primary};
};

extern const data::FileDecl EMPRESAS;
extern thread_local EmpresasRecord EPRE;

}  // namespace kantova::company
