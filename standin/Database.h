#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace vantorra::standin {

// A fault of the database itself (a full disk, a broken file, a statement that does not
// prepare), as opposed to a request the stand-in refuses.
class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A blob to bind, kept apart from text so that the bytes are stored as they are.
struct Blob {
  std::string_view bytes;
};

// SQL NULL.
struct Null {};

class Database;

// One prepared statement. Values are only ever bound, never written into the SQL text.
class Statement {
 public:
  Statement(Database& database, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  Statement(Statement&& other) noexcept : statement_(std::exchange(other.statement_, nullptr)) {}

  // Parameters count from 1, as SQLite counts them.
  Statement& bind(int index, std::int64_t value);
  Statement& bind(int index, double value);
  Statement& bind(int index, std::string_view text);
  Statement& bind(int index, Blob blob);
  Statement& bind(int index, Null);
  template <typename T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) Statement& bind(int index, T value) {
    return bind(index, static_cast<std::int64_t>(value));
  }
  Statement& bind(int index, bool value) { return bind(index, std::int64_t{value ? 1 : 0}); }
  Statement& bind(int index, float value) { return bind(index, static_cast<double>(value)); }
  Statement& bind(int index, const char* text) { return bind(index, std::string_view(text)); }
  Statement& bind(int index, const std::string& text) {
    return bind(index, std::string_view(text));
  }
  template <typename T>
  Statement& bind(int index, const std::optional<T>& value) {
    return value ? bind(index, *value) : bind(index, Null{});
  }

  template <typename... Args>
  Statement& bindAll(const Args&... args) {
    int index = 0;
    (bind(++index, args), ...);
    return *this;
  }

  // True while there is a row to read; false once the statement is done.
  bool step();
  // Runs a statement that returns no rows.
  void run();
  // Ready to run again with new values: a statement prepared once serves many rows.
  Statement& reset();
  template <typename... Args>
  void runWith(const Args&... args) {
    reset().bindAll(args...).run();
  }

  // Columns count from 0.
  std::int64_t integer(int column) const;
  std::int32_t int32(int column) const { return static_cast<std::int32_t>(integer(column)); }
  double real(int column) const;
  std::string text(int column) const;
  std::string blob(int column) const;
  bool isNull(int column) const;

 private:
  sqlite3_stmt* statement_ = nullptr;
};

// One connection to the stand-in's file, in write-ahead-log mode with every commit synced, so
// that a change acknowledged to a client survives the process being killed right after.
class Database {
 public:
  explicit Database(const std::string& path);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  void execute(std::string_view sql);

  template <typename... Args>
  Statement query(std::string_view sql, const Args&... args) {
    Statement statement(*this, sql);
    statement.bindAll(args...);
    return statement;
  }
  template <typename... Args>
  void run(std::string_view sql, const Args&... args) {
    query(sql, args...).run();
  }
  // The first column of the first row, or nothing when there is no row or it is NULL.
  template <typename... Args>
  std::optional<std::int64_t> single(std::string_view sql, const Args&... args) {
    Statement statement = query(sql, args...);
    if (!statement.step() || statement.isNull(0)) return std::nullopt;
    return statement.integer(0);
  }
  // The first column of the first row; 0 when there is none.
  template <typename... Args>
  std::int64_t count(std::string_view sql, const Args&... args) {
    return single(sql, args...).value_or(0);
  }

  std::int64_t lastInsertId() const;
  int changes() const;

  sqlite3* handle() const { return db_; }
  [[noreturn]] void fail(std::string_view what) const;

 private:
  sqlite3* db_ = nullptr;
};

// A transaction that rolls back unless it is committed.
class Transaction {
 public:
  explicit Transaction(Database& database);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void commit();

 private:
  Database& database_;
  bool open_ = true;
};

}  // namespace vantorra::standin
