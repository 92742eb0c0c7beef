#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DateField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/MemoField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"
#include "platform/data/dict/TimeField.h"

namespace kantova::clients {

/// A printable form issued to a client (CLIENTES_FORM, prefix CFOR), one row
/// per printout. `Orden` numbers all the forms of one client, whatever their
/// type; the moment is one column read as the pair Fecha_D/Fecha_H.
class ClientesFormRecord : public data::Record {
 public:
  explicit ClientesFormRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Cliente{this, "Id_Cliente"};
  data::CStringField Id_Form{this, "Id_Form", 11};
  data::ShortField Orden{this, "Orden"};
  data::DateField Fecha_D{this, "Fecha_D"};
  data::TimeField Fecha_H{this, "Fecha_H"};
  data::MemoField Nota{this, "Nota", 5000};

  data::Key PORCLIORDEN{this, "PORCLIORDEN", {Id_Cliente, Orden}, data::Key::Primary};
  data::Key PORCLIFECHA{this, "PORCLIFECHA", {Id_Cliente, Fecha_D, Orden}};
};

extern const data::FileDecl CLIENTES_FORM;
extern thread_local ClientesFormRecord CFOR;

}  // namespace kantova::clients
