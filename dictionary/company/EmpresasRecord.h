#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/MemoField.h"
#include "platform/data/dict/Record.h"

namespace kantova::company {

/// A company of the installation (EMPRESAS, prefix EPRE); GLO:ID_EMPRESA
/// names the one the user works for.
class EmpresasRecord : public data::Record {
public:
  explicit EmpresasRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField ID_EMPRESA{this, "ID_EMPRESA"};
  data::CStringField RAZON_SOCIAL{this, "RAZON_SOCIAL", 101};

  // What the help windows show of the company: the path of its logo, and
  // the certificate it downloaded, stored enciphered, whose "Mensaje=" line
  // is the company's notification.
  data::CStringField LOGO{this, "LOGO", 255};
  data::MemoField CERTIFICADO{this, "CERTIFICADO", 20000};

  /// The company's name for the outside programs that work on its data (the
  /// fingerprint reader's program is given it on its command line).
  data::CStringField BASE_DATOS{this, "BASE_DATOS", 101};

  data::Key PORID{this, "PORID", {ID_EMPRESA}, data::Key::Primary};
};

extern const data::FileDecl EMPRESAS;
extern thread_local EmpresasRecord EPRE;

}  // namespace kantova::company
