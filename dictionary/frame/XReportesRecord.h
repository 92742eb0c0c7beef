/*
 * Defines the row that holds the settings of a customised report as a whole; the changes of its
 * single controls are rows of XREPORTES_ITEMS with the same Id_Reporte.
 */
#pragma once

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"

namespace kantova::frame {

/// A customised report (XREPORTES, table "XReportes", prefix REP): its font,
/// colours, position, paper and units, applied when Aplicar is 1.
class XReportesRecord : public data::Record {
public:
  explicit XReportesRecord(const data::FileDecl& file) : Record(file) {}

  // XREPORTES_ITEMS declares its Id_Reporte with the same size; change both together, or an id may
  // fit one table and not the other.
  data::CStringField Id_Reporte{this, "Id_Reporte", 51};
  data::CStringField Titulo{this, "Titulo", 201};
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
  data::LongField Papel{this, "Papel"};
  data::LongField Papel_Ancho{this, "Papel_Ancho"};
  data::LongField Papel_Alto{this, "Papel_Alto"};
  // Size 2 leaves room for one character and the terminator.
  data::CStringField Unidades{this, "Unidades", 2};
  data::ByteField Apaisado{this, "Apaisado"};
  data::ByteField Aplicar{this, "Aplicar"};

  // Must stay below Id_Reporte: members are built in order of declaration, and the key refers to
  // that field.
  data::Key PORID{this, "PORID", {Id_Reporte}, data::Key::Primary};
};

extern const data::FileDecl XREPORTES;
extern thread_local XReportesRecord REP;

}  // namespace kantova::frame
