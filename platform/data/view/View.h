#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/dict/ErrorCode.h"
#include "platform/data/view/ViewPage.h"
#include "platform/data/view/ViewRow.h"

namespace kantova::runtime {
class Value;
}

namespace kantova::db {
class Connection;
}

namespace kantova::data {

class Field;
class Key;
struct FileDecl;

/// How a joined file takes part in a view: an inner join lists only the rows
/// that have the joined row; an outer join lists every row of the files
/// before it and leaves the joined buffer empty when the joined row is missing.
enum class JoinKind { Inner, Outer };

/// What a filter locator keeps: the rows whose field begins with the text, or
/// those that hold it anywhere.
enum class LocatorMode { BeginsWith, Contains };

/// A view of the data library: the rows of a primary file, with the rows of
/// joined files beside them, in the order of a key, restricted by ranges,
/// filters, an SQL condition and a locator, read a page or a row at a time.
/// Every list window and every report process reads its rows through one.
///
/// A view belongs to one thread (it reads the thread's connection and fills
/// the thread's record buffers); it is never shared between threads.
///
/// The statement. The primary file is aliased "A" and the joined files "B",
/// "C", ... in the order they were joined, so that SQL conditions given by
/// windows ("+A.Id_Tipo_Empleado IN (3,7)", "+B.Id_Unid_Negocio = '01'")
/// name their columns. Every column of every file is read: callers read
/// fields a list does not show.
///
/// Order. A key of the primary file, or one of its fields (an order built at
/// run time), ascending or descending, always ended by the primary key's
/// columns, so that the order is total and paging is
/// exact when many rows share a description. Reading pages by key values
/// (keyset paging) needs an index over the whole order; the schema gives
/// every key one. A descending order, and every read backwards (previous
/// page, last page, previous()), walks the order from the other end: on
/// Firebird, whose indexes run one way only, that is fast only when the key
/// also has a descending index, and otherwise costs a sort of the rows
/// before the starting row.
///
/// Selection. The view's own selection is its ranges and its filter. An SQL
/// filter that begins with "+" is joined to it with AND; one without the "+"
/// takes its place (ranges and filter are then not applied). The locator's
/// condition applies in both cases. Values (range values, locator text,
/// filter constants) reach the engine only as bound parameters; the SQL
/// filter is used as the window gives it, written in SQL Server's form and
/// rendered for the engine by the connection's Dialect (ISNULL, "+" on
/// texts...).
///
/// Filters. A filter in the runtime's expression language is turned into SQL
/// when every part of it can be; otherwise, or when the SQL comparison could
/// differ from the runtime's (letter case), each fetched row is loaded into
/// the buffers and tested, and the view keeps fetching until the page is
/// full or the rows run out. Such reads can be bounded (setScanLimit) and
/// cancelled (setCancel). Names of fields in a filter ("PROVE:ACTIVO") read
/// the thread's record buffers; other names (Loc:Tipo) must be bound by the
/// window before the first read, and are read again at every read.
///
/// Letter case. Case-insensitive locators rely on the database's collation:
/// the Firebird database's UNICODE_CI and SQL Server's default collation
/// compare without regard to case (STARTING WITH, CONTAINING and LIKE
/// included). A case-sensitive locator sends the same condition and checks
/// the fetched rows exactly, so the database still narrows the rows by index.
/// Firebird sorts UNICODE_CI texts that differ only in case apart ("barco"
/// before "Barco"), though it compares them as equal; pages follow that sort.
///
/// Transactions. Each read is one statement in a short read-committed
/// transaction (or in the thread's transaction when one is running), so an
/// open list never holds a snapshot. Statements are prepared once per view
/// and reused; so a view must not outlive the connection it reads (the
/// thread's, or the one given to setConnection()), or must be closed first.
///
/// Failures. A refused statement, or a filter that fails to evaluate, gives
/// an error result (ErrorCode::FileSystemError, the engine's text in
/// lastErrorText() or in the page); nothing is thrown for those. A view used
/// with files or fields that are not its own is a programming error and
/// throws std::logic_error.
class View {
public:
  /// Gives a range bound its value at each read: a variable, a callback.
  using ValueSource = std::function<runtime::Value()>;

  /// A view over a primary file, in the order of its primary key.
  explicit View(const FileDecl& primary);
  ~View();
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  const FileDecl& primary() const;

  // Set-up. Joins are declared before open(); everything else may change at
  // any time and takes effect at the next read.

  /// Joins a file through the declared relation between it and the primary
  /// file or a file joined earlier (the file must be the parent in it, the
  /// lookup of a code). Throws std::logic_error when there is none.
  void join(const FileDecl& file, JoinKind kind = JoinKind::Outer);
  /// Joins a file on explicit pairs of fields: a field of the primary file or
  /// of a file joined earlier, and the field of `file` that must equal it.
  void join(const FileDecl& file, std::vector<std::pair<const Field*, const Field*>> on,
            JoinKind kind = JoinKind::Outer);

  /// Sorts by a key of the primary file (completed by the primary key).
  void setOrder(const Key& key, bool descending = false);
  /// Sorts by one field of the primary file, completed by the primary key:
  /// an order built at run time (a list's column heading) for a field no
  /// key leads with. Paging stays exact (ties go by the primary key), but
  /// no index serves the order: each page costs the engine a sort of the
  /// selected rows. Throws std::logic_error for a field of another file.
  void setOrder(const Field& field, bool descending = false);

  /// Removes every range.
  void clearRanges();
  /// Limits the rows to the children of the row in the parent's record
  /// buffer, through the relation in which the primary file is the child:
  /// each linking field must equal the parent's field at the time of each
  /// read.
  void addRange(const FileDecl& parent);
  /// `field` (of the primary file) must equal `source` as it is at each read.
  void addRange(const Field& field, const Field& source);
  /// `field` must equal the value the source gives at each read.
  void addRange(const Field& field, ValueSource value);
  /// `field` must lie between the two values, both included.
  void addRange(const Field& field, ValueSource low, ValueSource high);

  /// Sets the filter expression ("(PROVE:Activo = 1 AND PROVE:Id_Tipo_Pro =
  /// Loc:Tipo)"); an empty text removes it. A text that does not read gives
  /// ErrorCode::FileSystemError with the evaluator's text, and the view keeps
  /// no filter.
  ErrorCode setFilter(std::string_view expression);
  /// Sets the SQL filter (see Selection above); an empty text removes it.
  void setSqlFilter(std::string_view text);
  /// The same with values bound to the "?" marks outside quotes, in order:
  /// a value a user or a caller supplies reaches the engine only this way.
  void setSqlFilter(std::string_view text, std::vector<runtime::Value> params);
  const std::string& sqlFilter() const;

  /// Sets the filter locator: keeps the rows whose field (of the primary or a
  /// joined file) begins with, or contains, the text. An empty text (after
  /// trailing blanks are removed) keeps every row.
  void setLocator(const Field& field, std::string_view text, LocatorMode mode, bool caseInsensitive);
  void clearLocator();

  /// A check of the member window, run on every fetched row with the row in
  /// the buffers; a row for which it returns false is left out of the view.
  void setRowCheck(std::function<bool()> check);
  /// The most rows a read that tests rows may examine before it stops and
  /// returns what it found (ViewPage::stopped); 0, the default, is no limit.
  /// Page reads only: next() and previous() walk on.
  void setScanLimit(std::size_t maxRowsExamined);
  /// Asked on the reading thread between batches of fetched rows; true stops
  /// the read (ViewPage::stopped).
  void setCancel(std::function<bool()> cancelled);
  /// A "contains" locator (CONTAINING, LIKE '%x%') is helped by no index:
  /// the engine examines rows until the page is full, up to the whole table,
  /// in one statement. With this test set, a thread of the view's own asks it
  /// every few milliseconds while such a search runs, from that other thread
  /// (so it must be safe to ask from any thread), and when it holds the
  /// engine is told to give up: the read ends stopped (ViewPage::stopped)
  /// with the rows found so far. A window passes
  /// runtime::Runtime::inputWaitingWatch(), so a keystroke is taken at once.
  void setSearchInterrupt(std::function<bool()> inputWaiting);
  /// Reads through this connection instead of the thread's connection.
  void setConnection(db::Connection& connection);

  // Opening. Opening reads nothing: the first read is the first page.

  ErrorCode open();
  /// Forgets the pages read and the current row, releasing the statements.
  void close();
  bool isOpen() const;

  // Pages. Each read returns up to `rows` rows in the view's order and leaves
  // the page's last row in the record buffers; load() puts any row back.

  ViewPage firstPage(std::size_t rows);
  /// The page after the last row of the page read last (the first page when
  /// none was read). At the end it is empty, with atEnd set; the list keeps
  /// showing what it had.
  ViewPage nextPage(std::size_t rows);
  /// The page before the first row of the page read last (the last page when
  /// none was read).
  ViewPage previousPage(std::size_t rows);
  ViewPage lastPage(std::size_t rows);
  /// The page that starts at the row of a saved position (or, when that row
  /// is gone, where it was).
  ViewPage pageAt(std::string_view position, std::size_t rows);
  /// The page after, or before, the row of a saved position.
  ViewPage pageAfter(std::string_view position, std::size_t rows);
  ViewPage pageBefore(std::string_view position, std::size_t rows);
  /// The page that starts at the first row whose `field` is at or after
  /// `value` in the view's order (an entry, incremental or step locator). The
  /// field is normally the first key field not fixed by a range. When no row
  /// is at or after the value, the last page.
  ViewPage locate(const Field& field, const runtime::Value& value, std::size_t rows);

  /// Puts a row read earlier into the record buffers of every file of the
  /// view (NULLs clear their fields; a missing outer-joined row clears its
  /// buffer) and makes it the current row.
  void load(const ViewRow& row);

  // Row by row, as the runtime's SET, NEXT and PREVIOUS on a view.

  /// Limits what next() and previous() read and load into the buffers to
  /// these fields of the primary file, with the order's and the primary
  /// key's: a walk that looks at a key or two then reads small rows, and
  /// many of them per statement. The other fields, and the joined files'
  /// buffers, keep what they held. A filter or check that tests rows makes
  /// the walk read whole rows again. An empty list (the default) loads every
  /// field. Pages are always read whole. Throws std::logic_error for a field
  /// that is not of the primary file.
  void setWalkFields(const std::vector<const Field*>& fields);
  /// Back to the start: next() then gives the first row, previous() the last.
  void reset();
  /// The next row into the buffers: NoError, RecordNotAvailable after the
  /// last row, FileSystemError when the read failed.
  ErrorCode next();
  /// The previous row; RecordNotAvailable before the first.
  ErrorCode previous();
  /// The position of the current row (the last one given by next(),
  /// previous() or load(), or the last row of the last page); empty when
  /// there is none.
  std::string position() const;
  /// Makes the row of a saved position the starting point: the next next()
  /// or previous() gives that row itself (or, when it is gone, the row after
  /// or before where it was). A position that does not read, or one taken in
  /// another order whose row is gone, gives RecordNotFound.
  ErrorCode reposition(std::string_view position);

  ErrorCode lastError() const;
  /// The engine's or the filter's text of the last failure.
  const std::string& lastErrorText() const;
  /// The last statement the view sent (for the debug trace and tests).
  const std::string& lastSql() const;
  /// Rows fetched from the database by the last read (for tests and tuning).
  std::size_t lastRowsExamined() const;

  struct Impl;

private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace kantova::data
