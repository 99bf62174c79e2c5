// The frame step of the level world and its reactions to hits, shakes and the accelerometer.
// Stones, enemies and hazards bring the rules that fill most of these in.

#include "Classes/objects/Gear4Vorn.h"
#include "Classes/world/BodySpriteStep.h"
#include "Classes/world/GameWorldLayer.h"
#include "Classes/world/PhysicsWorld.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/tmx/TMXTiledMap.h"

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 1;

}  // namespace

void GameWorldLayer::update(float dt) {
    destoryCollistionVector();
    m_world->step(dt, kVelocityIterations, kPositionIterations);
    BodySpriteStep::run(*m_world, m_tiledMap->getContentSize());
    collistionLogic();
}

void GameWorldLayer::destoryCollistionVector() { m_world->destroyQueuedBodies(); }

void GameWorldLayer::pushDestoryBodyToVector(b2Body* body) {
    eng::logInfo("level world: body queued for destruction");
    m_world->destroyBody(body);
}

// No stone flies yet, so the listener records no contact to resolve.
void GameWorldLayer::collistionLogic() {}

void GameWorldLayer::display_attack_num(int count, eng::Point /*point*/) {
    eng::logInfo("level world: combo of %d", count);
}

void GameWorldLayer::msg_notify(eng::Ref* object) {
    const auto* message = dynamic_cast<eng::Dictionary*>(object);
    // A Vorn without life keeps its last form: the enemies still coming take nothing more.
    if (!message || !m_vorn || m_vorn->getIsDead() || isVornGone()) return;
    m_vorn->damage(message->intForKey("hurt"));
    // A Vorn without life ends the level: the slingshot takes no more shots.
    if (isVornGone()) setCanTouch(false);
}

void GameWorldLayer::damage(eng::Ref* /*object*/) { logOncePerLevel("level world: the red flash comes with the hud"); }

void GameWorldLayer::screen_shake(eng::Ref* /*object*/) { logOncePerLevel("level world: the screen shake comes with the items"); }

void GameWorldLayer::shake_callback() { setPositionX(m_originX); }

void GameWorldLayer::kill_sprite(eng::Node* node) {
    if (node) node->removeFromParentAndCleanup(true);
}

// The shake item comes with the items.
void GameWorldLayer::didAccelerate(const eng::Acceleration& acceleration) {
    if (m_accelMode == 2) steerBlackHole(acceleration);
}
