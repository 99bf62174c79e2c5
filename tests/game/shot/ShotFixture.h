#pragma once
#include <box2d/b2_body.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_fixture.h>

#include <string>
#include <vector>

#include "Classes/objects/Gear4Vorn.h"
#include "Classes/objects/GearEnity.h"
#include "Classes/shot/SpringBase.h"
#include "Classes/world/GameWorldLayer.h"
#include "Classes/world/PhysicsUnits.h"
#include "Classes/world/PhysicsWorld.h"
#include "engine/base/String.h"
#include "engine/events/NotificationCenter.h"
#include "engine/events/TouchDispatcher.h"
#include "engine/graphics/Sprite.h"
#include "engine/tmx/TMXTiledMap.h"
#include "tests/game/world/WorldFixture.h"

namespace vorn::test {

/// A thing on the map that stones can reach: a sprite of `size` at `at`, a static box body of
/// that size linked to it, and a list of the damage calls it took ("DamageN 18 201 0").
class TargetEntity : public GearEnity {
public:
    static TargetEntity* place(GameWorldLayer& world, int kind, eng::Point at, eng::Size size = eng::Size(40, 40)) {
        auto* target = new TargetEntity();
        target->init();
        target->autorelease();
        target->m_kind = kind;
        target->m_bindSprite = eng::Sprite::create();
        target->m_bindSprite->setContentSize(size);
        target->m_bindSprite->setPosition(at);
        world.getTiledMap()->addChild(target->m_bindSprite);
        world.getTiledMap()->addChild(target);
        b2BodyDef definition;
        definition.position = physics::toMetres(at);
        GearEnityLink::store(definition.userData, target);
        b2Body* body = world.getPhysicsWorld()->createBody(definition);
        b2PolygonShape box;
        box.SetAsBox(physics::toMetres(size.width / 2), physics::toMetres(size.height / 2));
        body->CreateFixture(&box, 0);
        return target;
    }
    void DamageN(int damage, DAMAGE_TYPE type, float value) override { note("DamageN", damage, type, value); }
    void DamageD(int damage, DAMAGE_TYPE type, float value) override { note("DamageD", damage, type, value); }
    GameUserInfo getUserInfo() override {
        GameUserInfo info;
        info.kind = m_kind;
        return info;
    }

    std::vector<std::string> hits;

private:
    void note(const char* call, int damage, DAMAGE_TYPE type, float value) {
        char line[64];
        std::snprintf(line, sizeof line, "%s %d %d %g", call, damage, static_cast<int>(type), value);
        hits.emplace_back(line);
    }
    int m_kind = USERINFO_PROP;
};

/// A level world on a test map with the slingshot at (240, 80), its frame 140 × 110 points
/// around it, and touches sent as the player's finger.
class ShotFixture : public WorldFixture {
protected:
    static constexpr eng::Point kBase{240, 80};

    void SetUp() override {
        WorldFixture::SetUp();
        m_world = build(LevelMapText());
        ASSERT_NE(m_world, nullptr);
        m_sling = m_world->getSpringBase();
        ASSERT_NE(m_sling, nullptr);
        // The test map's Vorn stands over the slingshot and would take its touches first.
        eng::TouchDispatcher::shared().removeDelegate(m_world->getVorn());
    }

    void down(eng::Point at) { eng::TouchDispatcher::shared().dispatchBegan(1, at); }
    void move(eng::Point to) { eng::TouchDispatcher::shared().dispatchMoved(1, to); }
    void up(eng::Point at) { eng::TouchDispatcher::shared().dispatchEnded(1, at); }

    /// Presses on the base and drags to `to`: the first move only opens the pull.
    void pullTo(eng::Point to) {
        down(kBase);
        move(kBase + eng::Point(0, -1));
        move(to);
    }
    void shoot(eng::Point to) {
        pullTo(to);
        up(to);
    }
    void switchStone(const std::string& name) {
        eng::NotificationCenter::shared().postNotification("shiyong_stone", eng::String::create(name));
        stepSeconds(2.0);
    }

    GameWorldLayer* m_world = nullptr;
    SpringBase* m_sling = nullptr;
};

}  // namespace vorn::test
