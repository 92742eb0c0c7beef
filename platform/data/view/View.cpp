#include "platform/data/view/View.h"

#include <algorithm>
#include <stdexcept>

#include "platform/data/dict/Field.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Key.h"
#include "platform/data/view/ViewImpl.h"
#include "platform/runtime/expr/ThreadBindings.h"
#include "platform/runtime/values/Text.h"

namespace kantova::data {

namespace {

// Rows fetched per statement by next() and previous().
constexpr std::size_t kCursorBatch = 64;
// Rows fetched per statement by next() and previous() when the walk loads
// only some fields (setWalkFields): such rows are small.
constexpr std::size_t kNarrowCursorBatch = 512;

using Anchor = View::Impl::Anchor;
using ColumnRef = View::Impl::ColumnRef;
using Locator = View::Impl::Locator;
using Direction = View::Impl::Direction;
using ReadRequest = View::Impl::ReadRequest;
using ReadResult = View::Impl::ReadResult;
using ViewFile = View::Impl::ViewFile;

}  // namespace

View::Impl::Impl(const FileDecl& primary) {
  addFile(primary, JoinKind::Inner);
  orderKey = files[0].layout->primaryKey();
  if (orderKey < 0 && !files[0].layout->keys().empty())
    orderKey = 0;
}

View::Impl::~Impl() {
  statements.clear();
  if (resolverInstalled)
    runtime::ThreadBindings::removeResolver(resolver.get());
}

View::Impl::ViewFile& View::Impl::addFile(const FileDecl& decl, JoinKind kind) {
  ViewFile file;
  file.decl = &decl;
  file.layout = &TableLayout::of(decl);
  file.alias = std::string(1, static_cast<char>('A' + files.size()));
  file.kind = kind;
  file.scratch = decl.create(decl);
  files.push_back(std::move(file));
  return files.back();
}

std::optional<std::size_t> View::Impl::fileOf(const FileDecl& decl) const {
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (files[i].decl == &decl)
      return i;
  }
  return std::nullopt;
}

View::Impl::ColumnRef View::Impl::columnOf(const Field& field) const {
  std::optional<std::size_t> file = fileOf(field.record().file());
  if (!file)
    throw std::logic_error(std::string("View of ") + primary().decl->name + ": field " + field.label() +
                           " is not of a file of the view");
  return {*file, files[*file].layout->columnOfField(field.index())};
}

int View::Impl::primaryColumnOf(const Field& field) const {
  ColumnRef ref = columnOf(field);
  if (ref.file != 0)
    throw std::logic_error(std::string("View of ") + primary().decl->name + ": field " + field.label() +
                           " is not of the primary file");
  return ref.column;
}

int View::Impl::fieldIndexByName(const ViewFile& file, const char* name) const {
  Field* field = file.scratch->field(name);
  if (field == nullptr)
    throw std::logic_error(std::string("File ") + file.decl->name + " has no field " + name);
  return field->index();
}

KeyLayout View::Impl::columnOrderOf(int column) const {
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

void View::Impl::orderChanged() {
  pageFirst.reset();
  pageLast.reset();
  cursor.reset();
  forgetCursor();
}

std::vector<int> View::Impl::orderColumns(int key) const {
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

std::vector<int> View::Impl::positionColumns(int key) const {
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
    page.errorText = v.lastErrorText = detail::errorTextOf(error);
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
    page.errorText = v.lastErrorText = detail::errorTextOf(error);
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
    page.errorText = v.lastErrorText = detail::errorTextOf(error);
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
    v.lastErrorText = detail::errorTextOf(error);
    return v.lastError;
  }
}

ErrorCode View::lastError() const { return impl_->lastError; }

const std::string& View::lastErrorText() const { return impl_->lastErrorText; }

const std::string& View::lastSql() const { return impl_->lastSql; }

std::size_t View::lastRowsExamined() const { return impl_->lastRowsExamined; }

}  // namespace kantova::data
