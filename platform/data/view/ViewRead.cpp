// Running a view's reads: the statement's rows fetched in batches and
// tested, the segments of a read, a search the person may interrupt, and
// the pages, current row and positions made of what was read.

#include "platform/data/view/ViewImpl.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "platform/data/dict/FieldCodec.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/view/ViewPosition.h"
#include "platform/runtime/values/Text.h"

namespace kantova::data {

namespace {

// Rows fetched at least per batch by a page read that tests rows.
constexpr std::size_t kTestedBatch = 32;

}  // namespace

View::Impl::Anchor View::Impl::anchorOf(const db::SqlRow& row) const {
  Anchor anchor;
  for (int column : orderLayout().order)
    anchor.push_back(row[static_cast<std::size_t>(column)]);
  return anchor;
}

std::string View::Impl::positionOf(const db::SqlRow& row) const {
  ViewPosition position{orderKey, {}};
  for (int column : positionColumns(orderKey))
    position.values.push_back(row[static_cast<std::size_t>(column)]);
  std::string text = position.encode();
  if (text.size() <= ViewPosition::kMaxLength)
    return text;
  position.key = -1;
  position.values.clear();
  for (int column : positionColumns(-1))
    position.values.push_back(row[static_cast<std::size_t>(column)]);
  return position.encode();
}

void View::Impl::loadBuffers(const db::SqlRow& row, const std::vector<int>* narrow) {
  if (narrow && !narrow->empty()) {
    // Only the columns the narrow read brought; the rest keep their values.
    Record& record = primary().decl->buffer();
    const auto& columns = primary().layout->columns();
    for (int column : *narrow)
      FieldCodec::fromSql(record, columns[static_cast<std::size_t>(column)], row[static_cast<std::size_t>(column)]);
    return;
  }
  for (const ViewFile& file : files) {
    Record& record = file.decl->buffer();
    const auto& columns = file.layout->columns();
    for (std::size_t c = 0; c < columns.size(); ++c)
      FieldCodec::fromSql(record, columns[c], row[file.firstCell + c]);
  }
}

bool View::Impl::locatorMatchesExactly(const db::SqlRow& row) const {
  const db::SqlCell& cell = row[files[locator->column.file].firstCell + static_cast<std::size_t>(locator->column.column)];
  std::string_view value = cell ? runtime::clip(*cell) : std::string_view();
  std::string_view text = runtime::clip(locator->text);
  if (locator->mode == LocatorMode::BeginsWith)
    return value.starts_with(text);
  return value.find(text) != std::string_view::npos;
}

int View::Impl::test(const db::SqlRow& row, const RowTests& tests, std::string& failure) {
  if (tests.exactLocator && !locatorMatchesExactly(row))
    return 0;
  if (!tests.filter && !tests.check)
    return 1;
  loadBuffers(row);
  if (tests.filter) {
    runtime::ExprError error;
    bool kept = filter.test(&error);
    if (error) {
      failure = error.text();
      return -1;
    }
    if (!kept)
      return 0;
  }
  if (tests.check && !rowCheck())
    return 0;
  return 1;
}

bool View::Impl::readSegment(const Plan& planned, const ReadRequest& request, ReadResult& result) {
  lastSql = planned.sql.text;
  const bool tested = planned.tests.any();
  const std::size_t wanted = request.rows - result.rows.size();
  const std::size_t batch = tested ? std::max(wanted, kTestedBatch) : wanted + 1;
  db::Statement& statement = this->statement(planned.sql.text);
  statement.execute(planned.sql.params);
  std::string failure;
  bool done = false;
  while (!done) {
    if (cancel && cancel()) {
      result.stopped = true;
      break;
    }
    std::vector<db::SqlRow> rows = statement.fetch(batch);
    if (!planned.narrowColumns.empty()) {
      // Each narrow row is laid out as the start of a whole one (the
      // primary file's cells come first), its other cells empty, so that
      // the order, the position and the buffers find their cells.
      result.narrowColumns = planned.narrowColumns;
      const std::size_t width = static_cast<std::size_t>(planned.narrowColumns.back()) + 1;
      for (db::SqlRow& row : rows) {
        db::SqlRow whole(width);
        for (std::size_t i = 0; i < planned.narrowColumns.size() && i < row.size(); ++i)
          whole[static_cast<std::size_t>(planned.narrowColumns[i])] = std::move(row[i]);
        row = std::move(whole);
      }
    }
    for (db::SqlRow& row : rows) {
      if (result.rows.size() == request.rows) {
        done = true;  // A row beyond the page: there are more.
        break;
      }
      ++lastRowsExamined;
      int verdict = tested ? test(row, planned.tests, failure) : 1;
      if (verdict < 0) {
        statement.close();
        result.error = ErrorCode::FileSystemError;
        result.errorText = failure;
        return false;
      }
      result.lastExamined = anchorOf(row);
      if (verdict > 0)
        result.rows.push_back(std::move(row));
      if (tested && result.rows.size() == request.rows) {
        done = true;
        break;
      }
      if (tested && request.bounded && scanLimit > 0 && lastRowsExamined >= scanLimit) {
        result.stopped = true;
        done = true;
        break;
      }
    }
    if (!done && rows.size() < batch) {
      result.ranOut = true;
      done = true;
    }
  }
  statement.close();
  return true;
}

void View::Impl::readSegments(const ReadRequest& request, ReadResult& result) {
  ReadRequest segment = request;
  for (bool more = true; more;) {
    more = false;
    segment.rows = request.rows - result.rows.size();
    Plan planned = plan(segment);
    if (!readSegment(planned, request, result))
      return;
    if (!planned.nullTail || !result.ranOut || result.stopped)
      continue;
    // The NULLs are still to come: read them, or, with the page full,
    // leave the end unknown.
    result.ranOut = false;
    segment.nullTail = true;
    more = result.rows.size() < request.rows;
  }
}

bool View::Impl::searchesAnywhere() const {
  return searchInterrupt && locator && locator->mode == LocatorMode::Contains &&
         !runtime::clip(locator->text).empty();
}

void View::Impl::readInterruptible(const ReadRequest& request, ReadResult& result) {
  std::function<void()> interrupt = db().interrupter();
  std::mutex mutex;
  std::condition_variable wake;
  bool reading = true;
  bool raised = false;
  std::thread watcher([&] {
    std::unique_lock lock(mutex);
    while (reading) {
      if (wake.wait_for(lock, std::chrono::milliseconds(5), [&] { return !reading; }))
        return;
      if (searchInterrupt()) {
        interrupt();
        raised = true;
        return;
      }
    }
  });
  auto finish = [&] {
    {
      std::lock_guard lock(mutex);
      reading = false;
    }
    wake.notify_all();
    watcher.join();
    if (raised)
      db().clearInterrupt();
  };
  try {
    readSegments(request, result);
  } catch (const db::DbError& error) {
    finish();
    if (!raised || !error.interrupted())
      throw;
    result.stopped = true;
    result.ranOut = false;
    return;
  } catch (...) {
    finish();
    throw;
  }
  finish();
}

View::Impl::ReadResult View::Impl::read(const ReadRequest& request) {
  ReadResult result;
  lastRowsExamined = 0;
  if (!open) {
    result.error = ErrorCode::FileNotOpen;
    result.errorText = std::string("La vista de ") + primary().decl->name + " no está abierta";
    return fail(result);
  }
  if (request.rows == 0)
    return result;
  try {
    if (searchesAnywhere())
      readInterruptible(request, result);
    else
      readSegments(request, result);
    if (result.error != ErrorCode::NoError)
      return fail(result);
  } catch (const db::DbError& error) {
    result = ReadResult{};
    result.error = ErrorCode::FileSystemError;
    result.errorText = detail::errorTextOf(error);
    return fail(result);
  }
  lastError = ErrorCode::NoError;
  lastErrorText.clear();
  return result;
}

View::Impl::ReadResult& View::Impl::fail(ReadResult& result) {
  lastError = result.error;
  lastErrorText = result.errorText;
  return result;
}

ViewRow View::Impl::capture(db::SqlRow row) const {
  ViewRow captured{std::move(row), {}};
  captured.position = positionOf(captured.cells);
  return captured;
}

void View::Impl::makeCurrent(const db::SqlRow& row, const std::vector<int>* narrow) {
  loadBuffers(row, narrow);
  cursor = anchorOf(row);
  cursorInclusive = false;
  currentPosition = positionOf(row);
}

void View::Impl::forgetCursor() {
  ahead.clear();
  aheadColumns.clear();
  aheadEdge.reset();
  aheadRanOut = false;
}

ViewPage View::Impl::page(ReadResult&& read, Direction direction) {
  ViewPage page;
  page.error = read.error;
  page.errorText = read.errorText;
  page.stopped = read.stopped;
  if (!page.ok())
    return page;
  if (direction == Direction::Backward) {
    std::reverse(read.rows.begin(), read.rows.end());
    page.atStart = read.ranOut;
  } else {
    page.atEnd = read.ranOut;
  }
  if (!read.rows.empty()) {
    pageFirst = anchorOf(read.rows.front());
    pageLast = anchorOf(read.rows.back());
  }
  // Rows examined and left out beyond the page need not be read again.
  if (read.lastExamined && (!read.rows.empty() || read.stopped)) {
    (direction == Direction::Forward ? pageLast : pageFirst) = read.lastExamined;
  }
  for (db::SqlRow& row : read.rows)
    page.rows.push_back(capture(std::move(row)));
  if (!page.rows.empty()) {
    forgetCursor();
    makeCurrent(page.rows.back().cells);
  }
  return page;
}

std::optional<View::Impl::Anchor> View::Impl::anchorFromPosition(std::string_view text) {
  std::optional<ViewPosition> position = ViewPosition::decode(text);
  if (!position)
    return std::nullopt;
  std::vector<int> columns = positionColumns(position->key);
  if (position->values.size() != columns.size())
    return std::nullopt;
  if (position->key == orderKey) {
    std::size_t count = orderLayout().order.size();
    return Anchor(position->values.begin(), position->values.begin() + static_cast<std::ptrdiff_t>(count));
  }
  // Another order: find the row by its primary key for its values in this one.
  std::vector<int> key = positionColumns(-1);
  if (key.empty())
    return std::nullopt;
  SqlText sql;
  sql.add("SELECT " + selectList + " FROM " + from + " WHERE ");
  for (std::size_t i = 0; i < key.size(); ++i) {
    std::size_t at = static_cast<std::size_t>(std::find(columns.begin(), columns.end(), key[i]) - columns.begin());
    ColumnRef ref{0, key[i]};
    if (i > 0)
      sql.add(" AND ");
    sql.add(columnExpression(ref) + " = ");
    sql.param(detail::cellToParam(columnLayout(ref).type, position->values[at]));
  }
  lastSql = sql.text;
  db::Statement& statement = this->statement(sql.text);
  statement.execute(sql.params);
  std::vector<db::SqlRow> rows = statement.fetch(1);
  statement.close();
  if (rows.empty())
    return std::nullopt;
  return anchorOf(rows.front());
}
}  // namespace kantova::data
