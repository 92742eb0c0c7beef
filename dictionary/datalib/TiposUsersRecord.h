#pragma once

#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"
#include "platform/data/dict/StringField.h"

namespace kantova::dictionary {

/// The users allowed to assign a contract type (CONTRATOS_TIPOS_USERS, prefix
/// CONTTU): a type without rows is open to every user, a type with rows only
/// to the users listed.
class ContratosTiposUsersRecord : public data::Record {
public:
  explicit ContratosTiposUsersRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField ID_TIPO_CON{this, "ID_TIPO_CON"};
  data::LongField Id_Usuario{this, "Id_Usuario"};

  data::Key PORID{this, "PORID", {ID_TIPO_CON, Id_Usuario}, data::Key::Primary};
};

/// The rights of a user over the clients of one type (CLIENTES_TIPOS_USERS,
/// prefix CLITU), by operation: "A" insert, "C" change, "B" delete, "V" view.
/// As for contract types, a client type without rows is open to every user;
/// with rows, a listed user has the operations marked 1. The name and the
/// columns are this library's own choice, after the contract types' table.
class ClientesTiposUsersRecord : public data::Record {
public:
  explicit ClientesTiposUsersRecord(const data::FileDecl& file) : Record(file) {}

  data::StringField Id_Tipo_Cli{this, "Id_Tipo_Cli", 10};
  data::LongField Id_Usuario{this, "Id_Usuario"};
  data::ShortField Alta{this, "Alta"};
  data::ShortField Cambio{this, "Cambio"};
  data::ShortField Baja{this, "Baja"};
  data::ShortField Ver{this, "Ver"};

  data::Key PORID{this, "PORID", {Id_Tipo_Cli, Id_Usuario}, data::Key::Primary};
};

extern const data::FileDecl CONTRATOS_TIPOS_USERS;
extern const data::FileDecl CLIENTES_TIPOS_USERS;
extern thread_local ContratosTiposUsersRecord CONTTU;
extern thread_local ClientesTiposUsersRecord CLITU;

}  // namespace kantova::dictionary
