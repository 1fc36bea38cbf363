// Thin ownership over the SQLite C API: a connection and its prepared statements, throwing on
// failure. Values only ever reach SQL as bound parameters.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace hexisle {

class SqliteError : public std::runtime_error {
  public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    // The primary SQLite result code (SQLITE_BUSY, SQLITE_NOTADB, ...).
    [[nodiscard]] int code() const { return code_; }

  private:
    int code_;
};

class SqliteStatement {
  public:
    SqliteStatement(sqlite3* db, std::string_view sql);

    // Text is not copied: it must stay alive until Run() or Reset().
    void BindText(int index, std::string_view text);
    void BindInt(int index, std::int64_t value);
    void BindDouble(int index, double value);

    // Advances one row: true while there is a row to read.
    [[nodiscard]] bool Step();
    // Runs to the end and readies the statement for new bindings, also after a failure.
    void Run();
    void Reset();

    [[nodiscard]] bool IsNull(int column) const;
    [[nodiscard]] std::int64_t ColumnInt(int column) const;
    [[nodiscard]] double ColumnDouble(int column) const;
    [[nodiscard]] std::string_view ColumnText(int column) const;

  private:
    struct Finalizer {
        void operator()(sqlite3_stmt* stmt) const;
    };
    sqlite3* db_;
    std::unique_ptr<sqlite3_stmt, Finalizer> stmt_;
};

class SqliteConnection {
  public:
    // `flags` are SQLite open flags; throws SqliteError when the file cannot be opened.
    SqliteConnection(const std::string& path, int flags);

    [[nodiscard]] SqliteStatement Prepare(std::string_view sql) const { return {db_.get(), sql}; }
    // For fixed statements without parameters.
    void Execute(std::string_view sql) const;
    // The first column of the first row as an integer (pragmas, counts).
    [[nodiscard]] std::int64_t QueryInt(std::string_view sql) const;
    [[nodiscard]] std::string QueryText(std::string_view sql) const;

    // Lowers the longest string or row SQLite takes (SQLITE_TOOBIG beyond it).
    void LimitLength(int bytes) const;

    [[nodiscard]] bool InTransaction() const;
    [[nodiscard]] bool ReadOnly() const;

  private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    std::unique_ptr<sqlite3, Closer> db_;
};

}  // namespace hexisle
