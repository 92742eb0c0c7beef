#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DecimalField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"

namespace kantova::data {

/// A province or state (TAB_PROVINCIAS, prefix PROV; second definition
/// TAB_PROVINCIAS2, TPROV2). A province is identified by its country and its
/// code together.
class TabProvinciasRecord : public Record {
public:
  explicit TabProvinciasRecord(const FileDecl& file) : Record(file) {}

  CStringField Id_Provincia{this, "Id_Provincia", 4};
  CStringField Descripcion{this, "Descripcion", 51};
  CStringField Id_Pais{this, "Id_Pais", 4};
  DecimalField Porc_IB{this, "Porc_IB", 5, 2};
  DecimalField Porc_IB2{this, "Porc_IB2", 5, 2};
  DecimalField Alicuota_CM{this, "Alicuota_CM", 8, 5};
  CStringField Id_Tributario{this, "Id_Tributario", 6};
  CStringField Id_AR_ARBA_COT_TProv{this, "Id_AR_ARBA_COT_TProv", 3};

  Key PorDescrip{this, "PorDescrip", {Descripcion}};
  Key PorPais_Id{this, "PorPais_Id", {Id_Pais, Id_Provincia}, Key::Primary};
  Key PorId{this, "PorId", {Id_Provincia}};
};

extern const FileDecl TAB_PROVINCIAS;
extern const FileDecl TAB_PROVINCIAS2;
extern thread_local TabProvinciasRecord PROV;
extern thread_local TabProvinciasRecord TPROV2;

}  // namespace kantova::data
