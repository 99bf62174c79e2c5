// The mission table as the game reads it. An input whose first byte is even is the database file
// itself, met at start-up (kept aside when it cannot be read, the table built again when it is
// missing); an odd one is lines of tab-separated fields, each a row put into the table. Either
// way the rows of a level (the first row's, else 1-1) are read, judged against a level's statistics, marked done and
// acknowledged, and read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/data/DBUtils.h"
#include "Classes/data/Gaming_Info.h"
#include "Classes/data/MissionFilter.h"
#include "Classes/data/MissionManager.h"
#include "Classes/data/SqlDatabase.h"
#include "fuzz/FuzzInput.h"

namespace {

constexpr int kColumns = 10;
constexpr char kInsert[] = "insert or replace into mission_info values(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

// The fields of a row in table order, bound as the text they are; numbers in numeric columns
// become numbers as the table's column types say.
std::vector<SqlDatabase::Value> rowOf(const std::string& line) {
    std::vector<SqlDatabase::Value> row;
    std::istringstream fields(line);
    for (std::string field; row.size() < kColumns && std::getline(fields, field, '\t');) row.emplace_back(field);
    while (row.size() < kColumns) row.emplace_back(std::string());
    return row;
}

// Puts the rows in; chapter and level become the first row's.
void fillTable(const std::string& text, int& chapter, int& level) {
    MissionManager::sharedManager()->create_mission_table();
    SqlDatabase database(DBUtils::missionDatabasePath());
    // One transaction, as a table written by hand in one go would be; each row on its own would
    // cost the run a journal file per row.
    database.execute("begin");
    std::istringstream lines(text);
    bool first = true;
    for (std::string line; std::getline(lines, line);) {
        const std::vector<SqlDatabase::Value> row = rowOf(line);
        database.run(kInsert, row);
        if (!first) continue;
        first = false;
        chapter = std::atoi(std::get<std::string>(row[2]).c_str());
        level = std::atoi(std::get<std::string>(row[3]).c_str());
    }
    database.execute("commit");
}

// As the end of a level does: the level's missions judged, the fulfilled ones marked done, then
// acknowledged as the result dialog does.
void settleLevel(int chapter, int level) {
    MissionManager& missions = *MissionManager::sharedManager();
    std::vector<Mission_Data> rows = missions.getMissionDatasByIds(chapter, level);
    Gaming_Info info;
    info.killEnemy = 10;
    info.vornFullBlood = true;
    for (Mission_Data& row : rows) row.isDone = MissionFilter::sharedFilter()->filterMission(info, row);
    missions.finish_missions(rows, MISSION_UPDATE_DONE);
    missions.finish_missions(missions.getMissionDatasByIds(chapter, level), MISSION_UPDATE_FINISHED);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    vorn::fuzz::FuzzInput::folder();
    int chapter = 1;
    int level = 1;
    if (data[0] % 2 == 0) {
        vorn::fuzz::FuzzInput::write(data + 1, size - 1, "gamedata.db3");
        MissionManager::sharedManager()->setupOnFirstEnterGame();
    } else {
        fillTable(std::string(reinterpret_cast<const char*>(data + 1), size - 1), chapter, level);
    }
    settleLevel(chapter, level);
    vorn::fuzz::FuzzInput::reset();
    return 0;
}
