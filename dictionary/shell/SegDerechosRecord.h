#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"

namespace kantova::dictionary {

/// The numbered rights (Seg_Derechos, prefix SEGDER): one row per right
/// given to a profile (`Tipo` "G", `Id_Titular` the profile of Seg_Grupos)
/// or to one user (`Tipo` "U", `Id_Titular` the number of SEG_User). A user
/// holds the rights of his own rows and of his profiles' (Seg_UserInGroup);
/// one none of whose profiles has a row holds those of the default profile
/// 0. The security object reads them once, when the user logs in; what each
/// number allows is the code's that asks for it (the README lists them).
/// The administrator (-1) holds every right without a row.
class SegDerechosRecord : public data::Record {
 public:
  explicit SegDerechosRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField Tipo{this, "Tipo", 2};
  data::LongField Id_Titular{this, "Id_Titular"};
  data::LongField Id_Derecho{this, "Id_Derecho"};

  data::Key PorId{this, "PorId", {Tipo, Id_Titular, Id_Derecho}, data::Key::Primary};
};

extern const data::FileDecl SEG_DERECHOS;
extern thread_local SegDerechosRecord SEGDER;

}  // namespace kantova::dictionary
