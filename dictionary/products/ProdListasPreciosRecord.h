#pragma once

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DateField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::dictionary {

/// A price list (PROD_LISTAS_PRECIOS, prefix PROLP; second definition
/// PROD_LISTAS_PRECIOS2, prefix PROLP2).
///
/// `Flag_Permitir_Usu` says who may use the list: 1 only the users named in
/// PROD_LISTAS_PRECIOS_USUARIOS, 0 everybody but them, any other value
/// everybody. `Flag_Localidades` is the list's kind: 1 an event, 2 a show, 3
/// a roll; any other value an ordinary list. Event lists carry the event's
/// first and last day.
class ProdListasPreciosRecord : public data::Record {
public:
  explicit ProdListasPreciosRecord(const data::FileDecl& file) : Record(file) {}

  data::ShortField Id_Lista_Precio{this, "Id_Lista_Precio"};
  data::CStringField Descripcion{this, "Descripcion", 46};
  data::DateField Evento_Desde_D{this, "Evento_Desde_D"};
  data::DateField Evento_Hasta_D{this, "Evento_Hasta_D"};
  data::ByteField Flag_Permitir_Usu{this, "Flag_Permitir_Usu"};
  data::ByteField Activo{this, "Activo"};
  data::ShortField Flag_Localidades{this, "Flag_Localidades"};
  /// The instalments a price of the list is paid in; 0 counts as 1.
  data::ShortField Cant_Cuotas{this, "Cant_Cuotas"};

  data::Key PORID{this, "PORID", {Id_Lista_Precio}, data::Key::Primary};
  data::Key PORDESCRIP{this, "PORDESCRIP", {Descripcion}};
};

extern const data::FileDecl PROD_LISTAS_PRECIOS;
extern const data::FileDecl PROD_LISTAS_PRECIOS2;
extern thread_local ProdListasPreciosRecord PROLP;
extern thread_local ProdListasPreciosRecord PROLP2;

}  // namespace kantova::dictionary
