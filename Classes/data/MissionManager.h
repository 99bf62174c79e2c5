#pragma once
#include <string>
#include <vector>

#include "Classes/data/Mission_Data.h"
#include "Classes/shell/Singleton.h"

/// The mission table "mission_info" in "gamedata.db3": creates and fills it, reads a level's
/// missions and marks them done or acknowledged. Each call opens and closes the file.
/// Created on first use; it remembers the file of the writable directory of that moment.
class MissionManager : public Singleton<MissionManager> {
public:
    /// The instance; after a purge the next call looks the file up again.
    static MissionManager* sharedManager() { return getInstance(); }
    void reset();

    void create_mission_table();
    /// The insert statements of the 48 built-in missions: chapter 1, levels 1 to 16, missions
    /// 11, 14 and 2 of each.
    std::vector<std::string> getMissionItemsSqlList() const;
    /// Inserts the built-in missions that are not there yet, all in one transaction.
    void initlize_mission_table();
    /// The missions of one level in table order; empty when the table cannot be read.
    std::vector<Mission_Data> getMissionDatasByIds(int bidx, int sidx);
    /// For every done record: acknowledge it (MISSION_UPDATE_FINISHED) or mark it done
    /// (MISSION_UPDATE_DONE). Records not done, and other types, change nothing.
    void finish_missions(const std::vector<Mission_Data>& missions, int updateType);

    /// The set-up at every start, before any query: a database file that cannot be read is set
    /// aside, the table is created and filled in one transaction when it is missing (on the first
    /// run, or after the file was lost), a table that lacks built-in missions gets them, and the
    /// profile records that the first run is over ("notFirstEnterGame"). Rows that are there keep
    /// their progress.
    void setupOnFirstEnterGame();

    const std::string& getDatabasePath() const { return m_dbPath; }

private:
    friend class Singleton<MissionManager>;
    MissionManager();

    std::string m_dbPath;
};
