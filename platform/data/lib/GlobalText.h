#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace kantova::data {

/// A process-wide text global of the data library with a width in characters
/// (the runtime's STRING(n) or CSTRING(n)). Assigning a longer text keeps its
/// first `width` characters, as the runtime's assignment does. The text is
/// kept and returned without the padding a STRING field would show; callers
/// clip what they read anyway, and a padded 65536-character query text would
/// only cost copies. A mutex makes each read and write whole, so a reader never
/// sees half of another thread's text.
class GlobalText {
public:
  constexpr explicit GlobalText(std::size_t width) : width_(width) {}

  GlobalText(const GlobalText&) = delete;
  GlobalText& operator=(const GlobalText&) = delete;

  /// The most characters the global holds.
  std::size_t width() const { return width_; }

  /// A copy of the current text.
  std::string get() const;
  /// Stores the text, cut to the width.
  void set(std::string_view text);
  /// Appends to the current text, the whole cut to the width, in one step.
  void append(std::string_view text);

  operator std::string() const { return get(); }
  GlobalText& operator=(std::string_view text) {
    set(text);
    return *this;
  }

private:
  const std::size_t width_;
  mutable std::mutex mutex_;
  // Empty until the first write. Not a bare std::string: clang 14 cannot
  // evaluate GCC 12's std::string constructor at compile time, and the
  // globals must be constant-initialised (Globals.cpp) for code that runs
  // before main() to find them in place.
  std::optional<std::string> text_;
};

}  // namespace kantova::data
