/*
 * Describes a plain link table between vouchers and CRM contacts, with no data beyond the two ids.
 */
#pragma once

#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"

namespace kantova::dictionary {

/// A CRM contact that led to a voucher (CRM_CONTACTOS_CBTES, prefix CRMCC).
class CrmContactosCbtesRecord : public data::Record {
public:
  explicit CrmContactosCbtesRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Trans{this, "Id_Trans"};
  data::LongField Id_Contacto{this, "Id_Contacto"};

  // The pair is unique, so one voucher can have several contacts and one contact several vouchers,
  // but no link twice.
  data::Key PORID{this, "PORID", {Id_Trans, Id_Contacto}, data::Key::Primary};
};

extern const data::FileDecl CRM_CONTACTOS_CBTES;
extern thread_local CrmContactosCbtesRecord CRMCC;

}  // namespace kantova::dictionary
