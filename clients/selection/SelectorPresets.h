#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::clients {

/// The saved presets of a client selector's tab "&4) Seteos Guardados": the
/// list of the user's presets of the procedure, with " * Seteo por Defecto * "
/// standing for preset 0, and the removal of a preset's rows.
class SelectorPresets {
 public:
  static constexpr std::string_view kDefaultName = " * Seteo por Defecto * ";

  explicit SelectorPresets(std::string_view procedure);

  /// Reads the list and sorts it by name; a refused read leaves only the
  /// default entry.
  void fill();
  /// Adds an entry at the end: the list is sorted only when it is filled.
  void append(std::string name, runtime::Short number);
  /// Drops the entry at a position counted from 1.
  void removeAt(int position);
  /// The number of the entry at a position counted from 1; nullopt when no
  /// entry is there.
  std::optional<runtime::Short> numberAt(int position) const;
  std::size_t size() const { return queue_.records(); }
  const runtime::Queue& queue() const { return queue_; }

  /// The description a preset was saved with.
  std::string description(runtime::Short number) const;
  /// Deletes the preset's values and its row in one transaction; the
  /// engine's text when refused (nothing is then deleted), else empty.
  std::string removeStored(runtime::Short number) const;

 private:
  std::string procedure_;
  runtime::Queue queue_;
};

}  // namespace kantova::clients
