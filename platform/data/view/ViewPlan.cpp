// The statement of a view's read: the FROM clause of its files, the
// conditions of its selection, locator and starting point, its order, and
// the prepared statements kept for the next read of the same kind.

#include "platform/data/view/ViewImpl.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/data/dict/Field.h"
#include "platform/data/dict/FieldCodec.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/expr/ThreadBindings.h"
#include "platform/runtime/values/Text.h"

namespace kantova::data {

namespace {

// Prepared statements a view keeps: one per kind of read it makes.
constexpr std::size_t kStatementCapacity = 12;

using db::ColumnType;

bool isText(const ColumnType& type) {
  return type.kind == ColumnType::Kind::Text || type.kind == ColumnType::Kind::Memo;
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

}  // namespace

db::SqlValue detail::cellToParam(const ColumnType& type, const db::SqlCell& cell) {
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

db::SqlValue View::Impl::fieldParam(int fieldIndex, const runtime::Value& value) {
  Record& scratch = *files[0].scratch;
  scratch.clear();
  scratch.fields()[static_cast<std::size_t>(fieldIndex)]->setValue(value);
  int column = primary().layout->columnOfField(fieldIndex);
  return FieldCodec::toSql(scratch, primary().layout->columns()[static_cast<std::size_t>(column)]);
}

void View::Impl::buildFrom() {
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

db::Connection& View::Impl::db() {
  return connection != nullptr ? *connection : db::ThreadConnection::get();
}

db::Statement& View::Impl::statement(const std::string& sql) {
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

void View::Impl::ensureResolver() {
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

std::optional<runtime::SqlColumn> View::Impl::filterColumn(std::string_view upperName, bool* unmappable) const {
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

std::optional<runtime::SqlFilter> View::Impl::pushedFilter() {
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

std::vector<int> View::Impl::narrowColumns() const {
  std::vector<int> columns = walkColumns;
  for (int column : orderLayout().order)
    columns.push_back(column);
  for (int column : positionColumns(orderKey))
    columns.push_back(column);
  std::sort(columns.begin(), columns.end());
  columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
  return columns;
}

void View::Impl::bindSized(SqlText& condition, const runtime::Value& value) {
  const bool typed = value.kind() == runtime::Value::Kind::Text && db().dialect().engine() == db::Engine::Firebird;
  if (!typed) {
    condition.param(valueToParam(value));
    return;
  }
  condition.text += "CAST(";
  condition.param(valueToParam(value));
  condition.text += " AS VARCHAR(" + std::to_string(std::clamp<std::size_t>(value.toText().size(), 1, 8191)) + "))";
}

View::Impl::Plan View::Impl::plan(const ReadRequest& request) {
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
      params.push_back(detail::cellToParam(layout.type, values[part]));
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

SqlText View::Impl::rangeCondition(const Range& range, std::vector<int>& fixed) {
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

void View::Impl::appendLocator(std::vector<SqlText>& where, RowTests& tests) {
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
}  // namespace kantova::data
