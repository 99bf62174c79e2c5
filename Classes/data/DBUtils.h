#pragma once
#include <string>

/// Single SQL statements against the game's databases in the writable directory. Every call
/// opens its file, runs, and closes it again before returning; nothing is cached.
/// General tables live in "mygamedata.db3"; only `deleteData` works on "gamedata.db3".
/// Failures are logged, never thrown.
class DBUtils {
public:
    /// The row call-back of the database engine: user pointer (none), column count,
    /// column texts, column names. Return 0 to go on.
    using RowCallback = int (*)(void*, int, char**, char**);

    static void init_db();
    static void doSqlFile(const std::string& sql);
    /// As `doSqlFile`, logging success too.
    static void doCreateTable(const std::string& sql);
    /// True when the statement succeeded.
    static bool insertData(const std::string& sql);
    /// Runs on "gamedata.db3"; true when the statement succeeded.
    static bool deleteData(const std::string& sql);
    /// Every result row of the query goes to `callback`.
    static void select(const std::string& sql, RowCallback callback);
    /// "select * from " + table + " where " + condition. `table` and `condition` are SQL text:
    /// never build them from player or file data.
    static void select(const std::string& table, const std::string& condition, RowCallback callback);

    /// A database file that exists but cannot be read is moved aside as
    /// "<file>.corrupt-<YYYYMMDD-HHMMSS>" and logged, so that the next open starts a new one.
    static void setAsideIfUnreadable(const std::string& path);

    /// Full paths of the two files in the current writable directory.
    static std::string generalDatabasePath();
    static std::string missionDatabasePath();
};
