/*
 * Follows a stone from its type and level to the record the slingshot works with. Type picks the
 * model file and level the entry in it; loadNewBullet reads that entry into a BulletInfo, or gives
 * an empty record and logs a line. The record's skill stays 0 at this point:
 * createBulletSkillWithInfo derives it from the effect name, and getDamageType then turns the
 * skill into the kind of hit. The later tests check these two steps on records filled by hand.
 */
#include "Classes/data/Bullet.h"
#include "Classes/data/BulletSkillNames.h"
#include "Classes/data/DamageType.h"
#include "Classes/shell/GameProfileConfig.h"
#include "tests/game/data/DataFixture.h"

namespace {

// Type numbers, which are also positions in the table of model paths below; they are not the roles
// used for buying upgrades.
constexpr int kBaobao = 0;
constexpr int kDapang = 4;
constexpr int kTuhao = 6;

class BulletTest : public DataFixture {
protected:
    // A new Bullet takes its level from the stored profile, so both fields are overwritten here to
    // keep the tests independent of what is stored.
    static Bullet stone(int type, int level) {
        Bullet bullet;
        bullet.type = type;
        bullet.level = level;
        return bullet;
    }
};

TEST_F(BulletTest, KindsAndLevelsNameTheirModelEntry) {
    const char* paths[] = {"model/stone_baobao.plist", "model/stone_afei.plist", "model/stone_baolong.plist",
                           "model/stone_bingbing.plist", "model/stone_dapang.plist", "model/stone_jingjing.plist",
                           "model/stone_tuhao.plist"};
    // The order of the paths is the numbering of the types, so moving an entry changes which stone
    // a number means. The numbers just outside, 7 and -1, must give an empty path.
    for (int type = 0; type < 7; ++type) EXPECT_EQ(stone(type, 1).getPath(), paths[type]);
    EXPECT_EQ(stone(7, 1).getPath(), "");
    EXPECT_EQ(stone(-1, 1).getPath(), "");

    struct Case {
        int level;
        const char* entry;
    };
    // Levels run from 1 to 15, and both ends are tried along with their neighbours: 15 gives
    // "level15", while 0 and 16 give no entry name.
    for (const Case& c : {Case{1, "level1"}, Case{15, "level15"}, Case{0, ""}, Case{16, ""}})
        EXPECT_EQ(stone(kBaobao, c.level).getLevel(), c.entry);
}

TEST_F(BulletTest, ANewSourceStartsAtTheLevelOfSlotNine) {
    EXPECT_EQ(Bullet().level, 0) << "nothing stored";
    // Written through a temporary config object; the Bullets created afterwards still see the 4,
    // so the value outlives the object that stored it.
    GameProfileConfig().setIntByTag(ProfileKeys::kStoneLevel.name(9), 4);
    EXPECT_EQ(Bullet().type, kBaobao);
    EXPECT_EQ(Bullet().level, 4);
}

TEST_F(BulletTest, LoadsTheThreeFlyingKindsWithTheirPictures) {
    searchDataFixturesFirst();
    struct Case {
        int type;
        const char* waitFrame;
        const char* waitAnimation;
        const char* pullingFrame;
        const char* rotateFrame;
        const char* bufeffect;
        int cost;
        bool collidesAll;
    };
    // The three kinds differ in pictures, effect, cost and collidesAll. Their other figures are
    // the same at level 1, which is why the loop checks those against fixed numbers.
    const Case cases[] = {
        {kBaobao, "stone_baobao_wait01.png", "sonte_baobao_wait_anim", "stone_baobao_pulling.png",
         "stone_baobao_rotate1.png", "normal", 0, true},
        // The big stone keeps its resting frame while pulled.
        {kDapang, "stone_dapang_wait01.png", "stone_dapang_wait_anim", "", "stone_dapang_walk01.png", "chuantou", 5,
         false},
        {kTuhao, "stone_tuhao_wait01.png", "sonte_tuhao_wait_anim", "stone_tuhao_pulling.png",
         "stone_tuhao_rotate1.png", "jinbi", 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const BulletInfo info = stone(c.type, 1).loadNewBullet();
        EXPECT_EQ(info.waitFrame, c.waitFrame);
        EXPECT_EQ(info.waitAnimation, c.waitAnimation);
        EXPECT_EQ(info.pullingFrame, c.pullingFrame);
        EXPECT_EQ(info.rotateFrame, c.rotateFrame);
        EXPECT_EQ(info.bufeffect, c.bufeffect);
        EXPECT_EQ(info.cost, c.cost);
        EXPECT_EQ(info.collidesAll, c.collidesAll);
        EXPECT_EQ(info.damage, 12);
        EXPECT_EQ(info.range, 30);
        EXPECT_EQ(info.critical, 4);
        EXPECT_FLOAT_EQ(info.buf_time, 1.5f);
        EXPECT_EQ(info.buf_num, 3);
        EXPECT_EQ(info.times_num, 2);
        EXPECT_EQ(info.attackNum, 0);
        EXPECT_EQ(info.skill, 0) << "the slingshot derives the skill";
    }
}

TEST_F(BulletTest, MissingOptionalKeysAndAZeroEffectTimeLeaveZero) {
    searchDataFixturesFirst();
    const BulletInfo info = stone(kTuhao, 2).loadNewBullet();
    // The damage of 20 shows that the entry was found and read. Without this check the zeros below
    // could just as well come from the empty record of a failed load.
    EXPECT_EQ(info.damage, 20);
    EXPECT_EQ(info.buf_num, 0);
    EXPECT_EQ(info.times_num, 0);
    EXPECT_EQ(info.buf_time, 0.0f);
}

TEST_F(BulletTest, KindsWithoutPicturesOrLevelsGiveAnEmptyRecordAndALogLine) {
    searchDataFixturesFirst();
    struct Case {
        int type;
        int level;
    };
    // The rows fail at different points: type 1 has a model path but no pictures, level 0 has no
    // entry name, the big stone is asked for level 3, and type 9 has no model path at all.
    for (const Case& c : {Case{1, 1}, Case{kBaobao, 0}, Case{kDapang, 3}, Case{9, 1}}) {
        SCOPED_TRACE(testing::Message() << c.type << " at " << c.level);
        // Emptied for each row, so that the line looked for below must come from this load and not
        // from the row before.
        m_log.clear();
        const BulletInfo info = stone(c.type, c.level).loadNewBullet();
        EXPECT_TRUE(info.waitFrame.empty());
        EXPECT_EQ(info.damage, 0);
        EXPECT_TRUE(m_log.anyContaining("no ammunition"));
    }
}

TEST(BulletSkillNames, EveryEffectNameHasItsSkillAndHitType) {
    struct Case {
        const char* bufeffect;
        BulletSkill skill;
        DAMAGE_TYPE hit;
    };
    // Several skills share one type of hit. The piercing variants hit as their second part says:
    // chuantou_jiansu slows just as jiansu does, while plain chuantou hits as normal.
    const Case cases[] = {
        {"normal", BULLET_SKILL_NORMAL, DAMAGE_NORMAL},
        {"normal_with_light", BULLET_SKILL_NORMAL_WITH_LIGHT, DAMAGE_NORMAL},
        {"jiansu", BULLET_SKILL_JIANSU, DAMAGE_SLOW},
        {"xuanyun", BULLET_SKILL_XUANYUN, DAMAGE_STUN},
        {"fanwei", BULLET_SKILL_FANWEI, DAMAGE_NORMAL},
        {"jinbi", BULLET_SKILL_JINBI, DAMAGE_GOLD_MULTIPLY},
        {"chixu", BULLET_SKILL_CHIXU, DAMAGE_CONTINUOUS},
        {"lianfa", BULLET_SKILL_LIANFA, DAMAGE_NORMAL},
        {"bingdong", BULLET_SKILL_BINGDONG, DAMAGE_FREEZE},
        {"fanwei_chixu", BULLET_SKILL_FANWEI_CHIXU, DAMAGE_NORMAL},
        {"toushe", BULLET_SKILL_TOUSHE, DAMAGE_NORMAL},
        {"chuantou", BULLET_SKILL_CHUANTOU, DAMAGE_NORMAL},
        {"chuantou_jiansu", BULLET_SKILL_CHUANTOU_JIANSU, DAMAGE_SLOW},
        {"chuantou_bingdong", BULLET_SKILL_CHUANTOU_BINGDONG, DAMAGE_FREEZE},
        {"chuantou_chixu", BULLET_SKILL_CHUANTOU_CHIXU, DAMAGE_CONTINUOUS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bufeffect);
        BulletInfo info;
        info.bufeffect = c.bufeffect;
        // Only the effect name is filled in, so the skill is derived from that field alone; the
        // other fields keep their defaults.
        EXPECT_EQ(createBulletSkillWithInfo(info), c.skill);
        EXPECT_EQ(getDamageType(c.skill), c.hit);
    }
    EXPECT_EQ(getDamageType(0), DAMAGE_NORMAL) << "a record whose skill was never derived";
}

TEST_F(BulletTest, AnUnknownEffectNameIsReportedAndFliesAsSkillFourteen) {
    // "Normal" differs from a known name just by its capital, so matching is case-sensitive;
    // "chuantou_fanwei" joins two known parts, yet a joined name counts only if it is listed
    // itself.
    for (const char* name : {"Normal", "", "chuantou_fanwei"}) {
        SCOPED_TRACE(name);
        BulletInfo info;
        info.bufeffect = name;
        // The two functions answer differently for an unknown name: the plain lookup gives 0, and
        // createBulletSkillWithInfo puts a skill in its place, so a caller that must notice an
        // unknown name has to ask the lookup.
        EXPECT_EQ(createBulletSkillWithInfo(info), BULLET_SKILL_CHUANTOU_BINGDONG);
        EXPECT_EQ(bulletSkillByEffectName(name), 0);
    }
    // Looked at once after the loop, so a single matching line from any of the three names
    // satisfies it.
    EXPECT_TRUE(m_log.anyContaining("还没有实现,请自己添加ifelse"));
}

}  // namespace
