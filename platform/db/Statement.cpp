#include "platform/db/Statement.h"

#include <ibase.h>
#include <soci/firebird/soci-firebird.h>

#include <cstdio>

#include "platform/db/ConnectionImpl.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlTokenizer.h"
#include "platform/runtime/base/SecretMask.h"

namespace kantova::db {

namespace {

std::tm toTm(const SqlTimestamp& stamp) {
  std::tm tm{};
  tm.tm_year = stamp.date.year - 1900;
  tm.tm_mon = stamp.date.month - 1;
  tm.tm_mday = stamp.date.day;
  tm.tm_hour = stamp.time.hour;
  tm.tm_min = stamp.time.minute;
  tm.tm_sec = stamp.time.second;
  tm.tm_isdst = -1;
  return tm;
}

std::string formatDate(const std::tm& tm) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
  return buffer;
}

std::string formatTime(const std::tm& tm, int fraction) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d.%04d", tm.tm_hour, tm.tm_min, tm.tm_sec, fraction);
  return buffer;
}

std::string formatDouble(double value) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  return buffer;
}

// SOCI reads Firebird times through std::tm, which has no fraction of a
// second; the fraction is still in the column's raw buffer.
int firebirdFraction(const XSQLVAR& var) {
  switch (var.sqltype & ~1) {
    case SQL_TYPE_TIME:
      return static_cast<int>(*reinterpret_cast<const ISC_TIME*>(var.sqldata) % 10000);
    case SQL_TIMESTAMP:
      return static_cast<int>(reinterpret_cast<const ISC_TIMESTAMP*>(var.sqldata)->timestamp_time % 10000);
    default:
      return 0;
  }
}

// Whether a Firebird parameter must travel as text to keep its fraction of a
// second, which SOCI's std::tm binding would drop.
bool needsTextTime(Engine engine, const SqlValue& value) {
  bool timeKind = value.kind() == SqlValue::Kind::Time || value.kind() == SqlValue::Kind::Timestamp;
  return engine == Engine::Firebird && timeKind && value.asTimestamp().time.fraction != 0;
}

char signatureLetter(Engine engine, const SqlValue& value) {
  if (needsTextTime(engine, value))
    return 'F';
  switch (value.kind()) {
    case SqlValue::Kind::Null:
      return 'N';
    case SqlValue::Kind::Integer:
      return 'I';
    case SqlValue::Kind::Double:
      return 'R';
    case SqlValue::Kind::Text:
    case SqlValue::Kind::Decimal:
      return 'S';
    case SqlValue::Kind::Date:
    case SqlValue::Kind::Time:
    case SqlValue::Kind::Timestamp:
      return 'T';
  }
  return '?';
}

// The statement with the parameters marked 'F' in the signature wrapped in a
// text cast, so that Firebird converts the ISO text itself.
std::string withTextTimes(const std::string& sql, const std::string& signature) {
  if (signature.find('F') == std::string::npos)
    return sql;
  std::string out;
  std::size_t parameter = 0;
  for (const SqlToken& token : SqlTokenizer::tokenize(sql)) {
    bool wrap = token.kind == SqlToken::Kind::Parameter && parameter < signature.size() && signature[parameter] == 'F';
    if (token.kind == SqlToken::Kind::Parameter)
      ++parameter;
    out += wrap ? "CAST(" + std::string(token.text) + " AS VARCHAR(32))" : std::string(token.text);
  }
  return out;
}

bool startsWithExecuteProcedure(const std::string& sql) {
  std::vector<SqlToken> tokens = SqlTokenizer::tokenize(sql);
  std::vector<const SqlToken*> words;
  for (const SqlToken& token : tokens) {
    if (token.kind == SqlToken::Kind::Space || token.kind == SqlToken::Kind::Comment)
      continue;
    words.push_back(&token);
    if (words.size() == 2)
      break;
  }
  return words.size() == 2 && words[0]->isWord("EXECUTE") && words[1]->isWord("PROCEDURE");
}

constexpr const char* kNotAQuery = "la sentencia no es una consulta que solo lee datos";

// Rows changed by the statement just run; -1 for statements that change no
// rows (DDL), for which the engine has no count.
long long affectedRows(soci::statement& statement) {
  try {
    return statement.get_affected_rows();
  } catch (const soci::soci_error&) {
    return -1;
  }
}

}  // namespace

void Statement::Impl::log(bool ok, const std::string& errorText, long long rows) {
  if (!ok)
    connection->knownTables.clear();  // perhaps a table that is gone
  const std::uint64_t secrets = runtime::SecretMask::generation();
  if (!masked || masked->generation != secrets || masked->callerFrom != callerSql || masked->sentFrom != sentSql) {
    std::string caller = runtime::SecretMask::mask(callerSql);
    std::string sent = sentSql == callerSql ? caller : runtime::SecretMask::mask(sentSql);
    masked = MaskedTexts{secrets, callerSql, sentSql, std::move(caller), std::move(sent)};
  }
  StatementLogEntry entry{connection->settings.engine, masked->caller, masked->sent, {}, ok, errorText, rows};
  for (const SqlValue& value : lastParams)
    entry.params.push_back(value.toLogText());
  connection->log.addWithMaskedTexts(std::move(entry));
}

void Statement::Impl::prepareFor(const SqlParams& params) {
  Engine engine = connection->settings.engine;
  std::string wanted;
  for (const SqlValue& value : params)
    wanted += signatureLetter(engine, value);
  // A BLOB parameter is written into a new blob at each execution, which the
  // client library does only for a statement prepared afresh: kept prepared,
  // the second execution sends the first one's spent blob ("invalid BLOB ID").
  const bool blobParams = bindings.find('B') != std::string::npos;
  if (statement && wanted == signature && !blobParams)
    return;
  discard(statement);
  signature = wanted;
  bindings = signature;
  sentSql = withTextTimes(renderedSql, signature);
  columns.clear();
  reads.clear();
  cells.clear();
  usesRow = false;
  slots.assign(params.size(), Slot{});
  auto next = std::make_unique<soci::statement>(*connection->session);
  // A preparation that fails (the server gone) lets its statement go the
  // same way, never through SOCI's throwing destructor.
  struct DiscardUnlessKept {
    Statement::Impl& impl;
    std::unique_ptr<soci::statement>& prepared;
    ~DiscardUnlessKept() { impl.discard(prepared); }
  } discardUnlessKept{*this, next};
  next->alloc();
  next->prepare(sentSql);
  notePreparation();
  // Parameters are bound after preparing, once the engine has described them:
  // text for a Firebird BLOB parameter needs SOCI's long-string binding.
  XSQLDA* described = nullptr;
  if (engine == Engine::Firebird)
    described = static_cast<soci::firebird_statement_backend*>(next->get_backend())->sqlda2p_;
  for (std::size_t i = 0; i < params.size(); ++i) {
    Slot& slot = slots[i];
    bool blob = described && static_cast<int>(i) < described->sqld && (described->sqlvar[i].sqltype & ~1) == SQL_BLOB;
    if (blob && bindings[i] == 'S')
      bindings[i] = 'B';
    switch (bindings[i]) {
      case 'I':
        next->exchange(soci::use(slot.integer, slot.indicator));
        break;
      case 'R':
        next->exchange(soci::use(slot.real, slot.indicator));
        break;
      case 'T':
        next->exchange(soci::use(slot.tm, slot.indicator));
        break;
      case 'B':
        next->exchange(soci::use(slot.longText, slot.indicator));
        break;
      default:
        next->exchange(soci::use(slot.text, slot.indicator));
        break;
    }
  }
  statement = std::move(next);
  switch (engine) {
    case Engine::Firebird:
      if (onlyReads)
        refuseUnlessFirebirdQuery();
      describeFirebird();
      break;
    case Engine::SqlServer:
      if (statement->get_backend()->prepare_for_describe() > 0) {
        statement->exchange(soci::into(row));
        usesRow = true;
      }
      break;
  }
  isQuery = usesRow || !reads.empty();
  if (engine == Engine::Firebird && isQuery && startsWithExecuteProcedure(sentSql)) {
    discard(statement);
    signature.clear();
    throw soci::soci_error(
        "the procedure returns values, which EXECUTE PROCEDURE cannot read as rows: run it as a procedure that "
        "returns rows (a selectable procedure that ends with SUSPEND)");
  }
  statement->define_and_bind();
}

void Statement::Impl::refuseUnlessFirebirdQuery() {
  auto* backend = static_cast<soci::firebird_statement_backend*>(statement->get_backend());
  ISC_STATUS_ARRAY status{};
  const char item = isc_info_sql_stmt_type;
  char info[16] = {};
  bool query = false;
  const bool told = isc_dsql_sql_info(status, &backend->stmtp_, 1, &item, static_cast<short>(sizeof info), info) == 0;
  if (told && info[0] == item) {
    const auto length = static_cast<short>(isc_vax_integer(info + 1, 2));
    query = length > 0 && length <= 4 && isc_vax_integer(info + 3, length) == isc_info_sql_stmt_select;
  }
  if (query)
    return;
  // Only prepared, never run: the preparation is dropped.
  discard(statement);
  signature.clear();
  throw soci::soci_error(kNotAQuery);
}

void Statement::Impl::describeFirebird() {
  auto* backend = static_cast<soci::firebird_statement_backend*>(statement->get_backend());
  XSQLDA* described = backend->sqldap_;
  int count = described->sqld;
  cells.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const XSQLVAR& var = described->sqlvar[i];
    Cell& cell = cells[static_cast<std::size_t>(i)];
    columns.emplace_back(var.aliasname, static_cast<std::size_t>(var.aliasname_length));
    switch (var.sqltype & ~1) {
      case SQL_SHORT:
      case SQL_LONG:
      case SQL_INT64:
        if (var.sqlscale < 0) {
          reads.push_back(ColumnRead::Text);  // An exact decimal, read as its text.
          statement->exchange(soci::into(cell.text, cell.indicator));
          break;
        }
        reads.push_back(ColumnRead::Integer);
        statement->exchange(soci::into(cell.integer, cell.indicator));
        break;
      case SQL_FLOAT:
      case SQL_DOUBLE:
      case SQL_D_FLOAT:
        reads.push_back(ColumnRead::Double);
        statement->exchange(soci::into(cell.real, cell.indicator));
        break;
      case SQL_TYPE_DATE:
        reads.push_back(ColumnRead::Date);
        statement->exchange(soci::into(cell.tm, cell.indicator));
        break;
      case SQL_TYPE_TIME:
        reads.push_back(ColumnRead::Time);
        statement->exchange(soci::into(cell.tm, cell.indicator));
        break;
      case SQL_TIMESTAMP:
        reads.push_back(ColumnRead::Timestamp);
        statement->exchange(soci::into(cell.tm, cell.indicator));
        break;
      case SQL_BLOB:
        reads.push_back(ColumnRead::LongText);
        statement->exchange(soci::into(cell.longText, cell.indicator));
        break;
      default:
        reads.push_back(ColumnRead::Text);
        statement->exchange(soci::into(cell.text, cell.indicator));
        break;
    }
  }
}

void Statement::Impl::bind(const SqlParams& params) {
  lastParams = params;
  for (std::size_t i = 0; i < params.size(); ++i) {
    const SqlValue& value = params[i];
    Slot& slot = slots[i];
    slot.indicator = value.isNull() ? soci::i_null : soci::i_ok;
    switch (bindings[i]) {
      case 'I':
        slot.integer = value.asInteger();
        break;
      case 'R':
        slot.real = value.asDouble();
        break;
      case 'B':
        slot.longText.value = value.toText();
        break;
      case 'T':
        slot.tm = toTm(value.asTimestamp());
        if (value.kind() == SqlValue::Kind::Time) {
          // A time alone still needs a valid calendar day for std::tm.
          slot.tm.tm_year = 0;
          slot.tm.tm_mon = 0;
          slot.tm.tm_mday = 1;
        }
        break;
      default:
        slot.text = value.toText();
        break;
    }
  }
}

SqlRow Statement::Impl::currentRow() {
  SqlRow out;
  if (usesRow) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (row.get_indicator(i) == soci::i_null) {
        out.emplace_back();
        continue;
      }
      switch (row.get_properties(i).get_data_type()) {
        case soci::dt_string:
        case soci::dt_xml:
        case soci::dt_blob:
          out.emplace_back(row.get<std::string>(i));
          break;
        case soci::dt_double:
          out.emplace_back(formatDouble(row.get<double>(i)));
          break;
        case soci::dt_integer:
          out.emplace_back(std::to_string(row.get<int>(i)));
          break;
        case soci::dt_long_long:
          out.emplace_back(std::to_string(row.get<long long>(i)));
          break;
        case soci::dt_unsigned_long_long:
          out.emplace_back(std::to_string(row.get<unsigned long long>(i)));
          break;
        case soci::dt_date: {
          std::tm tm = row.get<std::tm>(i);
          out.emplace_back(formatDate(tm) + " " + formatTime(tm, 0));
          break;
        }
      }
    }
    return out;
  }
  auto* backend = static_cast<soci::firebird_statement_backend*>(statement->get_backend());
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Cell& cell = cells[i];
    if (cell.indicator == soci::i_null) {
      out.emplace_back();
      continue;
    }
    const XSQLVAR& var = backend->sqldap_->sqlvar[i];
    switch (reads[i]) {
      case ColumnRead::Text:
        out.emplace_back(cell.text);
        break;
      case ColumnRead::Integer:
        out.emplace_back(std::to_string(cell.integer));
        break;
      case ColumnRead::Double:
        out.emplace_back(formatDouble(cell.real));
        break;
      case ColumnRead::Date:
        out.emplace_back(formatDate(cell.tm));
        break;
      case ColumnRead::Time:
        out.emplace_back(formatTime(cell.tm, firebirdFraction(var)));
        break;
      case ColumnRead::Timestamp:
        out.emplace_back(formatDate(cell.tm) + " " + formatTime(cell.tm, firebirdFraction(var)));
        break;
      case ColumnRead::LongText:
        out.emplace_back(cell.longText.value);
        break;
      case ColumnRead::Generic:
        out.emplace_back(cell.text);
        break;
    }
  }
  return out;
}

void Statement::Impl::finishCursor(bool ok) {
  if (!cursorOpen)
    return;
  cursorOpen = false;
  std::erase(connection->openCursors, this);
  connection->endShortTransaction(ok);
}

Statement::Statement(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}
Statement::Statement(Statement&&) noexcept = default;
Statement& Statement::operator=(Statement&&) noexcept = default;

Statement::~Statement() {
  if (!impl_ || !impl_->cursorOpen)
    return;
  try {
    impl_->finishCursor(true);
  } catch (const DbError&) {
    // A destructor cannot report; the failed commit was logged.
  }
}

void Statement::execute(const SqlParams& params) {
  Impl& impl = *impl_;
  impl.finishCursor(true);
  Connection::Impl& connection = *impl.connection;
  if (impl.onlyReads && !connection.dialect.readsOnly(impl.renderedSql)) {
    // Refused before a transaction is touched or the engine sees the text.
    impl.lastParams = params;
    impl.sentSql = impl.renderedSql;
    impl.log(false, kNotAQuery, -1);
    throw DbError("Al ejecutar \"" + impl.sentSql + "\" en " + connection.settings.describe(), kNotAQuery);
  }
  // Anything but a plain read may change what later reads find.
  if (!impl.readOnly)
    connection.noteChange();
  connection.ensureTransaction(impl.readOnly);
  impl.rowsAffected = -1;
  try {
    impl.lastParams = params;
    impl.prepareFor(params);
    impl.bind(params);
    if (impl.isQuery) {
      impl.statement->execute(false);
      impl.cursorOpen = true;
      connection.openCursors.push_back(&impl);
      impl.log(true, {}, -1);
      return;
    }
    impl.statement->execute(true);
    impl.rowsAffected = affectedRows(*impl.statement);
  } catch (const soci::soci_error& e) {
    std::string text = connection.clean(e.get_error_message());
    if (impl.sentSql.empty())
      impl.sentSql = impl.renderedSql;
    impl.log(false, text, -1);
    // A statement that failed to prepare is prepared again next time.
    impl.discard(impl.statement);
    impl.signature.clear();
    connection.endShortTransaction(false);
    throw DbError("Al ejecutar \"" + impl.sentSql + "\" en " + connection.settings.describe(), text, nativeErrorCode(e));
  }
  impl.log(true, {}, impl.rowsAffected);
  connection.endShortTransaction(true);
}

std::vector<SqlRow> Statement::fetch(std::size_t maxRows) {
  Impl& impl = *impl_;
  std::vector<SqlRow> rows;
  if (!impl.cursorOpen)
    return rows;
  try {
    while (rows.size() < maxRows) {
      if (!impl.statement->fetch()) {
        impl.finishCursor(true);
        return rows;
      }
      rows.push_back(impl.currentRow());
    }
  } catch (const soci::soci_error& e) {
    std::string text = impl.connection->clean(e.get_error_message());
    impl.log(false, text, -1);
    impl.finishCursor(false);
    throw DbError("Al leer las filas de \"" + impl.sentSql + "\"", text, nativeErrorCode(e));
  }
  return rows;
}

QueryResult Statement::fetchAll() {
  QueryResult result;
  result.columns = impl_->columns;
  while (impl_->cursorOpen) {
    std::vector<SqlRow> page = fetch(256);
    std::move(page.begin(), page.end(), std::back_inserter(result.rows));
  }
  if (impl_->usesRow && result.columns.empty()) {
    for (std::size_t i = 0; i < impl_->row.size(); ++i)
      result.columns.push_back(impl_->row.get_properties(i).get_name());
  }
  return result;
}

const std::vector<std::string>& Statement::columns() const {
  if (impl_->usesRow && impl_->columns.empty()) {
    for (std::size_t i = 0; i < impl_->row.size(); ++i)
      impl_->columns.push_back(impl_->row.get_properties(i).get_name());
  }
  return impl_->columns;
}

long long Statement::rowsAffected() const { return impl_->rowsAffected; }

bool Statement::cursorOpen() const { return impl_->cursorOpen; }

void Statement::close() { impl_->finishCursor(true); }

const std::string& Statement::sentSql() const { return impl_->sentSql; }

}  // namespace kantova::db
