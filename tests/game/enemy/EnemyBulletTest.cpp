// Shooting enemies and their fireballs in a built level: a shooter stands to fire at where the
// Vorn is, and a fireball takes its life point on arrival unless a stone shot it down first.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Classes/data/BulletSkillNames.h"
#include "Classes/enemy/Enemy.h"
#include "Classes/enemy/EnemyBullet.h"
#include "Classes/hud/GuideLayer.h"
#include "Classes/objects/Gear4Vorn.h"
#include "Classes/shot/SpringBase.h"
#include "Classes/shot/Stone.h"
#include "engine/graphics/Sprite.h"
#include "engine/tmx/TMXTiledMap.h"
#include "tests/game/world/WaveFixture.h"

namespace {

// The enemy table's skill numbers make id 0 a shooter and id 1 a plain walker.
constexpr int kShooterId = 0;

class EnemyBulletTest : public vorn::test::WaveFixture {
protected:
    /// The tuning file with a shooter's chance per poll and the fireballs' speed.
    void tuning(int rateShoot, int speed) {
        const std::string file = m_maps.file("profiles/game_infos.plist");
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        std::ofstream(file)
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
            << "<key>rate_shoot0</key><string>" << rateShoot << "</string>"
            << "<key>speed_bullet0</key><string>" << speed << "</string></dict></plist>\n";
    }

    static std::vector<EnemyBullet*> fireballs(GameWorldLayer& world) {
        std::vector<EnemyBullet*> found;
        for (eng::Node* child : world.getTiledMap()->getChildren())
            if (auto* bullet = dynamic_cast<EnemyBullet*>(child)) found.push_back(bullet);
        return found;
    }

    /// A level with no shooter firing, its fireballs at 200 points a second.
    GameWorldLayer* quietLevel() {
        tuning(0, 200);
        return build(vorn::test::LevelMapText());
    }
    /// A fireball from high above the Vorn, on its way to it.
    static EnemyBullet* fireAtVorn(GameWorldLayer& world) {
        return EnemyBullet::fire(&world, {240, 600}, world.getVorn()->getBindSprite()->getPosition());
    }

    /// A plain stone of damage 1 laid on `at` with a nudge, as one arriving there would be.
    static Stone* stoneOn(GameWorldLayer& world, eng::Point at) {
        GameUserInfo info;
        info.bulletInfo = world.getSpringBase()->getCurrentBulletInfo();
        info.bulletInfo.bufeffect = "normal";
        info.bulletInfo.skill = bulletSkillByEffectName("normal");
        info.bulletInfo.damage = 1;
        Stone* stone = Stone::createWithMap(world.getTiledMap(), info, eng::Point(), world.getPhysicsWorld());
        stone->setGameWorldLayer(&world);
        stone->push_force(at, b2Vec2(0, 0.1f));
        return stone;
    }
};

TEST_F(EnemyBulletTest, AFireballTakesOneLifeOnArrivalUnlessAStoneShotItDownFirst) {
    struct Case {
        const char* what;
        bool shotDown;
        int lifeAfter;
        int shotDownCount;
    } const cases[] = {
        {"left alone it reaches the Vorn", false, 9, 0},
        {"one weak hit destroys it on the way", true, 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameWorldLayer* world = quietLevel();
        ASSERT_TRUE(world && world->getVorn());
        const int hurtBefore = heardCount(msg::vorn_hurt);
        eng::RefPtr<EnemyBullet> bullet(fireAtVorn(*world));
        stepSeconds(1.0);
        ASSERT_NE(bullet->getBindSprite(), nullptr) << "still on its way after a second";
        if (c.shotDown) {
            eng::RefPtr<Stone> stone(stoneOn(*world, bullet->getBindSprite()->getPosition()));
            stepFrames(2);
            EXPECT_EQ(bullet->getBindSprite(), nullptr) << "the hit removes the fireball at once";
        }
        stepSeconds(2.5);
        EXPECT_TRUE(bullet->isDead());
        EXPECT_EQ(bullet->getParent(), nullptr);
        EXPECT_EQ(world->getVorn()->getCurrentBlood(), c.lifeAfter);
        EXPECT_EQ(heardCount(msg::vorn_hurt) - hurtBefore, c.shotDown ? 0 : 1);
        EXPECT_EQ(world->getGamingInfo().killOneFlyBullet, c.shotDownCount);
        EXPECT_EQ(world->getFireballHits(), c.shotDown ? 0 : 1);
        EXPECT_EQ(world->getKillCount(), 0) << "a fireball is no kill";
        EXPECT_TRUE(fireballs(*world).empty());
    }
}

// A lesson halts the fireballs in flight with the enemies: they hang where they are, and fly on
// to the Vorn when the lesson lets the enemies go on (at once or one after another).
TEST_F(EnemyBulletTest, ALessonHoldsTheFireballsInFlightUntilItLetsTheEnemiesGoOn) {
    using Release = void (*)(GameWorldLayer*);
    const struct {
        const char* what;
        Release release;
    } cases[] = {{"all at once", &GuideLayer::releaseEnemies}, {"one by one", &GuideLayer::releaseEnemiesOneByOne}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameWorldLayer* world = quietLevel();
        ASSERT_TRUE(world && world->getVorn());
        eng::RefPtr<EnemyBullet> bullet(fireAtVorn(*world));
        stepSeconds(0.5);
        GuideLayer::haltEnemies(world);
        ASSERT_NE(bullet->getBindSprite(), nullptr);
        const eng::Point held = bullet->getBindSprite()->getPosition();
        stepSeconds(5);
        ASSERT_NE(bullet->getBindSprite(), nullptr) << "it never arrives during the lesson";
        EXPECT_EQ(bullet->getBindSprite()->getPosition(), held);
        EXPECT_EQ(world->getVorn()->getCurrentBlood(), 10);

        c.release(world);
        stepSeconds(3);
        EXPECT_TRUE(bullet->isDead());
        EXPECT_EQ(world->getVorn()->getCurrentBlood(), 9);
    }
}

// Each poll of a shooter fires by "rate_shoot0" percent; a shot holds it still for half a second,
// and the fireball flies to where the Vorn stood.
TEST_F(EnemyBulletTest, AShooterStandsToFireAtTheVornAsOftenAsItsChanceSays) {
    struct Case {
        int rate;
        bool fires;
    } const cases[] = {{0, false}, {100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        tuning(c.rate, 100);
        enemyTable({vorn::test::EnemyRow{kShooterId, "0.5"}});
        waves({{{1, kShooterId, 0}}});
        GameWorldLayer* world = build(mapWithRoad(1, {{240, 700}, {240, 150}}));
        ASSERT_NE(world, nullptr);
        eng::RefPtr<Enemy> shooter = enemyAt(*world, 0);
        stepUntil([&] { return !fireballs(*world).empty(); }, 3);
        if (!c.fires) {
            EXPECT_TRUE(fireballs(*world).empty());
            EXPECT_FALSE(shooter->isShooting());
            continue;
        }
        const std::vector<EnemyBullet*> fired = fireballs(*world);
        ASSERT_EQ(fired.size(), 1u);
        EXPECT_TRUE(shooter->isShooting());
        EXPECT_FALSE(shooter->isMoving()) << "it stands while it fires";
        EXPECT_EQ(fired[0]->getFromPoint(), shooter->getMySprite()->getPosition());
        EXPECT_EQ(fired[0]->getToPoint(), world->getVorn()->getBindSprite()->getPosition());
        EXPECT_EQ(fired[0]->getUserInfo().kind, USERINFO_ENEMY_BULLET);
        EXPECT_EQ(fired[0]->getUserInfo().name, "enemy_bullet");
        stepSeconds(0.55);
        EXPECT_FALSE(shooter->isShooting());
        EXPECT_TRUE(shooter->isMoving()) << "and walks on after half a second";
    }
}

}  // namespace
