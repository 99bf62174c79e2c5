/*
 * Keeps the mission table in an SQLite file: creates it, fills it with the built-in missions,
 * reads the missions of one level and marks them. The set-up comes first, since the queries expect
 * the table to exist; it compares the rows present with the built-in ones and adds what is
 * lacking. The inserts skip rows whose key is already there, so a fill can be repeated without
 * losing progress. The path is the only state kept between calls, and each operation opens its own
 * connection.
 */
#include "Classes/data/MissionManager.h"

#include <cstdlib>
#include <iterator>

#include "Classes/data/DBUtils.h"
#include "Classes/data/SqlDatabase.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/ProfileKeys.h"
#include "engine/base/Log.h"

namespace {

constexpr int kBuiltInChapter = 1;
constexpr int kBuiltInLevels = 16;
constexpr int kBuiltInReward = 20;

struct BuiltInMission {
    int id;
    const char* content;
    const char* winType;
    const char* winCondition;
    const char* winNum;
};

// The three missions every level starts with, in table order.
constexpr BuiltInMission kBuiltInMissions[] = {
    {11, "清除所有的元件", "clear_all_gear", "equal", "1"},
    {14, "保证Vorn满血", "vornfullblood", "equal", "1"},
    {2, "有宝宝消灭10个怪物", "kill_enemy", "equal", "10"},
};

constexpr const char* kMissionTable = "mission_info";

// A row is one mission of one level: the key keeps a second fill-in from doubling the rows.
constexpr const char* kCreateTable =
    "create table mission_info(id INTEGER, content TEXT, bidx INTEGER, sidx INTEGER, win_type TEXT, "
    "win_condition TEXT, win_num TEXT, reward_point INTEGER, isDone TEXT, isAlreadyFinished TEXT, "
    "primary key (bidx, sidx, id))";

// A row already there keeps its progress; only a missing one goes in.
std::string insertStatement(int chapter, int level, const BuiltInMission& mission) {
    // The values follow the column order of the create statement. The texts are pasted between
    // single quotes, so a built-in text must not contain a quote itself. The last two values are
    // isDone and isAlreadyFinished, both 'false' for a new row.
    return "insert or ignore into mission_info values(" + std::to_string(mission.id) + ", '" + mission.content + "', " +
           std::to_string(chapter) + ", " + std::to_string(level) + ", '" + mission.winType + "', '" +
           mission.winCondition + "', '" + mission.winNum + "', " + std::to_string(kBuiltInReward) +
           ", 'false', 'false')";
}

bool runIn(SqlDatabase& database, const std::string& sql, const std::vector<SqlDatabase::Value>& values = {}) {
    if (database.run(sql, values)) return true;
    eng::log("mission table: %s failed (%s)", sql.c_str(), database.lastError().c_str());
    return false;
}

// The connection lives for this one statement and is closed on return.
bool runOnce(const std::string& path, const std::string& sql, const std::vector<SqlDatabase::Value>& values = {}) {
    SqlDatabase database(path);
    return runIn(database, sql, values);
}

// 16 levels with 3 missions each make 48 rows.
constexpr int kBuiltInRows = kBuiltInLevels * static_cast<int>(std::size(kBuiltInMissions));

// Counts only the built-in ids in the built-in levels, so other rows in the table cannot hide a
// missing one. The ids are written into the SQL text as "11, 14, 2" because a placeholder stands
// for a single value. If the query fails the count stays 0, which the set-up treats as an
// incomplete table.
int countBuiltInRows(SqlDatabase& database) {
    std::string ids;
    for (const BuiltInMission& mission : kBuiltInMissions) ids += (ids.empty() ? "" : ", ") + std::to_string(mission.id);
    int count = 0;
    database.run("select count(*) from mission_info where bidx = ? and sidx between 1 and ? and id in (" + ids + ")",
                 {kBuiltInChapter, kBuiltInLevels},
                 [&](const SqlDatabase::Row& row) { count = row.empty() ? 0 : std::atoi(row[0].c_str()); });
    return count;
}

// The table and its rows go in as one transaction: a game killed half way leaves no table,
// never one that lacks the missions of the later levels.
bool fillAtomically(const std::string& path, std::vector<std::string> statements) {
    SqlDatabase database(path);
    if (database.executeAtomically(statements)) return true;
    eng::log("mission table: filling %s failed (%s)", path.c_str(), database.lastError().c_str());
    return false;
}

}  // namespace

MissionManager::MissionManager() : m_dbPath(DBUtils::missionDatabasePath()) {}

void MissionManager::reset() {}

// The statement has no "if not exists", so on a file that already has the table it fails, is
// logged and changes nothing.
void MissionManager::create_mission_table() { runOnce(m_dbPath, kCreateTable); }

// Level by level, and within a level in the order of kBuiltInMissions. A fresh table gets its
// rowids in this order, and getMissionDatasByIds sorts by them.
std::vector<std::string> MissionManager::getMissionItemsSqlList() const {
    std::vector<std::string> statements;
    for (int level = 1; level <= kBuiltInLevels; ++level)
        for (const BuiltInMission& mission : kBuiltInMissions)
            statements.push_back(insertStatement(kBuiltInChapter, level, mission));
    return statements;
}

void MissionManager::initlize_mission_table() {
    if (fillAtomically(m_dbPath, getMissionItemsSqlList()))
        eng::logInfo("mission table: inserted the built-in missions missing from %s", m_dbPath.c_str());
}

std::vector<Mission_Data> MissionManager::getMissionDatasByIds(int bidx, int sidx) {
    std::vector<Mission_Data> missions;
    SqlDatabase database(m_dbPath);
    // Table order, not key order: the key's index would otherwise sort the rows by id.
    const bool read = database.run("select * from mission_info where bidx = ? and sidx = ? order by rowid", {bidx, sidx},
                                   [&](const SqlDatabase::Row& row) {
                                       // The columns are read by position, in the order of the
                                       // create statement: win_type is row[4], isAlreadyFinished
                                       // is row[9]. A change to the table's columns must be
                                       // carried over here.
                                       if (row.size() < 10) return;
                                       Mission_Data mission;
                                       mission.id = std::atoi(row[0].c_str());
                                       mission.content = row[1];
                                       mission.bidx = bidx;
                                       mission.sidx = sidx;
                                       mission.winType = row[4];
                                       mission.winCondition = row[5];
                                       mission.winNum = row[6];
                                       mission.rewardPoint = std::atoi(row[7].c_str());
                                       mission.isDone = row[8] == "true";
                                       mission.isAlreadyFinished = row[9] == "true";
                                       missions.push_back(mission);
                                   });
    // An error part way through drops the rows already read, so the caller gets the full list or
    // none.
    if (!read) {
        eng::log("mission table: no missions for %d-%d (%s)", bidx, sidx, database.lastError().c_str());
        return {};
    }
    return missions;
}

// The isDone of the record passed in decides, not the one in the table: a caller must set it
// before asking for either update. Each record is updated over its own connection, so a failure on
// one does not undo or stop the others.
void MissionManager::finish_missions(const std::vector<Mission_Data>& missions, int updateType) {
    const char* update = nullptr;
    if (updateType == MISSION_UPDATE_FINISHED)
        update = "update mission_info set isAlreadyFinished = 'true' where bidx = ? and sidx = ? and id = ?";
    else if (updateType == MISSION_UPDATE_DONE)
        update = "update mission_info set isDone = 'true' where bidx = ? and sidx = ? and id = ?";
    if (!update) return;
    for (const Mission_Data& mission : missions)
        if (mission.isDone) runOnce(m_dbPath, update, {mission.bidx, mission.sidx, mission.id});
}

void MissionManager::setupOnFirstEnterGame() {
    const GameProfileConfig profile;
    // Comes before the first connection below, so that a file set aside is no longer the one being
    // opened.
    DBUtils::setAsideIfUnreadable(m_dbPath);
    bool hasTable = false;
    int rows = 0;
    {  // closed before the fill opens the file again
        SqlDatabase database(m_dbPath);
        hasTable = database.hasTable(kMissionTable);
        if (hasTable) rows = countBuiltInRows(database);
    }
    if (!hasTable) {
        if (profile.getBoolByTag(ProfileKeys::kNotFirstEnterGame))
            eng::log("mission table: missing from %s; building it again with the built-in missions", m_dbPath.c_str());
        // The create statement must come first, since the inserts in the same transaction need the
        // table.
        std::vector<std::string> statements{kCreateTable};
        for (std::string& insert : getMissionItemsSqlList()) statements.push_back(std::move(insert));
        if (fillAtomically(m_dbPath, std::move(statements)))
            eng::logInfo("mission table: inserted its %d built-in missions into %s", kBuiltInRows, m_dbPath.c_str());
    } else if (rows < kBuiltInRows) {
        // A fill cut short (by a game killed while an older build filled it row by row) goes on
        // where it stopped: the rows are inserted in table order, so the missing ones come last.
        eng::log("mission table: %s holds %d of its %d built-in missions; adding the rest", m_dbPath.c_str(), rows,
                 kBuiltInRows);
        // All 48 inserts are run again: a table with 30 of the rows ignores those and gains the
        // other 18.
        initlize_mission_table();
    }
    // Set even when the fill failed. The flag only decides whether a missing table is logged as a
    // loss; the table itself is checked at each start, so the fill is tried again next time.
    profile.setBoolByTag(ProfileKeys::kNotFirstEnterGame.name, true);
}
