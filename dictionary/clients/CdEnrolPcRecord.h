#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"

namespace kantova::clients {

/// Which fingerprint reader is attached to which computer (CD_ENROL_PC,
/// prefix CDENR): the computer's name as the library read it at start-up and
/// the reader's name the enrolment program is given.
class CdEnrolPcRecord : public data::Record {
 public:
  explicit CdEnrolPcRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField Pc{this, "Pc", 256};
  data::CStringField Lector{this, "Lector", 101};

  data::Key PORPC{this, "PORPC", {Pc}, data::Key::Primary};
};

extern const data::FileDecl CD_ENROL_PC;
extern thread_local CdEnrolPcRecord CDENR;

}  // namespace kantova::clients
