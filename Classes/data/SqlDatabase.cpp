/*
 * Wraps one SQLite connection, open from construction to destruction. Statements with values go
 * through run, which prepares, binds, steps and hands each row to the callback as text; plain ones
 * go through execute, and executeAtomically groups those in a transaction. Failures are returned
 * as false with the message kept in m_lastError, which a later failure overwrites.
 */
#include "Classes/data/SqlDatabase.h"

#include <memory>
#include <sqlite3.h>

#include "engine/base/Log.h"

namespace {

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

int bind(sqlite3_stmt* statement, int index, const SqlDatabase::Value& value) {
    if (const int* number = std::get_if<int>(&value)) return sqlite3_bind_int(statement, index, *number);
    const std::string& text = std::get<std::string>(value);
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the text need not outlive this call.
    return sqlite3_bind_text(statement, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

SqlDatabase::Row readRow(sqlite3_stmt* statement) {
    SqlDatabase::Row row;
    const int columns = sqlite3_column_count(statement);
    for (int c = 0; c < columns; ++c) {
        const unsigned char* text = sqlite3_column_text(statement, c);
        // A NULL column becomes an empty string, so callers cannot tell the two apart.
        row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    return row;
}

}  // namespace

SqlDatabase::SqlDatabase(const std::string& path) {
    const int result = sqlite3_open(path.c_str(), &m_handle);
    if (result != SQLITE_OK) eng::log("open database failed,  number%d", result);
}

// SQLite usually gives a handle even when opening fails, and that one has to be closed too.
SqlDatabase::~SqlDatabase() { sqlite3_close(m_handle); }

bool SqlDatabase::fail(const char* message) {
    m_lastError = message ? message : "unknown error";
    return false;
}

bool SqlDatabase::execute(const std::string& sql, ExecCallback callback) {
    char* error = nullptr;
    const int result = sqlite3_exec(m_handle, sql.c_str(), callback, nullptr, &error);
    if (result == SQLITE_OK) return true;
    fail(error ? error : sqlite3_errmsg(m_handle));
    sqlite3_free(error);
    return false;
}

bool SqlDatabase::executeAtomically(const std::vector<std::string>& statements) {
    // "immediate" takes the write lock at the start, so a busy database is noticed before a
    // statement has run.
    if (!execute("begin immediate")) return false;
    for (const std::string& statement : statements) {
        if (execute(statement)) continue;
        // Copied first, because a failing rollback would replace the message of the statement that
        // caused it.
        const std::string error = m_lastError;
        execute("rollback");
        return fail(error.c_str());
    }
    return execute("commit");
}

bool SqlDatabase::run(const std::string& sql, const std::vector<Value>& values,
                      const std::function<void(const Row&)>& onRow) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(m_handle, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) return fail(sqlite3_errmsg(m_handle));
    Statement statement(raw);
    // SQLite numbers its placeholders from 1, so values[0] goes to the first one. Returning early
    // still finalizes the statement through its owner.
    for (std::size_t i = 0; i < values.size(); ++i)
        if (bind(raw, static_cast<int>(i) + 1, values[i]) != SQLITE_OK) return fail(sqlite3_errmsg(m_handle));
    for (;;) {
        const int step = sqlite3_step(raw);
        if (step == SQLITE_DONE) return true;
        if (step != SQLITE_ROW) return fail(sqlite3_errmsg(m_handle));
        if (onRow) onRow(readRow(raw));
    }
}

// The check gives the single row "ok" for a sound file and otherwise rows describing problems,
// which are joined into the error message.
bool SqlDatabase::isSound() {
    std::string verdict;
    if (!run("pragma quick_check", {}, [&](const Row& row) { verdict += row.empty() ? "" : row[0]; })) return false;
    return verdict == "ok" || fail(verdict.c_str());
}

// A failed query also answers false, the same as a table that is not there.
bool SqlDatabase::hasTable(const std::string& table) {
    bool found = false;
    run("select 1 from sqlite_master where type = 'table' and name = ?", {table}, [&](const Row&) { found = true; });
    return found;
}
