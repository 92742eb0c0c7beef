#pragma once

#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::clients {

/// One of the form's seven child lists as the save sees it: prepared, then
/// written with the saved client's number, both inside the save's
/// transaction. A non-zero answer is the level the save ends with.
class ClientChildList {
 public:
  virtual ~ClientChildList() = default;
  /// The progress window shown while the list is written.
  virtual std::string_view savingWindow() const = 0;
  virtual runtime::Byte SaveInit() = 0;
  /// Writes every row of the list with `client` as its client number, a new
  /// client's rows included.
  virtual runtime::Byte Save(runtime::Long client) = 0;
};

}  // namespace kantova::clients
