#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::dictionary {

/// The users allowed to run a report (TAB_REPORTES_USERS, prefix TRPU): a
/// report without rows here is open to every user, one with rows only to the
/// users listed.
class TabReportesUsersRecord : public data::Record {
public:
  explicit TabReportesUsersRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField Id_Reporte{this, "Id_Reporte", 51};
  data::ShortField Id_Usuario{this, "Id_Usuario"};

  data::Key PORID{this, "PORID", {Id_Reporte, Id_Usuario}, data::Key::Primary};
};

extern const data::FileDecl TAB_REPORTES_USERS;
extern thread_local TabReportesUsersRecord TRPU;

}  // namespace kantova::dictionary
