#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"

namespace kantova::pickers {

/// A nationality that a client record names (TAB_NACIONALIDADES, prefix
/// NAC). Its code is kept in a field named after the country code, as the
/// nationalities were first taken from the country table.
class TabNacionalidadesRecord : public data::Record {
public:
  explicit TabNacionalidadesRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField Id_Pais{this, "Id_Pais", 4};
  data::CStringField Descripcion{this, "Descripcion", 51};

  data::Key PorDescrip{this, "PorDescrip", {Descripcion}};
  data::Key PorId{this, "PorId", {Id_Pais}, data::Key::Primary};
};

extern const data::FileDecl TAB_NACIONALIDADES;
extern thread_local TabNacionalidadesRecord NAC;

}  // namespace kantova::pickers
