// What hurts an enemy: status effects with their pictures and timers, the shell, burning to
// death, and the gold a death drops.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/enemy/Enemy.h"
#include "Classes/objects/Effects.h"
#include "engine/graphics/Sprite.h"
#include "tests/game/world/WaveFixture.h"

namespace {

using vorn::test::EnemyRow;

class EnemyDamageTest : public vorn::test::WaveFixture {
protected:
    void SetUp() override {
        WaveFixture::SetUp();
        Effects::install();
    }

    /// One enemy of `row` walking road 1 down the middle, hittable; a second one waits 60 s so
    /// that a death does not end the level.
    eng::RefPtr<Enemy> walkingEnemy(const EnemyRow& row) {
        enemyTable({row});
        waves({{{1, row.id, 60}, {1, row.id, 0}}});
        m_world = build(mapWithRoad(1, {{240, 700}, {240, 150}}));
        if (!m_world) return {};
        eng::RefPtr<Enemy> enemy = enemyAt(*m_world, 0);
        stepUntil([&] { return enemy->getCanShoot(); }, 5);
        return enemy;
    }
    static bool shows(Enemy& enemy, int tag) { return enemy.getMySprite() && enemy.getMySprite()->getChildByTag(tag); }

    GameWorldLayer* m_world = nullptr;
};

// Each status shows its picture for the whole seconds of its value, then ends by itself.
TEST_F(EnemyDamageTest, EachStatusShowsItsPictureForItsWholeSecondsThenEnds) {
    struct Case {
        DAMAGE_TYPE type;
        int tag;
        bool (Enemy::*flag)() const;
    };
    const Case cases[] = {
        {DAMAGE_SLOW, Enemy::kSlowTag, &Enemy::isSlowed},
        {DAMAGE_STUN, Enemy::kStunTag, &Enemy::isStunned},
        {DAMAGE_FREEZE, Enemy::kFreezeTag, &Enemy::isFrozen},
        {DAMAGE_CONTINUOUS, Enemy::kDotTag, &Enemy::isBurning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        eng::RefPtr<Enemy> enemy = walkingEnemy(EnemyRow{1, "1", "100"});
        ASSERT_TRUE(enemy);
        enemy->DamageD(1, c.type, 2.9f);
        EXPECT_TRUE(shows(*enemy, c.tag));
        EXPECT_TRUE((enemy.get()->*c.flag)());
        stepSeconds(1.9);
        EXPECT_TRUE(shows(*enemy, c.tag)) << "2.9 counts as 2 s";
        stepSeconds(0.2);
        EXPECT_FALSE(shows(*enemy, c.tag));
        EXPECT_FALSE((enemy.get()->*c.flag)());
    }
}

TEST_F(EnemyDamageTest, FreezeStopsTheWalkForItsTimeThenReleasesIt) {
    eng::RefPtr<Enemy> enemy = walkingEnemy(EnemyRow{1, "1", "100"});
    ASSERT_TRUE(enemy);
    enemy->DamageD(4, DAMAGE_FREEZE, 2);
    EXPECT_EQ(enemy->getCurrentBlood(), 96);
    const eng::Point frozenAt = enemy->getLogicPosition();
    stepSeconds(1);
    enemy->DamageD(4, DAMAGE_NORMAL, 0);
    EXPECT_EQ(enemy->getCurrentBlood(), 92) << "a frozen enemy still loses life";
    EXPECT_TRUE(enemy->isMoving()) << "but keeps its walk: no hit display while frozen";
    stepSeconds(0.9);
    EXPECT_EQ(enemy->getLogicPosition(), frozenAt);
    stepSeconds(0.5);
    EXPECT_FALSE(enemy->isFrozen());
    EXPECT_LT(enemy->getLogicPosition().y, frozenAt.y) << "it walks on";
}

TEST_F(EnemyDamageTest, AShellTakesTheHitsFirstAndTheBreakingHitDealsItsFullDamageAndStatus) {
    eng::RefPtr<Enemy> enemy = walkingEnemy(EnemyRow{4, "1", "50"});
    ASSERT_TRUE(enemy);
    ASSERT_TRUE(enemy->getIsHaveEtra()) << "the crab comes shelled";
    enemy->setExtraBlood(3);
    for (int hit = 1; hit <= 2; ++hit) {
        enemy->DamageD(10, DAMAGE_STUN, 2);
        EXPECT_EQ(enemy->getCurrentBlood(), 50) << "hit " << hit << " wears the shell";
        EXPECT_FALSE(enemy->isStunned());
    }
    enemy->DamageD(10, DAMAGE_STUN, 2);
    EXPECT_FALSE(enemy->getIsHaveEtra());
    EXPECT_FALSE(enemy->isShelled()) << "the shell bursts off";
    EXPECT_EQ(enemy->getCurrentBlood(), 40);
    EXPECT_TRUE(enemy->isStunned());
}

TEST_F(EnemyDamageTest, BurningTicksEverySecondAndABurnThatKillsIsNotCountedAsAKill) {
    eng::RefPtr<Enemy> enemy = walkingEnemy(EnemyRow{1, "1", "25", "normal", "1", "0", "99", "10"});
    ASSERT_TRUE(enemy);
    enemy->DamageD(10, DAMAGE_CONTINUOUS, 5);
    EXPECT_EQ(enemy->getCurrentBlood(), 15);
    stepSeconds(1.05);
    EXPECT_EQ(enemy->getCurrentBlood(), 5);
    stepSeconds(1.0);
    EXPECT_TRUE(enemy->isDead());
    EXPECT_EQ(enemy->getCurrentBlood(), 0);
    EXPECT_TRUE(enemy->isDestroyQueued()) << "its body goes with the next step";
    EXPECT_EQ(m_world->getKillCount(), 0);
    EXPECT_EQ(m_world->getEnemyArray()->count(), 1u) << "it left the wave";
    stepSeconds(3);
    EXPECT_EQ(heardTexts(msg::gold_num_tag), (std::vector<std::string>{"15"})) << "1.5 x its loot, nothing at once";
}

// A kill by a landing or a blast pays the loot at once and drops half as much again; a direct
// hit's kill drops only what the stone's kind gives.
TEST_F(EnemyDamageTest, TheGoldAKillPaysDependsOnWhatKilled) {
    struct Case {
        const char* what;
        bool direct;
        std::vector<std::string> paid;
    };
    const Case cases[] = {{"landing", false, {"10", "15"}}, {"normal stone", true, {"10"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::RefPtr<Enemy> enemy = walkingEnemy(EnemyRow{1, "1", "5", "normal", "1", "0", "99", "10"});
        ASSERT_TRUE(enemy);
        const std::size_t before = heardTexts(msg::gold_num_tag).size();
        if (c.direct) {
            enemy->DamageD(9, DAMAGE_NORMAL, 0);
            GameUserInfo stone;
            stone.bulletInfo.bufeffect = "normal";
            enemy->setBullectUserInfo(stone);
            ASSERT_TRUE(GearEnity::queueDeath(*enemy->getBody(), *m_world->getPhysicsWorld()));
        } else {
            enemy->DamageN(9, DAMAGE_NORMAL, 0);
        }
        EXPECT_EQ(m_world->getKillCount(), c.direct ? 0 : 1) << "the world step counts direct kills itself";
        stepSeconds(3);
        const std::vector<std::string> heard = heardTexts(msg::gold_num_tag);
        EXPECT_EQ(std::vector<std::string>(heard.begin() + static_cast<long>(before), heard.end()), c.paid);
    }
}

// The death display stays on the map after a thrown enemy has left it: the drop still comes
// when the display ends, from an enemy that is no longer on the field.
TEST_F(EnemyDamageTest, AnEnemyThrownOffTheFieldDropsItsGoldWhenItsDeathDisplayEnds) {
    eng::RefPtr<Enemy> enemy = walkingEnemy(EnemyRow{1, "1", "5", "normal", "1", "0", "99", "10"});
    ASSERT_TRUE(enemy);
    const std::size_t before = heardTexts(msg::gold_num_tag).size();
    enemy->DamageN(9, DAMAGE_NORMAL, 0);
    stepFrames(1);
    ASSERT_NE(enemy->getMySprite(), nullptr) << "this seed's roll has it fly off rather than die in place";
    // Past the edge: its next step of flight takes it off the field.
    enemy->getMySprite()->setPosition(eng::Point(-1, 400));
    enemy = nullptr;
    stepSeconds(3);
    const std::vector<std::string> heard = heardTexts(msg::gold_num_tag);
    EXPECT_EQ(std::vector<std::string>(heard.begin() + static_cast<long>(before), heard.end()),
              (std::vector<std::string>{"10", "15"}));
}

TEST_F(EnemyDamageTest, SlowsDoNotCompoundAndAFrozenEnemyTakesNoSlow) {
    eng::RefPtr<Enemy> enemy = walkingEnemy(EnemyRow{1, "2", "100"});
    ASSERT_TRUE(enemy);
    enemy->DamageD(1, DAMAGE_SLOW, 3);
    enemy->DamageD(1, DAMAGE_SLOW, 3);
    EXPECT_FLOAT_EQ(enemy->getSpeed(), 1.0f) << "half the base speed, not a quarter";
    enemy->DamageN2(1, DAMAGE_SLOW, 3, 4, 0);
    EXPECT_FLOAT_EQ(enemy->getSpeed(), 0.5f) << "the gold stone divides by its factor";
    enemy->DamageD(1, DAMAGE_FREEZE, 5);
    enemy->DamageD(1, DAMAGE_SLOW, 1);
    EXPECT_FALSE(shows(*enemy, Enemy::kSlowTag)) << "the slow picture goes";
    stepSeconds(1.5);
    EXPECT_FLOAT_EQ(enemy->getSpeed(), 0.5f) << "the running slow keeps its speed and its end";
    EXPECT_EQ(enemy->getCurrentBlood(), 95);
}

}  // namespace
