/*
 * Keeps the export choices as rows of a queue, where QPos tells a band (0) from a column (its
 * number). Rows are added and sorted, marks are changed on column rows, and isMarked answers from
 * them during the run. Every change to a row goes through the queue's record buffer, which is
 * filled first and then added or put back.
 */
#include "reports/engine/ExportList.h"

#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"

namespace kantova::reports {

using runtime::QueueFieldKind;
using runtime::Value;

// The order has to follow the Field enum, whose values pick the fields.
ExportList::ExportList()
    : queue_({{"Campo", QueueFieldKind::Text, 100},
              {"Nivel", QueueFieldKind::Number},
              {"Exportar", QueueFieldKind::Number},
              {"Icono", QueueFieldKind::Number},
              {"QPos", QueueFieldKind::Number},
              {"QBanda", QueueFieldKind::Text, 100}},
             "LocQ") {}

void ExportList::clear() { queue_.free(); }

void ExportList::addBand(long bandId, std::string_view description) {
  // Drops what an earlier row left in the buffer; a stale QPos would make this band look like a
  // column.
  queue_.clearBuffer();
  queue_.assign(Campo, Value(std::string(description)));
  queue_.assign(Nivel, Value(1));
  queue_.assign(QBanda, Value(std::to_string(bandId)));
  queue_.add();
}

void ExportList::addColumn(long bandId, long n, std::string_view title) {
  queue_.clearBuffer();
  queue_.assign(Campo, Value("(" + std::to_string(n) + ") - " + std::string(title)));
  queue_.assign(Nivel, Value(2));
  queue_.assign(Exportar, Value(1));
  queue_.assign(Icono, Value(MarkedIcon));
  queue_.assign(QPos, Value(n));
  queue_.assign(QBanda, Value(std::to_string(bandId)));
  queue_.add();
}

// Position 0 puts a band's row ahead of its columns.
void ExportList::sort() { queue_.sort("QBanda,QPos"); }

long ExportList::position(std::size_t row) const {
  if (row < 1 || row > rows()) return 0;
  return static_cast<long>(queue_.cell(row, QPos).toInt64());
}

bool ExportList::marked(std::size_t row) const {
  if (row < 1 || row > rows()) return false;
  return queue_.cell(row, Exportar).toInt64() != 0;
}

std::string ExportList::text(std::size_t row) const {
  if (row < 1 || row > rows()) return {};
  return std::string(runtime::clip(queue_.cell(row, Campo).toText()));
}

void ExportList::setMark(std::size_t row, bool mark) {
  // Loads the whole row into the buffer, so that put writes the other fields back unchanged.
  queue_.get(row);
  queue_.assign(Exportar, Value(mark ? 1 : 0));
  queue_.assign(Icono, Value(mark ? MarkedIcon : UnmarkedIcon));
  queue_.put();
}

bool ExportList::flip(std::size_t row) {
  // Position 0 covers both a band row and a row out of range.
  if (position(row) == 0) return false;
  setMark(row, !marked(row));
  return true;
}

void ExportList::markAll(bool mark) {
  for (std::size_t row = 1; row <= rows(); ++row)
    if (position(row) != 0) setMark(row, mark);
}

bool ExportList::isMarked(long bandId, long n) const {
  const std::string band = std::to_string(bandId);
  // The first matching row decides; the band id is compared as text because QBanda stores it so.
  for (std::size_t row = 1; row <= rows(); ++row)
    if (position(row) == n && runtime::clip(queue_.cell(row, QBanda).toText()) == band) return marked(row);
  return false;
}

}  // namespace kantova::reports
