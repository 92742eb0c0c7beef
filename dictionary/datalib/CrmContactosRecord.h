#pragma once

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DateField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"
#include "platform/data/dict/TimeField.h"

namespace kantova::dictionary {

/// A CRM contact with a client (CRM_CONTACTOS, prefix CRCT): when (Fecha,
/// Hora), what for (contact type, reason, sub-reason and objective, each a
/// code of the CRM's tables), which way (Tipo: 83, "S", a message to the
/// phone), with whom (Id_Cliente), what happened (Descripcion) and how it
/// stands (Id_Estado). The client form writes one after a failed phone
/// verification or message; the other columns belong to the CRM, which
/// this library does not otherwise read.
class CrmContactosRecord : public data::Record {
public:
  explicit CrmContactosRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Contacto{this, "Id_Contacto"};
  data::LongField Id_Contacto_Origen{this, "Id_Contacto_Origen"};
  data::DateField Fecha{this, "Fecha"};
  data::TimeField Hora{this, "Hora"};
  data::ShortField Id_Tipo_Contacto{this, "Id_Tipo_Contacto"};
  data::ShortField Id_Motivo{this, "Id_Motivo"};
  data::ShortField Id_SubMotivo{this, "Id_SubMotivo"};
  data::ShortField Id_Objetivo{this, "Id_Objetivo"};
  data::ByteField Tipo{this, "Tipo"};
  data::LongField Id_Cliente{this, "Id_Cliente"};
  data::LongField Id_Cliente2{this, "Id_Cliente2"};
  data::CStringField Descripcion{this, "Descripcion", 5001};
  data::ByteField Flag{this, "Flag"};
  data::DateField Fecha_Prox_D{this, "Fecha_Prox_D"};
  data::TimeField Fecha_Prox_T{this, "Fecha_Prox_T"};
  data::ShortField Id_Estado{this, "Id_Estado"};
  data::CStringField Respuesta{this, "Respuesta", 5001};
  data::DateField Fecha_Cierre_D{this, "Fecha_Cierre_D"};
  data::TimeField Fecha_Cierre_T{this, "Fecha_Cierre_T"};
  data::LongField Id_Usuario{this, "Id_Usuario"};
  data::ShortField Id_Sector{this, "Id_Sector"};
  data::CStringField Codigo{this, "Codigo", 11};
  data::ShortField Prioridad{this, "Prioridad"};

  data::Key PORID{this, "PORID", {Id_Contacto}, data::Key::Primary};
  data::Key PORCLIENTE{this, "PORCLIENTE", {Id_Cliente, Id_Contacto}};
};

extern const data::FileDecl CRM_CONTACTOS;
extern thread_local CrmContactosRecord CRCT;

}  // namespace kantova::dictionary
