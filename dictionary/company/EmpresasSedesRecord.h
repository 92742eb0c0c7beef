#pragma once

#include "platform/data/dict/BlobField.h"
#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::company {

/// A site of the company, the top level of its premises (EMPRESAS_SEDES,
/// prefix ESE): a building or plot with its sectors and their resources.
/// Site 0 is not a real site: lists of sites to choose from leave it out.
class EmpresasSedesRecord : public data::Record {
public:
  explicit EmpresasSedesRecord(const data::FileDecl& file) : Record(file) {}

  data::ShortField Id_Sede{this, "Id_Sede"};
  /// The site number users know it by.
  data::LongField Sede_Nro{this, "Sede_Nro"};
  data::CStringField Descripcion{this, "Descripcion", 51};
  data::CStringField Domicilio{this, "Domicilio", 101};
  data::CStringField Telefono{this, "Telefono", 101};
  /// 1 = active.
  data::ByteField Activo{this, "Activo"};
  /// The site's floor plan, a picture the sector buttons are laid over;
  /// empty when the site has none.
  data::BlobField Plano{this, "Plano"};

  data::Key PorDescrip{this, "PorDescrip", {Descripcion}};
  data::Key PorNro_Sede{this, "PorNro_Sede", {Sede_Nro}};
  data::Key PorId{this, "PorId", {Id_Sede}, data::Key::Primary};
};

extern const data::FileDecl EMPRESAS_SEDES;
extern thread_local EmpresasSedesRecord ESE;

}  // namespace kantova::company
