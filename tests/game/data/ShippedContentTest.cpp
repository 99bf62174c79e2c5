/*
 * Holds the shipped enemy table and stone models, not the small fixtures, to the rules that play
 * depends on: no key absent, speeds within bounds, and upgrades that hit harder. Entries are read
 * raw through PropertyList to prove that the keys exist, and enemies and slingshot stones also go
 * through LevelManager and Bullet to check the values the game gets.
 */
#include <cmath>

#include "Classes/data/Bullet.h"
#include "Classes/data/BulletSkillNames.h"
#include "Classes/data/LevelManager.h"
#include "engine/base/Dictionary.h"
#include "engine/io/PropertyList.h"
#include "tests/game/data/DataFixture.h"

namespace {

// The ids a wave may name: ordinary looks 0 to 47, the four boss looks and the gold runner.
std::vector<int> playableEnemyIds() {
    // 48 + 4 + 1 makes 53 ids. 48 is skipped because the table has no enemy48, which the enemy
    // test checks as well.
    std::vector<int> ids;
    for (int id = 0; id < 48; ++id) ids.push_back(id);
    for (int id = 49; id <= 52; ++id) ids.push_back(id);
    ids.push_back(99);
    return ids;
}

const char* const kEnemyKeys[] = {"id",     "speed",  "Droprate", "maxHp",    "name",     "type",      "Storagetime",
                                  "Lootcount", "intro", "Attack", "LootID", "Duration", "Beatlength"};
const char* const kStoneKeys[] = {"cost",     "costlv",  "damage",    "buf_time", "range",
                                  "critical", "bufeffect", "buf_num", "times_num"};
const char* const kStones[] = {"baobao", "afei", "baolong", "bingbing", "dapang", "jingjing", "tuhao"};

class ShippedContentTest : public DataFixture {};

TEST_F(ShippedContentTest, EveryPlayableEnemyHasAFullEntryThatWalksAndCanBeKilled) {
    // Starts the count at zero, so the check at the end covers only the reads of this test.
    eng::resetMissingAssetCount();
    const eng::Dictionary* table = eng::PropertyList::readDictionary("scripts/enemy_datas.plist");
    const LevelManager levels;
    for (int id : playableEnemyIds()) {
        SCOPED_TRACE(id);
        const eng::Dictionary* entry = table->dictionaryForKey(levels.getTableNameById(id));
        ASSERT_NE(entry, nullptr);
        for (const char* key : kEnemyKeys) EXPECT_NE(entry->objectForKey(key), nullptr) << key;

        const EnemyDATA data = levels.getEnemyData(id, 1);
        EXPECT_EQ(data.id, id);
        // Arrival at a waypoint is only seen with steps of at most 4 points.
        EXPECT_GT(data.speed, 0.3f);
        EXPECT_LE(data.speed, 2.0f);
        EXPECT_GT(data.maxHp, 0);
        EXPECT_EQ(data.lootId, 99);
        EXPECT_GT(data.lootCount, 0);
        // Gold has to be asked first, since 99 is also at least 48 and would otherwise pass for a
        // boss.
        const int expectedType = id == 99 ? ENEMY_TYPE_GOLD : id >= 48 ? ENEMY_TYPE_BOSS : ENEMY_TYPE_NORMAL;
        EXPECT_EQ(data.type, expectedType);
        if (data.skill == ENEMY_SKILL_BURROW) {
            // The storage time is cut to a whole number when read, so "0.9" in the table would
            // arrive as 0 and fail here.
            EXPECT_GE(data.storageTime, 1.0f);
        }
    }
    EXPECT_EQ(table->dictionaryForKey("enemy48"), nullptr) << "boss looks exist for kinds 1 to 4 only";
    EXPECT_EQ(eng::missingAssetCount(), 0);
}

TEST_F(ShippedContentTest, EveryStoneModelHasEveryKeyAtEveryLevel) {
    for (const char* stone : kStones) {
        const std::string path = std::string("model/stone_") + stone + ".plist";
        const eng::Dictionary* model = eng::PropertyList::readDictionary(path);
        std::string effect;
        // Starting at 0 means that level 1 must already do some damage.
        int previousDamage = 0;
        for (int level = 1; level <= 15; ++level) {
            SCOPED_TRACE(testing::Message() << stone << " level " << level);
            const eng::Dictionary* entry = model->dictionaryForKey("level" + std::to_string(level));
            ASSERT_NE(entry, nullptr);
            for (const char* key : kStoneKeys) EXPECT_NE(entry->objectForKey(key), nullptr) << key;
            EXPECT_NE(bulletSkillByEffectName(entry->stringForKey("bufeffect")), 0);
            // Level 1 sets the effect that the other 14 levels are compared with.
            if (level == 1) effect = entry->stringForKey("bufeffect");
            EXPECT_EQ(entry->stringForKey("bufeffect"), effect) << "one effect per stone";
            EXPECT_GT(entry->intForKey("damage"), previousDamage) << "an upgrade always hits harder";
            previousDamage = entry->intForKey("damage");
            EXPECT_GE(entry->intForKey("buf_num"), 1) << "the gold stone divides speeds by it";
            EXPECT_GE(entry->intForKey("cost"), 0);
            // Level 15 is the last, so its upgrade price is left unchecked.
            if (level < 15) {
                EXPECT_GT(entry->intForKey("costlv"), 0) << "the next level has a price";
            }
        }
        // The upgrade bars measure against level 15 with the effect time cut to whole seconds.
        const eng::Dictionary* top = model->dictionaryForKey("level15");
        ASSERT_NE(top, nullptr);
        // 1.9 is cut to 1 and passes, while 0.9 becomes 0 and would leave the bar nothing to
        // measure against.
        EXPECT_GE(std::trunc(top->floatForKey("buf_time")), 1.0f) << stone;
        EXPECT_GT(top->intForKey("range"), 0) << stone;
    }
}

TEST_F(ShippedContentTest, TheSlingshotsStonesLoadAtEveryLevel) {
    struct Case {
        int type;
        const char* bufeffect;
        bool paid;
    };
    for (const Case& c : {Case{0, "normal", false}, Case{4, "chuantou", true}, Case{6, "jinbi", true}}) {
        Bullet bullet;
        bullet.type = c.type;
        // The bullet's own level is the loop counter because loadNewBullet takes no arguments. One
        // object serves all 15 loads, so nothing may stick from the level before.
        for (bullet.level = 1; bullet.level <= 15; ++bullet.level) {
            SCOPED_TRACE(testing::Message() << c.type << " level " << bullet.level);
            const BulletInfo info = bullet.loadNewBullet();
            EXPECT_FALSE(info.waitFrame.empty());
            EXPECT_EQ(info.bufeffect, c.bufeffect);
            // Comparing two booleans checks both directions: a free stone with a price fails, and
            // so does a special one without.
            EXPECT_EQ(info.cost > 0, c.paid) << "baobao is free, the specials cost gold";
            EXPECT_GT(info.damage, 0);
        }
    }
    // Looked at once, after all 45 loads.
    EXPECT_FALSE(m_log.anyContaining("no ammunition"));
}

}  // namespace
