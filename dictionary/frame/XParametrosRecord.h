#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DateField.h"
#include "platform/data/dict/DecimalField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"
#include "platform/data/dict/TimeField.h"

namespace kantova::frame {

/// A parameter of the installation (XPARAMETROS, prefix XPAR): its name, a
/// description, its data type and its value in the column of that type. The
/// date and the time values have a column each, so that a time is kept
/// without a date to carry it.
class XParametrosRecord : public data::Record {
public:
  explicit XParametrosRecord(const data::FileDecl& file) : Record(file) {}

  data::ShortField SetDatos{this, "SetDatos"};
  data::CStringField IdParametro{this, "IdParametro", 21};
  data::CStringField Grupo{this, "Grupo", 21};
  data::CStringField Descripcion{this, "Descripcion", 81};
  data::ShortField Orden{this, "Orden"};
  data::CStringField Ayuda{this, "Ayuda", 5001};
  data::CStringField TipoDato{this, "TipoDato", 11};
  data::CStringField ValorString{this, "ValorString", 41};
  data::LongField ValorInteger{this, "ValorInteger"};
  data::DateField ValorDate{this, "ValorDate"};
  data::TimeField ValorTime{this, "ValorTime"};
  data::DecimalField ValorDecimal{this, "ValorDecimal", 15, 4};
  data::CStringField ValorMemo{this, "ValorMemo", 5001};

  data::Key PorId{this, "PorId", {SetDatos, IdParametro}, data::Key::Primary};
};

extern const data::FileDecl XPARAMETROS;
extern thread_local XParametrosRecord XPAR;

}  // namespace kantova::frame
