#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"

namespace kantova::company {

/// A logical depot, a stock location inside one physical depot (DEP_LOGICOS,
/// prefix DEPLOG; second definition DEP_LOGICOS2, prefix DEPLOG2). It is
/// identified by its physical depot's number together with its own, so two
/// warehouses may both have a location "01".
class DepLogicosRecord : public data::Record {
public:
  explicit DepLogicosRecord(const data::FileDecl& file) : Record(file) {}

  /// The physical depot it belongs to; empty in rows nobody may choose.
  data::CStringField ID_DEPOSITO_FISICO{this, "ID_DEPOSITO_FISICO", 4};
  data::CStringField ID_DEPOSITO_LOG{this, "ID_DEPOSITO_LOG", 4};
  data::CStringField DESCRIPCION{this, "DESCRIPCION", 36};

  data::Key PORID{this, "PORID", {ID_DEPOSITO_FISICO, ID_DEPOSITO_LOG}, data::Key::Primary};
  data::Key PORDESCRIP_ID{this, "PORDESCRIP_ID", {DESCRIPCION, ID_DEPOSITO_FISICO, ID_DEPOSITO_LOG}};
};

extern const data::FileDecl DEP_LOGICOS;
extern const data::FileDecl DEP_LOGICOS2;
extern thread_local DepLogicosRecord DEPLOG;
extern thread_local DepLogicosRecord DEPLOG2;

}  // namespace kantova::company
