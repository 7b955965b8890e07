/*
 * Wraps the SQLite C API so that callers work with bound values, typed columns and exceptions
 * instead of result codes. A Database holds the connection and has to outlive the Statements
 * prepared on it, because a statement goes back to its connection when it steps or reports an
 * error. A statement is bound first, then stepped, and its columns are read between one step and
 * the next. A Transaction brackets such work between BEGIN and COMMIT, and its destructor rolls
 * back when commit() was not reached. Failures that are reported surface as DatabaseError with
 * SQLite's own message.
 */
#include "standin/Database.h"

#include <sqlite3.h>

#include <fmt/format.h>

namespace vantorra::standin {

Statement::Statement(Database& database, std::string_view sql) {
  // The length is passed along, so the view needs no terminating zero. The null tail pointer means
  // that text after the first SQL statement is ignored.
  if (sqlite3_prepare_v2(database.handle(), sql.data(), static_cast<int>(sql.size()), &statement_,
                         nullptr) != SQLITE_OK) {
    database.fail(sql);
  }
}

Statement::~Statement() {
  // Finalizing null does nothing, which is what lets a moved-from statement be destroyed.
  sqlite3_finalize(statement_);
}

namespace {

void check(int code) {
  if (code != SQLITE_OK) {
    throw DatabaseError(fmt::format("binding a value: {}", sqlite3_errstr(code)));
  }
}

}  // namespace

Statement& Statement::bind(int index, std::int64_t value) {
  check(sqlite3_bind_int64(statement_, index, value));
  return *this;
}

Statement& Statement::bind(int index, double value) {
  check(sqlite3_bind_double(statement_, index, value));
  return *this;
}

Statement& Statement::bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the caller's text may be gone
  // before the statement runs.
  check(sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8));
  return *this;
}

Statement& Statement::bind(int index, Blob blob) {
  check(sqlite3_bind_blob64(statement_, index, blob.bytes.data(), blob.bytes.size(),
                            SQLITE_TRANSIENT));
  return *this;
}

Statement& Statement::bind(int index, Null) {
  check(sqlite3_bind_null(statement_, index));
  return *this;
}

bool Statement::step() {
  const int code = sqlite3_step(statement_);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  // The statement keeps no reference to its Database, so the connection that holds the message is
  // asked from SQLite.
  sqlite3* db = sqlite3_db_handle(statement_);
  throw DatabaseError(fmt::format("{}: {}", sqlite3_errmsg(db), sqlite3_sql(statement_)));
}

void Statement::run() {
  while (step()) {
  }
}

Statement& Statement::reset() {
  // The result is ignored because it repeats the error of the last step, which step() has already
  // thrown.
  sqlite3_reset(statement_);
  // A reset alone keeps the old values; once cleared, a parameter that is not bound again reads as
  // NULL.
  sqlite3_clear_bindings(statement_);
  return *this;
}

std::int64_t Statement::integer(int column) const {
  return sqlite3_column_int64(statement_, column);
}

double Statement::real(int column) const {
  return sqlite3_column_double(statement_, column);
}

std::string Statement::text(int column) const {
  // The text is fetched before its length, since the fetch may convert the value and change its
  // size. NULL comes back as an empty string; isNull() tells the two apart.
  const auto* bytes = sqlite3_column_text(statement_, column);
  if (!bytes) return {};
  return std::string(reinterpret_cast<const char*>(bytes),
                     static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

std::string Statement::blob(int column) const {
  // SQLite returns a null pointer for a zero-length blob as well as for NULL, so both give an
  // empty string.
  const void* bytes = sqlite3_column_blob(statement_, column);
  if (!bytes) return {};
  return std::string(static_cast<const char*>(bytes),
                     static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

bool Statement::isNull(int column) const {
  return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

Database::Database(const std::string& path) {
  if (sqlite3_open_v2(path.c_str(), &db_,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    // The message belongs to the handle and must be copied before the close. A failed open can
    // still leave a handle, and the destructor does not run when the constructor throws, so it is
    // closed here.
    std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    throw DatabaseError(fmt::format("cannot open {}: {}", path, why));
  }
  sqlite3_extended_result_codes(db_, 1);
  // A locked database is retried for up to 5000 milliseconds before the statement fails.
  sqlite3_busy_timeout(db_, 5000);
  execute("PRAGMA journal_mode = WAL");
  // FULL syncs the log at every commit: an acknowledged change is on the disk, not in a buffer.
  execute("PRAGMA synchronous = FULL");
  // SQLite keeps this setting per connection, so it has to be made at each open.
  execute("PRAGMA foreign_keys = ON");
}

Database::~Database() {
  sqlite3_close(db_);
}

void Database::execute(std::string_view sql) {
  char* error = nullptr;
  // sqlite3_exec needs a terminated string, which a view does not promise. It also accepts several
  // statements separated by semicolons.
  const std::string text(sql);
  if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    std::string why = error ? error : sqlite3_errmsg(db_);
    sqlite3_free(error);
    throw DatabaseError(fmt::format("{}: {}", why, text.substr(0, 200)));
  }
}

std::int64_t Database::lastInsertId() const {
  return sqlite3_last_insert_rowid(db_);
}

int Database::changes() const {
  return sqlite3_changes(db_);
}

void Database::fail(std::string_view what) const {
  // The message is that of the connection's latest call, so this must directly follow the call
  // that failed.
  throw DatabaseError(fmt::format("{}: {}", sqlite3_errmsg(db_), what.substr(0, 200)));
}

Transaction::Transaction(Database& database) : database_(database) {
  // IMMEDIATE takes the write lock at once, so a transaction never fails half-way for a lock.
  database_.execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
  // If COMMIT throws, open_ is still true and the rollback is attempted here. The catch keeps an
  // exception from leaving the destructor.
  if (!open_) return;
  try {
    database_.execute("ROLLBACK");
  } catch (const DatabaseError&) {
    // A failed statement may already have ended the transaction; nothing is left to undo.
  }
}

void Transaction::commit() {
  database_.execute("COMMIT");
  open_ = false;
}

}  // namespace vantorra::standin
