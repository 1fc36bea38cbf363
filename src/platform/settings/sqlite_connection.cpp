// The SQLite C API behind exceptions and owned handles.
#include "platform/settings/sqlite_connection.hpp"

#include <sqlite3.h>

namespace hexisle {
namespace {

// Wraps SQLite handles so that they are released by their owners and error codes become
// SqliteError. A connection prepares statements; a statement is bound, stepped until no row is
// left, read between steps, and reset before its next use. Errors carry the primary code, the low
// byte of an extended one: 266 becomes 10. The connection must stay open while its statements are
// in use, since they take their error messages from it.
[[noreturn]] void Fail(sqlite3* db, int code) {
    // The connection's message is more specific than the code's ("file is not a database").
    throw SqliteError(code & 0xff, db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
}

}  // namespace

void SqliteStatement::Finalizer::operator()(sqlite3_stmt* stmt) const {
    // The result is ignored: it only repeats the error of the last step, which Step has already
    // thrown.
    sqlite3_finalize(stmt);
}
void SqliteConnection::Closer::operator()(sqlite3* db) const {
    // Unlike sqlite3_close, this accepts statements that are still alive and puts off the real
    // closing until the last is finalized.
    sqlite3_close_v2(db);
}

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
    sqlite3_stmt* raw = nullptr;
    // The tail pointer is null, so only the first statement in the text is compiled and anything
    // after it is ignored.
    const int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
    stmt_.reset(raw);
    if (rc != SQLITE_OK)
        Fail(db, rc);
}

// The text is not copied, so it must stay alive and unchanged until Reset. Indexes start at 1, and
// a view whose data pointer is null binds NULL instead of empty text.
void SqliteStatement::BindText(int index, std::string_view text) {
    const int rc = sqlite3_bind_text(stmt_.get(), index, text.data(), static_cast<int>(text.size()),
                                     SQLITE_STATIC);
    if (rc != SQLITE_OK)
        Fail(db_, rc);
}

void SqliteStatement::BindInt(int index, std::int64_t value) {
    const int rc = sqlite3_bind_int64(stmt_.get(), index, value);
    if (rc != SQLITE_OK)
        Fail(db_, rc);
}

void SqliteStatement::BindDouble(int index, double value) {
    const int rc = sqlite3_bind_double(stmt_.get(), index, value);
    if (rc != SQLITE_OK)
        Fail(db_, rc);
}

bool SqliteStatement::Step() {
    const int rc = sqlite3_step(stmt_.get());
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The message is copied before Reset, whose calls may replace it. Resetting before the throw
    // leaves the statement ready for another try.
    const SqliteError error(rc & 0xff, sqlite3_errmsg(db_));
    Reset();
    throw error;
}

void SqliteStatement::Run() {
    while (Step()) {
    }
    Reset();
}

void SqliteStatement::Reset() {
    sqlite3_reset(stmt_.get());
    // Bound text points into the caller's strings; let go of it.
    sqlite3_clear_bindings(stmt_.get());
}

bool SqliteStatement::IsNull(int column) const {
    return sqlite3_column_type(stmt_.get(), column) == SQLITE_NULL;
}

std::int64_t SqliteStatement::ColumnInt(int column) const {
    return sqlite3_column_int64(stmt_.get(), column);
}

double SqliteStatement::ColumnDouble(int column) const {
    return sqlite3_column_double(stmt_.get(), column);
}

std::string_view SqliteStatement::ColumnText(int column) const {
    // The text is fetched before its size, since fetching may convert the value and change its
    // byte count. The view ends with the next step or reset; NULL gives an empty one.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_.get(), column));
    const int size = sqlite3_column_bytes(stmt_.get(), column);
    return text ? std::string_view(text, static_cast<std::size_t>(size)) : std::string_view();
}

SqliteConnection::SqliteConnection(const std::string& path, int flags) {
    sqlite3* raw = nullptr;
    // SQLite hands out a connection even when opening fails; it still needs closing.
    const int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK)
        Fail(raw, rc);
}

void SqliteConnection::Execute(std::string_view sql) const {
    Prepare(sql).Run();
}

std::int64_t SqliteConnection::QueryInt(std::string_view sql) const {
    SqliteStatement statement = Prepare(sql);
    return statement.Step() ? statement.ColumnInt(0) : 0;
}

std::string SqliteConnection::QueryText(std::string_view sql) const {
    SqliteStatement statement = Prepare(sql);
    // Copied because the view points into the statement, which is finalized on return.
    return statement.Step() ? std::string(statement.ColumnText(0)) : std::string();
}

void SqliteConnection::LimitLength(int bytes) const {
    sqlite3_limit(db_.get(), SQLITE_LIMIT_LENGTH, bytes);
}

bool SqliteConnection::InTransaction() const {
    // Autocommit is off from BEGIN until COMMIT or ROLLBACK. Some errors make SQLite roll back by
    // itself, after which this is false.
    return sqlite3_get_autocommit(db_.get()) == 0;
}

bool SqliteConnection::ReadOnly() const {
    // SQLite can open a write-protected file read-only even when asked for read-write, so a
    // successful open does not prove that writing works.
    return sqlite3_db_readonly(db_.get(), "main") == 1;
}

}  // namespace hexisle
