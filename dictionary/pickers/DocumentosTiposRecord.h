#pragma once

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/StringField.h"

namespace kantova::pickers {

/// A kind of identity document, which client and contact records state for
/// their document number (DOCUMENTOS_TIPOS, prefix DOCTIP; second definition
/// DOCUMENTOS_TIPOS2, DOCTIP2).
class DocumentosTiposRecord : public data::Record {
 public:
  explicit DocumentosTiposRecord(const data::FileDecl& file) : Record(file) {}

  data::StringField ID_TIPO_DOC{this, "ID_TIPO_DOC", 3};
  data::StringField DESCRIPCION{this, "DESCRIPCION", 50};
  data::StringField ID_TRIBUTARIO{this, "ID_TRIBUTARIO", 2};
  /// 1 for a document whose number has letters (a passport): the client form
  /// then keeps it in Pasap_Nro instead of the numeric Doc_Nro.
  data::ByteField Flag_Alfa{this, "Flag_Alfa"};

  data::Key PORID{this, "PORID", {ID_TIPO_DOC}, data::Key::Primary};
  data::Key PORDESCRIP{this, "PORDESCRIP", {DESCRIPCION}};
};

extern const data::FileDecl DOCUMENTOS_TIPOS;
extern const data::FileDecl DOCUMENTOS_TIPOS2;
extern thread_local DocumentosTiposRecord DOCTIP;
extern thread_local DocumentosTiposRecord DOCTIP2;

}  // namespace kantova::pickers
