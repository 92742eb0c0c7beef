#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"

namespace kantova::frame {

/// A customised window (XVENTANAS, table "xVentanas", prefix XVN): its caption
/// and font, one row per window id (the procedure's registered name).
class XVentanasRecord : public data::Record {
public:
  explicit XVentanasRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField Id_Ventana{this, "Id_Ventana", 51};
  data::CStringField Titulo{this, "Titulo", 201};
  data::CStringField Fuente{this, "Fuente", 32};
  data::LongField Fuente_Tamanio{this, "Fuente_Tamanio"};
  data::LongField Fuente_Color{this, "Fuente_Color"};
  data::LongField Fuente_Estilo{this, "Fuente_Estilo"};
  data::LongField Fuente_Charset{this, "Fuente_Charset"};

  data::Key PORID{this, "PORID", {Id_Ventana}, data::Key::Primary};
};

extern const data::FileDecl XVENTANAS;
extern thread_local XVentanasRecord XVN;

}  // namespace kantova::frame
