#pragma once

#include <string_view>
#include <vector>

#include "platform/runtime/base/Lazy.h"

namespace kantova::runtime {

struct WindowDescription;

/// Every window resource of the process, addressed by its resource key and
/// window name together (window names repeat across modules). Procedures add
/// their windows once, at registration; the conformance test walks them all.
/// The catalogue keeps pointers: descriptions, and the constants and sources
/// added, live for the life of the process.
///
/// Descriptions are constants built on first use (`Lazy`), and a procedure
/// adds its window unbuilt (the constant, a function, or a constant that
/// holds the window, such as a picker): listing the exports registers every procedure,
/// and building a few hundred windows there would cost more than the rest of
/// the start. The catalogue builds the windows not built yet the first time
/// it is asked (`find`, `all`, which only tests and tools ask); the window's
/// own procedure builds its description when it opens.
class WindowCatalog {
public:
  /// A function that builds a description once and returns the same one on
  /// every later call.
  using Describe = const WindowDescription& (*)();
  /// A function that returns the window of `source` (a constant that holds
  /// it, such as a picker), building it the first time.
  using DescribeFrom = const WindowDescription& (*)(const void* source);

  /// Adds a description; a second one under the same key and name is a
  /// programming error (std::logic_error), thrown here or, for a description
  /// added by its function, by the first `find` or `all`.
  static void add(const WindowDescription& description);
  static void add(Describe describe);
  static void add(const Lazy<WindowDescription>& window);
  static void add(const void* source, DescribeFrom describe);
  /// The description of that resource key and window name (without regard to
  /// case), or nullptr.
  static const WindowDescription* find(std::string_view resourceKey, std::string_view name);
  /// Every description, in the order added.
  static std::vector<const WindowDescription*> all();
};

}  // namespace kantova::runtime
