#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/MemoField.h"
#include "platform/data/dict/Record.h"

namespace kantova::dictionary {

/// A band of a report (TAB_REPORTES_BANDAS, prefix TRPTB): one SQL statement
/// whose rows are printed or exported under the band's columns. The
/// statement may hold filter expressions, each between two "@@" markers,
/// which the engine replaces with the SQL of the user's filter values.
class TabReportesBandasRecord : public data::Record {
public:
  /// The most characters of a band's statement that the engines use.
  static constexpr int StatementWidth = 65536;

  explicit TabReportesBandasRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField Id_Reporte{this, "Id_Reporte", 51};
  /// Unique within the report; the band's columns refer to it.
  data::LongField Id_Banda{this, "Id_Banda"};
  /// The band's title: group header, progress line and export list.
  data::CStringField Descripcion{this, "Descripcion", 101};
  /// A long text column (BLOB text on Firebird), far beyond a VARCHAR.
  data::MemoField Consulta{this, "Consulta", StatementWidth};
  data::LongField Orden{this, "Orden"};

  data::Key PORID{this, "PORID", {Id_Reporte, Id_Banda}, data::Key::Primary};
  data::Key PORORDEN{this, "PORORDEN", {Id_Reporte, Orden}};
};

extern const data::FileDecl TAB_REPORTES_BANDAS;
extern thread_local TabReportesBandasRecord TRPTB;

}  // namespace kantova::dictionary
