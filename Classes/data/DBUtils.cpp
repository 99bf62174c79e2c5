/*
 * Runs SQL text through one shared helper that opens the database, executes the statement and logs
 * a failure. The public functions differ in which file they use, whether rows go to a call-back
 * and whether the caller learns the outcome. Setting a file aside is separate: it runs no
 * statement of its own, and has to come before the statements that should find a new database.
 */
#include "Classes/data/DBUtils.h"

#include <filesystem>
#include <system_error>

#include "Classes/data/SqlDatabase.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace {

// The error text is read while `database` is still in scope, since the connection object holds it.
bool runLogged(const std::string& path, const std::string& sql, DBUtils::RowCallback callback = nullptr) {
    SqlDatabase database(path);
    if (database.execute(sql, callback)) return true;
    eng::log("sql failed: %s (%s)", sql.c_str(), database.lastError().c_str());
    return false;
}

}  // namespace

std::string DBUtils::generalDatabasePath() { return eng::FileUtils::shared().getWritablePath() + "mygamedata.db3"; }

std::string DBUtils::missionDatabasePath() { return eng::FileUtils::shared().getWritablePath() + "gamedata.db3"; }

void DBUtils::init_db() {}

void DBUtils::setAsideIfUnreadable(const std::string& path) {
    std::error_code error;
    // With an error code this overload does not throw; a check that fails counts as "not there"
    // and the file is left alone.
    if (!std::filesystem::exists(path, error)) return;
    std::string why;
    {  // closed again before the file is moved
        SqlDatabase database(path);
        if (database.isSound()) return;
        // Copied out because the log lines below need it after the connection object is gone.
        why = database.lastError();
    }
    std::string moveError;
    const std::string keptAs = eng::FileUtils::setAside(path, moveError);
    // An empty name is the sign that the move failed; `moveError` then carries the reason.
    if (keptAs.empty()) {
        eng::log("database %s cannot be read (%s) nor moved aside (%s)", path.c_str(), why.c_str(), moveError.c_str());
    } else {
        eng::log("database %s cannot be read (%s); kept it as %s and started a new one", path.c_str(), why.c_str(),
                 keptAs.c_str());
    }
}

void DBUtils::doSqlFile(const std::string& sql) { runLogged(generalDatabasePath(), sql); }

void DBUtils::doCreateTable(const std::string& sql) {
    if (runLogged(generalDatabasePath(), sql)) eng::logInfo("table created: %s", sql.c_str());
}

bool DBUtils::insertData(const std::string& sql) { return runLogged(generalDatabasePath(), sql); }

bool DBUtils::deleteData(const std::string& sql) { return runLogged(missionDatabasePath(), sql); }

void DBUtils::select(const std::string& sql, RowCallback callback) {
    eng::logInfo("sql: %s", sql.c_str());
    runLogged(generalDatabasePath(), sql, callback);
}

void DBUtils::select(const std::string& table, const std::string& condition, RowCallback callback) {
    // A condition is required: an empty one leaves a bare "where", which is a syntax error and
    // ends up in the log.
    select("select * from " + table + " where " + condition, callback);
}
