/*
 * Lays out a sale condition as a text code and a description, with a key on each, and announces
 * its declaration and per-thread buffer.
 */
#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/Record.h"

namespace kantova::dictionary {

/// A sale condition (CBTES_COND_VTAS, prefix CBTCV).
class CbtesCondVtasRecord : public data::Record {
public:
  explicit CbtesCondVtasRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField Id_Cond_Vta{this, "Id_Cond_Vta", 11};
  data::CStringField Descripcion{this, "Descripcion", 51};

  // The code is text, so keys compare characters, not numbers: "10" sorts before "9".
  data::Key PORID{this, "PORID", {Id_Cond_Vta}, data::Key::Primary};
  data::Key PORDES{this, "PORDES", {Descripcion}};
};

extern const data::FileDecl CBTES_COND_VTAS;
extern thread_local CbtesCondVtasRecord CBTCV;

}  // namespace kantova::dictionary
