#pragma once

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"

namespace kantova::frame {

/// A screen text of up to 300 characters and its translation into one
/// language (TAB_IDIOMAS_TRAD, prefix TIDIT), keyed by the language and the
/// text.
class TabIdiomasTradRecord : public data::Record {
public:
  explicit TabIdiomasTradRecord(const data::FileDecl& file) : Record(file) {}

  data::ByteField ID_IDIOMA{this, "ID_IDIOMA"};
  data::CStringField TEXTO{this, "TEXTO", 301};
  data::CStringField TRADUCCION{this, "TRADUCCION", 1001};

  data::Key PORID{this, "PORID", {ID_IDIOMA, TEXTO}, data::Key::Primary};
};

extern const data::FileDecl TAB_IDIOMAS_TRAD;
extern thread_local TabIdiomasTradRecord TIDIT;

}  // namespace kantova::frame
