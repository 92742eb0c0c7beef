#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::company {

/// A sector of a site (EMPRESAS_SEDES_SECTORES, prefix ESS): the pool, the
/// gym, a court. Each sector may be placed on its site's floor plan, in
/// window units; a sector without a position is left off the plan. Sector 0
/// is not a real sector.
class EmpresasSedesSectoresRecord : public data::Record {
public:
  explicit EmpresasSedesSectoresRecord(const data::FileDecl& file) : Record(file) {}

  data::ShortField Id_Sector{this, "Id_Sector"};
  data::ShortField Id_Sede{this, "Id_Sede"};
  data::CStringField Descripcion{this, "Descripcion", 151};
  /// The short code other modules file the sector under.
  data::CStringField Codigo{this, "Codigo", 11};
  data::LongField Pos_X{this, "Pos_X"};
  data::LongField Pos_Y{this, "Pos_Y"};
  data::LongField Ancho{this, "Ancho"};
  data::LongField Alto{this, "Alto"};

  data::Key PorDescrip{this, "PorDescrip", {Descripcion}};
  data::Key PorId{this, "PorId", {Id_Sector}, data::Key::Primary};
  data::Key PorSede{this, "PorSede", {Id_Sede}};
};

extern const data::FileDecl EMPRESAS_SEDES_SECTORES;
extern thread_local EmpresasSedesSectoresRecord ESS;

}  // namespace kantova::company
