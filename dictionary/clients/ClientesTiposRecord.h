#pragma once

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::clients {

/// A client type or category (CLIENTES_TIPOS, prefix CLIT; second and third
/// definitions CLIENTES_TIPOS2 and CLIENTES_TIPOS3). Besides its code and
/// description it carries the client form's checks of a type: whether it
/// restricts who may have it (sex, minimum and maximum age), and whether
/// the document, the birth date and the address are required (1), not
/// required (2) or left as they are (any other value).
class ClientesTiposRecord : public data::Record {
 public:
  explicit ClientesTiposRecord(const data::FileDecl& file) : Record(file) {}

  data::ShortField ID_TIPO_CLI{this, "ID_TIPO_CLI"};
  data::CStringField DESCRIPCION{this, "DESCRIPCION", 201};
  data::ByteField Flag_Restric{this, "Flag_Restric"};
  data::CStringField Restric_Sexo{this, "Restric_Sexo", 2};
  data::ShortField Edad_Min{this, "Edad_Min"};
  data::ShortField Edad_Max{this, "Edad_Max"};
  data::ByteField Req_Documento{this, "Req_Documento"};
  data::ByteField Req_Fecha_Nac{this, "Req_Fecha_Nac"};
  data::ByteField Req_Direccion{this, "Req_Direccion"};

  data::Key PORID{this, "PORID", {ID_TIPO_CLI}, data::Key::Primary};
  data::Key PORDESCRIPCION{this, "PORDESCRIPCION", {DESCRIPCION}};
};

extern const data::FileDecl CLIENTES_TIPOS;
extern const data::FileDecl CLIENTES_TIPOS2;
extern const data::FileDecl CLIENTES_TIPOS3;
extern thread_local ClientesTiposRecord CLIT;
extern thread_local ClientesTiposRecord CLIT2;
extern thread_local ClientesTiposRecord CLIT3;

}  // namespace kantova::clients
