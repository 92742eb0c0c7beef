#pragma once

#include <string>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::devices {

/// The step at which the database copy of a client's photo was refused.
enum class PhotoStoreStep { None, Transaction, Delete, FileRead, Insert, Commit };

struct PhotoStoreResult {
  PhotoStoreStep failed = PhotoStoreStep::None;
  std::string error;  ///< The engine's or the file system's reason.
  bool stored() const { return failed == PhotoStoreStep::None; }
};

/// Replaces the client's stored photo (number 1 of `CLIENTES_FOTOS`) by the
/// picture of the file `path`, dated now. The old row is deleted and the new
/// one inserted in one transaction: any refusal rolls it back, so the photo
/// stored before stays. `CLIENTES_FOTOS` must be open; its record buffer
/// holds the new row afterwards.
PhotoStoreResult storeClientPhoto(runtime::Long client, const std::string& path);

}  // namespace kantova::devices
