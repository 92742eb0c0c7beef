#pragma once

#include <string_view>
#include <vector>

namespace kantova::runtime {

struct WindowDescription;

/// Every window resource of the process, addressed by its resource key and
/// window name together (window names repeat across modules). Procedures add
/// their constant descriptions once, at registration; the conformance test
/// walks them all. The catalogue keeps pointers: descriptions live for the
/// life of the process.
///
/// A procedure whose description is built by a function adds the function:
/// listing the exports registers every procedure, and building a few hundred
/// windows there would cost more than the rest of the start. The catalogue
/// calls the functions the first time it is asked (`find`, `all`), and the
/// window's own procedure calls it when it opens.
class WindowCatalog {
public:
  /// A function that builds a description once and returns the same one on
  /// every later call.
  using Describe = const WindowDescription& (*)();

  /// Adds a description; a second one under the same key and name is a
  /// programming error (std::logic_error), thrown here or, for a description
  /// added by its function, by the first `find` or `all`.
  static void add(const WindowDescription& description);
  static void add(Describe describe);
  /// The description of that resource key and window name (without regard to
  /// case), or nullptr.
  static const WindowDescription* find(std::string_view resourceKey, std::string_view name);
  /// Every description, in the order added.
  static std::vector<const WindowDescription*> all();
};

}  // namespace kantova::runtime
