#pragma once

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"
#include "platform/data/dict/StringField.h"

namespace kantova::pickers {

/// A provider of the company (PROVEEDORES, prefix PROVE; second definition
/// PROVEEDORES2, PROV2, so that a window can hold a second provider without
/// touching the first). A provider is of one type (PROVEEDORES_TIPOS), has
/// a VAT category (IVA) and lives in a town (TAB_LOCALIDADES) of a province
/// (TAB_PROVINCIAS) of a country. Carriers are the providers of one type.
class ProveedoresRecord : public data::Record {
public:
  explicit ProveedoresRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField ID_PROVEEDOR{this, "ID_PROVEEDOR"};
  data::CStringField ID_PROVEEDOR_EXTERNO{this, "ID_PROVEEDOR_EXTERNO", 26};
  data::CStringField RAZON_SOCIAL{this, "RAZON_SOCIAL", 101};
  data::CStringField NOMBRE_FANTASIA{this, "NOMBRE_FANTASIA", 101};
  data::CStringField TELEFONO{this, "TELEFONO", 301};
  data::CStringField EMAIL{this, "EMAIL", 301};
  data::CStringField ID_PAIS{this, "ID_PAIS", 4};
  data::CStringField ID_PROVINCIA{this, "ID_PROVINCIA", 4};
  data::LongField ID_LOCALIDAD{this, "ID_LOCALIDAD"};
  data::ShortField ID_TIPO_PRO{this, "ID_TIPO_PRO"};
  data::StringField ID_IVA{this, "ID_IVA", 3};
  /// The tax number: its eleven digits, shown as "30-71234567-9".
  data::CStringField CUIT{this, "CUIT", 20};
  /// 1 for a provider still in use; the pickers list no other.
  data::ByteField ACTIVO{this, "ACTIVO"};

  data::Key PORID{this, "PORID", {ID_PROVEEDOR}, data::Key::Primary};
  data::Key PORNOMBRE_ID{this, "PORNOMBRE_ID", {RAZON_SOCIAL, ID_PROVEEDOR}};
  data::Key PORRAZID{this, "PORRAZID", {RAZON_SOCIAL, ID_PROVEEDOR}};
  data::Key PORIDEXTERNO{this, "PORIDEXTERNO", {ID_PROVEEDOR_EXTERNO}};
  data::Key PORPROV_LOC_ID{this, "PORPROV_LOC_ID", {ID_PROVINCIA, ID_LOCALIDAD, ID_PROVEEDOR}};
  data::Key PORTIPO{this, "PORTIPO", {ID_TIPO_PRO}};
  data::Key PORIVA_COD{this, "PORIVA_COD", {ID_IVA, ID_PROVEEDOR}};
  data::Key PORCUITRAZID{this, "PORCUITRAZID", {CUIT, RAZON_SOCIAL, ID_PROVEEDOR}};
  data::Key PORFANT{this, "PORFANT", {NOMBRE_FANTASIA}};
};

extern const data::FileDecl PROVEEDORES;
extern const data::FileDecl PROVEEDORES2;
extern thread_local ProveedoresRecord PROVE;
extern thread_local ProveedoresRecord PROV2;

}  // namespace kantova::pickers
