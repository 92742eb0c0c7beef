/*
 * Describes the layout of the ESTADOS_MOTIVOS table and declares its file entry and the buffer
 * each thread has of its own.
 */
#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::clients {

/// A reason for a change of state (ESTADOS_MOTIVOS, prefix EMOT).
class EstadosMotivosRecord : public data::Record {
 public:
  explicit EstadosMotivosRecord(const data::FileDecl& file) : Record(file) {}

  data::ShortField ID_MOTIVO_ESTADO{this, "ID_MOTIVO_ESTADO"};
  data::CStringField DESCRIPCION{this, "DESCRIPCION", 81};

  // Keys take references to fields, and members are constructed in declaration order, so the
  // fields must stay above the keys.
  data::Key PORID{this, "PORID", {ID_MOTIVO_ESTADO}, data::Key::Primary};
  data::Key PORDESCRIP{this, "PORDESCRIP", {DESCRIPCION}};
};

extern const data::FileDecl ESTADOS_MOTIVOS;
extern thread_local EstadosMotivosRecord EMOT;

}  // namespace kantova::clients
