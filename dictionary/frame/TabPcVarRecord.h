#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"

namespace kantova::frame {

/// A value saved for one computer (TAB_PC_VAR, prefix PC): by the computer's
/// name and three keys (as a rule the library, the procedure and the variable),
/// each of up to 100 characters. The four key columns are indexed together,
/// which the database's 16 KB pages allow.
class TabPcVarRecord : public data::Record {
public:
  explicit TabPcVarRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField Nombre_PC{this, "Nombre_PC", 101};
  data::CStringField Clave1{this, "Clave1", 101};
  data::CStringField Clave2{this, "Clave2", 101};
  data::CStringField Clave3{this, "Clave3", 101};
  data::CStringField Valor{this, "Valor", 5001};

  data::Key PORID{this, "PORID", {Nombre_PC, Clave1, Clave2, Clave3}, data::Key::Primary};
};

extern const data::FileDecl TAB_PC_VAR;
extern thread_local TabPcVarRecord PC;

}  // namespace kantova::frame
