#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"

namespace kantova::data {

/// A town (TAB_LOCALIDADES, prefix LOC; second definition TAB_LOCALIDADES2,
/// LOC2). Its province is the row of TAB_PROVINCIAS with its country and
/// province codes.
class TabLocalidadesRecord : public Record {
public:
  explicit TabLocalidadesRecord(const FileDecl& file) : Record(file) {}

  LongField Id_Localidad{this, "Id_Localidad"};
  CStringField Id_Pais{this, "Id_Pais", 4};
  CStringField Descripcion{this, "Descripcion", 81};
  CStringField Id_Provincia{this, "Id_Provincia", 4};

  Key PorDescrip{this, "PorDescrip", {Descripcion}};
  Key PorProvincia_Id{this, "PorProvincia_Id", {Id_Provincia, Id_Localidad}};
  Key PorPais_Prov_Id{this, "PorPais_Prov_Id", {Id_Pais, Id_Provincia, Id_Localidad}};
  Key PorId{this, "PorId", {Id_Localidad}, Key::Primary};
};

extern const FileDecl TAB_LOCALIDADES;
extern const FileDecl TAB_LOCALIDADES2;
extern thread_local TabLocalidadesRecord LOC;
extern thread_local TabLocalidadesRecord LOC2;

}  // namespace kantova::data
