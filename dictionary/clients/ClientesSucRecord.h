#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::clients {

/// A branch or delivery address of a client (CLIENTES_SUC, prefix CLIS).
/// The address carries the province and locality codes beside their free
/// texts, as the client's own address does, so that a branch's address can
/// become a client's. The description order starts with the client, since
/// every list of branches is one client's.
class ClientesSucRecord : public data::Record {
 public:
  explicit ClientesSucRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Cliente{this, "Id_Cliente"};
  data::ShortField Nro{this, "Nro"};
  data::CStringField Descripcion{this, "Descripcion", 101};
  data::CStringField Direccion{this, "Direccion", 101};
  data::CStringField Cp{this, "Cp", 11};
  data::CStringField Contacto{this, "Contacto", 101};
  data::CStringField Telefono{this, "Telefono", 301};
  data::CStringField Fax{this, "Fax", 301};
  data::CStringField Id_Pais{this, "Id_Pais", 4};
  data::CStringField Id_Provincia{this, "Id_Provincia", 4};
  data::CStringField Provincia_Descrip{this, "Provincia_Descrip", 201};
  data::LongField Id_Localidad{this, "Id_Localidad"};
  data::CStringField Localidad_Descrip{this, "Localidad_Descrip", 201};
  data::CStringField Id_Zona{this, "Id_Zona", 6};
  data::CStringField Id_Puerto{this, "Id_Puerto", 4};
  data::LongField Id_Transporte{this, "Id_Transporte"};
  data::CStringField Nro_Anmat{this, "Nro_Anmat", 26};
  data::CStringField Id_AR_ARBA_COT_Tipo_Dom_Nro{this, "Id_AR_ARBA_COT_Tipo_Dom_Nro", 6};
  data::LongField Dir_Entrega_Numero{this, "Dir_Entrega_Numero"};
  data::CStringField Dir_Entrega_Piso{this, "Dir_Entrega_Piso", 51};
  data::CStringField Dir_Entrega_Dto{this, "Dir_Entrega_Dto", 51};
  data::CStringField Dir_Entrega_Barrio{this, "Dir_Entrega_Barrio", 101};
  data::CStringField Observacion{this, "Observacion", 2001};

  data::Key PORCLISUC{this, "PORCLISUC", {Id_Cliente, Nro}, data::Key::Primary};
  data::Key PORDESCRIP{this, "PORDESCRIP", {Id_Cliente, Descripcion, Nro}};
};

extern const data::FileDecl CLIENTES_SUC;
extern thread_local ClientesSucRecord CLIS;

}  // namespace kantova::clients
