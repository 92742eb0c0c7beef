#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DecimalField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"

namespace kantova::data::testing {

/// The platform tests' own province table (PRUEBA_PROVINCIAS, prefix PPROV;
/// second definition PRUEBA_PROVINCIAS2, PPROV2). A province is identified
/// by its country and its code together, so that ranges and joins follow a
/// link of two fields. Never part of the library.
class PruebaProvinciasRecord : public Record {
public:
  explicit PruebaProvinciasRecord(const FileDecl& file) : Record(file) {}

  CStringField Id_Provincia{this, "Id_Provincia", 4};
  CStringField Descripcion{this, "Descripcion", 51};
  CStringField Id_Pais{this, "Id_Pais", 4};
  DecimalField Porc_IB2{this, "Porc_IB2", 5, 2};

  Key PorDescrip{this, "PorDescrip", {Descripcion}};
  Key PorPais_Id{this, "PorPais_Id", {Id_Pais, Id_Provincia}, Key::Primary};
  Key PorId{this, "PorId", {Id_Provincia}};
};

extern const FileDecl PRUEBA_PROVINCIAS;
extern const FileDecl PRUEBA_PROVINCIAS2;
extern thread_local PruebaProvinciasRecord PPROV;
extern thread_local PruebaProvinciasRecord PPROV2;

}  // namespace kantova::data::testing
