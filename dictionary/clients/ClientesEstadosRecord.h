/*
 * Maps the client state table to a code and a description, with one key on each, so states can be
 * read in either order.
 */
#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::clients {

/// A client state (CLIENTES_ESTADOS, prefix CLIEST).
class ClientesEstadosRecord : public data::Record {
 public:
  explicit ClientesEstadosRecord(const data::FileDecl& file) : Record(file) {}

  data::ShortField ID_ESTADO_CLIENTE{this, "ID_ESTADO_CLIENTE"};
  data::CStringField DESCRIPCION{this, "DESCRIPCION", 36};

  data::Key PORCODIGO{this, "PORCODIGO", {ID_ESTADO_CLIENTE}, data::Key::Primary};
  // Not marked primary, unlike PORCODIGO: the code identifies a state, the description only orders
  // them.
  data::Key PORDESCRIPCION{this, "PORDESCRIPCION", {DESCRIPCION}};
};

extern const data::FileDecl CLIENTES_ESTADOS;
extern thread_local ClientesEstadosRecord CLIEST;

}  // namespace kantova::clients
