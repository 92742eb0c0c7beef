#pragma once

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::frame {

/// The change of one control of a report (XREPORTES_ITEMS, table
/// "XREPORTES_ITEMS", prefix REPI), keyed by report id and control number.
/// Libre1 and Libre2 are kept for the customisation editor; the report
/// customisation does not read them.
class XReportesItemsRecord : public data::Record {
public:
  explicit XReportesItemsRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField Id_Reporte{this, "Id_Reporte", 51};
  data::LongField Id_Control{this, "Id_Control"};
  data::CStringField Nombre{this, "Nombre", 201};
  data::CStringField Texto{this, "Texto", 5001};
  data::ShortField Tipo{this, "Tipo"};
  data::CStringField Fuente{this, "Fuente", 32};
  data::LongField Fuente_Tamanio{this, "Fuente_Tamanio"};
  data::LongField Fuente_Color{this, "Fuente_Color"};
  data::LongField Fuente_Estilo{this, "Fuente_Estilo"};
  data::LongField Fuente_Charset{this, "Fuente_Charset"};
  data::LongField Fuente_Color2{this, "Fuente_Color2"};
  data::LongField Color_Fondo{this, "Color_Fondo"};
  data::LongField X{this, "X"};
  data::LongField Y{this, "Y"};
  data::LongField Ancho{this, "Ancho"};
  data::LongField Alto{this, "Alto"};
  data::ByteField Libre1{this, "Libre1"};
  data::ByteField Libre2{this, "Libre2"};
  data::ByteField Oculto{this, "Oculto"};
  data::ByteField Aplicar{this, "Aplicar"};

  data::Key PORID{this, "PORID", {Id_Reporte, Id_Control}, data::Key::Primary};
};

extern const data::FileDecl XREPORTES_ITEMS;
extern thread_local XReportesItemsRecord REPI;

}  // namespace kantova::frame
