#include "platform/data/view/View.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include "platform/data/dict/Field.h"
#include "platform/data/dict/FieldCodec.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/TableLayout.h"
#include "platform/data/view/RecordNameResolver.h"
#include "platform/data/view/ViewPosition.h"
#include "platform/data/view/ViewSql.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/expr/CompiledExpression.h"
#include "platform/runtime/expr/SqlPushdown.h"
#include "platform/runtime/expr/ThreadBindings.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"

namespace kantova::data {

namespace {

// Rows fetched per statement by next() and previous(), and at least per
// batch by a page read that tests rows.
constexpr std::size_t kCursorBatch = 64;
// Rows fetched per statement by next() and previous() when the walk loads
// only some fields (setWalkFields): such rows are small.
constexpr std::size_t kNarrowCursorBatch = 512;
constexpr std::size_t kTestedBatch = 32;
// Prepared statements a view keeps: one per kind of read it makes.
constexpr std::size_t kStatementCapacity = 12;

using db::ColumnType;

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

bool isText(const ColumnType& type) {
  return type.kind == ColumnType::Kind::Text || type.kind == ColumnType::Kind::Memo;
}

/// A cell read from a column as a parameter of the same type, exactly as the
/// database gave it (a timestamp keeps its ten-thousandths).
db::SqlValue cellToParam(const ColumnType& type, const db::SqlCell& cell) {
  if (!cell)
    return db::SqlValue::null();
  const std::string& text = *cell;
  switch (type.kind) {
    case ColumnType::Kind::Int16:
    case ColumnType::Kind::Int32:
    case ColumnType::Kind::Int64:
      return db::SqlValue::integer(std::strtoll(text.c_str(), nullptr, 10));
    case ColumnType::Kind::Numeric:
      return db::SqlValue::decimal(text);
    case ColumnType::Kind::Double:
      return db::SqlValue::real(std::strtod(text.c_str(), nullptr));
    case ColumnType::Kind::Date:
      return db::SqlValue::dateFromIso(text);
    case ColumnType::Kind::Time:
      return db::SqlValue::timeFromIso(text);
    case ColumnType::Kind::Timestamp:
      return db::SqlValue::timestampFromIso(text);
    case ColumnType::Kind::Text:
    case ColumnType::Kind::Memo:
    case ColumnType::Kind::Blob:
      return db::SqlValue::text(text);
  }
  return db::SqlValue::text(text);
}

/// A value of the runtime as a parameter (a filter's constants).
db::SqlValue valueToParam(const runtime::Value& value) {
  switch (value.kind()) {
    case runtime::Value::Kind::Text:
      return db::SqlValue::text(value.toText());
    case runtime::Value::Kind::Number:
      return db::SqlValue::decimal(value.toText());
    case runtime::Value::Kind::Real:
      return db::SqlValue::real(value.toReal());
  }
  return db::SqlValue::text(value.toText());
}

/// Whether a parameter holds what the runtime reads a NULL as: a blank text,
/// zero.
bool isBlank(const db::SqlValue& value) {
  switch (value.kind()) {
    case db::SqlValue::Kind::Null:
      return true;
    case db::SqlValue::Kind::Integer:
      return value.asInteger() == 0;
    case db::SqlValue::Kind::Double:
      return value.asDouble() == 0;
    case db::SqlValue::Kind::Text:
      return runtime::clip(value.asText()).empty();
    case db::SqlValue::Kind::Decimal:
      return value.asText().find_first_of("123456789") == std::string::npos;
    default:
      return false;
  }
}

/// Whether a parameter is at or above blank, so that a NULL (read as blank
/// or zero) lies below it.
bool blankIsBelow(const db::SqlValue& value) {
  switch (value.kind()) {
    case db::SqlValue::Kind::Integer:
      return value.asInteger() >= 0;
    case db::SqlValue::Kind::Double:
      return value.asDouble() >= 0;
    case db::SqlValue::Kind::Decimal:
      return !value.asText().starts_with('-');
    default:
      return true;
  }
}

bool equalsNoCase(std::string_view a, std::string_view b) { return runtime::upper(a) == runtime::upper(b); }

std::string errorTextOf(const db::DbError& error) {
  return error.engineText().empty() ? std::string(error.what()) : error.engineText();
}

}  // namespace

struct View::Impl {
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

  explicit Impl(const FileDecl& primary) {
    addFile(primary, JoinKind::Inner);
    orderKey = files[0].layout->primaryKey();
    if (orderKey < 0 && !files[0].layout->keys().empty())
      orderKey = 0;
  }

  ~Impl() {
    statements.clear();
    if (resolverInstalled)
      runtime::ThreadBindings::removeResolver(resolver.get());
  }

  ViewFile& addFile(const FileDecl& decl, JoinKind kind) {
    ViewFile file;
    file.decl = &decl;
    file.layout = &TableLayout::of(decl);
    file.alias = std::string(1, static_cast<char>('A' + files.size()));
    file.kind = kind;
    file.scratch = decl.create(decl);
    files.push_back(std::move(file));
    return files.back();
  }

  const ViewFile& primary() const { return files[0]; }

  // --- Names and columns -------------------------------------------------

  std::optional<std::size_t> fileOf(const FileDecl& decl) const {
    for (std::size_t i = 0; i < files.size(); ++i) {
      if (files[i].decl == &decl)
        return i;
    }
    return std::nullopt;
  }

  ColumnRef columnOf(const Field& field) const {
    std::optional<std::size_t> file = fileOf(field.record().file());
    if (!file)
      throw std::logic_error(std::string("View of ") + primary().decl->name + ": field " + field.label() +
                             " is not of a file of the view");
    return {*file, files[*file].layout->columnOfField(field.index())};
  }

  int primaryColumnOf(const Field& field) const {
    ColumnRef ref = columnOf(field);
    if (ref.file != 0)
      throw std::logic_error(std::string("View of ") + primary().decl->name + ": field " + field.label() +
                             " is not of the primary file");
    return ref.column;
  }

  int fieldIndexByName(const ViewFile& file, const char* name) const {
    Field* field = file.scratch->field(name);
    if (field == nullptr)
      throw std::logic_error(std::string("File ") + file.decl->name + " has no field " + name);
    return field->index();
  }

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
  KeyLayout columnOrderOf(int column) const {
    const TableLayout& layout = *primary().layout;
    KeyLayout order;
    order.name = layout.columns()[static_cast<std::size_t>(column)].name;
    order.columns = {column};
    order.descending = {false};
    order.order = {column};
    if (layout.primaryKey() >= 0)
      for (int part : layout.keys()[static_cast<std::size_t>(layout.primaryKey())].columns)
        if (part != column)
          order.order.push_back(part);
    order.orderDescending.assign(order.order.size(), false);
    return order;
  }

  /// A new order: the pages and the row read in the old one are forgotten.
  void orderChanged() {
    pageFirst.reset();
    pageLast.reset();
    cursor.reset();
    forgetCursor();
  }

  /// The columns of an order by its number: a declared key's, or those of
  /// an order on a column (see columnOrderOf); none for -1 or a number that
  /// names no column.
  std::vector<int> orderColumns(int key) const {
    const TableLayout& layout = *primary().layout;
    if (key < 0)
      return {};
    const auto index = static_cast<std::size_t>(key);
    if (index < layout.keys().size())
      return layout.keys()[index].order;
    const std::size_t column = index - layout.keys().size();
    if (column >= layout.columns().size())
      return {};
    return columnOrderOf(static_cast<int>(column)).order;
  }

  /// The columns a position holds besides the order's: the primary key
  /// columns the order lacks.
  std::vector<int> positionColumns(int key) const {
    const TableLayout& layout = *primary().layout;
    std::vector<int> columns = orderColumns(key);
    if (layout.primaryKey() < 0)
      return columns;
    for (int column : layout.keys()[static_cast<std::size_t>(layout.primaryKey())].columns) {
      if (std::find(columns.begin(), columns.end(), column) == columns.end())
        columns.push_back(column);
    }
    return columns;
  }

  // --- Values --------------------------------------------------------------

  /// A value of the runtime as the parameter of a column of the primary file,
  /// converted as the field converts it (texts clipped to the width).
  db::SqlValue fieldParam(int fieldIndex, const runtime::Value& value) {
    Record& scratch = *files[0].scratch;
    scratch.clear();
    scratch.fields()[static_cast<std::size_t>(fieldIndex)]->setValue(value);
    int column = primary().layout->columnOfField(fieldIndex);
    return FieldCodec::toSql(scratch, primary().layout->columns()[static_cast<std::size_t>(column)]);
  }

  Anchor anchorOf(const db::SqlRow& row) const {
    Anchor anchor;
    for (int column : orderLayout().order)
      anchor.push_back(row[static_cast<std::size_t>(column)]);
    return anchor;
  }

  std::string positionOf(const db::SqlRow& row) const {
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

  // --- Statement -----------------------------------------------------------

  void buildFrom() {
    selectList.clear();
    std::size_t cell = 0;
    for (ViewFile& file : files) {
      file.firstCell = cell;
      for (std::size_t c = 0; c < file.layout->columns().size(); ++c, ++cell) {
        if (cell > 0)
          selectList += ", ";
        selectList += file.alias + "." + file.layout->columns()[c].name;
      }
    }
    from = std::string(primary().layout->table()) + " A";
    for (std::size_t i = 1; i < files.size(); ++i) {
      const ViewFile& file = files[i];
      from += file.kind == JoinKind::Inner ? " INNER JOIN " : " LEFT OUTER JOIN ";
      from += file.layout->table() + " " + file.alias + " ON ";
      for (std::size_t p = 0; p < file.on.size(); ++p) {
        if (p > 0)
          from += " AND ";
        from += columnExpression({i, file.on[p].second}) + " = " + columnExpression(file.on[p].first);
      }
    }
  }

  db::Connection& db() { return connection != nullptr ? *connection : db::ThreadConnection::get(); }

  /// A statement prepared for this text, kept for the next read of the same
  /// kind.
  db::Statement& statement(const std::string& sql) {
    auto found = std::find_if(statements.begin(), statements.end(), [&](const auto& s) { return s.first == sql; });
    if (found != statements.end() && !found->second.cursorOpen()) {
      std::rotate(statements.begin(), found, found + 1);
      return statements.front().second;
    }
    db::Statement prepared = db().prepare(sql, db::StatementOptions{.native = true});
    if (found != statements.end()) {
      found->second = std::move(prepared);
      return found->second;
    }
    statements.insert(statements.begin(), {sql, std::move(prepared)});
    if (statements.size() > kStatementCapacity)
      statements.pop_back();
    return statements.front().second;
  }

  /// Makes the fields of the files known to the filter by name, unless
  /// something else (the data library's own resolver) already does. Checked
  /// at every read, since the window's binding frames come and go.
  void ensureResolver() {
    for (const std::string& name : filter.variableNames()) {
      if (FileRegistry::findField(name) == nullptr || runtime::ThreadBindings::findVariable(name))
        continue;
      if (!resolver)
        resolver = std::make_shared<RecordNameResolver>();
      if (resolverInstalled)
        runtime::ThreadBindings::removeResolver(resolver.get());
      runtime::ThreadBindings::addResolver(resolver);
      resolverInstalled = true;
      return;
    }
  }

  /// The column a filter's name stands for, when it is a field of a file of
  /// the view; `unmappable` is set for a field of the view whose column SQL
  /// cannot compare as the runtime does (times, date-and-time pairs, blobs).
  std::optional<runtime::SqlColumn> filterColumn(std::string_view upperName, bool* unmappable) const {
    std::size_t colon = upperName.find(':');
    if (colon == std::string_view::npos)
      return std::nullopt;
    std::string_view prefix = upperName.substr(0, colon);
    for (std::size_t i = 0; i < files.size(); ++i) {
      const ViewFile& file = files[i];
      if (!equalsNoCase(prefix, file.decl->prefix))
        continue;
      Field* field = file.scratch->field(upperName);
      if (field == nullptr)
        return std::nullopt;
      ColumnRef ref{i, file.layout->columnOfField(field->index())};
      const ColumnLayout& layout = columnLayout(ref);
      runtime::SqlColumn column{columnExpression(ref), runtime::SqlColumn::Type::Number, layout.nullable};
      switch (layout.type.kind) {
        case ColumnType::Kind::Text:
          column.type = runtime::SqlColumn::Type::Text;
          return column;
        case ColumnType::Kind::Int16:
        case ColumnType::Kind::Int32:
        case ColumnType::Kind::Int64:
        case ColumnType::Kind::Numeric:
        case ColumnType::Kind::Double:
          return column;
        case ColumnType::Kind::Date:
          column.type = runtime::SqlColumn::Type::Date;
          return column;
        case ColumnType::Kind::Time:
        case ColumnType::Kind::Timestamp:
        case ColumnType::Kind::Memo:
        case ColumnType::Kind::Blob:
          break;
      }
      if (unmappable != nullptr)
        *unmappable = true;
      return std::nullopt;
    }
    return std::nullopt;
  }

  /// The filter as SQL, or nothing when the rows must be tested instead.
  std::optional<runtime::SqlFilter> pushedFilter() {
    bool unmappable = false;
    for (const std::string& name : filter.variableNames()) {
      std::string key = runtime::ThreadBindings::key(name);
      filterColumn(key, &unmappable);
    }
    if (unmappable)
      return std::nullopt;
    runtime::SqlDialect dialect =
        db().engine() == db::Engine::Firebird ? runtime::SqlDialect::Firebird : runtime::SqlDialect::SqlServer;
    runtime::SqlFilter translated = runtime::SqlPushdown::translate(
        filter, [this](std::string_view name) { return filterColumn(name, nullptr); }, dialect);
    if (!translated.pushable)
      return std::nullopt;
    return translated;
  }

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
  std::vector<int> narrowColumns() const {
    std::vector<int> columns = walkColumns;
    for (int column : orderLayout().order)
      columns.push_back(column);
    for (int column : positionColumns(orderKey))
      columns.push_back(column);
    std::sort(columns.begin(), columns.end());
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
    return columns;
  }

  /// Binds a value a window compares a column with. Firebird types a bare
  /// mark after the column it meets, and would refuse a longer text instead
  /// of finding no row; so a text travels cast to its own length.
  void bindSized(SqlText& condition, const runtime::Value& value) {
    const bool typed = value.kind() == runtime::Value::Kind::Text && db().dialect().engine() == db::Engine::Firebird;
    if (!typed) {
      condition.param(valueToParam(value));
      return;
    }
    condition.text += "CAST(";
    condition.param(valueToParam(value));
    condition.text += " AS VARCHAR(" + std::to_string(std::clamp<std::size_t>(value.toText().size(), 1, 8191)) + "))";
  }

  /// The statement of a read: the selection, the SQL filter, the locator, the
  /// starting point and the order.
  Plan plan(const ReadRequest& request) {
    Plan plan;
    std::vector<SqlText> where;
    const bool backward = request.direction == Direction::Backward;
    const bool plus = sqlFilter.starts_with('+');
    const bool ownSelection = sqlFilter.empty() || plus;
    std::vector<int> fixed;  // Order columns that a range holds to one value.

    if (ownSelection) {
      for (const Range& range : ranges)
        where.push_back(rangeCondition(range, fixed));
      if (hasFilter) {
        ensureResolver();
        std::optional<runtime::SqlFilter> pushed = pushedFilter();
        plan.tests.filter = !pushed || !pushed->exact;
        if (pushed) {
          SqlText condition;
          std::size_t param = 0;
          condition.add("(");
          for (char c : pushed->where) {
            if (c == '?' && param < pushed->params.size()) {
              bindSized(condition, pushed->params[param++]);
              continue;
            }
            condition.text += c;
          }
          condition.add(")");
          where.push_back(std::move(condition));
        }
      }
    }
    if (!sqlFilter.empty()) {
      std::string text(runtime::trim(plus ? std::string_view(sqlFilter).substr(1) : std::string_view(sqlFilter)));
      SqlText condition;
      const std::string rendered = db().dialect().render(text);
      condition.add("(");
      // A "?" outside quotes takes the next bound value; quoted text is the
      // window's own literal and passes as it is.
      std::size_t param = 0;
      bool quoted = false;
      for (char c : rendered) {
        if (c == '\'')
          quoted = !quoted;
        if (c == '?' && !quoted && param < sqlFilterParams.size()) {
          bindSized(condition, sqlFilterParams[param++]);
          continue;
        }
        condition.text += c;
      }
      condition.add(")");
      where.push_back(std::move(condition));
    }
    if (locator)
      appendLocator(where, plan.tests);
    plan.tests.check = static_cast<bool>(rowCheck);

    const KeyLayout& order = orderLayout();
    auto columnUp = [&](std::size_t part) { return order.orderDescending[part] == (descending != backward); };
    if (request.locate) {
      auto [column, value] = *request.locate;
      bool up = !backward;
      auto part = std::find(order.order.begin(), order.order.end(), column);
      if (part != order.order.end())
        up = columnUp(static_cast<std::size_t>(part - order.order.begin()));
      ColumnRef ref{0, column};
      bool nullable = columnLayout(ref).nullable;
      if (request.nullTail) {
        SqlText condition;
        condition.add(columnExpression(ref) + " IS NULL");
        where.push_back(std::move(condition));
      } else {
        plan.nullTail = nullable && !up && !value.isNull();
        where.push_back(ViewSql::compare(columnExpression(ref), value, false, up, nullable && !plan.nullTail));
      }
    }
    // The order's columns a keyset compares: those no range holds fixed.
    auto keysetColumns = [&](const Anchor& values, bool reversed, db::SqlParams& params) {
      std::vector<KeysetColumn> columns;
      for (std::size_t part = 0; part < order.order.size(); ++part) {
        int column = order.order[part];
        if (std::find(fixed.begin(), fixed.end(), column) != fixed.end())
          continue;
        ColumnRef ref{0, column};
        const ColumnLayout& layout = columnLayout(ref);
        std::string expression = columnExpression(ref);
        std::string ordered = ViewSql::ordered(db().engine(), expression, isText(layout.type), columns.empty());
        columns.push_back({expression, ordered, columnUp(part) != reversed, layout.nullable});
        params.push_back(cellToParam(layout.type, values[part]));
      }
      return columns;
    };
    bool anchorHasValue = false;
    if (request.anchor != nullptr) {
      db::SqlParams anchor;
      std::vector<KeysetColumn> columns = keysetColumns(*request.anchor, false, anchor);
      anchorHasValue = !columns.empty() && !anchor.front().isNull();
      if (!columns.empty() && request.nullTail) {
        SqlText condition;
        condition.add(columns.front().expression + " IS NULL");
        where.push_back(std::move(condition));
      } else {
        if (!columns.empty()) {
          KeysetColumn& first = columns.front();
          plan.nullTail = first.nullable && !first.up && anchorHasValue;
          if (plan.nullTail)
            first.nullable = false;
        }
        where.push_back(ViewSql::keysetCondition(columns, anchor, request.inclusive));
      }
    }

    SqlText& sql = plan.sql;
    sql.add("SELECT ");
    if (!plan.tests.any() && request.rows > 0)
      sql.add(ViewSql::limit(db().engine(), request.rows + 1));
    if (request.narrow && !plan.tests.any()) {
      plan.narrowColumns = narrowColumns();
      const ViewFile& file = files.front();
      for (std::size_t i = 0; i < plan.narrowColumns.size(); ++i) {
        if (i > 0)
          sql.add(", ");
        sql.add(file.alias + "." + file.layout->columns()[static_cast<std::size_t>(plan.narrowColumns[i])].name);
      }
    } else {
      sql.add(selectList);
    }
    sql.add(" FROM ");
    sql.add(from);
    for (std::size_t i = 0; i < where.size(); ++i) {
      sql.add(i == 0 ? " WHERE " : " AND ");
      sql.append(where[i]);
    }
    sql.add(" ORDER BY ");
    for (std::size_t part = 0; part < order.order.size(); ++part) {
      if (part > 0)
        sql.add(", ");
      sql.add(columnExpression({0, order.order[part]}));
      if (!columnUp(part))
        sql.add(" DESC");
    }
    return plan;
  }

  SqlText rangeCondition(const Range& range, std::vector<int>& fixed) {
    ColumnRef ref{0, range.column};
    const std::string expression = columnExpression(ref);
    const bool nullable = columnLayout(ref).nullable;
    SqlText out;
    if (!range.between) {
      db::SqlValue value = fieldParam(range.field, range.low());
      if (value.isNull()) {
        out.add(expression + " IS NULL");
        fixed.push_back(range.column);
        return out;
      }
      // The runtime reads a NULL as blank or zero, so a range on a blank
      // parent key also lists the rows whose link is NULL.
      if (nullable && isBlank(value)) {
        out.add("(" + expression + " = ");
        out.param(value);
        out.add(" OR " + expression + " IS NULL)");
        return out;
      }
      out.add(expression + " = ");
      out.param(value);
      fixed.push_back(range.column);
      return out;
    }
    db::SqlValue low = fieldParam(range.field, range.low());
    db::SqlValue high = fieldParam(range.field, range.high());
    out.add("(");
    if (low.isNull()) {
      out.add("1=1");
    } else if (nullable && isBlank(low)) {
      out.add("(" + expression + " >= ");
      out.param(low);
      out.add(" OR " + expression + " IS NULL)");
    } else {
      out.add(expression + " >= ");
      out.param(low);
    }
    out.add(" AND ");
    if (high.isNull()) {
      out.add(expression + " IS NULL");
    } else if (nullable && blankIsBelow(high)) {
      out.add("(" + expression + " <= ");
      out.param(high);
      out.add(" OR " + expression + " IS NULL)");
    } else {
      out.add(expression + " <= ");
      out.param(high);
    }
    out.add(")");
    return out;
  }

  void appendLocator(std::vector<SqlText>& where, RowTests& tests) {
    std::string text(runtime::clip(locator->text));
    if (text.empty())
      return;
    const std::string expression = columnExpression(locator->column);
    const bool contains = locator->mode == LocatorMode::Contains;
    SqlText condition;
    if (db().engine() == db::Engine::Firebird) {
      condition.add(expression + (contains ? " CONTAINING " : " STARTING WITH "));
      condition.param(db::SqlValue::text(text));
    } else {
      condition.add(expression + " LIKE ");
      condition.param(db::SqlValue::text(ViewSql::likePattern(text, contains)));
      condition.add(" ESCAPE '\\'");
    }
    where.push_back(std::move(condition));
    tests.exactLocator = !locator->caseInsensitive;
  }

  // --- Rows ----------------------------------------------------------------

  void loadBuffers(const db::SqlRow& row, const std::vector<int>* narrow = nullptr) {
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

  bool locatorMatchesExactly(const db::SqlRow& row) const {
    const db::SqlCell& cell = row[files[locator->column.file].firstCell + static_cast<std::size_t>(locator->column.column)];
    std::string_view value = cell ? runtime::clip(*cell) : std::string_view();
    std::string_view text = runtime::clip(locator->text);
    if (locator->mode == LocatorMode::BeginsWith)
      return value.starts_with(text);
    return value.find(text) != std::string_view::npos;
  }

  /// Tests a fetched row: 1 kept, 0 left out, -1 the filter failed.
  int test(const db::SqlRow& row, const RowTests& tests, std::string& failure) {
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

  /// Runs one statement of a read, adding the rows it keeps to `result`
  /// until the page is full, the rows run out or the read stops. False when
  /// a row's filter failed (the result then holds the error).
  bool readSegment(const Plan& planned, const ReadRequest& request, ReadResult& result) {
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

  /// Reads a request's rows in one statement, or two when the NULLs of a
  /// downward read come after the values.
  void readSegments(const ReadRequest& request, ReadResult& result) {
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

  /// Whether the read searches inside the texts (CONTAINING, LIKE '%x%'),
  /// which no index helps: the engine examines every row until the page is
  /// full, up to the whole table.
  bool searchesAnywhere() const {
    return searchInterrupt && locator && locator->mode == LocatorMode::Contains &&
           !runtime::clip(locator->text).empty();
  }

  /// Reads in one statement while a watcher thread asks searchInterrupt
  /// every few milliseconds; when it holds, the engine is told to give up
  /// and the read ends stopped with the rows found so far. The stop is
  /// raised only while this thread is inside the read (the watcher and the
  /// end of the read share a lock), and one raised as the statement was
  /// ending is cleared, so that it never reaches the next statement.
  void readInterruptible(const ReadRequest& request, ReadResult& result) {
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

  ReadResult read(const ReadRequest& request) {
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
      result.errorText = errorTextOf(error);
      return fail(result);
    }
    lastError = ErrorCode::NoError;
    lastErrorText.clear();
    return result;
  }

  ReadResult& fail(ReadResult& result) {
    lastError = result.error;
    lastErrorText = result.errorText;
    return result;
  }

  ViewRow capture(db::SqlRow row) const {
    ViewRow captured{std::move(row), {}};
    captured.position = positionOf(captured.cells);
    return captured;
  }

  void makeCurrent(const db::SqlRow& row, const std::vector<int>* narrow = nullptr) {
    loadBuffers(row, narrow);
    cursor = anchorOf(row);
    cursorInclusive = false;
    currentPosition = positionOf(row);
  }

  void forgetCursor() {
    ahead.clear();
    aheadColumns.clear();
    aheadEdge.reset();
    aheadRanOut = false;
  }

  // --- Pages ---------------------------------------------------------------

  /// A page from a read: rows in the view's order, the page's edges kept for
  /// the next and previous pages, its last row in the buffers.
  ViewPage page(ReadResult&& read, Direction direction) {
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

  std::optional<Anchor> anchorFromPosition(std::string_view text) {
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
      sql.param(cellToParam(columnLayout(ref).type, position->values[at]));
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
};

View::View(const FileDecl& primary) : impl_(std::make_unique<Impl>(primary)) {}

View::~View() = default;

const FileDecl& View::primary() const { return *impl_->primary().decl; }

void View::join(const FileDecl& file, JoinKind kind) {
  Impl& v = *impl_;
  if (v.open)
    throw std::logic_error(std::string("View of ") + primary().name + ": join before opening");
  // The relation in which the new file is the parent of a file already in
  // the view: the same declaration first, then another definition of its table.
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < v.files.size(); ++i) {
      for (const RelationDecl& relation : v.files[i].decl->parents) {
        bool same = pass == 0 ? relation.parent == &file
                              : &relation.parent->mainDefinition() == &file.mainDefinition();
        if (!same)
          continue;
        ViewFile& joined = v.addFile(file, kind);
        const ViewFile& child = v.files[i];
        for (auto [childField, parentField] : relation.links) {
          int childColumn = child.layout->columnOfField(v.fieldIndexByName(child, childField));
          int parentColumn = joined.layout->columnOfField(v.fieldIndexByName(joined, parentField));
          joined.on.push_back({ColumnRef{i, childColumn}, parentColumn});
        }
        return;
      }
    }
  }
  throw std::logic_error(std::string("View of ") + primary().name + ": no relation joins " + file.name);
}

void View::join(const FileDecl& file, std::vector<std::pair<const Field*, const Field*>> on, JoinKind kind) {
  Impl& v = *impl_;
  if (v.open)
    throw std::logic_error(std::string("View of ") + primary().name + ": join before opening");
  std::vector<std::pair<ColumnRef, int>> pairs;
  for (auto [earlier, own] : on) {
    if (&own->record().file() != &file)
      throw std::logic_error(std::string("Join of ") + file.name + ": " + own->label() + " is not its field");
    pairs.push_back({v.columnOf(*earlier), TableLayout::of(file).columnOfField(own->index())});
  }
  v.addFile(file, kind).on = std::move(pairs);
}

void View::setOrder(const Key& key, bool descending) {
  Impl& v = *impl_;
  if (&key.record().file() != v.primary().decl)
    throw std::logic_error(std::string("View of ") + primary().name + ": key " + key.label() +
                           " is not of the primary file");
  v.orderKey = key.index();
  v.descending = descending;
  v.orderChanged();
}

void View::setOrder(const Field& field, bool descending) {
  Impl& v = *impl_;
  const int column = v.primaryColumnOf(field);
  v.columnOrder = v.columnOrderOf(column);
  v.orderKey = static_cast<int>(v.primary().layout->keys().size()) + column;
  v.descending = descending;
  v.orderChanged();
}

void View::clearRanges() {
  impl_->ranges.clear();
  impl_->forgetCursor();
}

void View::addRange(const FileDecl& parent) {
  Impl& v = *impl_;
  for (int pass = 0; pass < 2; ++pass) {
    for (const RelationDecl& relation : v.primary().decl->parents) {
      bool same = pass == 0 ? relation.parent == &parent
                            : &relation.parent->mainDefinition() == &parent.mainDefinition();
      if (!same)
        continue;
      Record& parentBuffer = parent.buffer();
      for (auto [childField, parentField] : relation.links) {
        const Field* source = parentBuffer.field(parentField);
        const Field* field = v.primary().decl->buffer().field(childField);
        if (source == nullptr || field == nullptr)
          throw std::logic_error(std::string("Relation of ") + primary().name + " to " + parent.name +
                                 " names a missing field");
        addRange(*field, *source);
      }
      return;
    }
  }
  throw std::logic_error(std::string("View of ") + primary().name + ": no relation to " + parent.name);
}

void View::addRange(const Field& field, const Field& source) {
  addRange(field, ValueSource([&source] { return source.toValue(); }));
}

void View::addRange(const Field& field, ValueSource value) {
  Impl& v = *impl_;
  v.ranges.push_back({v.primaryColumnOf(field), field.index(), false, std::move(value), {}});
  v.forgetCursor();
}

void View::addRange(const Field& field, ValueSource low, ValueSource high) {
  Impl& v = *impl_;
  v.ranges.push_back({v.primaryColumnOf(field), field.index(), true, std::move(low), std::move(high)});
  v.forgetCursor();
}

ErrorCode View::setFilter(std::string_view expression) {
  Impl& v = *impl_;
  v.forgetCursor();
  v.hasFilter = false;
  v.filter = runtime::CompiledExpression();
  if (runtime::trim(expression).empty())
    return ErrorCode::NoError;
  runtime::CompiledExpression compiled = runtime::CompiledExpression::compile(expression);
  if (!compiled.ok()) {
    v.lastError = ErrorCode::FileSystemError;
    v.lastErrorText = compiled.compileError().text();
    return v.lastError;
  }
  v.filter = std::move(compiled);
  v.hasFilter = true;
  return ErrorCode::NoError;
}

void View::setSqlFilter(std::string_view text) { setSqlFilter(text, {}); }

void View::setSqlFilter(std::string_view text, std::vector<runtime::Value> params) {
  Impl& v = *impl_;
  std::string_view clipped = runtime::trim(text);
  if (clipped == v.sqlFilter && params == v.sqlFilterParams)
    return;  // Windows set the same text before every read.
  v.sqlFilter = std::string(clipped);
  v.sqlFilterParams = std::move(params);
  v.forgetCursor();
}

const std::string& View::sqlFilter() const { return impl_->sqlFilter; }

void View::setLocator(const Field& field, std::string_view text, LocatorMode mode, bool caseInsensitive) {
  Impl& v = *impl_;
  v.locator = Locator{v.columnOf(field), std::string(text), mode, caseInsensitive};
  v.forgetCursor();
}

void View::clearLocator() {
  impl_->locator.reset();
  impl_->forgetCursor();
}

void View::setRowCheck(std::function<bool()> check) { impl_->rowCheck = std::move(check); }

void View::setScanLimit(std::size_t maxRowsExamined) { impl_->scanLimit = maxRowsExamined; }

void View::setCancel(std::function<bool()> cancelled) { impl_->cancel = std::move(cancelled); }

void View::setSearchInterrupt(std::function<bool()> inputWaiting) { impl_->searchInterrupt = std::move(inputWaiting); }

void View::setConnection(db::Connection& connection) {
  impl_->statements.clear();
  impl_->connection = &connection;
}

ErrorCode View::open() {
  Impl& v = *impl_;
  if (v.orderKey < 0)
    throw std::logic_error(std::string("View of ") + primary().name + ": the file has no key to sort by");
  v.buildFrom();
  v.open = true;
  v.lastError = ErrorCode::NoError;
  v.lastErrorText.clear();
  return ErrorCode::NoError;
}

void View::close() {
  Impl& v = *impl_;
  v.open = false;
  v.statements.clear();
  v.pageFirst.reset();
  v.pageLast.reset();
  v.cursor.reset();
  v.cursorInclusive = false;
  v.forgetCursor();
  v.currentPosition.clear();
}

bool View::isOpen() const { return impl_->open; }

ViewPage View::firstPage(std::size_t rows) {
  ViewPage page = impl_->page(impl_->read({.direction = Direction::Forward, .rows = rows}), Direction::Forward);
  page.atStart = page.ok();
  return page;
}

ViewPage View::nextPage(std::size_t rows) {
  Impl& v = *impl_;
  if (!v.pageLast)
    return firstPage(rows);
  Anchor anchor = *v.pageLast;
  return v.page(v.read({.direction = Direction::Forward, .anchor = &anchor, .rows = rows}), Direction::Forward);
}

ViewPage View::previousPage(std::size_t rows) {
  Impl& v = *impl_;
  if (!v.pageFirst)
    return lastPage(rows);
  Anchor anchor = *v.pageFirst;
  return v.page(v.read({.direction = Direction::Backward, .anchor = &anchor, .rows = rows}), Direction::Backward);
}

ViewPage View::lastPage(std::size_t rows) {
  ViewPage page = impl_->page(impl_->read({.direction = Direction::Backward, .rows = rows}), Direction::Backward);
  page.atEnd = page.ok();
  return page;
}

namespace {

ViewPage positionNotFound(View::Impl& v) {
  ViewPage page;
  page.error = ErrorCode::RecordNotFound;
  page.errorText = "Posición de la vista no válida o registro inexistente";
  v.lastError = page.error;
  v.lastErrorText = page.errorText;
  return page;
}

}  // namespace

ViewPage View::pageAt(std::string_view position, std::size_t rows) {
  Impl& v = *impl_;
  try {
    std::optional<Anchor> anchor = v.anchorFromPosition(position);
    if (!anchor)
      return positionNotFound(v);
    return v.page(v.read({.direction = Direction::Forward, .anchor = &*anchor, .inclusive = true, .rows = rows}),
                  Direction::Forward);
  } catch (const db::DbError& error) {
    ViewPage page;
    page.error = v.lastError = ErrorCode::FileSystemError;
    page.errorText = v.lastErrorText = errorTextOf(error);
    return page;
  }
}

ViewPage View::pageAfter(std::string_view position, std::size_t rows) {
  Impl& v = *impl_;
  try {
    std::optional<Anchor> anchor = v.anchorFromPosition(position);
    if (!anchor)
      return positionNotFound(v);
    return v.page(v.read({.direction = Direction::Forward, .anchor = &*anchor, .rows = rows}), Direction::Forward);
  } catch (const db::DbError& error) {
    ViewPage page;
    page.error = v.lastError = ErrorCode::FileSystemError;
    page.errorText = v.lastErrorText = errorTextOf(error);
    return page;
  }
}

ViewPage View::pageBefore(std::string_view position, std::size_t rows) {
  Impl& v = *impl_;
  try {
    std::optional<Anchor> anchor = v.anchorFromPosition(position);
    if (!anchor)
      return positionNotFound(v);
    return v.page(v.read({.direction = Direction::Backward, .anchor = &*anchor, .rows = rows}), Direction::Backward);
  } catch (const db::DbError& error) {
    ViewPage page;
    page.error = v.lastError = ErrorCode::FileSystemError;
    page.errorText = v.lastErrorText = errorTextOf(error);
    return page;
  }
}

ViewPage View::locate(const Field& field, const runtime::Value& value, std::size_t rows) {
  Impl& v = *impl_;
  int column = v.primaryColumnOf(field);
  ReadRequest request{.direction = Direction::Forward, .rows = rows};
  request.locate = std::make_pair(column, v.fieldParam(field.index(), value));
  ViewPage page = v.page(v.read(request), Direction::Forward);
  // Past the last row, an entry locator shows the end of the list.
  if (page.ok() && page.rows.empty() && !page.stopped)
    return lastPage(rows);
  return page;
}

void View::load(const ViewRow& row) {
  Impl& v = *impl_;
  v.forgetCursor();
  v.makeCurrent(row.cells);
}

void View::setWalkFields(const std::vector<const Field*>& fields) {
  Impl& v = *impl_;
  std::vector<int> columns;
  for (const Field* field : fields)
    columns.push_back(v.primaryColumnOf(*field));
  v.forgetCursor();
  v.walkColumns = std::move(columns);
}

void View::reset() {
  Impl& v = *impl_;
  v.cursor.reset();
  v.cursorInclusive = false;
  v.forgetCursor();
}

namespace {

ErrorCode step(View::Impl& v, Direction direction) {
  if (!v.ahead.empty() && v.aheadDirection == direction) {
    db::SqlRow row = std::move(v.ahead.front());
    v.ahead.pop_front();
    v.makeCurrent(row, &v.aheadColumns);
    return ErrorCode::NoError;
  }
  if (v.aheadDirection == direction && v.aheadRanOut && v.ahead.empty()) {
    v.lastError = ErrorCode::RecordNotAvailable;
    v.lastErrorText.clear();
    return ErrorCode::RecordNotAvailable;
  }
  // Go on from the last row examined in this direction, or from the current row.
  std::optional<Anchor> from = v.aheadDirection == direction && v.aheadEdge ? v.aheadEdge : v.cursor;
  bool inclusive = v.cursorInclusive && !(v.aheadDirection == direction && v.aheadEdge);
  v.forgetCursor();
  v.aheadDirection = direction;
  const bool narrow = !v.walkColumns.empty();
  ReadResult read = v.read({.direction = direction,
                            .anchor = from ? &*from : nullptr,
                            .inclusive = inclusive,
                            .rows = narrow ? kNarrowCursorBatch : kCursorBatch,
                            .bounded = false,
                            .narrow = narrow});
  if (read.error != ErrorCode::NoError)
    return read.error;
  v.aheadRanOut = read.ranOut || read.stopped;
  v.aheadEdge = read.lastExamined;
  if (read.rows.empty()) {
    v.lastError = ErrorCode::RecordNotAvailable;
    return ErrorCode::RecordNotAvailable;
  }
  for (std::size_t i = 1; i < read.rows.size(); ++i)
    v.ahead.push_back(std::move(read.rows[i]));
  v.aheadColumns = std::move(read.narrowColumns);
  v.makeCurrent(read.rows.front(), &v.aheadColumns);
  return ErrorCode::NoError;
}

}  // namespace

ErrorCode View::next() { return step(*impl_, Direction::Forward); }

ErrorCode View::previous() { return step(*impl_, Direction::Backward); }

std::string View::position() const { return impl_->currentPosition; }

ErrorCode View::reposition(std::string_view position) {
  Impl& v = *impl_;
  try {
    std::optional<Anchor> anchor = v.anchorFromPosition(position);
    if (!anchor) {
      positionNotFound(v);
      return ErrorCode::RecordNotFound;
    }
    v.forgetCursor();
    v.cursor = std::move(anchor);
    v.cursorInclusive = true;
    return ErrorCode::NoError;
  } catch (const db::DbError& error) {
    v.lastError = ErrorCode::FileSystemError;
    v.lastErrorText = errorTextOf(error);
    return v.lastError;
  }
}

ErrorCode View::lastError() const { return impl_->lastError; }

const std::string& View::lastErrorText() const { return impl_->lastErrorText; }

const std::string& View::lastSql() const { return impl_->lastSql; }

std::size_t View::lastRowsExamined() const { return impl_->lastRowsExamined; }

}  // namespace kantova::data
