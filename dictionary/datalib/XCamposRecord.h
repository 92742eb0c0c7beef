#pragma once

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"
#include "platform/data/dict/StringField.h"

namespace kantova::dictionary {

/// The definition of one extra field of an entity (XCAMPOS, prefix XCAM): the
/// user-defined fields the data library keeps for clients ("CLIENTE") and
/// contracts ("CONTRATO"). A field with an empty TIPO applies to every type of
/// the entity; one with a type (a client or contract type code, as text) only
/// to that type. The columns are this library's own choice.
class XCamposRecord : public data::Record {
public:
  explicit XCamposRecord(const data::FileDecl& file) : Record(file) {}

  data::StringField ENTIDAD{this, "ENTIDAD", 30};
  data::LongField ID_XCAMPO{this, "ID_XCAMPO"};
  /// For a set owned by a text (a report's filters), the owner: a report id.
  data::StringField TIPO{this, "TIPO", 51};
  data::StringField DESCRIPCION{this, "DESCRIPCION", 60};
  data::ShortField LARGO{this, "LARGO"};
  data::ByteField OBLIGATORIO{this, "OBLIGATORIO"};
  data::ShortField ORDEN{this, "ORDEN"};
  /// The kind of value the field holds, by the name printouts show it under:
  /// "STRING", "INTEGER", "DATE", "TIME", "DECIMAL", "MEMO".
  data::StringField TIPO_DATO{this, "TIPO_DATO", 20};

  data::Key PORID{this, "PORID", {ENTIDAD, ID_XCAMPO}, data::Key::Primary};
  data::Key PORORDEN{this, "PORORDEN", {ENTIDAD, ORDEN}};
};

/// The value of one extra field of one entity row (XCAMPOS_VALORES, prefix
/// XCAV), by the entity's number. Columns of this library's own choice.
class XCamposValoresRecord : public data::Record {
public:
  explicit XCamposValoresRecord(const data::FileDecl& file) : Record(file) {}

  data::StringField ENTIDAD{this, "ENTIDAD", 30};
  data::LongField ID_ENTIDAD{this, "ID_ENTIDAD"};
  data::LongField ID_XCAMPO{this, "ID_XCAMPO"};
  data::StringField VALOR{this, "VALOR", 255};

  data::Key PORID{this, "PORID", {ENTIDAD, ID_ENTIDAD, ID_XCAMPO}, data::Key::Primary};
};

extern const data::FileDecl XCAMPOS;
extern const data::FileDecl XCAMPOS_VALORES;
extern thread_local XCamposRecord XCAM;
extern thread_local XCamposValoresRecord XCAV;

}  // namespace kantova::dictionary
