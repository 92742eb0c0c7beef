/*
 * Lays out a country row and its keys for both declarations; the constructor's argument decides
 * which one a record serves.
 */
#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"

namespace kantova::data {

/// A country (TAB_PAISES, prefix PAI; second definition TAB_PAISES2, PAI2).
class TabPaisesRecord : public Record {
public:
  explicit TabPaisesRecord(const FileDecl& file) : Record(file) {}

  CStringField Id_Pais{this, "Id_Pais", 4};
  CStringField Descripcion{this, "Descripcion", 51};

  // The keys refer to fields, and members are initialised in declaration order, so keep them below
  // the fields.
  Key PorDescrip{this, "PorDescrip", {Descripcion}};
  Key PorId{this, "PorId", {Id_Pais}, Key::Primary};
};

extern const FileDecl TAB_PAISES;
extern const FileDecl TAB_PAISES2;
extern thread_local TabPaisesRecord PAI;
extern thread_local TabPaisesRecord PAI2;

}  // namespace kantova::data
