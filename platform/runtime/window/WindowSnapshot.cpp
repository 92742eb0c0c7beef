/*
 * Turns an open window's live state into a WindowSnapshot, hands it to the drivers through the
 * registry, and can print a snapshot as a text transcript. snapshot() starts from frameSnapshot()
 * and adds one entry for each control; publish() stores the result as the window's current state,
 * while showAhead() stores one in a separate slot before the window is first shown. The registry's
 * mutex is held only while its entries and driver are read or written, not while a snapshot is
 * built or the driver is told. describe() and the two find() work on the snapshot alone and need
 * no lock on the window.
 */
#include "platform/runtime/window/WindowSnapshot.h"

#include <algorithm>
#include <memory>
#include <type_traits>

#include "platform/runtime/window/InQuotes.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Driver.h"
#include "platform/runtime/window/detail/Registry.h"
#include "platform/runtime/window/detail/WindowImpl.h"

namespace kantova::runtime {

// The first control whose use matches, ignoring case, or null. The pointer leads into this
// snapshot's own controls, so it must not outlive the snapshot.
const ControlSnapshot* WindowSnapshot::find(std::string_view use) const {
  for (const auto& control : controls)
    if (equalTextNoCase(control.use, use))
      return &control;
  return nullptr;
}

const ControlSnapshot* WindowSnapshot::find(int number) const {
  for (const auto& control : controls)
    if (control.number == number)
      return &control;
  return nullptr;
}

namespace {

// Lists in a transcript show at most this many rows; the count says the rest.
constexpr std::size_t kTranscriptRows = 20;


}  // namespace

// Builds the transcript in the order of the controls, leaving out the hidden ones. A list's rows
// go on lines of their own, indented under the control's line.
std::string WindowSnapshot::describe() const {
  std::string out = "ventana " + inQuotes(caption);
  if (!procedure.empty())
    out += " (" + procedure + ")";
  out += " hilo " + std::to_string(thread) + "\n";
  for (const auto& control : controls) {
    if (!control.visible)
      continue;
    out += "  " + std::to_string(control.number) + " " + std::string(controlKindName(control.kind));
    if (!control.use.empty())
      out += " " + control.use;
    if (!control.text.empty())
      out += " " + inQuotes(control.text);
    // A control that takes input prints its contents even when empty, so an empty entry can be
    // told from a control that has no value; a String prints them only when there is something to
    // show.
    if (takesInput(control.kind) && control.kind != ControlKind::List)
      out += " = " + inQuotes(control.contents);
    else if (control.kind == ControlKind::String && !control.contents.empty())
      out += " = " + inQuotes(control.contents);
    if (!control.enabled)
      out += " [deshabilitado]";
    if (control.required)
      out += " [requerido]";
    if (control.number == focus)
      out += " [foco]";
    if (showsRows(control.kind)) {
      // Counts all the rows held, not just those printed: with 35 rows this says 35 and the loop
      // below stops after row 20. The chosen row may thus be one that isn't listed.
      out += " (" + std::to_string(control.cells.size()) + " filas";
      if (control.choice > 0)
        out += ", fila " + std::to_string(control.choice);
      out += ")";
    }
    out += "\n";
    for (std::size_t row = 0; row < control.cells.size() && row < kTranscriptRows; ++row) {
      out += "    " + std::to_string(row + 1) + ":";
      // A tree cell shows its level before its text, so a transcript tells a
      // band's row from the rows under it.
      for (std::size_t column = 0; column < control.cells[row].size(); ++column) {
        // cellLevels is filled only for a list with a tree, so both indexes are checked before
        // reading; without levels the cell prints plain. A first row with cells A and B, A at
        // level 2, prints as "1: | [2] A | B".
        const int level = row < control.cellLevels.size() && column < control.cellLevels[row].size()
                              ? control.cellLevels[row][column]
                              : 0;
        out += " | ";
        if (level > 0)
          out += "[" + std::to_string(level) + "] ";
        out += control.cells[row][column];
      }
      out += "\n";
    }
  }
  // Empty zones are skipped but the others keep their place: if only the second has text, it
  // prints as "estado 2".
  for (std::size_t zone = 0; zone < status.size(); ++zone)
    if (!status[zone].empty())
      out += "  estado " + std::to_string(zone + 1) + " " + inQuotes(status[zone]) + "\n";
  return out;
}

// How an open window makes its snapshot and publishes it to the drivers.

namespace detail {

namespace {

/// One value for each cell of a list's rows and columns (from 1), as
/// `read(row, column)` gives it.
template <typename Read>
auto eachCell(int rows, int columns, Read read) {
  using Cell = std::decay_t<std::invoke_result_t<Read&, int, int>>;
  // The result counts from 0 though read counts from 1: out[0][0] is row 1, column 1. With no rows
  // it stays empty.
  std::vector<std::vector<Cell>> out;
  out.reserve(rows);
  for (int row = 1; row <= rows; ++row) {
    std::vector<Cell> cells;
    for (int column = 1; column <= columns; ++column)
      cells.push_back(read(row, column));
    out.push_back(std::move(cells));
  }
  return out;
}

}  // namespace

// Does nothing when the window hasn't changed since the last publication, except the first time,
// when there is nothing published yet.
void WindowImpl::publish() {
  if (!dirty_ && published_)
    return;
  dirty_ = false;
  auto snap = snapshot();
  // The count rises only when the focus differs from the last published one; moves that end where
  // they began between two publications don't count. It's set before the snapshot is shared with
  // the registry.
  if (published_ && snap->focus != published_->focus)
    snap->focusMoves = ++focusMoves_;
  published_ = snap;
  auto& registry = Registry::instance();
  std::shared_ptr<Driver> driver;
  {
    std::lock_guard lock(registry.mutex);
    if (auto* entry = registry.window(id_)) {
      entry->snapshot = snap;
      // The real state replaces whatever showAhead() left.
      entry->ahead.reset();
    }
    // Copied under the lock so that the driver stays alive and can be called once the mutex is
    // released.
    driver = registry.driver;
  }
  if (!shown_) {
    // Set before the call, so a publication made from within it wouldn't announce the window
    // again.
    shown_ = true;
    if (driver)
      driver->windowShown(*snap);
  }
  registry.notify();
}

// Offers a first picture of a window that hasn't been shown, if the driver draws ahead. It leaves
// dirty_, published_ and shown_ alone, so the first publish() still runs in full and announces the
// window.
void WindowImpl::showAhead() {
  if (shown_ || closed_)
    return;
  auto& registry = Registry::instance();
  {
    std::lock_guard lock(registry.mutex);
    if (!registry.driver || !registry.driver->drawsAhead())
      return;
  }
  // Made apart from the published one: the window publishes its state anew
  // when it first waits, whatever its procedure changed meanwhile. Its focus
  // is the one it will open on (judged again as it first waits).
  auto snap = snapshot();
  if (openingFocus_)
    snap->focus = openingFocus();
  {
    std::lock_guard lock(registry.mutex);
    // Looked up only now, since the lock was released while the snapshot was made and the window's
    // entry may have gone.
    if (auto* entry = registry.window(id_))
      entry->ahead = std::move(snap);
  }
  registry.notify();
}

// Everything but the controls. The object is new and not yet shared, so callers may still adjust
// it, as they do with the focus and its count.
std::shared_ptr<WindowSnapshot> WindowImpl::frameSnapshot() const {
  auto snap = std::make_shared<WindowSnapshot>();
  snap->id = id_;
  snap->thread = thread_->number();
  snap->caption = caption;
  snap->procedure = procedure;
  snap->resourceKey = resourceKey;
  snap->name = name;
  snap->mdi = mdi;
  snap->icon = icon;
  snap->focus = focus;
  snap->focusMoves = focusMoves_;
  snap->status = status;
  snap->drawn = drawing.shapes();
  snap->alerts = alerts;
  snap->at = at;
  snap->designed = designed;
  snap->statusZones = statusZones;
  snap->dock = dock;
  snap->minimized = minimized;
  snap->hidden = hidden;
  return snap;
}

std::shared_ptr<WindowSnapshot> WindowImpl::snapshot() const {
  std::shared_ptr<WindowSnapshot> snap = frameSnapshot();
  snap->controls.reserve(controls.size());
  // Worked out once and passed to visible() for each control, rather than again for every one.
  const TabIndexes tabs = tabIndexes();
  for (const auto& control : controls) {
    // Filled where it stays: a control's snapshot is large, and a window's
    // opening publishes one for each of its controls.
    ControlSnapshot& c = snap->controls.emplace_back();
    c.number = control->number();
    c.kind = control->kind();
    c.use = control->use();
    // Here text is the control's caption(); its text() goes to label below.
    c.text = control->caption();
    // An image's contents are its picture's bytes, which trimming would cut.
    c.contents = control->kind() == ControlKind::Image ? control->contents() : std::string(trim(control->contents()));
    c.refused = control->refused();
    c.tip = control->tip();
    c.parent = control->parent();
    c.choice = control->choice();
    c.visible = visible(c.number, tabs);
    c.enabled = enabled(c.number);
    c.readOnly = control->readOnly();
    c.required = control->required();
    c.pushLike = control->pushLike();
    c.alerts = control->alerts();
    c.at = control->at();
    c.anchors = control->anchors();
    c.label = control->text();
    c.icon = control->icon();
    if (const Picture* picture = control->picture())
      c.picture = picture->text();
    c.font = control->font();
    c.color = control->color();
    c.background = control->background();
    c.justification = control->justification();
    c.rangeLow = control->rangeLow();
    c.rangeHigh = control->rangeHigh();
    c.step = control->step();
    if (showsRows(control->kind())) {
      for (const auto& column : control->format().columns) {
        c.headers.push_back(column.header.text);
        c.widths.push_back(column.width);
        c.columnPictures.push_back(column.picture);
      }
      for (const auto& group : control->format().groups)
        if (group.columnCount > 0)
          c.headerGroups.push_back({static_cast<int>(group.firstColumn), static_cast<int>(group.columnCount),
                                    group.header.text});
      // At least one column, so a list with no columns defined still gives one cell for each row
      // and its row count isn't lost.
      int columns = std::max(control->columnCount(), 1);
      int rows = control->rowCount();
      c.cells = eachCell(rows, columns, [&](int row, int column) { return control->cell(row, column); });
      for (const auto& column : control->format().columns)
        c.alignments += alignmentLetter(column.alignment);
      c.iconNames = control->icons();
      // Icons, levels and colors stay empty when the list has none, so a reader must check their
      // size before indexing them like cells.
      if (control->hasCellIcons())
        c.cellIcons = eachCell(rows, columns, [&](int row, int column) { return control->cellIcon(row, column); });
      if (control->hasTree())
        c.cellLevels = eachCell(rows, columns, [&](int row, int column) { return control->cellLevel(row, column); });
      if (control->hasCellColors())
        c.cellColors = eachCell(rows, columns, [&](int row, int column) {
          return CellColors{control->cellColor(row, column, 0), control->cellColor(row, column, 1),
                            control->cellColor(row, column, 2), control->cellColor(row, column, 3)};
        });
      c.paged = control->paged();
      c.rowsBefore = control->rowsBefore();
      c.rowsAfter = control->rowsAfter();
      c.shownRows = control->shownRows();
    }
  }
  return snap;
}

}  // namespace detail

}  // namespace kantova::runtime
