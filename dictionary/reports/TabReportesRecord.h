#pragma once

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::dictionary {

/// A report of the report tree, or a group of it (TAB_REPORTES, prefix TRPT).
/// The kind letter says who runs it: "R" the external report writer, "D" a
/// procedure of a user library, "Q" the dynamic report engine from its bands
/// and columns, "W" a web page. The second definition TAB_REPORTES2 (prefix
/// TRPT2) has a buffer of its own for the report-group pickers, which list
/// the groups by description, by tree order and by parent.
///
/// A report id is at most 50 characters; it is the key every other report
/// table refers to the report by.
class TabReportesRecord : public data::Record {
public:
  explicit TabReportesRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField Id_Reporte{this, "Id_Reporte", 51};
  /// The report's title: window caption, page-header title, name in the tree.
  data::CStringField Descripcion{this, "Descripcion", 201};
  /// 1 for a group of the tree rather than a runnable report.
  data::ByteField Flag_Grupo{this, "Flag_Grupo"};
  data::CStringField Tipo{this, "Tipo", 2};
  /// 1 to print on a landscape page.
  data::ByteField Flag_Apaisado{this, "Flag_Apaisado"};
  data::CStringField Id_Reporte_Padre{this, "Id_Reporte_Padre", 51};
  /// Position of the row in the report tree.
  data::ShortField Orden{this, "Orden"};

  data::Key PORID{this, "PORID", {Id_Reporte}, data::Key::Primary};
  data::Key PORDESCRIP{this, "PORDESCRIP", {Descripcion}};
  data::Key PORORD{this, "PORORD", {Orden}};
  data::Key PORPAD{this, "PORPAD", {Id_Reporte_Padre}};
};

extern const data::FileDecl TAB_REPORTES;
extern const data::FileDecl TAB_REPORTES2;
extern thread_local TabReportesRecord TRPT;
extern thread_local TabReportesRecord TRPT2;

}  // namespace kantova::dictionary
