#pragma once

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::frame {

/// A user of the security system (SEG_User, prefix SUSR): the number the
/// Security object gives (No) and the name. Bloquear_Cbtes_Pendientes = 1
/// makes the user's overdue pending invoices block new work. Id_Sucursal is
/// the branch the user is limited to (0 = every branch): the branch picker
/// offers only that one and the start takes it.
class SegUserRecord : public data::Record {
public:
  explicit SegUserRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField No{this, "No"};
  data::CStringField Nombre{this, "Nombre", 51};
  data::ByteField Bloquear_Cbtes_Pendientes{this, "Bloquear_Cbtes_Pendientes"};
  data::ShortField Id_Sucursal{this, "Id_Sucursal"};

  data::Key PORID{this, "PORID", {No}, data::Key::Primary};
  data::Key PORNOMBRE{this, "PORNOMBRE", {Nombre}};
};

extern const data::FileDecl SEG_USER;
extern thread_local SegUserRecord SUSR;

}  // namespace kantova::frame
