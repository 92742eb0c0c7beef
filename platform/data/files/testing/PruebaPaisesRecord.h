#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"

namespace kantova::data::testing {

/// The platform tests' own country table (PRUEBA_PAISES, prefix PPAI; second
/// definition PRUEBA_PAISES2, PPAI2): the parent of their provinces, towns
/// and ranges. Never part of the library.
class PruebaPaisesRecord : public Record {
public:
  explicit PruebaPaisesRecord(const FileDecl& file) : Record(file) {}

  CStringField Id_Pais{this, "Id_Pais", 4};
  CStringField Descripcion{this, "Descripcion", 51};

  Key PorDescrip{this, "PorDescrip", {Descripcion}};
  Key PorId{this, "PorId", {Id_Pais}, Key::Primary};
};

extern const FileDecl PRUEBA_PAISES;
extern const FileDecl PRUEBA_PAISES2;
extern thread_local PruebaPaisesRecord PPAI;
extern thread_local PruebaPaisesRecord PPAI2;

}  // namespace kantova::data::testing
