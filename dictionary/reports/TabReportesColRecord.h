#pragma once

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"

namespace kantova::dictionary {

/// A column of a report's band (TAB_REPORTES_COL, prefix TRPTC). The n-th
/// row of a band in Orden order describes the n-th column of the band's
/// result; only the first 50 count. Positions and sizes are millimetres of
/// the report layout.
///
/// Orden need not be unique, so a column is identified by a number of its
/// own, Id_Columna, which the report procedures never read.
class TabReportesColRecord : public data::Record {
public:
  explicit TabReportesColRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField Id_Reporte{this, "Id_Reporte", 51};
  data::LongField Id_Banda{this, "Id_Banda"};
  data::LongField Id_Columna{this, "Id_Columna"};
  data::LongField Orden{this, "Orden"};
  /// Heading in the layout, in the CSV header and in the export list.
  data::CStringField Titulo{this, "Titulo", 101};
  /// "D" right, "C" centred, anything else left (compared upper-cased).
  data::CStringField Alineacion{this, "Alineacion", 2};
  data::LongField Pos_X{this, "Pos_X"};
  data::LongField Pos_Y{this, "Pos_Y"};
  data::LongField Ancho{this, "Ancho"};
  data::LongField Alto{this, "Alto"};
  /// Display picture of the value and the total; empty keeps the layout's.
  data::CStringField Formato{this, "Formato", 51};
  /// The total letter (see totalOf in the report definitions).
  data::CStringField Total{this, "Total", 2};
  /// Empty keeps the layout's font and ignores size, colour and style.
  data::CStringField Font_Nombre{this, "Font_Nombre", 101};
  data::LongField Font_Tamanio{this, "Font_Tamanio"};
  /// An RGB number.
  data::LongField Font_Color{this, "Font_Color"};
  data::LongField Font_Estilo{this, "Font_Estilo"};
  /// 1 printed; 0 not printed, but still offered for the CSV file.
  data::ByteField Flag_Visible{this, "Flag_Visible"};

  data::Key PORID{this, "PORID", {Id_Reporte, Id_Banda, Id_Columna}, data::Key::Primary};
  data::Key PORORDEN{this, "PORORDEN", {Id_Reporte, Id_Banda, Orden}};
};

extern const data::FileDecl TAB_REPORTES_COL;
extern thread_local TabReportesColRecord TRPTC;

}  // namespace kantova::dictionary
