#pragma once

#include <optional>

namespace kantova::frame {

/// The change log of the parameter table: a trigger on XPARAMETROS adds a row
/// to XPARAMETROS_CAMBIOS for every row inserted, changed or deleted, by this
/// process or any other (another desk, an administrator's tool, a statement
/// typed by hand). The number of log rows only grows, and grows when such a
/// change is committed, so a reader that remembers it knows with one small
/// read whether the table changed since.
///
/// A row per change, rather than one counter row that every change updates,
/// lets two desks change parameters at the same moment without one of them
/// failing on the other's lock.
class XParamChanges {
public:
  /// Creates the log table and its trigger when the database lacks them.
  /// False when they are missing and cannot be made (the trace says why):
  /// changes are then not noticed until the next start.
  static bool ensure();

  /// The number of changes logged so far; nullopt when the log cannot be read.
  static std::optional<long long> count();

  /// ensure() and then count(): nullopt when the log is missing and cannot be
  /// made, or cannot be read. Where the connection knows the log table is
  /// there, the trigger's check and the count are one read.
  static std::optional<long long> ensureAndCount();
};

}  // namespace kantova::frame
