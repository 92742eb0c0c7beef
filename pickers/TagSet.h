#pragma once

#include <string>
#include <string_view>

#include "pickers/PickerDescription.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::pickers {

/// The tag set of one kind in one of its four storage forms, behind the
/// operations the tag variant needs. Keys travel as text; numeric forms read
/// them as whole numbers; in the tag files each mark also keeps its key as
/// its text. The tag files report a refused statement; the set
/// shows that failure in a message box titled "Error" and answers as if
/// nothing was marked, so the window never shows a mark it could not store.
class TagSet {
public:
  TagSet(runtime::Long kind, TagStorage storage) : kind_(kind), storage_(storage) {}

  // The changes answer false when a tag file refused them (after the message).
  bool clearAll();
  bool set(std::string_view key);
  bool clear(std::string_view key);
  bool flip(std::string_view key);
  bool has(std::string_view key) const;
  /// The first key of the set; empty when it is empty. It starts this
  /// thread's walk of the set, which next() continues.
  std::string first() const;
  /// The key after the one the walk gave last; empty at the end.
  std::string next() const;
  runtime::Long count() const;

  runtime::Long kind() const { return kind_; }
  TagStorage storage() const { return storage_; }

private:
  bool check(runtime::Byte result) const;

  runtime::Long kind_;
  TagStorage storage_;
};

}  // namespace kantova::pickers
