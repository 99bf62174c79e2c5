// The electrified wire: which enemies it holds, and how their strikes break it.

#include "Classes/objects/Gear4ElectrifiedWire.h"

#include <gtest/gtest.h>

#include "Classes/objects/WireStoppable.h"
#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/Sprite.h"
#include "engine/tmx/TMXTiledMap.h"
#include "tests/game/objects/ObjectsFixture.h"

namespace {

// An enemy as the wire sees it: a sprite on the map that, once held, strikes the wire once a
// second until it is broken, then walks on.
class HeldEnemy : public GearEnity, public WireStoppable {
public:
    static HeldEnemy* create(eng::TMXTiledMap* map, eng::Point at) {
        auto* enemy = new HeldEnemy();
        enemy->init();
        enemy->autorelease();
        enemy->m_bindSprite = eng::Sprite::createWithSpriteFrameName("flybird_anim1.png");
        enemy->m_bindSprite->setPosition(at);
        map->addChild(enemy->m_bindSprite);
        map->addChild(enemy);
        return enemy;
    }

    bool isWireStopped() const override { return m_wire != nullptr; }
    void stop_running(Gear4ElectrifiedWire* wire, bool attack) override {
        ++stops;
        if (!attack) return;
        m_wire = wire;
        schedule(&HeldEnemy::strike, 1.0f);
    }
    void strike(float) {
        if (m_wire->isWireDead()) {
            m_wire = nullptr;
            unschedule(&HeldEnemy::strike);
            return;
        }
        m_wire->hurt();
    }

    int stops = 0;

private:
    Gear4ElectrifiedWire* m_wire = nullptr;
};

class Gear4ElectrifiedWireTest : public ObjectsFixture {
protected:
    void SetUp() override {
        ObjectsFixture::SetUp();
        m_map = runMap("");
        m_enemies = eng::Array::create();
    }

    Gear4ElectrifiedWire* wire() {
        ENTIY_DATA record;
        record.animationName = "elecware_anim";
        record.imageName = "elec_ware_anim1.png";
        record.hp = 100;
        record.position = kWireAt;
        return Gear4ElectrifiedWire::createWithTiledMap(record, m_map, m_enemies.get());
    }
    HeldEnemy* enemyAt(eng::Point at) {
        HeldEnemy* enemy = HeldEnemy::create(m_map, at);
        m_enemies->addObject(enemy);
        return enemy;
    }

    // The wire holds what meets the 20-point square just above and left of its centre.
    const eng::Point kWireAt{240, 400};
    const eng::Point kInTheWire{230, 430};
    eng::TMXTiledMap* m_map = nullptr;
    eng::RefPtr<eng::Array> m_enemies;  // as the world layer keeps its enemy array
};

TEST_F(Gear4ElectrifiedWireTest, HoldsOnlyTheEnemiesThatWalkIntoIt) {
    Gear4ElectrifiedWire* fence = wire();
    ASSERT_NE(fence, nullptr);
    EXPECT_EQ(fence->getBindSprite()->getTag(), Gear4ElectrifiedWire::kSpriteTag);
    HeldEnemy* inside = enemyAt(kInTheWire);
    HeldEnemy* away = enemyAt({60, 100});
    stepSeconds(0.5);
    EXPECT_EQ(inside->stops, 1) << "a held enemy is not taken again";
    EXPECT_EQ(away->stops, 0);
}

// 100 life points: 66, 32, then -2 breaks it; two held enemies strike twice a second together.
TEST_F(Gear4ElectrifiedWireTest, BreaksAtTheThirdStrikeOverall) {
    struct Case {
        int enemies;
        double brokenAfter;
    } const cases[] = {{1, 3.0}, {2, 2.0}};
    for (const Case& c : cases) {
        m_enemies->removeAllObjects();
        Gear4ElectrifiedWire* fence = wire();
        for (int i = 0; i < c.enemies; ++i) enemyAt(kInTheWire);
        // Held at the first check, the first strike a second later.
        stepSeconds(1.25);
        ASSERT_NE(fence->getBindSprite(), nullptr);
        EXPECT_NE(fence->getBindSprite()->getActionByTag(Gear4ElectrifiedWire::kFlashTag), nullptr) << "a strike flashes";
        stepSeconds(c.brokenAfter - 0.3 - 1.25);
        EXPECT_FALSE(fence->isWireDead()) << c.enemies;
        stepSeconds(0.6);
        EXPECT_TRUE(fence->isWireDead()) << c.enemies;
        EXPECT_EQ(fence->getBindSprite(), nullptr);
        EXPECT_EQ(fence->getLife(), -2);
        fence->hurt();
        EXPECT_EQ(fence->getLife(), -2) << "a broken wire takes no more strikes";
    }
}

TEST_F(Gear4ElectrifiedWireTest, WireWithoutItsAnimationIsNotBuilt) {
    ENTIY_DATA record;
    record.animationName = "no_such_anim";
    record.imageName = "elec_ware_anim1.png";
    EXPECT_EQ(Gear4ElectrifiedWire::createWithTiledMap(record, m_map, m_enemies.get()), nullptr);
}

}  // namespace
