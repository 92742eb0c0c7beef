#pragma once

#include <string>
#include <string_view>

#include "pickers/PickerDescription.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::pickers {

/// The tag set of one kind in one of its four storage forms, behind the
/// operations the tag variant needs. Keys travel as text; numeric forms read
/// them as whole numbers. The tag files report a refused statement; the set
/// shows that failure in a message box titled "Error" and answers as if
/// nothing was marked, so the window never shows a mark it could not store.
class TagSet {
public:
  /// With `keyAsText` the key is also given as the mark's text.
  TagSet(runtime::Long kind, TagStorage storage, bool keyAsText = false)
      : kind_(kind), storage_(storage), keyAsText_(keyAsText) {}

  // The changes answer false when a tag file refused them (after the message).
  bool clearAll();
  bool set(std::string_view key);
  bool clear(std::string_view key);
  bool flip(std::string_view key);
  bool has(std::string_view key) const;
  /// The first key of the set; empty when it is empty.
  std::string first() const;
  runtime::Long count() const;

  runtime::Long kind() const { return kind_; }
  TagStorage storage() const { return storage_; }

private:
  bool check(runtime::Byte result) const;
  std::string_view markText(std::string_view key) const { return keyAsText_ ? key : std::string_view(); }

  runtime::Long kind_;
  TagStorage storage_;
  bool keyAsText_ = false;
};

}  // namespace kantova::pickers
