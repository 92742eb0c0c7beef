#pragma once

#include <string>
#include <string_view>

namespace kantova::classlib {

/// The printer the process prints on, by its device name. These machines
/// have no printer system of their own, so the printer a process starts
/// with is the "PDF" printer, which writes its pages into a file.
class CurrentPrinter {
public:
  /// The printer a process starts with.
  static constexpr std::string_view Default = "PDF";

  static std::string name();
  /// Makes `device` the current printer; an empty name restores the default.
  static void set(std::string_view device);
};

}  // namespace kantova::classlib
