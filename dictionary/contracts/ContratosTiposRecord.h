#pragma once

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/MemoField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::dictionary {

/// A contract type (CONTRATOS_TIPOS, prefix CONTIP). Flag_Verif_Baja_Socios = 1
/// marks a type whose current contracts keep their client from being made
/// inactive.
class ContratosTiposRecord : public data::Record {
 public:
  explicit ContratosTiposRecord(const data::FileDecl& file) : Record(file) {}

  data::ShortField Id_Tipo_Con{this, "Id_Tipo_Con"};
  data::CStringField Descripcion{this, "Descripcion", 51};
  data::CStringField Id_Tipo_Cbte_RI{this, "Id_Tipo_Cbte_RI", 5};
  data::CStringField Id_Tipo_Cbte_NoRI{this, "Id_Tipo_Cbte_NoRI", 5};
  data::ByteField Flag_MonoProducto{this, "Flag_MonoProducto"};
  data::ByteField Flag_Fact_Titular{this, "Flag_Fact_Titular"};
  data::ByteField Flag_Cbte_x_Prod{this, "Flag_Cbte_x_Prod"};
  data::ShortField Cant_Per_Impagos{this, "Cant_Per_Impagos"};
  data::CStringField Proc_Previo{this, "Proc_Previo", 101};
  /// When not empty, only delivery notes of this voucher type are billed.
  data::CStringField Id_Tipo_Cbte_Remito{this, "Id_Tipo_Cbte_Remito", 5};
  data::ByteField Flag_Remitos{this, "Flag_Remitos"};
  data::ByteField Flag_Cli_Ref{this, "Flag_Cli_Ref"};
  data::ByteField Activo{this, "Activo"};
  data::MemoField Texto{this, "Texto", 20000};
  data::ByteField Flag_Verif_Baja_Socios{this, "Flag_Verif_Baja_Socios"};

  data::Key PORID{this, "PORID", {Id_Tipo_Con}, data::Key::Primary};
  data::Key PORDES{this, "PORDES", {Descripcion, Id_Tipo_Con}};
};

extern const data::FileDecl CONTRATOS_TIPOS;
extern thread_local ContratosTiposRecord CONTIP;

}  // namespace kantova::dictionary
