/*
 * Checks how LevelManager builds table names and asset paths from ids, turns property list entries
 * into EnemyDATA and reads wave scripts into lists of spawns. Tests that need known numbers put
 * the data fixtures ahead of the shipped tree, and one puts a temporary folder first to edit the
 * enemy table while the manager is alive. The last test needs no fixture and checks the defaults
 * of two plain records.
 */
#include "Classes/data/ENTIY_DATA.h"
#include "Classes/data/GameUserInfo.h"
#include "Classes/data/LevelManager.h"
#include "tests/game/data/DataFixture.h"
#include "tests/support/TempDir.h"

namespace {

class LevelManagerTest : public DataFixture {
protected:
    LevelManager levels;
};

TEST_F(LevelManagerTest, NamesAndPathsOfTablesAndLevels) {
    struct Case {
        int id;
        const char* tableName;
    };
    // Ids 0 to 99 lie inside the accepted range at both ends, while 100 and -1 fall just outside
    // it and give an empty name.
    for (const Case& c : {Case{7, "enemy7"}, Case{24, "enemy24"}, Case{0, "enemy0"}, Case{99, "enemy99"},
                          Case{100, ""}, Case{-1, ""}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(levels.getTableNameById(c.id), c.tableName);
    }
    // The first number is used twice, for the folder and in the file name: (2, 13) gives scheme2
    // and wave2_13.
    EXPECT_EQ(levels.getWavePathById(2, 13), "wave/scheme2/wave2_13.plist");
    EXPECT_EQ(levels.getMapPathById(1, 4), "maps/scheme1/map1_4.tmx");

    const Level_Info info = levels.getLevelInfoById(1, 16);
    EXPECT_EQ(info.mapPath, "maps/scheme1/map1_16.tmx");
    EXPECT_EQ(info.wavePath, "wave/scheme1/wave1_16.plist");
    EXPECT_EQ(info.levelIdx, 16);
    EXPECT_EQ(info.chapterIdx, 1);
}

// Shooting is also the answer for ids outside the other groups, so a number such as 42, which
// nobody listed, still gets a skill.
TEST_F(LevelManagerTest, SkillsFollowTheTableNumberNotItsLook) {
    struct Case {
        int skill;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {ENEMY_SKILL_NONE, {1, 3, 4, 13, 15, 16, 25, 27, 28}},
        {ENEMY_SKILL_DASH, {2, 14, 26}},
        {ENEMY_SKILL_BURROW, {6, 18, 30}},
        // 29 and 38 share looks with 5 and 2; 0, 42 and 99 are not in the lists above.
        {ENEMY_SKILL_SHOOT, {0, 5, 7, 12, 17, 19, 24, 29, 31, 38, 42, 50, 99}},
    };
    for (const Case& c : cases)
        for (int id : c.ids) {
            SCOPED_TRACE(id);
            EXPECT_EQ(levels.getEnemySkillById(id), c.skill);
        }
}

// The fraction is cut off, not rounded: "2.7" gives 2 and "3.9" gives 3, although both fields are
// compared as floats. Speed and duration keep theirs, as 1.25 and 1.5 show.
TEST_F(LevelManagerTest, EnemyEntriesAreReadWithIntegerAndDecimalRules) {
    searchDataFixturesFirst();
    const EnemyDATA walker = levels.getEnemyData(3, 2);
    EXPECT_EQ(walker.id, 3);
    EXPECT_FLOAT_EQ(walker.speed, 1.25f);
    EXPECT_EQ(walker.maxHp, 40);
    EXPECT_EQ(walker.type, ENEMY_TYPE_NORMAL);
    EXPECT_FLOAT_EQ(walker.storageTime, 2.0f) << "\"2.7\" is read as a whole number";
    EXPECT_FLOAT_EQ(walker.beatLength, 3.0f) << "\"3.9\" is read as a whole number";
    EXPECT_FLOAT_EQ(walker.duration, 1.5f);
    EXPECT_EQ(walker.attack, 2);
    EXPECT_EQ(walker.dropRate, 50);
    EXPECT_EQ(walker.lootId, 99);
    EXPECT_EQ(walker.lootCount, 7);
    EXPECT_EQ(walker.road, 2) << "the road comes from the wave, not the table";
    EXPECT_EQ(walker.name, "n3");
    EXPECT_EQ(walker.intro, "i3");
    EXPECT_EQ(walker.skill, ENEMY_SKILL_NONE);
    EXPECT_EQ(walker.extraBlood, -1) << "shells are the level world's to add";
    EXPECT_TRUE(walker.extraImage.empty());

    struct Case {
        int id;
        int type;
    };
    for (const Case& c : {Case{49, ENEMY_TYPE_BOSS}, Case{99, ENEMY_TYPE_GOLD}, Case{5, ENEMY_TYPE_NORMAL}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(levels.getEnemyData(c.id, 1).type, c.type);
    }
    // A type word that is not known is logged but does not stop the entry from being read; the
    // entries above all came back with a usable type.
    EXPECT_TRUE(m_log.anyContaining("unknown type \"walker\""));
}

TEST_F(LevelManagerTest, AMissingEntryIsReportedAndStandsInAsAWeakWalker) {
    searchDataFixturesFirst();
    // The count runs on across reads, so the test compares the difference and not the total.
    const int missingBefore = eng::missingAssetCount();
    for (int id : {7, 100}) {
        SCOPED_TRACE(id);
        const EnemyDATA data = levels.getEnemyData(id, 3);
        EXPECT_EQ(data.id, id);
        EXPECT_EQ(data.road, 3);
        EXPECT_GT(data.speed, 0.0f) << "it must walk, or the wave could never end";
        EXPECT_EQ(data.maxHp, 1);
        EXPECT_EQ(data.type, ENEMY_TYPE_NORMAL);
        EXPECT_NE(data.lootId, 99) << "a stand-in drops no gold";
        EXPECT_EQ(data.skill, ENEMY_SKILL_NONE);
    }
    EXPECT_TRUE(m_log.anyContaining("获取不到小怪配置信息"));
    EXPECT_EQ(eng::missingAssetCount(), missingBefore + 2);
}

TEST_F(LevelManagerTest, WaveScriptsListSpawnsWaveByWave) {
    searchDataFixturesFirst();
    const auto waves = levels.readWaveScript(levels.getWavePathById(1, 1));
    // The middle element yields an empty wave instead of being dropped, so the third wave stays at
    // index 2. Skipping it would shift each later wave forward by one.
    ASSERT_EQ(waves.size(), 3u);
    ASSERT_EQ(waves[0].size(), 2u);
    EXPECT_EQ(waves[0][0].point, 1);
    EXPECT_EQ(waves[0][0].id, 3);
    EXPECT_FLOAT_EQ(waves[0][0].speed, 1.5f);
    EXPECT_EQ(waves[0][1].id, 49);
    EXPECT_FLOAT_EQ(waves[0][1].speed, 0.25f);
    EXPECT_TRUE(waves[1].empty()) << "an element that is not a wave spawns nothing but keeps the count";
    ASSERT_EQ(waves[2].size(), 1u);
    EXPECT_EQ(waves[2][0].point, 4);

    // A script that does not exist gives an empty list, so a caller sees no waves rather than a
    // failure.
    EXPECT_TRUE(levels.readWaveScript("wave/scheme9/wave9_9.plist").empty());
}

// The table is parsed once and kept; an edit of the file, even one of the same length made at
// once, is still seen by the next spawn.
TEST_F(LevelManagerTest, AnEditedEnemyTableIsSeenAtTheNextRead) {
    vorn::test::TempDir folder;
    std::filesystem::create_directories(folder.path() / "scripts");
    const auto writeSpeed = [&](const char* speed) {
        // The stream is a temporary that closes at the end of this statement, so the whole text is
        // on disk before the next getEnemyData call.
        std::ofstream(folder.file("scripts/enemy_datas.plist"))
            << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>enemy1</key><dict><key>speed</key><string>"
            << speed << "</string></dict></dict></plist>";
    };
    // The temporary folder comes first, so its table hides the shipped one for as long as the file
    // exists.
    std::vector<std::string> paths{folder.path().string()};
    paths.insert(paths.end(), m_usualSearchPaths.paths().begin(), m_usualSearchPaths.paths().end());
    eng::FileUtils::shared().setSearchPaths(paths);

    writeSpeed("1.5");
    EXPECT_FLOAT_EQ(levels.getEnemyData(1, 1).speed, 1.5f);
    EXPECT_FLOAT_EQ(levels.getEnemyData(1, 1).speed, 1.5f);
    // "2.5" is as long as "1.5", so the file size does not change and cannot be the only sign of
    // an edit.
    writeSpeed("2.5");
    EXPECT_FLOAT_EQ(levels.getEnemyData(1, 1).speed, 2.5f);
    std::filesystem::remove(folder.file("scripts/enemy_datas.plist"));
    EXPECT_GT(levels.getEnemyData(1, 1).maxHp, 0) << "the shipped table, found next along the search paths";
}

TEST(DataRecords, DefaultsDescribeNothingInParticular) {
    const GameUserInfo info;
    EXPECT_EQ(info.kind, USERINFO_PROP);
    EXPECT_TRUE(info.name.empty());
    EXPECT_EQ(info.bulletInfo.skill, 0);
    EXPECT_TRUE(info.bulletInfo.waitFrame.empty());

    const ENTIY_DATA entity;
    EXPECT_TRUE(entity.animationName.empty());
    EXPECT_TRUE(entity.imageName.empty());
    EXPECT_EQ(entity.position, eng::Point(0, 0));
    EXPECT_FALSE(entity.callbackAfterAnimation);
    // A plain int member without an initializer would hold an arbitrary value here, so this guards
    // the zero defaults that partly filled records rely on.
    for (int number : {entity.animationMode, entity.hp, entity.kind, entity.awardType, entity.awardNum,
                       entity.goldNum, entity.dropId, entity.dropNum, entity.damageValue, entity.rangeValue})
        EXPECT_EQ(number, 0);
}

}  // namespace
