/*
 * Follows a mission from its built-in row to the player's stored progress. MissionFilter decides
 * whether the statistics of a game meet a mission, finish_missions writes the flags,
 * getMissionDatasByIds reads them back, and setupOnFirstEnterGame builds or repairs the table at a
 * start. Both managers are shared instances, and restartGame stands for closing and reopening the
 * game between two set-ups. Progress is compared as text made by tableState, and as file bytes
 * where nothing may be written.
 */
#include <functional>

#include "Classes/data/DBUtils.h"
#include "Classes/data/Gaming_Info.h"
#include "Classes/shell/GameProfileConfig.h"
#include "tests/game/data/DataFixture.h"

namespace {

class MissionTest : public DataFixture {
protected:
    MissionManager& missions() { return *MissionManager::sharedManager(); }
    const MissionFilter& filter() { return *MissionFilter::sharedFilter(); }

    void fillBuiltInTable() {
        missions().create_mission_table();
        missions().initlize_mission_table();
    }

    // Fills just the three fields that describe the goal; id, chapter and level keep their
    // defaults.
    static Mission_Data mission(const char* winType, const char* winCondition, const char* winNum) {
        Mission_Data data;
        data.winType = winType;
        data.winCondition = winCondition;
        data.winNum = winNum;
        return data;
    }

    /// Every row's done and acknowledged flags, level by level: what a player's progress is.
    std::string tableState() {
        std::string state;
        // A row with id 2 in level 1 that is done but not acknowledged adds "1:2D- ". The loop
        // goes one past the 16 built-in levels so that stray rows in level 17 show up, and a
        // doubled row shows up as a repeated entry.
        for (int level = 1; level <= 17; ++level)
            for (const Mission_Data& row : missions().getMissionDatasByIds(1, level))
                state += std::to_string(level) + ":" + std::to_string(row.id) + (row.isDone ? "D" : "-") +
                         (row.isAlreadyFinished ? "F" : "-") + " ";
        return state;
    }
};

// "equal" and "more" both pass from the threshold upwards, so 11 meets "equal 10", and "less"
// passes up to and including it, so 5 meets "less 5". A comparison word that is not known is never
// met, even where the numbers would fit, as with 5 and "at least 1".
TEST_F(MissionTest, JudgeReadsEqualAsAtLeast) {
    struct Case {
        const char* comparison;
        int threshold;
        int value;
        bool met;
    };
    const Case cases[] = {
        {"equal", 10, 9, false}, {"equal", 10, 10, true}, {"equal", 10, 11, true},
        {"more", 10, 10, true},  {"more", 10, 9, false},  {"less", 5, 5, true},
        {"less", 5, 6, false},   {"less", 5, 0, true},    {"at least", 1, 5, false},
        {"", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " " << c.comparison << " " << c.threshold);
        // The threshold goes first and the measured value last; swapping them would turn the
        // comparison round.
        EXPECT_EQ(filter().judge(c.threshold, c.comparison, c.value), c.met);
    }
}

TEST_F(MissionTest, FilterPicksTheStatisticNamedByTheMission) {
    // Statistics not set here stay at their defaults, which is why "kill_bird" with threshold 0
    // counts as met.
    Gaming_Info info;
    info.killEnemy = 10;
    info.bullet = 6;
    info.killOneFlyBullet = 2;
    info.isClearAllGear = true;
    info.vornFullBlood = false;
    struct Case {
        Mission_Data mission;
        bool met;
    };
    // The flag rows are chosen so that a numeric comparison would give another answer: a true flag
    // taken as 1 would fail against 99, and a false one taken as 0 would pass against 0.
    // "kill_everything" names no statistic and fails even with threshold 0.
    const Case cases[] = {
        {mission("kill_enemy", "equal", "10"), true},
        {mission("kill_enemy", "equal", "11"), false},
        {mission("kill_enemy", "equal", "10 kills"), true},  // leading digits only
        {mission("bullet", "less", "5"), false},
        {mission("bullet", "less", "6"), true},
        {mission("kill_one_fly_bullet", "more", "2"), true},
        {mission("kill_bird", "equal", ""), true},  // no digits: threshold 0
        // The two flags answer themselves, whatever the threshold and comparison say.
        {mission("clear_all_gear", "equal", "99"), true},
        {mission("clear_all_gear", "bogus", "0"), true},
        {mission("vornfullblood", "equal", "0"), false},
        {mission("kill_everything", "equal", "0"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission.winType + " " + c.mission.winCondition + " " + c.mission.winNum);
        EXPECT_EQ(filter().filterMission(info, c.mission), c.met);
    }
    info.isClearAllGear = false;
    EXPECT_FALSE(filter().filterMission(info, mission("clear_all_gear", "equal", "1")));
}

TEST_F(MissionTest, EveryLevelOfTheFirstChapterHasItsThreeBuiltInMissions) {
    // 16 levels with three missions each make 48 rows.
    EXPECT_EQ(missions().getMissionItemsSqlList().size(), 48u);
    fillBuiltInTable();
    EXPECT_TRUE(missions().getMissionDatasByIds(1, 17).empty());
    EXPECT_TRUE(missions().getMissionDatasByIds(2, 1).empty());

    const std::vector<Mission_Data> rows = missions().getMissionDatasByIds(1, 16);
    ASSERT_EQ(rows.size(), 3u);
    struct Expected {
        int id;
        const char* content;
        const char* winType;
        const char* winNum;
    };
    // The ids run 11, 14, 2, so a query that sorted by id would fail here. Other tests count on
    // this order when they pick a mission by its index.
    const Expected expected[] = {
        {11, "清除所有的元件", "clear_all_gear", "1"},
        {14, "保证Vorn满血", "vornfullblood", "1"},
        {2, "有宝宝消灭10个怪物", "kill_enemy", "10"},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].id, expected[i].id) << "table order, not id order";
        EXPECT_EQ(rows[i].content, expected[i].content);
        EXPECT_EQ(rows[i].winType, expected[i].winType);
        EXPECT_EQ(rows[i].winCondition, "equal");
        EXPECT_EQ(rows[i].winNum, expected[i].winNum);
        EXPECT_EQ(rows[i].bidx, 1);
        EXPECT_EQ(rows[i].sidx, 16);
        EXPECT_EQ(rows[i].rewardPoint, 20);
        EXPECT_FALSE(rows[i].isDone);
        EXPECT_FALSE(rows[i].isAlreadyFinished);
    }
}

// The table is left out on purpose: reading must give an empty list, and the update must neither
// fail hard nor create rows.
TEST_F(MissionTest, WithoutATableThereAreNoMissionsAndNothingToUpdate) {
    EXPECT_TRUE(missions().getMissionDatasByIds(1, 1).empty());
    Mission_Data done = mission("kill_enemy", "equal", "10");
    done.isDone = true;
    missions().finish_missions({done}, MISSION_UPDATE_FINISHED);
    EXPECT_TRUE(missions().getMissionDatasByIds(1, 1).empty());
}

TEST_F(MissionTest, OnlyDoneRecordsAreMarkedAndAcknowledged) {
    fillBuiltInTable();
    const std::string untouched = tableState();
    // Comparing bytes is stricter than comparing rows, since it also notices a write that leaves
    // every flag as it was.
    const std::string fileBefore = fileBytes(missions().getDatabasePath());

    missions().finish_missions(missions().getMissionDatasByIds(1, 4), MISSION_UPDATE_FINISHED);
    EXPECT_EQ(tableState(), untouched) << "nothing was done, so nothing is acknowledged";
    EXPECT_EQ(fileBytes(missions().getDatabasePath()), fileBefore);

    std::vector<Mission_Data> level4 = missions().getMissionDatasByIds(1, 4);
    level4[2].isDone = true;  // the kill mission
    missions().finish_missions(level4, MISSION_UPDATE_DONE);
    // Read again from the table, so the checks see what was stored and not the copy edited above.
    level4 = missions().getMissionDatasByIds(1, 4);
    EXPECT_TRUE(level4[2].isDone);
    EXPECT_FALSE(level4[2].isAlreadyFinished);
    EXPECT_FALSE(level4[0].isDone);
    // Mission ids repeat from level to level, so an update has to match the level as well as the
    // id; matching the id alone would mark this row too.
    EXPECT_FALSE(missions().getMissionDatasByIds(1, 5)[2].isDone) << "the same mission of another level";

    // A bare number in place of a named update kind; the proper update after it must still work.
    missions().finish_missions(level4, 7);
    // The list holds all three missions of the level, but only the one read back as done may be
    // acknowledged.
    missions().finish_missions(level4, MISSION_UPDATE_FINISHED);
    level4 = missions().getMissionDatasByIds(1, 4);
    EXPECT_TRUE(level4[2].isAlreadyFinished);
    EXPECT_FALSE(level4[0].isAlreadyFinished);
}

TEST_F(MissionTest, FirstRunSetUpRunsOnceAcrossRestarts) {
    missions().setupOnFirstEnterGame();
    EXPECT_TRUE(GameProfileConfig().getBoolByTag(ProfileKeys::kNotFirstEnterGame));
    std::vector<Mission_Data> level1 = missions().getMissionDatasByIds(1, 1);
    ASSERT_EQ(level1.size(), 3u);
    level1[0].isDone = true;
    missions().finish_missions(level1, MISSION_UPDATE_DONE);
    const std::string played = tableState();

    restartGame();
    // The first set-up may have logged its table creation, so the log is emptied before the second
    // one is judged.
    m_log.clear();
    missions().setupOnFirstEnterGame();
    EXPECT_EQ(tableState(), played) << "progress survives a restart";
    EXPECT_FALSE(m_log.anyContaining("create table")) << "the set-up did not run again";
}

TEST_F(MissionTest, AHalfFilledTableGetsItsMissingMissionsAndKeepsTheProgressOfTheOthers) {
    missions().setupOnFirstEnterGame();
    const std::string fresh = tableState();
    std::vector<Mission_Data> level2 = missions().getMissionDatasByIds(1, 2);
    level2[1].isDone = true;
    missions().finish_missions(level2, MISSION_UPDATE_DONE);
    const std::string played = tableState();
    // Leaves levels 1 to 6, which is 18 of 48 rows, while the profile still says the first run is
    // over. The set-up must therefore look at the table itself and not trust the flag alone. Level
    // 2 is among the rows kept, so its progress has to survive the refill.
    DBUtils::deleteData("delete from mission_info where sidx > 6");

    restartGame();
    missions().setupOnFirstEnterGame();
    EXPECT_EQ(tableState(), played);
    // If the done mark had never been stored, both texts would be the same and the check above
    // would say nothing about progress.
    EXPECT_NE(played, fresh);
}

TEST_F(MissionTest, ALostProfileRerunsTheSetUpWithoutDoublingOrResettingMissions) {
    missions().setupOnFirstEnterGame();
    std::vector<Mission_Data> level2 = missions().getMissionDatasByIds(1, 2);
    level2[1].isDone = true;
    missions().finish_missions(level2, MISSION_UPDATE_DONE);
    const std::string played = tableState();

    // The flag for the first run goes with the profile while the mission file stays, so the set-up
    // meets a full table. Plain inserts would double its rows, and building it afresh would lose
    // the mark on level 2.
    std::filesystem::remove(eng::UserDefault::shared().getFilePath());
    restartGame();
    missions().setupOnFirstEnterGame();
    EXPECT_EQ(tableState(), played);
    EXPECT_TRUE(GameProfileConfig().getBoolByTag(ProfileKeys::kNotFirstEnterGame));
}

// A mission file that was deleted, garbled, cut short or lost its table is whole again after the
// next start: the built-in rows are back, a file that cannot be read is kept aside byte for
// byte, and the log says what happened.
TEST_F(MissionTest, ALostOrDamagedMissionFileIsRebuiltAtTheNextStart) {
    namespace fs = std::filesystem;
    struct Case {
        const char* damage;
        std::function<void(const std::string& file)> apply;
        const char* logged;  // a log line holds this
        bool keptAside;
    };
    // A copy is kept aside in the two cases where the file exists but cannot be read as a
    // database. In the other three the file is gone or still readable, so there is nothing to put
    // away.
    const Case cases[] = {
        {"deleted", [](const std::string& file) { fs::remove(file); }, "building it again", false},
        {"garbled", [](const std::string& file) { std::ofstream(file) << std::string(5000, 'x'); },
         "cannot be read (file is not a database)", true},
        {"cut short", [](const std::string& file) { fs::resize_file(file, fs::file_size(file) / 2); },
         "cannot be read (database disk image is malformed)", true},
        {"without its table", [](const std::string&) { DBUtils::deleteData("drop table mission_info"); },
         "building it again", false},
        // An older build filled the table row by row; a game killed half way left the first rows.
        {"filled half way", [](const std::string&) { DBUtils::deleteData("delete from mission_info where rowid > 20"); },
         "holds 20 of its 48 built-in missions", false},
    };
    // Set up once for all cases: each one damages the file that the case before it left repaired,
    // so a failed repair can also upset the cases after it.
    missions().setupOnFirstEnterGame();
    const std::string fresh = tableState();
    const std::string file = missions().getDatabasePath();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        c.apply(file);
        // Taken before the restart, because the set-up replaces the file. For the deleted case
        // this is an empty string, which is not used.
        const std::string damaged = fileBytes(file);
        restartGame();
        // Several cases expect the same words, so a line left from an earlier case could otherwise
        // satisfy a later one.
        m_log.clear();

        missions().setupOnFirstEnterGame();
        EXPECT_EQ(tableState(), fresh);
        EXPECT_TRUE(m_log.anyContaining(c.logged));
        std::vector<fs::path> keptAside;
        for (const auto& entry : fs::directory_iterator(m_dir.path())) {
            // rfind with position 0 can match only at the start, which makes this a prefix test;
            // whatever follows the last dash may vary.
            if (entry.path().filename().string().rfind("gamedata.db3.corrupt-", 0) == 0)
                keptAside.push_back(entry.path());
        }
        ASSERT_EQ(keptAside.size(), c.keptAside ? 1u : 0u);
        if (c.keptAside) {
            EXPECT_EQ(fileBytes(keptAside[0].string()), damaged);
            // Removed so that the next case counts from zero again.
            fs::remove(keptAside[0]);
        }
    }
}

}  // namespace
