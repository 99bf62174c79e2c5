/*
 * Runs SQL through DBUtils and SqlDatabase against real files in the fixture's directory, then
 * checks the rows read back, the bytes on disk and the captured log. Rows come back through a
 * callback that appends to one shared list, which SetUp empties before each test. The scores table
 * does not exist until a test calls createScores.
 */
#include "Classes/data/DBUtils.h"
#include "Classes/data/SqlDatabase.h"
#include "tests/game/data/DataFixture.h"

namespace {

std::vector<std::vector<std::string>> g_rows;

// Returning 0 lets the query go on to its next row. A NULL column arrives as a null pointer and is
// stored as "", so g_rows cannot tell it from empty text.
int collectRow(void*, int columns, char** texts, char**) {
    std::vector<std::string>& row = g_rows.emplace_back();
    for (int c = 0; c < columns; ++c) row.emplace_back(texts[c] ? texts[c] : "");
    return 0;
}

class DBUtilsTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        g_rows.clear();
    }
    // A failed ASSERT in here ends only this helper; the test that called it still runs on.
    void createScores() {
        DBUtils::doCreateTable("create table scores(level INTEGER primary key, stars INTEGER)");
        ASSERT_TRUE(DBUtils::insertData("insert into scores values(1, 3)"));
        ASSERT_TRUE(DBUtils::insertData("insert into scores values(2, 1)"));
    }
};

TEST_F(DBUtilsTest, GeneralTablesLiveInTheirOwnFileOfTheWritableDirectory) {
    m_log.includeInfo();
    createScores();
    EXPECT_TRUE(std::filesystem::exists(m_dir.file("mygamedata.db3")));
    EXPECT_FALSE(std::filesystem::exists(m_dir.file("gamedata.db3")));
    EXPECT_TRUE(m_log.anyContaining("table created"));

    DBUtils::select("select stars from scores order by level", collectRow);
    EXPECT_EQ(g_rows, (std::vector<std::vector<std::string>>{{"3"}, {"1"}}));
    EXPECT_TRUE(m_log.anyContaining("select stars from scores")) << "a verbose run logs queries first";

    // collectRow only appends, so without this the two rows of the first query would still stand
    // in front.
    g_rows.clear();
    DBUtils::select("scores", "stars > 2", collectRow);
    EXPECT_EQ(g_rows, (std::vector<std::vector<std::string>>{{"1", "3"}}));
}

TEST_F(DBUtilsTest, AnInsertThatBreaksAKeyFailsAndLeavesTheFileAlone) {
    createScores();
    // Level 1 is already stored with 3 stars, so the insert below repeats its primary key.
    const std::string before = fileBytes(DBUtils::generalDatabasePath());
    EXPECT_FALSE(DBUtils::insertData("insert into scores values(1, 2)"));
    EXPECT_EQ(fileBytes(DBUtils::generalDatabasePath()), before);
    EXPECT_TRUE(m_log.anyContaining("UNIQUE constraint failed"));
}

// A batch either lands whole or not at all, so a failure (or a kill) half way leaves no half.
TEST_F(DBUtilsTest, AStatementThatFailsInABatchTakesTheWholeBatchBack) {
    createScores();
    SqlDatabase database(DBUtils::generalDatabasePath());
    // The first two statements would succeed alone; the third repeats key 1. Had they stayed, the
    // select below would show a level 3 and zero stars everywhere.
    EXPECT_FALSE(database.executeAtomically(
        {"insert into scores values(3, 2)", "update scores set stars = 0", "insert into scores values(1, 1)"}));
    EXPECT_NE(database.lastError().find("UNIQUE constraint failed"), std::string::npos) << database.lastError();
    // Run on the same connection, so the failed batch must not leave a transaction open behind it.
    EXPECT_TRUE(database.executeAtomically({"insert into scores values(4, 3)", "insert into scores values(5, 2)"}));

    DBUtils::select("select level, stars from scores order by level", collectRow);
    EXPECT_EQ(g_rows, (std::vector<std::vector<std::string>>{{"1", "3"}, {"2", "1"}, {"4", "3"}, {"5", "2"}}));
}

TEST_F(DBUtilsTest, QueriesReadOnlyTheGeneralFileAndDeletesOnlyTheMissionFile) {
    MissionManager::sharedManager()->create_mission_table();
    MissionManager::sharedManager()->initlize_mission_table();

    DBUtils::select("mission_info", "bidx = 1", collectRow);
    EXPECT_TRUE(g_rows.empty());
    EXPECT_TRUE(m_log.anyContaining("no such table: mission_info"));

    EXPECT_TRUE(DBUtils::deleteData("delete from mission_info where sidx = 16"));
    EXPECT_TRUE(MissionManager::sharedManager()->getMissionDatasByIds(1, 16).empty());
    EXPECT_EQ(MissionManager::sharedManager()->getMissionDatasByIds(1, 15).size(), 3u);
    // No test step made a scores table here, so the statement has to report failure.
    EXPECT_FALSE(DBUtils::deleteData("delete from scores"));
}

TEST_F(DBUtilsTest, AFileThatCannotBeOpenedIsLoggedAndEveryStatementFails) {
    // A folder where the database file should be: the engine cannot open it as a database.
    std::filesystem::create_directory(m_dir.file("mygamedata.db3"));
    EXPECT_FALSE(DBUtils::insertData("create table scores(level INTEGER)"));
    DBUtils::select("select 1", collectRow);
    EXPECT_TRUE(g_rows.empty());
    EXPECT_TRUE(m_log.anyContaining("open database failed,  number"));
}

}  // namespace
