#include "platform/db/Connection.h"

#include <ibase.h>
#include <soci/firebird/soci-firebird.h>
#include <soci/odbc/soci-odbc.h>

#include <signal.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <typeinfo>

#include "platform/db/ConnectionImpl.h"
#include "platform/db/DbError.h"
#include "platform/db/EmbeddedEngine.h"
#include "platform/db/OpenedConnections.h"
#include "platform/db/SqlTokenizer.h"
#include "platform/runtime/base/SecretMask.h"

namespace kantova::db {

// SOCI starts Firebird transactions itself with the default parameter block
// (snapshot isolation, no lock timeout) and keeps the handle private. We start
// them ourselves with the isolation and lock timeout the system asks for, so we
// need that handle; this explicit instantiation names the private member, which
// the language allows in an explicit instantiation's arguments. A SOCI release
// that renames the member fails to compile here rather than misbehave.
isc_tr_handle soci::firebird_session_backend::*firebirdTransactionMember();

template <isc_tr_handle soci::firebird_session_backend::*Member>
struct FirebirdTransactionAccess {
  friend isc_tr_handle soci::firebird_session_backend::*firebirdTransactionMember() { return Member; }
};
template struct FirebirdTransactionAccess<&soci::firebird_session_backend::trhp_>;

namespace {

std::string upper(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::toupper(c); });
  return out;
}

}  // namespace

namespace {
std::atomic<std::size_t> connectionPreparationCount{0};
}  // namespace

// The mangled name of soci::odbc_soci_error, as typeid gives it.
constexpr const char* kOdbcErrorTypeName = "N4soci15odbc_soci_errorE";

void notePreparation() noexcept { connectionPreparationCount.fetch_add(1, std::memory_order_relaxed); }

namespace {
std::atomic<std::uint64_t> lastChangeStamp{0};
}  // namespace

std::uint64_t newChangeStamp() noexcept { return lastChangeStamp.fetch_add(1, std::memory_order_relaxed) + 1; }

std::uint64_t Connection::changeStamp() const { return impl_->stamp; }

std::size_t Connection::preparationsInProcess() { return connectionPreparationCount.load(std::memory_order_relaxed); }

namespace {
std::atomic<std::size_t> connectionTransactionCount{0};
}  // namespace

std::size_t Connection::transactionsInProcess() { return connectionTransactionCount.load(std::memory_order_relaxed); }

long nativeErrorCode(const soci::soci_error& error) {
  if (const auto* firebird = dynamic_cast<const soci::firebird_soci_error*>(&error)) {
    const std::vector<ISC_STATUS>& status = firebird->status_;
    if (status.size() >= 2 && status[0] == isc_arg_gds)
      return static_cast<long>(status[1]);
    return 0;
  }
  // The ODBC backend is loaded only by a SQL Server connection (see open), so
  // its error is known by its type's name: naming the type itself would make
  // every start load the backend and the ODBC driver manager.
  if (std::strcmp(typeid(error).name(), kOdbcErrorTypeName) == 0)
    return static_cast<long>(static_cast<const soci::odbc_soci_error&>(error).native_error_code());
  return 0;
}

namespace {

std::string statusText(const ISC_STATUS* status) {
  std::string text;
  char buffer[1024];
  const ISC_STATUS* cursor = status;
  while (fb_interpret(buffer, sizeof buffer, &cursor) > 0) {
    if (!text.empty())
      text += "\n";
    text += buffer;
  }
  return text.empty() ? "unknown Firebird error" : text;
}

// A value of SOCI's Firebird connection string ("key=value key=value"). SOCI
// reads a value up to the next white space, or, when it starts with a double
// quote, everything up to the next double quote, with no escape character: a
// backslash is an ordinary character either way. So a value with white space
// goes in quotes as it is, and one that has both white space and a quote, or
// starts with a quote, cannot be said at all and is refused.
std::string sociValue(std::string_view what, const std::string& value) {
  const bool blank = value.empty() || std::any_of(value.begin(), value.end(), [](unsigned char c) {
                       return std::isspace(c) != 0;
                     });
  const bool quote = value.find('"') != std::string::npos;
  if (!blank && !quote)
    return value;
  if (!blank && value.front() != '"')
    return value;
  if (quote)
    throw DbError("Al abrir la base de datos",
                  std::string(what) + " no puede tener a la vez espacios y comillas (\") ni empezar con comillas");
  return "\"" + value + "\"";
}

std::string firebirdConnectString(const ConnectionSettings& settings) {
  std::string text = "service=" + sociValue("la ruta", settings.database) +
                     " charset=UTF8 decimals_as_strings=1";
  if (!settings.user.empty())
    text += " user=" + sociValue("el usuario", settings.user);
  if (!settings.password.empty())
    text += " password=" + sociValue("la contraseña", settings.password);
  if (!settings.role.empty())
    text += " role=" + sociValue("el rol", settings.role);
  return text;
}

std::string odbcConnectString(const ConnectionSettings& settings) {
  std::string text = settings.database;
  std::string upperText = upper(text);
  if (!text.empty() && text.back() != ';')
    text += ';';
  if (!settings.user.empty() && upperText.find("UID=") == std::string::npos)
    text += "UID=" + settings.user + ";";
  if (!settings.password.empty() && upperText.find("PWD=") == std::string::npos)
    text += "PWD=" + settings.password + ";";
  return text;
}

void appendDpb(std::string& dpb, char tag, std::string_view value) {
  dpb += tag;
  dpb += static_cast<char>(value.size());
  dpb.append(value);
}

std::string transactionText(const TransactionOptions& options) {
  std::string text = options.isolation == Isolation::ReadCommitted ? "SET TRANSACTION READ COMMITTED RECORD_VERSION WAIT"
                                                                   : "SET TRANSACTION SNAPSHOT WAIT";
  if (options.lockTimeoutSeconds)
    text += " LOCK TIMEOUT " + std::to_string(*options.lockTimeoutSeconds);
  return text;
}

bool isIdentifier(std::string_view name) {
  if (name.empty() || name.size() > 31 || std::isdigit(static_cast<unsigned char>(name.front())))
    return false;
  return std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

// A SELECT that calls no procedure returning rows: such procedures may write.
bool isPlainRead(const std::string& sql, const StatementOptions& options) {
  if (options.procedureReturnsRows)
    return false;
  for (const SqlToken& token : SqlTokenizer::tokenize(sql)) {
    if (token.kind == SqlToken::Kind::Space || token.kind == SqlToken::Kind::Comment)
      continue;
    return token.isWord("SELECT") || token.isWord("WITH");
  }
  return false;
}

// A statement that changes the schema (a table, procedure, function or
// trigger made, changed or dropped).
// Asked of every statement run, so plain text is read without tokenizing.
bool changesSchema(const std::string& sql) {
  const auto start = sql.find_first_not_of(" \t\r\n");
  if (start == std::string::npos)
    return false;
  if (sql.compare(start, 2, "--") != 0 && sql.compare(start, 2, "/*") != 0) {
    auto end = start;
    while (end < sql.size() && std::isalpha(static_cast<unsigned char>(sql[end])))
      ++end;
    std::string word = sql.substr(start, end - start);
    for (char& c : word)
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return word == "CREATE" || word == "ALTER" || word == "DROP" || word == "RECREATE";
  }
  for (const SqlToken& token : SqlTokenizer::tokenize(sql)) {
    if (token.kind == SqlToken::Kind::Space || token.kind == SqlToken::Kind::Comment)
      continue;
    return token.isWord("CREATE") || token.isWord("ALTER") || token.isWord("DROP") || token.isWord("RECREATE");
  }
  return false;
}

// Counts the schema changes this process sent. A connection's prepared
// statements are kept across the windows that use it; once the schema
// changed they may stand for what no longer exists, so a connection that
// finds the count moved prepares again.
std::atomic<std::uint64_t> schemaChanges{0};

// "server:/path/file.fdb" names a Firebird server; a plain path is a file the
// embedded engine opens.
bool isEmbeddedPath(const std::string& database) {
  const auto colon = database.find(':');
  return colon == std::string::npos || colon == 0 || database.front() == '/';
}

// The Firebird client library's first attachment (or creation) in a process
// takes SIGINT and SIGTERM for itself: a stop signal then shuts every
// attachment of the process down ("connection shutdown") and leaves the
// process running, its work failing or a window waiting for ever, instead of
// ending it. So the dispositions the process had before the first call that
// attaches are put back once that call has installed the library's own. A
// program that wants to end its work cleanly on a signal takes it itself (the
// host waits for it on a thread of its own).
struct ConnectionStopSignals {
  std::once_flag saveOnce;
  std::mutex mutex;
  bool given = false;
  struct sigaction interrupt {};
  struct sigaction terminate {};
};

ConnectionStopSignals& connectionStopSignals() {
  static auto* const signals = new ConnectionStopSignals;  // never destroyed: used at any point of the end
  return *signals;
}

bool sameConnectionStopAction(const struct sigaction& a, const struct sigaction& b) {
  return a.sa_handler == b.sa_handler && (a.sa_flags & SA_SIGINFO) == (b.sa_flags & SA_SIGINFO) &&
         (!(a.sa_flags & SA_SIGINFO) || a.sa_sigaction == b.sa_sigaction);
}

// Held around every call that may attach to a Firebird database.
class ConnectionStopSignalGuard {
public:
  ConnectionStopSignalGuard() {
    ConnectionStopSignals& signals = connectionStopSignals();
    std::call_once(signals.saveOnce, [&signals] {
      ::sigaction(SIGINT, nullptr, &signals.interrupt);
      ::sigaction(SIGTERM, nullptr, &signals.terminate);
    });
  }
  ~ConnectionStopSignalGuard() {
    ConnectionStopSignals& signals = connectionStopSignals();
    std::lock_guard lock(signals.mutex);
    if (signals.given)
      return;
    // Given back only once the library has taken them: a call that failed
    // before it reached the library leaves the next one to do it.
    struct sigaction interrupt {};
    struct sigaction terminate {};
    ::sigaction(SIGINT, nullptr, &interrupt);
    ::sigaction(SIGTERM, nullptr, &terminate);
    if (sameConnectionStopAction(interrupt, signals.interrupt) && sameConnectionStopAction(terminate, signals.terminate))
      return;
    ::sigaction(SIGINT, &signals.interrupt, nullptr);
    ::sigaction(SIGTERM, &signals.terminate, nullptr);
    signals.given = true;
  }
  ConnectionStopSignalGuard(const ConnectionStopSignalGuard&) = delete;
  ConnectionStopSignalGuard& operator=(const ConnectionStopSignalGuard&) = delete;
};

// The embedded engine is prepared for the process; a file is never opened
// when its locks could not be shared with the other processes that open it.
void prepareEmbeddedEngine(const ConnectionSettings& settings, const std::string& action) {
  EmbeddedEngine::prepare();
  if (!isEmbeddedPath(settings.database))
    return;
  if (std::string refusal = EmbeddedEngine::refusal(); !refusal.empty())
    throw DbError(action, refusal);
}

// The connections opened so far (openedConnectionCount).
std::atomic<std::uint64_t> openedConnections{0};

}  // namespace

std::string ConnectionSettings::describe() const {
  switch (engine) {
    case Engine::Firebird:
      return "la base de datos Firebird " + database;
    case Engine::SqlServer:
      return "la base de datos SQL Server " + runtime::SecretMask::mask(database);
  }
  return database;
}

std::string Connection::Impl::clean(std::string text) const { return runtime::SecretMask::mask(text); }

void Connection::Impl::ensureTransaction(bool readOnly) {
  if (explicitTransaction)
    return;
  if (shortTransaction && (readOnly || !shortReadOnly))
    return;
  if (shortTransaction)
    endOpenCursors();
  startTransaction(readOnly);
  shortTransaction = true;
  shortReadOnly = readOnly;
}

void Connection::Impl::endOpenCursors() {
  for (Statement::Impl* statement : openCursors)
    statement->cursorOpen = false;
  openCursors.clear();
  endShortTransaction(true, true);
}

void Connection::Impl::optionsChanging(const TransactionOptions& next) {
  if (next == options)
    return;
  // A read-only read-committed transaction never waits for a lock: a new
  // lock timeout changes nothing for its reads, and a write after it starts
  // a transaction of its own with the new options anyway.
  if (shortTransaction && shortReadOnly && !explicitTransaction && next.isolation == Isolation::ReadCommitted &&
      options.isolation == Isolation::ReadCommitted)
    return;
  endIdleShortTransaction();
}

void Connection::Impl::endIdleShortTransaction() {
  if (shortTransaction && openCursors.empty())
    endShortTransaction(true, true);
}

void Connection::Impl::startTransaction(bool readOnly) {
  switch (settings.engine) {
    case Engine::SqlServer:
      sendSqlServerOptions();
      try {
        session->begin();
      } catch (const soci::soci_error& e) {
        throw DbError("Al iniciar una transacción en " + settings.describe(), clean(e.get_error_message()),
                      nativeErrorCode(e));
      }
      return;
    case Engine::Firebird:
      break;
  }
  auto* backend = static_cast<soci::firebird_session_backend*>(session->get_backend());
  isc_tr_handle& handle = backend->*firebirdTransactionMember();
  if (handle != 0)
    return;
  std::string tpb;
  tpb += static_cast<char>(isc_tpb_version3);
  tpb += static_cast<char>(readOnly ? isc_tpb_read : isc_tpb_write);
  if (options.isolation == Isolation::ReadCommitted) {
    tpb += static_cast<char>(isc_tpb_read_committed);
    tpb += static_cast<char>(isc_tpb_rec_version);
  } else {
    tpb += static_cast<char>(isc_tpb_concurrency);
  }
  tpb += static_cast<char>(isc_tpb_wait);
  if (options.lockTimeoutSeconds) {
    std::uint32_t seconds = static_cast<std::uint32_t>(std::max(*options.lockTimeoutSeconds, 1));
    tpb += static_cast<char>(isc_tpb_lock_timeout);
    tpb += static_cast<char>(4);
    for (int i = 0; i < 4; ++i)
      tpb += static_cast<char>((seconds >> (8 * i)) & 0xff);
  }
  ISC_STATUS_ARRAY status;
  connectionTransactionCount.fetch_add(1, std::memory_order_relaxed);
  if (isc_start_transaction(status, &handle, 1, &backend->dbhp_, static_cast<unsigned short>(tpb.size()), tpb.data()))
    throw DbError("Al iniciar una transacción en " + settings.describe(), clean(statusText(status)));
}

void Connection::Impl::sendSqlServerOptions() {
  if (sqlServerOptionsSent && appliedSqlServerOptions == options)
    return;
  std::string isolation = options.isolation == Isolation::ReadCommitted
                              ? "SET TRANSACTION ISOLATION LEVEL READ COMMITTED"
                              : "SET TRANSACTION ISOLATION LEVEL SNAPSHOT";
  int milliseconds = options.lockTimeoutSeconds ? *options.lockTimeoutSeconds * 1000 : -1;
  runControl(isolation);
  runControl("SET LOCK_TIMEOUT " + std::to_string(milliseconds));
  appliedSqlServerOptions = options;
  sqlServerOptionsSent = true;
}

void Connection::Impl::runControl(const std::string& sql) {
  noteChange();
  StatementLogEntry entry{settings.engine, sql, sql, {}, true, {}, -1};
  try {
    *session << sql;
  } catch (const soci::soci_error& e) {
    entry.ok = false;
    entry.errorText = clean(e.get_error_message());
    log.add(entry);
    throw DbError("Al ejecutar \"" + sql + "\" en " + settings.describe(), entry.errorText, nativeErrorCode(e));
  }
  log.add(std::move(entry));
}

void Connection::Impl::commitTransaction() {
  try {
    session->commit();
    log.add({settings.engine, "COMMIT", "COMMIT", {}, true, {}, -1});
  } catch (const soci::soci_error& e) {
    std::string text = clean(e.get_error_message());
    log.add({settings.engine, "COMMIT", "COMMIT", {}, false, text, -1});
    rollbackTransaction();
    throw DbError("Al confirmar la transacción en " + settings.describe(), text, nativeErrorCode(e));
  }
}

void Connection::Impl::rollbackTransaction() noexcept {
  // What this connection wrote goes: what its reads found since may be gone.
  noteChange();
  try {
    session->rollback();
    log.add({settings.engine, "ROLLBACK", "ROLLBACK", {}, true, {}, -1});
  } catch (const soci::soci_error& e) {
    log.add({settings.engine, "ROLLBACK", "ROLLBACK", {}, false, clean(e.get_error_message()), -1});
  }
}

bool Connection::Impl::keepsReadTransaction() const {
  return keepReads && shortReadOnly && settings.engine == Engine::Firebird &&
         options.isolation == Isolation::ReadCommitted;
}

void Connection::Impl::endShortTransaction(bool ok, bool force) {
  if (!shortTransaction || !openCursors.empty())
    return;
  // Inside a group a failed statement does not end the transaction either:
  // the engine has undone that statement alone, and what the group did
  // before it stays to be committed with the group.
  if (groupDepth > 0 && !force)
    return;
  if (ok && !force && keepsReadTransaction())
    return;
  shortTransaction = false;
  // Short transactions are not worth a log line each: commit quietly.
  try {
    if (ok) {
      session->commit();
      return;
    }
    noteChange();
    session->rollback();
  } catch (const soci::soci_error& e) {
    std::string text = clean(e.get_error_message());
    log.add({settings.engine, "COMMIT", "COMMIT", {}, false, text, -1});
    noteChange();
    try {
      session->rollback();
    } catch (const soci::soci_error&) {
    }
    throw DbError("Al confirmar la transacción de la sentencia en " + settings.describe(), text, nativeErrorCode(e));
  }
}

std::shared_ptr<Statement::Impl> Connection::Impl::statementFor(std::string_view sql, const StatementOptions& statementOptions) {
  std::string rendered = dialect.render(sql, statementOptions);
  // A preparation checked to only read is kept apart from one of the same
  // text that was not, so neither is ever run as the other.
  const std::string key = statementOptions.onlyReads ? "\x01" + rendered : rendered;
  if (changesSchema(rendered))
    ++schemaChanges;
  if (const std::uint64_t changes = schemaChanges.load(); changes != schemaSeen) {
    // A statement whose cursor is still open stays: it is in use as it is.
    for (auto item = cache.begin(); item != cache.end();) {
      if (item->second->cursorOpen) {
        ++item;
        continue;
      }
      cacheIndex.erase(item->first);
      item = cache.erase(item);
    }
    schemaSeen = changes;
  }
  const auto indexed = cacheIndex.find(key);
  const auto found = indexed == cacheIndex.end() ? cache.end() : indexed->second;
  if (found != cache.end() && !found->second->cursorOpen) {
    cache.splice(cache.begin(), cache, found);
    found->second->callerSql = std::string(statementOptions.loggedSql.empty() ? sql : statementOptions.loggedSql);
    return found->second;
  }
  auto impl = std::make_shared<Statement::Impl>();
  impl->lost = lost;
  impl->connection = this;
  impl->readOnly = isPlainRead(rendered, statementOptions);
  impl->onlyReads = statementOptions.onlyReads;
  impl->callerSql = std::string(statementOptions.loggedSql.empty() ? sql : statementOptions.loggedSql);
  impl->renderedSql = rendered;
  if (found != cache.end())
    return impl;  // The cached one is busy with an open cursor: use a private one.
  cache.emplace_front(key, impl);
  cacheIndex.emplace(cache.front().first, cache.begin());
  if (cache.size() > kCacheCapacity) {
    cacheIndex.erase(cache.back().first);
    cache.pop_back();
  }
  return impl;
}

Connection::Connection(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Connection::Connection(Connection&&) noexcept = default;
Connection& Connection::operator=(Connection&&) noexcept = default;

Connection::~Connection() = default;

Statement::Impl::~Impl() { discard(statement); }

void Statement::Impl::discard(std::unique_ptr<soci::statement>& prepared) noexcept {
  if (!prepared)
    return;
  if (lost && *lost) {
    (void)prepared.release();
    return;
  }
  // SOCI frees the server's statement in its destructor and throws from
  // there when the server is gone; freed first here, a failure is caught and
  // the client's handle given up instead.
  try {
    prepared->clean_up();
  } catch (...) {
    (void)prepared.release();
    return;
  }
  prepared.reset();
}

std::weak_ptr<const void> Connection::lifetime() const { return impl_->alive; }

void Connection::abandon() {
  *impl_->lost = true;
  impl_->explicitTransaction = false;
  impl_->shortTransaction = false;
  impl_->openCursors.clear();
}

Connection::Impl::~Impl() {
  if (!session)
    return;
  // SOCI commits a running transaction when the session ends; an unfinished
  // transaction must be rolled back instead.
  if (!*lost && (explicitTransaction || shortTransaction))
    rollbackTransaction();
  cacheIndex.clear();
  cache.clear();
  if (settings.engine == Engine::Firebird) {
    closeFirebird();
    return;
  }
  if (*lost) {
    // The server has nothing left to free; asking it would only fail. The
    // client's handles are given up (a few bytes) instead.
    // SOCI's close would throw from inside a destructor of its own.
    (void)session.release();
    return;
  }
  try {
    session->close();
  } catch (const soci::soci_error&) {
  }
}

// SOCI's session commits what is still open and detaches in its backend's
// destructor, and a failure there (the server gone) ends the process. So it
// is left nothing that can fail: a transaction still open (its rollback
// failed, or the connection was lost) is rolled back here, errors ignored.
// A live attachment is then closed by SOCI. One that no longer answers is
// detached here, which also lets the client library free its side of a
// broken link, so that nothing of it is left for the library's shutdown at
// exit; SOCI's objects are given up (a few bytes), since their destructor
// would detach again.
void Connection::Impl::closeFirebird() noexcept {
  auto* backend = static_cast<soci::firebird_session_backend*>(session->get_backend());
  ISC_STATUS_ARRAY status;
  isc_tr_handle& transaction = backend->*firebirdTransactionMember();
  if (transaction != 0) {
    isc_rollback_transaction(status, &transaction);
    transaction = 0;
  }
  const char request[] = {isc_info_ods_version, isc_info_end};
  char answer[64];
  const bool alive = !*lost && backend->dbhp_ != 0 &&
                     isc_database_info(status, &backend->dbhp_, static_cast<short>(sizeof request), request,
                                       static_cast<short>(sizeof answer), answer) == 0;
  if (alive) {
    try {
      session->close();
    } catch (const soci::soci_error&) {
    }
    return;
  }
  if (backend->dbhp_ != 0)
    isc_detach_database(status, &backend->dbhp_);
  (void)session.release();
}

Connection Connection::open(const ConnectionSettings& settings) {
  // From here on the password is hidden in every line the process writes.
  runtime::SecretMask::add(settings.password);
  if (settings.database.empty())
    throw DbError("Al abrir la base de datos", "no hay una base de datos configurada");
  if (settings.engine == Engine::Firebird)
    prepareEmbeddedEngine(settings, "Al abrir " + settings.describe());
  auto impl = std::make_unique<Impl>(settings);
  try {
    const ConnectionStopSignalGuard stopSignals;
    switch (settings.engine) {
      case Engine::Firebird:
        impl->session = std::make_unique<soci::session>(soci::firebird, firebirdConnectString(settings));
        break;
      case Engine::SqlServer:
        // By the backend's name: SOCI loads libsoci_odbc (and the driver
        // manager) on this first SQL Server connection.
        impl->session = std::make_unique<soci::session>(std::string("odbc"), odbcConnectString(settings));
        break;
    }
  } catch (const soci::soci_error& e) {
    std::string text = impl->clean(e.get_error_message());
    std::string action = "Al abrir " + settings.describe();
    // Without its embedded engine the client library can only try a server,
    // and says no more than "unavailable database".
    if (settings.engine == Engine::Firebird && text.find("unavailable database") != std::string::npos)
      action += " (no se pudo cargar el motor Firebird embebido: ¿está instalado firebird3.0-server-core?)";
    // Another user's lock table for the file that this user may not open:
    // refused, never opened under a table of its own.
    const char* lockFolder = std::getenv("FIREBIRD_LOCK");
    if (settings.engine == Engine::Firebird && isEmbeddedPath(settings.database) && lockFolder != nullptr &&
        *lockFolder != '\0' && text.find(lockFolder) != std::string::npos)
      text = "Otro usuario de este equipo tiene abiertas bases de datos y este usuario no puede compartir sus "
             "bloqueos en " + std::string(lockFolder) + ": los usuarios que comparten bases de datos deben "
             "pertenecer al grupo \"firebird\"|" + text;
    throw DbError(action, text);
  }
  openedConnections.fetch_add(1, std::memory_order_relaxed);
  return Connection(std::move(impl));
}

std::uint64_t openedConnectionCount() { return openedConnections.load(std::memory_order_relaxed); }

void Connection::createFirebirdDatabase(const ConnectionSettings& settings) {
  std::string action = "Al crear " + settings.describe();
  if (settings.engine != Engine::Firebird)
    throw DbError(action, "solo se pueden crear bases de datos Firebird");
  if (settings.database.empty())
    throw DbError(action, "no se indicó la ruta");
  std::string dpb(1, static_cast<char>(isc_dpb_version1));
  if (!settings.user.empty())
    appendDpb(dpb, isc_dpb_user_name, settings.user);
  if (!settings.password.empty())
    appendDpb(dpb, isc_dpb_password, settings.password);
  appendDpb(dpb, isc_dpb_sql_dialect, std::string_view("\x03\0\0\0", 4));
  // Pages of 16 KB: an index key may then hold a quarter page, enough for the
  // system's widest keys (four case-insensitive texts of 100 characters).
  appendDpb(dpb, isc_dpb_page_size, std::string_view("\0\x40\0\0", 4));
  appendDpb(dpb, isc_dpb_set_db_charset, "UTF8");
  appendDpb(dpb, isc_dpb_lc_ctype, "UTF8");
  if (!settings.forcedWrites)
    appendDpb(dpb, isc_dpb_force_write, std::string_view("\0\0\0\0", 4));

  runtime::SecretMask::add(settings.password);
  prepareEmbeddedEngine(settings, action);
  auto failure = [&](const ISC_STATUS* status) { return DbError(action, statusText(status)); };

  ISC_STATUS_ARRAY status;
  isc_db_handle database = 0;
  const ConnectionStopSignalGuard stopSignals;
  if (isc_create_database(status, static_cast<short>(settings.database.size()), settings.database.c_str(), &database,
                          static_cast<short>(dpb.size()), dpb.data(), 0))
    throw failure(status);

  // The default collation of UTF8 is binary; the system compares texts as SQL
  // Server's default collation does, without regard to case.
  isc_tr_handle transaction = 0;
  const char* collation = "ALTER CHARACTER SET UTF8 SET DEFAULT COLLATION UNICODE_CI";
  bool ok = isc_start_transaction(status, &transaction, 1, &database, 0, nullptr) == 0 &&
            isc_dsql_execute_immediate(status, &database, &transaction, 0, collation, SQL_DIALECT_V6, nullptr) == 0 &&
            isc_commit_transaction(status, &transaction) == 0;
  if (ok) {
    isc_detach_database(status, &database);
    return;
  }
  DbError error = failure(status);
  ISC_STATUS_ARRAY ignored;
  if (transaction)
    isc_rollback_transaction(ignored, &transaction);
  isc_drop_database(ignored, &database);
  throw error;
}

void Connection::setFirebirdForcedWrites(const ConnectionSettings& settings, bool on) {
  std::string action = "Al cambiar la escritura forzada de " + settings.describe();
  if (settings.engine != Engine::Firebird)
    throw DbError(action, "solo las bases de datos Firebird la tienen");
  std::string dpb(1, static_cast<char>(isc_dpb_version1));
  if (!settings.user.empty())
    appendDpb(dpb, isc_dpb_user_name, settings.user);
  if (!settings.password.empty())
    appendDpb(dpb, isc_dpb_password, settings.password);
  appendDpb(dpb, isc_dpb_force_write, on ? std::string_view("\1\0\0\0", 4) : std::string_view("\0\0\0\0", 4));
  runtime::SecretMask::add(settings.password);
  prepareEmbeddedEngine(settings, action);
  ISC_STATUS_ARRAY status;
  isc_db_handle database = 0;
  const ConnectionStopSignalGuard stopSignals;
  if (isc_attach_database(status, static_cast<short>(settings.database.size()), settings.database.c_str(), &database,
                          static_cast<short>(dpb.size()), dpb.data()))
    throw DbError(action, statusText(status));
  if (isc_detach_database(status, &database))
    throw DbError(action, statusText(status));
}

Engine Connection::engine() const { return impl_->settings.engine; }
const Dialect& Connection::dialect() const { return impl_->dialect; }
const ConnectionSettings& Connection::settings() const { return impl_->settings; }

long long Connection::execute(std::string_view sql, const SqlParams& params, const StatementOptions& options) {
  Statement statement(impl_->statementFor(sql, options));
  statement.execute(params);
  if (!statement.impl_->isQuery)
    return statement.rowsAffected();
  statement.fetchAll();
  return -1;
}

void Connection::executeDefinition(std::string_view ddl) {
  std::string text(ddl);
  std::string action = "Al ejecutar una definición en " + impl_->settings.describe();
  impl_->noteChange();
  if (impl_->explicitTransaction)
    throw DbError(action, "hay una transacción en curso");
  if (impl_->settings.engine == Engine::SqlServer) {
    impl_->runControl(text);
    ++schemaChanges;
    return;
  }
  // A short transaction still open for a cursor ends first: the definition
  // runs alone.
  if (impl_->shortTransaction)
    impl_->endOpenCursors();
  auto* backend = static_cast<soci::firebird_session_backend*>(impl_->session->get_backend());
  StatementLogEntry entry{impl_->settings.engine, text, text, {}, true, {}, -1};
  ISC_STATUS_ARRAY status;
  isc_tr_handle transaction = 0;
  connectionTransactionCount.fetch_add(1, std::memory_order_relaxed);
  bool ok = isc_start_transaction(status, &transaction, 1, &backend->dbhp_, 0, nullptr) == 0 &&
            isc_dsql_execute_immediate(status, &backend->dbhp_, &transaction, 0, text.c_str(), SQL_DIALECT_V6,
                                       nullptr) == 0 &&
            isc_commit_transaction(status, &transaction) == 0;
  if (ok) {
    ++schemaChanges;
    impl_->log.add(std::move(entry));
    return;
  }
  entry.ok = false;
  entry.errorText = impl_->clean(statusText(status));
  ISC_STATUS_ARRAY ignored;
  if (transaction)
    isc_rollback_transaction(ignored, &transaction);
  impl_->log.add(entry);
  throw DbError(action, entry.errorText);
}

QueryResult Connection::query(std::string_view sql, const SqlParams& params, const StatementOptions& options) {
  Statement statement(impl_->statementFor(sql, options));
  statement.execute(params);
  if (!statement.impl_->isQuery)
    return {};
  return statement.fetchAll();
}

SqlCell Connection::queryValue(std::string_view sql, const SqlParams& params, const StatementOptions& options) {
  Statement statement(impl_->statementFor(sql, options));
  statement.execute(params);
  if (!statement.impl_->isQuery)
    return std::nullopt;
  std::vector<SqlRow> rows = statement.fetch(1);
  statement.close();
  if (rows.empty() || rows.front().empty())
    return std::nullopt;
  return rows.front().front();
}

Statement Connection::prepare(std::string_view sql, const StatementOptions& options) {
  return Statement(impl_->statementFor(sql, options));
}

void Connection::begin() {
  if (impl_->explicitTransaction)
    throw DbError("Al iniciar una transacción en " + impl_->settings.describe(), "ya hay una transacción en curso");
  impl_->noteChange();
  // What a statement group did so far is its own: it is committed before the
  // explicit transaction starts, so that a rollback of that one leaves it.
  impl_->endIdleShortTransaction();
  // A short read-write transaction kept open by a cursor (a procedure that
  // returns rows) becomes the explicit one, so the cursor stays valid. A
  // read-only one cannot take writes: its cursors end with it.
  if (impl_->shortTransaction && !impl_->shortReadOnly) {
    impl_->shortTransaction = false;
    impl_->explicitTransaction = true;
    return;
  }
  if (impl_->shortTransaction)
    impl_->endOpenCursors();
  impl_->startTransaction();
  impl_->explicitTransaction = true;
  impl_->log.add({impl_->settings.engine, "BEGIN TRANSACTION", transactionText(impl_->options), {}, true, {}, -1});
}

void Connection::commit() {
  if (!impl_->explicitTransaction)
    throw DbError("Al confirmar en " + impl_->settings.describe(), "no hay una transacción en curso");
  impl_->noteChange();
  impl_->explicitTransaction = false;
  impl_->commitTransaction();
}

void Connection::rollback() {
  if (!impl_->explicitTransaction)
    return;
  impl_->noteChange();
  impl_->explicitTransaction = false;
  impl_->rollbackTransaction();
}

bool Connection::inTransaction() const { return impl_->explicitTransaction; }

void Connection::savepoint(std::string_view name) {
  std::string action = "Al marcar el punto de guardado " + std::string(name);
  if (!isIdentifier(name))
    throw DbError(action, "el nombre de un punto de guardado debe ser un identificador");
  if (!impl_->explicitTransaction)
    throw DbError(action, "no hay una transacción en curso");
  switch (impl_->settings.engine) {
    case Engine::Firebird:
      impl_->runControl("SAVEPOINT " + std::string(name));
      return;
    case Engine::SqlServer:
      impl_->runControl("SAVE TRANSACTION " + std::string(name));
      return;
  }
}

void Connection::releaseSavepoint(std::string_view name) {
  std::string action = "Al liberar el punto de guardado " + std::string(name);
  if (!isIdentifier(name))
    throw DbError(action, "el nombre de un punto de guardado debe ser un identificador");
  if (!impl_->explicitTransaction)
    throw DbError(action, "no hay una transacción en curso");
  switch (impl_->settings.engine) {
    case Engine::Firebird:
      impl_->runControl("RELEASE SAVEPOINT " + std::string(name));
      return;
    case Engine::SqlServer:
      return;  // SQL Server keeps savepoints until the transaction ends.
  }
}

void Connection::rollbackToSavepoint(std::string_view name) {
  std::string action = "Al volver al punto de guardado " + std::string(name);
  if (!isIdentifier(name))
    throw DbError(action, "el nombre de un punto de guardado debe ser un identificador");
  if (!impl_->explicitTransaction)
    throw DbError(action, "no hay una transacción en curso");
  switch (impl_->settings.engine) {
    case Engine::Firebird:
      impl_->runControl("ROLLBACK TO SAVEPOINT " + std::string(name));
      return;
    case Engine::SqlServer:
      impl_->runControl("ROLLBACK TRANSACTION " + std::string(name));
      return;
  }
}

void Connection::setTransactionOptions(const TransactionOptions& options) {
  impl_->optionsChanging(options);
  impl_->options = options;
}

void Connection::beginStatementGroup() { ++impl_->groupDepth; }

void Connection::endStatementGroup() {
  if (impl_->groupDepth == 0)
    return;
  if (--impl_->groupDepth > 0)
    return;
  impl_->endIdleShortTransaction();
}

const TransactionOptions& Connection::transactionOptions() const { return impl_->options; }

void Connection::setKeepReads(bool on) {
  if (on == impl_->keepReads)
    return;
  if (!on && impl_->groupDepth == 0)
    impl_->endIdleShortTransaction();
  impl_->keepReads = on;
}

void Connection::endKeptReads() {
  impl_->noteChange();
  if (impl_->groupDepth == 0 && !impl_->explicitTransaction && impl_->shortReadOnly)
    impl_->endIdleShortTransaction();
}

namespace {

// Reads the frame's connection-setting statements ("SET TRANSACTION ISOLATION
// LEVEL ...", "SET TRANSACTION LOCK TIMEOUT n", "SET LOCK_TIMEOUT ms") into
// transaction options; false for any other text.
bool parseConnectionSetting(std::string_view sql, TransactionOptions& options) {
  std::vector<std::string> words;
  for (const SqlToken& token : SqlTokenizer::tokenize(sql)) {
    if (token.kind != SqlToken::Kind::Space && token.kind != SqlToken::Kind::Comment && !token.isSymbol(";"))
      words.push_back(upper(token.text));
  }
  auto at = [&](std::size_t i) { return i < words.size() ? std::string_view(words[i]) : std::string_view(); };
  auto number = [&](std::size_t i) -> std::optional<int> {
    std::string_view text = at(i);
    if (text.empty() || text.size() > 9 ||
        !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
      return std::nullopt;
    return std::stoi(std::string(text));
  };
  if (at(0) != "SET")
    return false;
  if (at(1) == "LOCK_TIMEOUT") {
    // SQL Server's form counts milliseconds; -1 waits for ever.
    if (at(2) == "-" && at(3) == "1") {
      options.lockTimeoutSeconds.reset();
      return true;
    }
    std::optional<int> milliseconds = number(2);
    if (!milliseconds)
      return false;
    options.lockTimeoutSeconds = std::max(1, (*milliseconds + 999) / 1000);
    return true;
  }
  if (at(1) != "TRANSACTION")
    return false;
  bool understood = false;
  for (std::size_t i = 2; i < words.size(); ++i) {
    if (words[i] == "COMMITTED" || words[i] == "UNCOMMITTED") {
      options.isolation = Isolation::ReadCommitted;  // Firebird has nothing below read committed.
      understood = true;
    } else if (words[i] == "SNAPSHOT" || words[i] == "REPEATABLE" || words[i] == "SERIALIZABLE") {
      options.isolation = Isolation::Snapshot;
      understood = true;
    } else if (words[i] == "TIMEOUT" && number(i + 1)) {
      options.lockTimeoutSeconds = *number(i + 1);
      understood = true;
    }
  }
  return understood;
}

}  // namespace

bool Connection::applyConnectionSetting(std::string_view sql) {
  TransactionOptions options = impl_->options;
  bool understood = parseConnectionSetting(sql, options);
  // Firebird starts no transaction whose lock timeout it cannot hold: kept
  // as an option, such a value would make every later statement fail.
  if (understood && impl_->settings.engine == Engine::Firebird && options.lockTimeoutSeconds &&
      *options.lockTimeoutSeconds > kFirebirdMaxLockTimeoutSeconds)
    throw DbError("Al ajustar la conexión (" + std::string(sql) + ")",
                  "el tiempo de espera de bloqueo de " + std::to_string(*options.lockTimeoutSeconds) +
                      " segundos supera el máximo del motor, " + std::to_string(kFirebirdMaxLockTimeoutSeconds));
  // A statement group's transaction started with the old options; the
  // statements after a change run in a new one that has the new options.
  if (understood)
    impl_->optionsChanging(options);
  switch (impl_->settings.engine) {
    case Engine::SqlServer:
      // The session takes the statement itself; remember what it now holds so
      // that starting a transaction does not send other settings over it.
      impl_->runControl(std::string(sql));
      if (!understood)
        impl_->sessionSettingSent = true;
      if (understood) {
        impl_->options = options;
        impl_->appliedSqlServerOptions = options;
        impl_->sqlServerOptionsSent = true;
      }
      return true;
    case Engine::Firebird:
      if (understood)
        impl_->options = options;
      return understood;
  }
  return understood;
}

std::function<void()> Connection::interrupter() {
  if (impl_->settings.engine != Engine::Firebird)
    return [] {};
  auto* backend = static_cast<soci::firebird_session_backend*>(impl_->session->get_backend());
  isc_db_handle handle = backend->dbhp_;
  return [handle]() mutable {
    // An engine with nothing running keeps the stop for the next call, which
    // clearInterrupt() undoes; the status tells nothing more worth keeping.
    ISC_STATUS_ARRAY status{};
    fb_cancel_operation(status, &handle, fb_cancel_raise);
  };
}

void Connection::clearInterrupt() {
  if (impl_->settings.engine != Engine::Firebird)
    return;
  auto* backend = static_cast<soci::firebird_session_backend*>(impl_->session->get_backend());
  // Disabling drops a stop not yet delivered; enabling makes the attachment
  // stoppable again.
  ISC_STATUS_ARRAY status{};
  fb_cancel_operation(status, &backend->dbhp_, fb_cancel_disable);
  fb_cancel_operation(status, &backend->dbhp_, fb_cancel_enable);
}

bool Connection::tableKnown(std::string_view upperName) {
  if (const std::uint64_t changes = schemaChanges.load(); changes != impl_->tablesSchemaSeen) {
    impl_->knownTables.clear();
    impl_->tablesSchemaSeen = changes;
  }
  return impl_->knownTables.contains(std::string(upperName));
}

void Connection::rememberTable(std::string_view upperName) {
  // A look that began before a schema change may not be kept past it.
  if (schemaChanges.load() != impl_->tablesSchemaSeen)
    return;
  impl_->knownTables.emplace(upperName);
}

StatementLog& Connection::statementLog() { return impl_->log; }

std::size_t Connection::cachedStatementCount() const { return impl_->cache.size(); }

bool Connection::resetForNextUser() {
  impl_->noteChange();
  if (*impl_->lost || impl_->sessionSettingSent || !impl_->session)
    return false;
  try {
    impl_->groupDepth = 0;
    impl_->keepReads = false;
    if (impl_->explicitTransaction) {
      impl_->explicitTransaction = false;
      impl_->rollbackTransaction();
    }
    if (impl_->shortTransaction) {
      for (Statement::Impl* statement : impl_->openCursors)
        statement->cursorOpen = false;
      impl_->openCursors.clear();
      impl_->endShortTransaction(false, true);
    }
    // A rollback that failed leaves the engine's transaction behind: such a
    // connection is not handed on.
    if (impl_->settings.engine == Engine::Firebird) {
      auto* backend = static_cast<soci::firebird_session_backend*>(impl_->session->get_backend());
      if (backend->*firebirdTransactionMember() != 0)
        return false;
    }
    impl_->options = TransactionOptions{};
    clearInterrupt();
  } catch (const DbError&) {
    return false;
  } catch (const soci::soci_error&) {
    return false;
  }
  impl_->log.clear();
  return !*impl_->lost;
}

bool Connection::answers() {
  if (*impl_->lost || !impl_->session)
    return false;
  if (impl_->settings.engine != Engine::Firebird)
    return true;
  auto* backend = static_cast<soci::firebird_session_backend*>(impl_->session->get_backend());
  const char request[] = {isc_info_ods_version, isc_info_end};
  char answer[64];
  ISC_STATUS_ARRAY status;
  return backend->dbhp_ != 0 && isc_database_info(status, &backend->dbhp_, static_cast<short>(sizeof request), request,
                                                  static_cast<short>(sizeof answer), answer) == 0;
}

}  // namespace kantova::db
