#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"

namespace kantova::data::testing {

/// The platform tests' own town table (PRUEBA_LOCALIDADES, prefix PLOC;
/// second definition PRUEBA_LOCALIDADES2, PLOC2), with a drawn number as its
/// primary key and its province as the row of PRUEBA_PROVINCIAS with its
/// country and province codes. Never part of the library.
class PruebaLocalidadesRecord : public Record {
public:
  explicit PruebaLocalidadesRecord(const FileDecl& file) : Record(file) {}

  LongField Id_Localidad{this, "Id_Localidad"};
  CStringField Id_Pais{this, "Id_Pais", 4};
  CStringField Descripcion{this, "Descripcion", 81};
  CStringField Id_Provincia{this, "Id_Provincia", 4};

  Key PorDescrip{this, "PorDescrip", {Descripcion}};
  Key PorProvincia_Id{this, "PorProvincia_Id", {Id_Provincia, Id_Localidad}};
  Key PorPais_Prov_Id{this, "PorPais_Prov_Id", {Id_Pais, Id_Provincia, Id_Localidad}};
  Key PorId{this, "PorId", {Id_Localidad}, Key::Primary};
};

extern const FileDecl PRUEBA_LOCALIDADES;
extern const FileDecl PRUEBA_LOCALIDADES2;
extern thread_local PruebaLocalidadesRecord PLOC;
extern thread_local PruebaLocalidadesRecord PLOC2;

}  // namespace kantova::data::testing
