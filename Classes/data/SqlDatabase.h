#pragma once
#include <functional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

/// One open SQLite file for the length of one operation: opened on construction, closed on
/// destruction. A file that cannot be opened is logged; the statements then fail and say so.
class SqlDatabase {
public:
    /// The column texts of one result row (a NULL column reads as empty).
    using Row = std::vector<std::string>;
    /// A value bound to a `?` of a statement.
    using Value = std::variant<int, std::string>;
    /// The row call-back of sqlite3_exec: user pointer, column count, column texts, column names.
    using ExecCallback = int (*)(void*, int, char**, char**);

    explicit SqlDatabase(const std::string& path);
    ~SqlDatabase();
    SqlDatabase(const SqlDatabase&) = delete;
    SqlDatabase& operator=(const SqlDatabase&) = delete;

    /// Runs SQL text, handing rows to `callback`. False with `lastError` on failure.
    bool execute(const std::string& sql, ExecCallback callback = nullptr);
    /// Runs every statement in one transaction: either all of them last, or — after the first
    /// failure, or when the process dies half way — none. False with `lastError` on failure.
    bool executeAtomically(const std::vector<std::string>& statements);
    /// Runs one statement with `values` bound to its `?` in order, handing every row to `onRow`.
    bool run(const std::string& sql, const std::vector<Value>& values,
             const std::function<void(const Row&)>& onRow = {});
    /// True when the file is a database whose pages all read back (a file that does not exist
    /// yet counts, it is created empty); false with `lastError` for a garbled or cut-off one.
    bool isSound();
    /// True when the file holds a table of that name.
    bool hasTable(const std::string& table);
    /// The engine's message for the last failure.
    const std::string& lastError() const { return m_lastError; }

private:
    bool fail(const char* message);

    sqlite3* m_handle = nullptr;
    std::string m_lastError;
};
