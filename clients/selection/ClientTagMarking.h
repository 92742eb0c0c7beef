#pragma once

#include <string_view>

#include "platform/db/SqlValue.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::pickers {
class TagSet;
}

namespace kantova::clients {

/// The bulk markings of the multi-select client pickers: the clients a
/// condition selects, read through the file query class, each added to the
/// picker's tag set. A tag-file set is written in one transaction: a mark
/// the tag file refuses, or a reading that fails, undoes the whole run,
/// and the failure is shown (by the tag set or the file query). In memory
/// the clients read before a failure stay marked, as nothing can undo them.
class ClientTagMarking {
 public:
  struct Result {
    bool done = false;
    /// The clients marked; 0 when the run was undone.
    runtime::Long marked = 0;
  };

  static Result run(pickers::TagSet& tags, std::string_view condition, const db::SqlParams& params);
};

}  // namespace kantova::clients
