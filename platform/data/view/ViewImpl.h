#pragma once

// The inside of a View, shared by the files that build it: View.cpp (the
// public face, and the view's files, columns and orders), ViewPlan.cpp (the
// statement of each read) and ViewRead.cpp (running reads, testing rows,
// pages and positions). Only those files include it.

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/dict/Record.h"
#include "platform/data/dict/TableLayout.h"
#include "platform/data/view/RecordNameResolver.h"
#include "platform/data/view/View.h"
#include "platform/data/view/ViewSql.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/runtime/expr/CompiledExpression.h"
#include "platform/runtime/expr/SqlPushdown.h"
#include "platform/runtime/values/Value.h"

namespace kantova::data::detail {

struct ColumnRef {
  std::size_t file = 0;
  int column = -1;
};

struct ViewFile {
  const FileDecl* decl = nullptr;
  const TableLayout* layout = nullptr;
  std::string alias;
  JoinKind kind = JoinKind::Inner;
  /// (column of an earlier file, column of this file) pairs that must be equal.
  std::vector<std::pair<ColumnRef, int>> on;
  /// A record of the file of its own, for turning values into parameters
  /// without touching the thread's buffer.
  std::unique_ptr<Record> scratch;
  std::size_t firstCell = 0;
};

struct Range {
  int column = -1;
  int field = -1;
  bool between = false;
  View::ValueSource low;
  View::ValueSource high;
};

struct Locator {
  ColumnRef column;
  std::string text;
  LocatorMode mode = LocatorMode::BeginsWith;
  bool caseInsensitive = true;
};

/// A place in the order: the values of the order's columns of one row.
using Anchor = db::SqlRow;

enum class Direction { Forward, Backward };

struct ReadRequest {
  Direction direction = Direction::Forward;
  const Anchor* anchor = nullptr;
  bool inclusive = false;
  std::size_t rows = 0;
  bool bounded = true;  ///< Whether the scan limit applies.
  /// Locate: the rows at or after a value of one column of the primary file.
  std::optional<std::pair<int, db::SqlValue>> locate = std::nullopt;
  /// The second part of a read downwards from a value of a nullable column:
  /// its NULL rows, which come after every value (see Plan::nullTail).
  bool nullTail = false;
  /// Reads only the walk's columns (setWalkFields) when nothing tests the rows.
  bool narrow = false;
};

struct ReadResult {
  std::vector<db::SqlRow> rows;  ///< In the read's direction.
  /// The primary columns the rows hold when the read was narrow (their
  /// other cells are empty); empty when the rows are whole.
  std::vector<int> narrowColumns;
  bool ranOut = false;
  bool stopped = false;
  std::optional<Anchor> lastExamined;
  ErrorCode error = ErrorCode::NoError;
  std::string errorText;
};

/// What a read must do with the rows it fetches.
struct RowTests {
  bool filter = false;
  bool exactLocator = false;
  bool check = false;
  bool any() const { return filter || exactLocator || check; }
};

/// A cell read from a column as a parameter of the same type, exactly as the
/// database gave it (a timestamp keeps its ten-thousandths).
db::SqlValue cellToParam(const db::ColumnType& type, const db::SqlCell& cell);

inline std::string errorTextOf(const db::DbError& error) {
  return error.engineText().empty() ? std::string(error.what()) : error.engineText();
}

}  // namespace kantova::data::detail

namespace kantova::data {

struct View::Impl {
  using ColumnRef = detail::ColumnRef;
  using ViewFile = detail::ViewFile;
  using Range = detail::Range;
  using Locator = detail::Locator;
  using Anchor = detail::Anchor;
  using Direction = detail::Direction;
  using ReadRequest = detail::ReadRequest;
  using ReadResult = detail::ReadResult;
  using RowTests = detail::RowTests;

  std::vector<ViewFile> files;
  int orderKey = -1;
  bool descending = false;
  /// The current order when it is built on a column (setOrder(Field)).
  KeyLayout columnOrder;
  std::vector<Range> ranges;
  runtime::CompiledExpression filter;
  bool hasFilter = false;
  std::string sqlFilter;
  /// The values bound to the "?" marks of the SQL filter, in order.
  std::vector<runtime::Value> sqlFilterParams;
  std::optional<Locator> locator;
  std::function<bool()> rowCheck;
  std::size_t scanLimit = 0;
  std::function<bool()> cancel;
  /// Asked from a watcher thread while a "contains" search runs.
  std::function<bool()> searchInterrupt;
  db::Connection* connection = nullptr;
  std::shared_ptr<RecordNameResolver> resolver;
  bool resolverInstalled = false;

  bool open = false;
  std::string selectList;
  std::string from;
  std::vector<std::pair<std::string, db::Statement>> statements;

  // Pages: the edges of the page read last.
  std::optional<Anchor> pageFirst;
  std::optional<Anchor> pageLast;
  // Row by row: the current row, and rows read ahead in one direction.
  std::optional<Anchor> cursor;
  bool cursorInclusive = false;
  std::deque<db::SqlRow> ahead;
  std::vector<int> aheadColumns;  ///< The columns of narrow rows ahead.
  // The primary file's columns a narrow walk loads, besides the order and
  // position columns; empty: the walk loads every column.
  std::vector<int> walkColumns;
  Direction aheadDirection = Direction::Forward;
  std::optional<Anchor> aheadEdge;
  bool aheadRanOut = false;
  std::string currentPosition;

  ErrorCode lastError = ErrorCode::NoError;
  std::string lastErrorText;
  std::string lastSql;
  std::size_t lastRowsExamined = 0;

  // --- The view's files, columns and orders (View.cpp) ---------------------
  explicit Impl(const FileDecl& primary);
  ~Impl();
  ViewFile& addFile(const FileDecl& decl, JoinKind kind);
  const ViewFile& primary() const { return files[0]; }
  std::optional<std::size_t> fileOf(const FileDecl& decl) const;
  ColumnRef columnOf(const Field& field) const;
  int primaryColumnOf(const Field& field) const;
  int fieldIndexByName(const ViewFile& file, const char* name) const;
  std::string columnExpression(const ColumnRef& ref) const {
    const ViewFile& file = files[ref.file];
    return file.alias + "." + file.layout->columns()[static_cast<std::size_t>(ref.column)].name;
  }
  const ColumnLayout& columnLayout(const ColumnRef& ref) const {
    return files[ref.file].layout->columns()[static_cast<std::size_t>(ref.column)];
  }
  /// The order's columns of the primary file and their directions as the key
  /// declares them: the key's columns, then the primary key's.
  const KeyLayout& orderLayout() const {
    const std::vector<KeyLayout>& keys = primary().layout->keys();
    const auto key = static_cast<std::size_t>(orderKey);
    return key < keys.size() ? keys[key] : columnOrder;
  }
  /// An order on one column, built at run time: the column, then the
  /// primary key's columns it lacks. Its number comes after the declared
  /// keys' (their count plus the column's index), so that a position taken
  /// in it reads the same in every view of the file.
  KeyLayout columnOrderOf(int column) const;
  /// A new order: the pages and the row read in the old one are forgotten.
  void orderChanged();
  /// The columns of an order by its number: a declared key's, or those of
  /// an order on a column (see columnOrderOf); none for -1 or a number that
  /// names no column.
  std::vector<int> orderColumns(int key) const;
  /// The columns a position holds besides the order's: the primary key
  /// columns the order lacks.
  std::vector<int> positionColumns(int key) const;

  // --- Statement (ViewPlan.cpp) --------------------------------------------
  /// A value of the runtime as the parameter of a column of the primary file,
  /// converted as the field converts it (texts clipped to the width).
  db::SqlValue fieldParam(int fieldIndex, const runtime::Value& value);
  void buildFrom();
  db::Connection& db();
  /// A statement prepared for this text, kept for the next read of the same
  /// kind.
  db::Statement& statement(const std::string& sql);
  /// Makes the fields of the files known to the filter by name, unless
  /// something else (the data library's own resolver) already does. Checked
  /// at every read, since the window's binding frames come and go.
  void ensureResolver();
  /// The column a filter's name stands for, when it is a field of a file of
  /// the view; `unmappable` is set for a field of the view whose column SQL
  /// cannot compare as the runtime does (times, date-and-time pairs, blobs).
  std::optional<runtime::SqlColumn> filterColumn(std::string_view upperName, bool* unmappable) const;
  /// The filter as SQL, or nothing when the rows must be tested instead.
  std::optional<runtime::SqlFilter> pushedFilter();

  struct Plan {
    SqlText sql;
    RowTests tests;
    /// Set when the read goes down from a value of a nullable column. The
    /// rows after the value are then the lower values and, last, the NULLs;
    /// "c <= v OR c IS NULL" would make Firebird merge index bitmaps instead
    /// of walking the index, so the statement asks for "c <= v" only and the
    /// read goes on with "c IS NULL" when it runs out.
    bool nullTail = false;
    /// The statement reads these primary columns only, in this order.
    std::vector<int> narrowColumns;
  };
  /// The primary columns a narrow walk reads: the walk's own, the order's
  /// and the position's, each once, in the table's order.
  std::vector<int> narrowColumns() const;
  /// Binds a value a window compares a column with. Firebird types a bare
  /// mark after the column it meets, and would refuse a longer text instead
  /// of finding no row; so a text travels cast to its own length.
  void bindSized(SqlText& condition, const runtime::Value& value);
  /// The statement of a read: the selection, the SQL filter, the locator, the
  /// starting point and the order.
  Plan plan(const ReadRequest& request);
  SqlText rangeCondition(const Range& range, std::vector<int>& fixed);
  void appendLocator(std::vector<SqlText>& where, RowTests& tests);

  // --- Rows (ViewRead.cpp) -------------------------------------------------
  Anchor anchorOf(const db::SqlRow& row) const;
  std::string positionOf(const db::SqlRow& row) const;
  void loadBuffers(const db::SqlRow& row, const std::vector<int>* narrow = nullptr);
  bool locatorMatchesExactly(const db::SqlRow& row) const;
  /// Tests a fetched row: 1 kept, 0 left out, -1 the filter failed.
  int test(const db::SqlRow& row, const RowTests& tests, std::string& failure);
  /// Runs one statement of a read, adding the rows it keeps to `result`
  /// until the page is full, the rows run out or the read stops. False when
  /// a row's filter failed (the result then holds the error).
  bool readSegment(const Plan& planned, const ReadRequest& request, ReadResult& result);
  /// Reads a request's rows in one statement, or two when the NULLs of a
  /// downward read come after the values.
  void readSegments(const ReadRequest& request, ReadResult& result);
  /// Whether the read searches inside the texts (CONTAINING, LIKE '%x%'),
  /// which no index helps: the engine examines every row until the page is
  /// full, up to the whole table.
  bool searchesAnywhere() const;
  /// Reads in one statement while a watcher thread asks searchInterrupt
  /// every few milliseconds; when it holds, the engine is told to give up
  /// and the read ends stopped with the rows found so far. The stop is
  /// raised only while this thread is inside the read (the watcher and the
  /// end of the read share a lock), and one raised as the statement was
  /// ending is cleared, so that it never reaches the next statement.
  void readInterruptible(const ReadRequest& request, ReadResult& result);
  ReadResult read(const ReadRequest& request);
  ReadResult& fail(ReadResult& result);
  ViewRow capture(db::SqlRow row) const;
  void makeCurrent(const db::SqlRow& row, const std::vector<int>* narrow = nullptr);
  void forgetCursor();

  // --- Pages (ViewRead.cpp) ------------------------------------------------
  /// A page from a read: rows in the view's order, the page's edges kept for
  /// the next and previous pages, its last row in the buffers.
  ViewPage page(ReadResult&& read, Direction direction);
  std::optional<Anchor> anchorFromPosition(std::string_view text);
};

}  // namespace kantova::data
