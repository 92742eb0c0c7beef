#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/runtime/lists/Queue.h"

namespace kantova::reports {

/// The list of what goes to the CSV file (LocQ:QField): one row per band
/// and one per column under it, shown as a tree. A column row is marked for
/// export when it is added; a band row carries no mark and never gets one.
/// Rows are sorted by the band's id as text and then by the column's
/// position, so band 10 comes before band 2 while the bands still run in
/// their own order.
class ExportList {
public:
  // The queue's fields, in the order the list format reads them.
  enum Field : std::size_t { Campo, Nivel, Exportar, Icono, QPos, QBanda };
  /// The icons of a marked and of an unmarked column.
  static constexpr int MarkedIcon = 1;
  static constexpr int UnmarkedIcon = 2;

  ExportList();

  void clear();
  void addBand(long bandId, std::string_view description);
  /// Column n (from 1) of a band: "(n) - " and its title.
  void addColumn(long bandId, long n, std::string_view title);
  /// Sorts by band id as text, then position.
  void sort();

  std::size_t rows() const { return queue_.records(); }
  /// Position of row `row` (from 1): 0 for a band row.
  long position(std::size_t row) const;
  bool marked(std::size_t row) const;
  std::string text(std::size_t row) const;

  /// Flips the mark of a column row; a band row (or a row out of range) is
  /// left alone. True when something changed.
  bool flip(std::size_t row);
  /// Marks or unmarks every column row.
  void markAll(bool mark);
  /// Whether column n of a band is marked. A column without a row (one added
  /// to the band after the list was built) counts as not marked.
  bool isMarked(long bandId, long n) const;

  const runtime::Queue& queue() const { return queue_; }

private:
  void setMark(std::size_t row, bool mark);

  runtime::Queue queue_;
};

}  // namespace kantova::reports
